/*
 * Draws the picture-based choice buttons and tells screen readers how to see them. A selector is
 * reported as a checkable radio button whose press action clicks it, through an accessibility
 * factory installed the first time a Selector is built. SelectorGroup keeps one member of a row
 * checked by setting every member's state itself, because the buttons are not auto-exclusive and
 * do not toggle on their own click.
 */
#include "dialogs/selector.h"

#include "shell/focusmark.h"
#include "shell/pictures.h"
#include "sound/sound.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QSvgRenderer>

namespace qm {

namespace {

// A button that is not auto-exclusive would be called a check box.
class SelectorAccessible : public QAccessibleWidget {
public:
    explicit SelectorAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) { }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        // The state is read from the widget at each query, so it follows the dialog's setChecked
        // calls.
        st.checked = static_cast<QAbstractButton*>(widget())->isChecked();
        return st;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* selectorAccessible(const QString& key, QObject* obj)
{
    // Qt calls each factory with the class name from the meta-object, so only Selector widgets get
    // this interface; other widgets fall through to the next factory.
    if (key != QLatin1String("qm::Selector"))
        return nullptr;
    return new SelectorAccessible(static_cast<QWidget*>(obj));
}

}  // namespace

void paintChoice(QPainter& p, const QRect& r, bool checked, const QString& on, const QString& off,
                 bool focus)
{
    // A margin round the marker keeps it clear of the captions placed
    // right against its box.
    const int m = r.width() / 10;
    // For a 40-pixel box m is 4, so the picture fills the inner 32 by 32.
    paintPicture(p, r.adjusted(m, m, -m, -m), checked ? on : off);
    if (focus)
        drawFocusRing(p, r.size());
}

Selector::Selector(QWidget* parent)
    : PictureChoice(QStringLiteral(":/pictures/choice_on.svg"),
                    QStringLiteral(":/pictures/choice_off.svg"), parent)
{
    // A function-local static runs its initializer once, so the factory is installed a single time
    // however many selectors are built.
    static const bool factory = (QAccessible::installFactory(selectorAccessible), true);
    Q_UNUSED(factory);
}

TickBox::TickBox(QWidget* parent)
    : PictureChoice(QStringLiteral(":/pictures/tick_on.svg"),
                    QStringLiteral(":/pictures/tick_off.svg"), parent)
{
}

void SelectorGroup::add(Selector* s)
{
    members_.push_back(s);
}

bool SelectorGroup::select(int i)
{
    // Reselecting the member that is already checked changes nothing and plays no click.
    if (members_.at(i)->isChecked())
        return false;
    for (size_t k = 0; k < members_.size(); ++k)
        members_[k]->setChecked(int(k) == i);
    // The visibility check keeps selections made while a dialog is being set up, before it shows,
    // silent.
    if (sound_ && owner_->isVisible())
        clicksnd();
    return true;
}

int SelectorGroup::selected() const
{
    for (size_t k = 0; k < members_.size(); ++k)
        if (members_[k]->isChecked())
            return int(k);
    return -1;
}

}  // namespace qm
