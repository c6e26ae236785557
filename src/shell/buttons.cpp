#include "shell/buttons.h"

#include "shell/caption.h"
#include "shell/focusmark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qm {

namespace {

// Lines cover their start point up to, not including, their end point.
void hline(QPainter& p, int x0, int x1, int y, const QColor& c)
{
    if (x1 > x0)
        p.fillRect(x0, y, x1 - x0, 1, c);
}

void vline(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    if (y1 > y0)
        p.fillRect(x, y0, 1, y1 - y0, c);
}

// "Say  ~Again  " is read out as "Say Again".
QString spokenCaption(const QString& caption)
{
    return QString(caption).replace(QLatin1Char('~'), QLatin1Char(' ')).simplified();
}

class PaintedButtonAccessible : public QAccessibleWidget {
public:
    explicit PaintedButtonAccessible(PaintedButton* b) : QAccessibleWidget(b, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.pressed = button()->isDown();
        return st;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled()) {
            button()->press();
            button()->release();
        }
    }

private:
    PaintedButton* button() const { return static_cast<PaintedButton*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("qm::PaintedButton") && object && object->isWidgetType())
        return new PaintedButtonAccessible(static_cast<PaintedButton*>(object));
    return nullptr;
}

// Screen readers hear when the button goes down and comes up again.
void announcePressed(PaintedButton* b)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent ev(b, changed);
    QAccessible::updateAccessibility(&ev);
}

bool isActivationKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

void paintButtonFace(QPainter& p, const QString& caption, const ButtonLook& look, bool pressed,
                     QSize size, const QColor& back, const QColor& fore)
{
    const int w = size.width();
    const int h = size.height();
    const QColor black(0, 0, 0);
    const QColor dark(92, 92, 92);
    const QColor white(255, 255, 255);
    p.fillRect(0, 0, w, h, back);
    hline(p, 0, w, h - 1, black);
    vline(p, w - 1, 0, h, black);
    const int bv = look.bevel;
    CaptionRect rect{double(bv + 5), double(bv + 2), double(w - bv - 1), double(h - bv - 2)};
    if (!pressed) {
        for (int i = 0; i < bv; ++i) {
            hline(p, 1 + i, w - 1 - i, h - 2 - i, dark);
            hline(p, 1 + i, w - 1 - i, 1 + i, white);
            vline(p, w - 2 - i, 1 + i, h - 2 - i, dark);
            vline(p, 1 + i, 1 + i, h - 2 - i, white);
        }
        rect = {double(bv + 3), double(bv + 1), double(w - bv - 3), double(h - bv - 3)};
    }
    p.setPen(fore);
    drawcaption(p, rect, caption, look.halign, look.valign, look.wrap);
}

PaintedButton::PaintedButton(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Tab reaches it; a mouse press does not take the focus from the window's
    // own keyboard handling (the clock face).
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedButton::setCaption(const QString& caption, const ButtonLook& look)
{
    caption_ = caption;
    look_ = look;
    down_ = false;
    setAccessibleName(spokenCaption(caption));
    update();
}

void PaintedButton::setBackColor(const QColor& c) { back_ = c; update(); }
void PaintedButton::setForeColor(const QColor& c) { fore_ = c; update(); }

void PaintedButton::press()
{
    if (guard_ && !guard_())
        return;
    down_ = true;
    repaint();
    announcePressed(this);
    emit pressed();
}

void PaintedButton::release()
{
    if (!down_)
        return;
    down_ = false;
    // Painted and on the screen before the action, which may take a while.
    repaint();
    announcePressed(this);
    emit clicked();
}

void PaintedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    paintButtonFace(p, caption_, look_, down_, size(), back_, fore_);
    // Only Tab and the windows give it the focus, so the ring is the keyboard's.
    if (hasFocus())
        drawFocusRing(p, size());
}

// Every mouse button presses and releases it, the right one too.
void PaintedButton::mousePressEvent(QMouseEvent*) { press(); }

void PaintedButton::mouseReleaseEvent(QMouseEvent*) { release(); }

// The second press of a double click is not a new press, so a double click
// acts once.
void PaintedButton::mouseDoubleClickEvent(QMouseEvent*) {}

void PaintedButton::keyPressEvent(QKeyEvent* e)
{
    if (!isActivationKey(e)) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (e->isAutoRepeat())
        return;
    press();
    if (e->key() != Qt::Key_Space)
        release();
}

void PaintedButton::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat())
        release();
    else
        QWidget::keyReleaseEvent(e);
}

}  // namespace qm
