#include "pairs/pairs.h"

#include "ui/make.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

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
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::StaticText);
}

}  // namespace

CardFace::CardFace(QWidget* parent) : QWidget(parent)
{
    static const bool factory = (QAccessible::installFactory(faceAccessible), true);
    Q_UNUSED(factory);
    setBackground(this, kFaceBack);
}

void CardFace::setCard(const QString& text, const QColor& colour, double pt)
{
    colour_ = colour;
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
    const QPointF at((width() - fm.horizontalAdvance(t)) / 2,
                     (height() - fm.height()) / 2 + fm.ascent());
    QPainterPath path;
    path.addText(at, f, t);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(kOutline, qMax(1.5, f.pointSizeF() / 7), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.fillPath(path, colour_);
}

pairs::pairs(QWidget* parent) : PairsGame("pairs", kLayout, Finale::Sums, parent)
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

void pairs::Form_Load()
{
    const State& s = state();
    opensnd();
    place();
    instruction->setText(sumInstruction());
    beginRound();
    board = buildSumBoard();
    for (int p = 0; p < kPairCards; ++p) {
        const SumCard& card = board[p];
        faces[p]->setCard(card.text, paletteColour(card.colour), card.pt * s.xscale);
        if (card.lowered)
            faces[p]->move(faces[p]->x(), faces[p]->y() + twips(40 * s.xscale));
    }
    render();
}

bool pairs::matches(int a, int b) const
{
    return cardsMatch(board[a], board[b]);
}

QString pairs::helpText() const
{
    return QStringLiteral("Click on pairs of boxes to match sums with answers of the same col") +
           state().colsuf +
           QStringLiteral("r. The game finishes when all the sums and answers have been paired "
                          "up. If you get a best (lowest) score you will be invited to enter your "
                          "name in the 'Hall of Fame' list.");
}

QString pairs::clearQuestion() const
{
    return QStringLiteral(
        "Are you sure you want to completely erase the list of previous best scores?");
}

}  // namespace qm
