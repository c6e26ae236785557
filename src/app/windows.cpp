#include "app/windows.h"

#include "aids/aids.h"
#include "aids/ezhelp.h"
#include "aids/hyp.h"
#include "certificate/win.h"
#include "clock/clockwindow.h"
#include "dialogs/modal.h"
#include "numbers/numberswindow.h"
#include "numbers/widgets.h"
#include "pairs/jig.h"
#include "pairs/pairs.h"
#include "progress/progress.h"
#include "shell/state.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

namespace qm {

namespace {

// A window made for one showing: loaded, then shown window-modal; the main
// window goes on once it is closed.
template <class Window> void openLoaded(NumbersWindow* hub)
{
    auto* w = new Window(hub);
    w->load();
    if (hub)
        hub->holdUntilClosed();
    openModal(w, [hub = QPointer<NumbersWindow>(hub)](int) {
        if (hub)
            hub->windowClosed();
    });
}

// The clock locks the main window's menus and covers its board while open.
void openClock(NumbersWindow* hub)
{
    ClockWindow w(hub);
    w.host.menusoff = [hub] {
        hub->game->menusoff();
        hub->render();
    };
    w.host.menuson = [hub] {
        hub->game->menuson();
        hub->game->view.setMenu(Menu::Tutorials, true);
        hub->render();
    };
    w.host.cover = [hub](bool on) {
        hub->clockCover->setVisible(on);
        if (on)
            hub->clockCover->raise();
    };
    w.load();
    runModal(&w);
}

// The win window shows the game's result and bonus; printing is offered
// as the main window's "&Certificate" says.
void openWinWindow(NumbersWindow* hub)
{
    hub->holdUntilClosed();
    openWinWindow(hub, hub->game->result(), hub->game->bonus().earned, hub->printcert->isChecked(),
                  [hub = QPointer<NumbersWindow>(hub)] {
                      if (hub)
                          hub->windowClosed();
                  });
}

}  // namespace

void openWindow(NumbersWindow* hub, const QString& name)
{
    if (name == QLatin1String("winwindow"))
        openWinWindow(hub);
    // The main window's menus are off while the clock is open, so its help
    // is the bonus games' or the Numbers Game's.
    else if (name == QLatin1String("help") || name == QLatin1String("bonushelp"))
        showHelpIndex(hub, helpFileFor(0, name == QLatin1String("bonushelp") ? 1 : 0));
    else if (name == QLatin1String("clock"))
        openClock(hub);
    else if (name == QLatin1String("sumpairs"))
        openLoaded<SumPairsWindow>(hub);
    else if (name == QLatin1String("picturepairs"))
        openLoaded<PicturePairsWindow>(hub);
    else if (name == QLatin1String("progress"))
        showProgress(hub);
    // The learning aids, the other programs page and the About box.
    else
        openAid(hub, name);
}

void connectWindows(NumbersWindow* hub)
{
    installHelpIndex();
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
