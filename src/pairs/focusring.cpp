#include "pairs/focusring.h"

#include "pairs/gridmove.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace qm {

namespace {

// Space or Enter presses the focused cell: a screen reader calls it a
// button. It is where the ring is, so a magnifier that follows the focus
// shows that cell, not the whole board.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(GridFocus* g) : QAccessibleWidget(g, QAccessible::Button) { }
    QRect rect() const override
    {
        const auto* g = static_cast<const GridFocus*>(widget());
        if (!g->cellRect || !g->isVisible())
            return QAccessibleWidget::rect();
        const QRect cell = g->cellRect(g->current());
        return {g->parentWidget()->mapToGlobal(cell.topLeft()), cell.size()};
    }
};

QAccessibleInterface* gridAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("qm::GridFocus"))
        return nullptr;
    return new GridAccessible(static_cast<GridFocus*>(obj));
}

}  // namespace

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
            redrawRing();
        }
    });
}

void GridFocus::setCurrent(int cell)
{
    if (cell < 0 || cell >= places_.size())
        return;
    const bool moved = cell != current_;
    current_ = cell;
    refresh();
    if (moved && QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void GridFocus::clickedAt(int cell)
{
    keyboard_ = false;
    setCurrent(cell);
    setFocus(Qt::MouseFocusReason);
    redrawRing();
}

void GridFocus::takeFocus(bool ring)
{
    keyboard_ = ring;
    setFocus(Qt::OtherFocusReason);
    redrawRing();
}

void GridFocus::refresh()
{
    if (cellName) {
        const QString name = cellName(current_);
        if (name != accessibleName())
            setAccessibleName(name);
    }
    redrawRing();
}

QRect GridFocus::ringBox() const
{
    if (!ringShown() || !cellRect)
        return {};
    return cellRect(current_).translated(-pos());
}

// The board lies over all its cells: repainting the whole of it would
// repaint every cell under it, so only the ring's old and new places are.
void GridFocus::redrawRing()
{
    const QRect now = ringBox();
    if (now == drawn_)
        return;
    update(drawn_);
    update(now);
    drawn_ = now;
}

void GridFocus::paintEvent(QPaintEvent*)
{
    const QRect cell = ringBox();
    drawn_ = cell;
    if (cell.isEmpty())
        return;
    QPainter p(this);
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
        redrawRing();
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
    redrawRing();
    QWidget::focusOutEvent(e);
}

bool GridFocus::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

}  // namespace qm
