/*
 * Makes a double click count as one press on the widgets it is installed on. One event filter,
 * owned by the application, is shared by all of them: it records the object and button of every
 * press, and swallows a double-click event when it comes to the same object with the same button.
 */
#include "ui/secondpress.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace qm {

namespace {

// One for all the controls: it remembers which of them had the last press.
class SecondPressFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            pressed_ = o;
            button_ = static_cast<QMouseEvent*>(e)->button();
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            // Returning true stops the event, so the widget never sees the second press; a double
            // click on another object or with another button passes on.
            return o == pressed_ && static_cast<QMouseEvent*>(e)->button() == button_;
        }
        return false;
    }

private:
    QPointer<QObject> pressed_;
    Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace

void ignoreSecondPress(QWidget* w)
{
    // The filter is made on first use; the QPointer lets it be made again if it has been deleted.
    static QPointer<SecondPressFilter> filter;
    if (!filter)
        filter = new SecondPressFilter(qApp);
    w->installEventFilter(filter);
}

}  // namespace qm
