#include "clock/face.h"

#include "core/clockmodel.h"
#include "ui/make.h"
#include "ui/secondpress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qm {

namespace {

// Design size of the face box and of its parts, in twips.
constexpr double kFaceW = 3910;
constexpr double kFaceH = 3720;
constexpr QPointF kCentre{1962, 1860};
constexpr double kRing = 1590;      // the dial's rim
constexpr double kLabelH = 345;     // the face numbers' height

const QColor kFaceBack(192, 255, 192);
const QColor kNumbers(0, 0, 192);

struct HandLook {
    QPointF anchor;
    double length;
    int width;      // pixels at design size
    QColor colour;
};
// Hour, minute, second.
const HandLook kHands[3] = {
    {{1962, 1860}, 1017, 8, QColor(255, 0, 0)},
    {{1962, 1860}, 1321, 6, QColor(192, 0, 192)},
    {{1962, 1855}, 1466, 2, QColor(0, 0, 0)},
};

// Face number k: left and top at design size, its design width and how its
// text sits in it (so wider numerals grow away from the rim).
struct NumberPlace {
    int left;
    int top;
    Qt::Alignment align;
};
const NumberPlace kNumberPlaces[12] = {
    {1800, 360, Qt::AlignHCenter}, {2535, 630, Qt::AlignHCenter}, {3090, 1080, Qt::AlignRight},
    {3298, 1710, Qt::AlignRight}, {3075, 2295, Qt::AlignRight}, {2535, 2783, Qt::AlignHCenter},
    {1888, 3030, Qt::AlignHCenter}, {1200, 2790, Qt::AlignHCenter}, {705, 2310, Qt::AlignLeft},
    {465, 1695, Qt::AlignLeft}, {645, 1065, Qt::AlignLeft}, {1125, 600, Qt::AlignLeft},
};
// A face number: the face draws it (see paintEvent).
class FaceNumber : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!LabelText::drawnAlike(*this))
            QLabel::paintEvent(e);
    }
};

int designWidth(int k) { return (k == 0 || k >= 10) ? 300 : 150; }

// Outer help numbers: element k's caption and the hour position it sits at.
const char* const kHelpCaptions[12] = {"0", "5", "10", "15", "20", "5", "10", "15", "30", "25",
                                       "20", "25"};
const int kHelpPosition[12] = {0, 1, 2, 3, 4, 11, 10, 9, 6, 5, 8, 7};

// Line widths are rounded with halves going to the even neighbour.
int evenRound(double v)
{
    const double r = std::nearbyint(v);
    return int(r);
}

}  // namespace

ClockFace::ClockFace(const ClockModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName("image1");
    setAccessibleName(tr("clock face"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    ignoreSecondPress(this);
    for (int k = 0; k < 12; ++k) {
        auto* l = new FaceNumber(k == 0 ? QStringLiteral("12") : QString::number(k), this);
        l->setObjectName(QStringLiteral("Label3(%1)").arg(k));
        l->setFont(namedFont("Times New Roman", 15, true));
        l->setAlignment(kNumberPlaces[k].align | Qt::AlignVCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kNumbers);
        l->setPalette(pal);
        // A click on a number is a click on the face.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        faceNumbers[k] = l;

        auto* h = new QLabel(QString::fromLatin1(kHelpCaptions[k]), this);
        h->setObjectName(QStringLiteral("Label19(%1)").arg(k));
        h->setFont(arial(11.25, true));
        h->setAlignment(Qt::AlignCenter);
        pal = h->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        h->setPalette(pal);
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        helpNumbers[k] = h;
    }
}

double ClockFace::sx() const { return width() / kFaceW; }
double ClockFace::sy() const { return height() / kFaceH; }

QPointF ClockFace::px(QPointF t) const { return {t.x() * sx(), t.y() * sy()}; }

QPointF ClockFace::anchor(int hand) const { return px(kHands[hand].anchor); }

double ClockFace::length(int hand) const { return kHands[hand].length * sy(); }

int ClockFace::penWidth(int hand) const
{
    // Design widths are pixels on a 640 x 480 screen: 15 twips a pixel.
    return std::max(1, evenRound(kHands[hand].width * sx() * 15));
}

QPointF ClockFace::handTip(int hand) const
{
    const double deg[3] = {model_.hourDeg, model_.minDeg, model_.secDeg};
    return handEnd(anchor(hand), length(hand), deg[hand]);
}

QRect ClockFace::handBox(int hand, double deg) const
{
    const QPointF a = anchor(hand);
    const QPointF b = handEnd(a, length(hand), deg);
    const double m = penWidth(hand) / 2.0 + 2;
    return QRectF(a, b).normalized().adjusted(-m, -m, m, m).toAlignedRect();
}

void ClockFace::setNumbers(const std::array<QString, 12>& captions, double designPt)
{
    numbersPt_ = designPt;
    for (int k = 0; k < 12; ++k) {
        QFont f = faceNumbers[k]->font();
        f.setPointSizeF(designPt * sx() * 15);
        faceNumbers[k]->setFont(f);
        faceNumbers[k]->setText(captions[k]);
    }
    placeLabels();
}

void ClockFace::placeLabels()
{
    const double x = sx(), y = sy();
    for (int k = 0; k < 12; ++k) {
        QLabel* l = faceNumbers[k];
        const NumberPlace& p = kNumberPlaces[k];
        const double w = std::max(designWidth(k) * x, double(l->sizeHint().width()));
        // The side numbers a little in from the rim, clear of its marks.
        const int inward = (k >= 2 && k <= 4) ? -45 : (k >= 8 && k <= 10) ? 45 : 0;
        double left = (p.left + inward) * x;
        if (p.align & Qt::AlignHCenter)
            left += (designWidth(k) * x - w) / 2;
        else if (p.align & Qt::AlignRight)
            left += designWidth(k) * x - w;
        l->setGeometry(QRectF(left, p.top * y, w, kLabelH * y).toAlignedRect());
    }
    // The help numbers sit just outside the rim, each at its minute.
    const QPointF c = px(kCentre);
    const double rim = kRing * y + 2;
    for (int k = 0; k < 12; ++k) {
        QLabel* l = helpNumbers[k];
        const QSize s = l->sizeHint();
        const double a = kHelpPosition[k] * 30 * M_PI / 180;
        const double out = std::abs(std::sin(a)) * s.width() / 2 + std::abs(std::cos(a)) * s.height() / 2;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * (rim + out);
        l->setGeometry(QRectF(at.x() - s.width() / 2.0, at.y() - s.height() / 2.0, s.width(),
                              s.height())
                           .toAlignedRect());
    }
}

void ClockFace::drawDial()
{
    const qreal dpr = devicePixelRatioF();
    underHands_ = {-1, -1};
    dial_ = QPixmap(size() * dpr);
    dial_.setDevicePixelRatio(dpr);
    dial_.fill(kFaceBack);
    QPainter p(&dial_);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = px(kCentre);
    const double r = kRing * sy();
    // Rim and face.
    QRadialGradient shade(c, r);
    shade.setColorAt(0.0, QColor(255, 255, 250));
    shade.setColorAt(0.85, QColor(255, 253, 236));
    shade.setColorAt(1.0, QColor(246, 238, 205));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0, 0, 128), std::max(2.0, 45 * sy())));
    p.drawEllipse(c, r, r);
    // Minute and hour marks.
    for (int i = 0; i < 60; ++i) {
        const bool hour = i % 5 == 0;
        const double a = i * 6 * M_PI / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        const double inner = (hour ? 1520 : 1535) * sy();
        const double outer = 1560 * sy();
        p.setPen(QPen(hour ? QColor(0, 0, 0) : QColor(90, 90, 110),
                      std::max(1.0, (hour ? 32 : 12) * sy()), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + dir * inner, c + dir * outer);
    }
}

void ClockFace::resizeEvent(QResizeEvent*)
{
    drawDial();
    placeLabels();
    for (int hand = 0; hand < 3; ++hand)
        drawn_[hand].deg = -1;
    update();
}

void ClockFace::handsChanged()
{
    const double deg[3] = {model_.hourDeg, model_.minDeg, model_.secDeg};
    const bool visible[3] = {true, true, model_.secVisible};
    // One box for each hand that moved, around where it was and where it is:
    // the two overlap, and as one box they are one blit and one upload to
    // the X server instead of a band of them.
    QRegion moved;
    for (int hand = 0; hand < 3; ++hand) {
        Drawn& d = drawn_[hand];
        if (d.deg == deg[hand] && d.visible == visible[hand])
            continue;
        QRect box = d.visible ? d.box : QRect();
        d.deg = deg[hand];
        d.visible = visible[hand];
        d.box = handBox(hand, deg[hand]);
        if (d.visible)
            box = box.united(d.box);
        moved += box;
    }
    // Painted now: a posted update would wake the event loop a second time.
    if (!moved.isEmpty())
        repaint(moved);
}

int ClockFace::shownHour() const
{
    return int(std::floor(model_.hourDeg / 30 + 1e-9)) % 12;
}

int ClockFace::shownMinutes() const
{
    return int(std::lround(model_.minDeg / 6)) % 60;
}

void ClockFace::paintEvent(QPaintEvent* e)
{
    if (dial_.size() != size() * devicePixelRatioF())
        drawDial();
    if (underHands_ != std::pair(model_.hourDeg, model_.minDeg))
        drawUnder();
    QPainter p(this);
    // One box at a time: under a clip of several boxes Qt blends the picture
    // line by line, and hands a tall blend to its thread pool.
    for (const QRect& box : e->region()) {
        p.setClipRect(box);
        p.drawPixmap(0, 0, under_);
    }
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    if (model_.secVisible)
        drawHand(p, 2);
    // The hub.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(px({1870, 1770}), px({1870 + 195, 1770 + 195})));
    // The numbers lie over the hands, as labels would.
    for (int k = 0; k < 12; ++k) {
        const QLabel* l = faceNumbers[k];
        if (l->isHidden() || !e->region().intersects(l->geometry()))
            continue;
        p.translate(l->pos());
        numberTexts_[k].paint(p, *l);
        p.translate(-l->pos());
    }
}

// The dial with the hour and minute hands: they move once a minute, so each
// second draws only the second hand over this.
void ClockFace::drawUnder()
{
    under_ = dial_;
    QPainter p(&under_);
    p.setRenderHint(QPainter::Antialiasing);
    drawHand(p, 0);
    drawHand(p, 1);
    underHands_ = {model_.hourDeg, model_.minDeg};
}

void ClockFace::drawHand(QPainter& p, int hand) const
{
    p.setPen(QPen(kHands[hand].colour, penWidth(hand), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(anchor(hand), handTip(hand));
}

void ClockFace::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}


}  // namespace qm
