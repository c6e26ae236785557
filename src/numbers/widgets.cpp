#include "numbers/widgets.h"

#include "shell/pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace qm {

namespace {

// Screen readers see pictures as images named for what they show.
QAccessibleInterface* pictureAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("qm::Picture") && key != QLatin1String("qm::PieBox"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::Graphic);
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

QString symbolPath(int kind) { return QStringLiteral(":/pictures/sym%1.svg").arg(kind); }

QString symbolName(int kind)
{
    static const std::array<const char*, 4> names{"apple", "star", "fish", "frog"};
    return QString::fromLatin1(names[qBound(0, kind, 3)]);
}

QString operatorPath(OpPic op)
{
    switch (op) {
    case OpPic::plus: return QStringLiteral(":/pictures/plus.svg");
    case OpPic::minus: return QStringLiteral(":/pictures/minus.svg");
    case OpPic::times: return QStringLiteral(":/pictures/times.svg");
    case OpPic::divide: return QStringLiteral(":/pictures/divide.svg");
    case OpPic::blank: break;
    }
    return QStringLiteral(":/pictures/blank.svg");
}

QString operatorName(OpPic op)
{
    switch (op) {
    case OpPic::plus: return QStringLiteral("plus");
    case OpPic::minus: return QStringLiteral("minus");
    case OpPic::times: return QStringLiteral("times");
    case OpPic::divide: return QStringLiteral("divided by");
    case OpPic::blank: break;
    }
    return QString();
}

QColor paletteColour(int entry)
{
    static const std::array<QColor, 16> colours{
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),
        QColor(0, 128, 128),   QColor(128, 0, 0),     QColor(128, 0, 128),
        QColor(128, 128, 0),   QColor(192, 192, 192), QColor(128, 128, 128),
        QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),
        QColor(255, 255, 255)};
    return colours[qBound(0, entry, 15)];
}

// ------------------------------------------------------------ Picture

Picture::Picture(QWidget* parent) : QWidget(parent) { installAccessibility(); }

void Picture::setPicture(const QString& path, const QString& name)
{
    if (path != path_) {
        path_ = path;
        update();
    }
    setAccessibleName(name);
}

void Picture::setClickable(bool on)
{
    clickable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (path_.isEmpty())
        return;
    QSvgRenderer* r = svgRenderer(path_);
    if (!r || !r->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF s = r->defaultSize();
    s.scale(size(), Qt::KeepAspectRatio);
    const QRectF box((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    r->render(&p, box);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    if (clickable_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    else
        QWidget::mouseReleaseEvent(e);
}

void Picture::keyPressEvent(QKeyEvent* e)
{
    if (clickable_ && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return))
        emit clicked();
    else
        QWidget::keyPressEvent(e);
}

// ------------------------------------------------------------ CellLabel

CellLabel::CellLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
}

void CellLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        emit mouseDown(e->button() == Qt::RightButton);
}

// ------------------------------------------------------------ PieBox

PieBox::PieBox(QWidget* parent) : QWidget(parent)
{
    installAccessibility();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void PieBox::setPie(const PieView& pie)
{
    pie_ = pie;
    QString name;
    if (pie.whole)
        name = QStringLiteral("a whole circle, all coloured");
    else if (pie.slices > 0)
        name = QStringLiteral("a circle in %1 equal parts, %2 coloured")
                   .arg(pie.slices)
                   .arg(pie.coloured);
    setAccessibleName(name);
    update();
}

void PieBox::paintEvent(QPaintEvent*)
{
    if (pie_.slices <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Own coordinates in twips of the design box, so the pie scales with it.
    const double k = width() / double(kPieBoxTwips);
    const QPointF c(kPieCentre * k, kPieCentre * height() / double(kPieBoxTwips));
    const double r = kPieRadius * k;
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const double slice = 360.0 / pie_.slices;
    const QPen outline(paletteColour(kPieOutline), 1.5);
    p.setBrush(paletteColour(pie_.colour));
    p.setPen(outline);
    if (pie_.whole) {
        p.drawEllipse(disc);
        return;
    }
    p.drawPie(disc, qRound(pie_.from * slice * 16), qRound(pie_.coloured * slice * 16));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(paletteColour(kPieLines), 1.5));
    for (int i = 0; i < pie_.slices; ++i)
        p.drawPie(disc, qRound(i * slice * 16), qRound(slice * 16));
}

}  // namespace qm
