#include "pairs/focusring.h"

#include "pairs/gridmove.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace qm {

namespace {

const QColor kRingDark(0, 0, 0);
const QColor kRingLight(255, 255, 255);

// Space or Enter presses the focused cell: a screen reader calls it a button.
QAccessibleInterface* gridAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("qm::GridFocus"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::Button);
}

}  // namespace

void drawFocusRing(QPainter& p, const QRectF& box, qreal band)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const qreal half = band / 2;
    p.setPen(QPen(kRingDark, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(box.adjusted(half, half, -half, -half));
    p.setPen(QPen(kRingLight, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(box.adjusted(band + half, band + half, -band - half, -band - half));
    p.restore();
}

GridFocus::GridFocus(int columns, int count, QWidget* parent)
    : GridFocus(rowPlaces(columns, count), parent)
{
}

GridFocus::GridFocus(const QList<QPoint>& places, QWidget* parent)
    : QWidget(parent), places_(places)
{
    static const bool factory = (QAccessible::installFactory(gridAccessible), true);
    Q_UNUSED(factory);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    // Tab from another control of the window shows the ring. The focus a
    // window gives out as it opens comes with the same reason, but from
    // nowhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old && old->window() == window() &&
            (focusReason_ == Qt::TabFocusReason || focusReason_ == Qt::BacktabFocusReason)) {
            keyboard_ = true;
            update();
        }
    });
}

void GridFocus::setCurrent(int cell)
{
    if (cell < 0 || cell >= places_.size())
        return;
    current_ = cell;
    refresh();
}

void GridFocus::clickedAt(int cell)
{
    keyboard_ = false;
    setCurrent(cell);
    setFocus(Qt::MouseFocusReason);
    update();
}

void GridFocus::takeFocus(bool ring)
{
    keyboard_ = ring;
    setFocus(Qt::OtherFocusReason);
    update();
}

void GridFocus::refresh()
{
    if (cellName) {
        const QString name = cellName(current_);
        if (name != accessibleName())
            setAccessibleName(name);
    }
    update();
}

void GridFocus::paintEvent(QPaintEvent*)
{
    if (!ringShown() || !cellRect)
        return;
    QPainter p(this);
    const QRect cell = cellRect(current_).translated(-pos());
    drawFocusRing(p, cell, qMax(2.0, std::round(qMin(cell.width(), cell.height()) / cellsPerBand)));
}

void GridFocus::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (e->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        keyboard_ = true;
        update();
        emit activated(current_, key != Qt::Key_Space);
        return;
    }
    const int next = gridMove(current_, key, places_);
    if (next < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    keyboard_ = true;
    setCurrent(next);
}

void GridFocus::focusInEvent(QFocusEvent* e)
{
    focusReason_ = e->reason();
    refresh();
    QWidget::focusInEvent(e);
}

void GridFocus::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

bool GridFocus::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

}  // namespace qm
