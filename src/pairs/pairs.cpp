/*
 * Draws the sum pairs cards and sets up their window. CardFace paints its text centred and
 * outlined, shrunk to fit the width, with a coloured shape in the top left corner; when the two
 * would meet, the text is pushed down below the shape. A face gets its screen reader name only
 * through setTold. SumPairsWindow lays sixteen CardFaces on a black card area, and on load it
 * deals a sum board and copies each card's text, colour, size and shape onto its face.
 */
#include "pairs/pairs.h"

#include "ui/make.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qm {

namespace {

const QColor kFaceBack(255, 255, 224);
const QColor kOutline(38, 35, 58);

const PairsGame::Layout kLayout{
    {5235, 5010},
    {795, 45, 3795, 525},
    {195, 645, 4995, 3315},
    {150, 1410, 2655, 3915},
    {630, 1455, 2295, 3120},
    {1275, 855},
    {1800, 4095},
    {3015, 4095},
    {2130, 4500},
};

constexpr std::array<int, 4> kFaceLeft{30, 1275, 2520, 3765};
constexpr std::array<int, 4> kFaceTop{195, 1035, 1875, 2670};

// A face reads as text, named only while it is up.
QAccessibleInterface* faceAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("qm::CardFace"))
        return nullptr;
    // Other classes get nullptr, so Qt goes on to its other factories for them.
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::StaticText);
}

}  // namespace

CardFace::CardFace(QWidget* parent) : QWidget(parent)
{
    // The first face made installs the factory, once per process; the static keeps later faces
    // from adding it again.
    static const bool factory = (QAccessible::installFactory(faceAccessible), true);
    Q_UNUSED(factory);
    setBackground(this, kFaceBack);
}

void CardFace::setCard(const QString& text, const QColor& colour, double pt, CardMark mark)
{
    colour_ = colour;
    mark_ = mark;
    setFont(arial(pt, true));
    text_ = text;
    update();
}

void CardFace::setTold(const QString& name)
{
    if (name != accessibleName())
        setAccessibleName(name);
}

double CardFace::fittedSize() const
{
    QFont f = font();
    // Three pixels of room are kept at each side. The size drops half a point at a time while the
    // text is too wide, down to 6 points: a 12-point text that fits only at 9.5 takes five steps.
    const int room = width() - 6;
    double pt = f.pointSizeF();
    while (pt > 6 && QFontMetrics(f).horizontalAdvance(text_) > room) {
        pt -= 0.5;
        f.setPointSizeF(pt);
    }
    return pt;
}

void CardFace::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFaceBack);
    QFont f = font();
    f.setPointSizeF(fittedSize());
    const QFontMetricsF fm(f);
    const QString& t = text_;
    QPointF at((width() - fm.horizontalAdvance(t)) / 2, (height() - fm.height()) / 2 + fm.ascent());
    // A text long enough to reach the mark's corner moves down below it.
    const QRectF ink = fm.tightBoundingRect(t).translated(at);
    const QRectF mark = markBox();
    // This applies only when there is a mark and the text's ink reaches into its corner. The text
    // then moves down to clear the mark by 1.5 pixels, but no further than leaves one pixel under
    // the ink, and never up.
    if (mark_ != CardMark::None && ink.left() < mark.right() + 1 && ink.top() < mark.bottom() + 1.5)
        at.ry() += std::min(mark.bottom() + 1.5 - ink.top(), std::max(0.0, height() - 1 - ink.bottom()));
    QPainterPath path;
    path.addText(at, f, t);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first and then filled over, so only its outer half shows around the
    // letters; its width grows with the point size and is at least 1.5 pixels.
    p.strokePath(path, QPen(kOutline, qMax(1.5, f.pointSizeF() / 7), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.fillPath(path, colour_);
    paintMark(p);
}

QRectF CardFace::markBox() const
{
    // The box is about a quarter of the height, inset by a fifth of its own side: on a face 40
    // pixels high it is 10.4 pixels wide, at (2.08, 2.08).
    const double size = height() * 0.26;
    return {size * 0.2, size * 0.2, size, size};
}

void CardFace::paintMark(QPainter& p) const
{
    const QRectF box = markBox();
    const double size = box.width();
    const QPointF c = box.center();
    const double r = size / 2;
    auto ring = [&](int corners, double turn, double inner) {
        QPolygonF poly;
        const int points = inner > 0 ? 2 * corners : corners;
        for (int k = 0; k < points; ++k) {
            // Angles run clockwise from straight up, so the first point of every shape is at the
            // top. With an inner ratio, the odd points lie on the smaller radius, giving a star
            // ten points from five corners.
            const double a = turn + 2 * M_PI * k / points;
            const double d = inner > 0 && k % 2 ? r * inner : r;
            poly << c + QPointF(d * std::sin(a), -d * std::cos(a));
        }
        return poly;
    };
    QPainterPath shape;
    switch (mark_) {
    case CardMark::Circle: shape.addEllipse(box); break;
    case CardMark::Triangle: shape.addPolygon(ring(3, 0, 0)); break;
    case CardMark::Square: shape.addRect(box.adjusted(r * 0.15, r * 0.15, -r * 0.15, -r * 0.15)); break;
    case CardMark::Diamond: shape.addPolygon(ring(4, 0, 0)); break;
    case CardMark::Star: shape.addPolygon(ring(5, 0, 0.45)); break;
    case CardMark::Cross: {
        const double w = r * 0.4;
        shape.addRect(QRectF(c.x() - w, box.top(), 2 * w, size));
        shape.addRect(QRectF(box.left(), c.y() - w, size, 2 * w));
        // The bars are merged into one outline, so the stroke does not draw their crossing inside
        // the cross.
        shape = shape.simplified();
        break;
    }
    // The hexagon is turned by 30 degrees, so it has a flat top and bottom.
    case CardMark::Hexagon: shape.addPolygon(ring(6, M_PI / 6, 0)); break;
    case CardMark::None: return;
    }
    shape.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(shape, QPen(kOutline, qMax(1.5, size / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(shape, colour_);
}

SumPairsWindow::SumPairsWindow(QWidget* parent) : PairsGame("pairs", kLayout, Finale::Sums, parent)
{
    QPalette pal = cardArea->palette();
    pal.setColor(QPalette::Window, Qt::black);
    cardArea->setPalette(pal);
    for (int i = 0; i < kPairCards; ++i) {
        auto* l = new CardFace(cardArea);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        placeTwips(l, kFaceLeft[i % 4], kFaceTop[i / 4], 1215, 600);
        faces[i] = l;
    }
}

void SumPairsWindow::load()
{
    const State& s = state();
    opensnd();
    place();
    instruction->setText(sumInstruction());
    beginRound();
    board = buildSumBoard();
    for (int p = 0; p < kPairCards; ++p) {
        const SumCard& card = board[p];
        faces[p]->setCard(card.text, paletteColour(card.colour), card.pt * s.xscale,
                          cardMark(card.colour));
        // A lowered card moves down from where it was placed, by 40 twips times the horizontal
        // scale.
        if (card.lowered)
            faces[p]->move(faces[p]->x(), faces[p]->y() + twips(40 * s.xscale));
    }
    render();
}

bool SumPairsWindow::matches(int a, int b) const
{
    return cardsMatch(board[a], board[b]);
}

QString SumPairsWindow::helpText() const
{
    return QStringLiteral("Click on pairs of boxes to match sums with answers of the same col") +
           state().colsuf +
           QStringLiteral("r. The game finishes when all the sums and answers have been paired "
                          "up. If you get a best (lowest) score you will be invited to enter your "
                          "name in the 'Hall of Fame' list.");
}

QString SumPairsWindow::clearQuestion() const
{
    return QStringLiteral(
        "Are you sure you want to completely erase the list of previous best scores?");
}

}  // namespace qm
