#include "ui/blinklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace qm {

namespace {

// A label's accessible face, hidden while the label is dark.
class BlinkAccessible : public QAccessibleWidget {
public:
    explicit BlinkAccessible(BlinkLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = label()->text();
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!label()->lit())
            s.invisible = true;
        return s;
    }

private:
    BlinkLabel* label() const { return static_cast<BlinkLabel*>(widget()); }
};

QAccessibleInterface* blinkAccessible(const QString& key, QObject* o)
{
    if (key == QLatin1String(BlinkLabel::staticMetaObject.className()))
        return new BlinkAccessible(static_cast<BlinkLabel*>(o));
    return nullptr;
}

}  // namespace

BlinkLabel::BlinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(blinkAccessible);
        return true;
    }();
    (void)installed;
}

void BlinkLabel::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    if (!shownByServer())
        repaint();   // now: a posted update would wake the event loop a second time
    if (isVisible() && QAccessible::isActive()) {
        QAccessibleEvent e(this, lit ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&e);
    }
}

// Whether the X server now shows the label as it is: from the pictures it
// keeps, or from new ones when those are out of date.
bool BlinkLabel::shownByServer()
{
    if (!server_.possible())
        return false;
    if (server_.stale())
        takeLooks();   // its window comes up showing the label as it is
    else
        server_.show(lit_);
    return !server_.stale();
}

// The label's two looks, as its window shows them; the server shows them
// from here on.
void BlinkLabel::takeLooks()
{
    QWidget* native = nativeParentWidget();
    const bool lit = lit_;
    const QRect box(mapTo(native, QPoint()), size());
    takingLooks_ = true;
    lit_ = false;
    const QImage dark = native->grab(box).toImage();
    lit_ = true;
    const QImage shown = native->grab(box).toImage();
    lit_ = lit;
    takingLooks_ = false;
    server_.setLooks(dark, shown, lit_);
}

void BlinkLabel::hideEvent(QHideEvent* e)
{
    server_.drop();
    QLabel::hideEvent(e);
}

void BlinkLabel::paintEvent(QPaintEvent* e)
{
    // Painted for any other reason than a blink (a new text, what lies under
    // it changed, ...): the server's pictures are out of date, and its window
    // must not hide this painting. They are taken again at the next blink.
    if (!takingLooks_)
        server_.drop();
    if (!lit_)
        return;
    QPainter p(this);
    if (!text_.paint(p, *this)) {
        p.end();
        QLabel::paintEvent(e);
    }
}

}  // namespace qm
