#pragma once
// The main window loaded offscreen with its windows routed for real: a test
// clicks an icon or a menu item and meets the learning aid in `onModal`,
// where it looks at it and closes it with its own button.

#include "app/windows.h"
#include "dialogs/dialogs.h"
#include "numbers/numberswindow.h"
#include "numbers/timers.h"
#include "numbers/widgets.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace qm::test {

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

struct Hub : TestServices {
    std::unique_ptr<NumbersWindow> w;
    QStringList shown;     // object names of the windows shown modally
    QStringList messages;  // message box texts
    std::function<void(QDialog*)> onModal;
    bool closedByItself = false;  // the last window shown was closed by its own button

    Hub()
    {
        GameTimer::setLive(false);
        qs() = {};
        writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        writeFile("numgame.opt", "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");
        DialogHooks h;
        h.modal = [this](QDialog* d) {
            shown << d->objectName();
            closedByItself = false;
            if (onModal)
                onModal(d);
            closedByItself = !d->isVisible();
        };
        h.message = [this](MsgIcon, const QString& text) {
            messages << text;
            return true;
        };
        setDialogHooks(h);
        playAtOnce();
        w = std::make_unique<NumbersWindow>();
        w->message = [](QMessageBox::Icon, const QString&, const QString&,
                        QMessageBox::StandardButtons) { return QMessageBox::No; };
        connectWindows(w.get());
        w->load();
    }
    ~Hub()
    {
        w.reset();
        setDialogHooks({});
        destroyDialogs();
    }
    // Runs a menu item of the main window by its name.
    void trigger(const char* item) { w->findChild<QAction*>(QLatin1String(item))->trigger(); }
};

}  // namespace qm::test
