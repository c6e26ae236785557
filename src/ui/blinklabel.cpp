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
    // Painted now: a posted update would wake the event loop a second time.
    repaint();
    if (isVisible() && QAccessible::isActive()) {
        QAccessibleEvent e(this, lit ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&e);
    }
}

void BlinkLabel::paintEvent(QPaintEvent* e)
{
    if (!lit_)
        return;
    QPainter p(this);
    if (!text_.paint(p, *this)) {
        p.end();
        QLabel::paintEvent(e);
    }
}

}  // namespace qm
