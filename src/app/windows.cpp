#include "app/windows.h"

#include "clock/clock.h"
#include "dialogs/modal.h"
#include "numbers/main.h"
#include "numbers/widgets.h"

namespace qm {

namespace {

// The clock locks the main window's menus and covers its board while open.
void openClock(main* hub)
{
    clock w(hub);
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
        hub->Picture4->setVisible(on);
        if (on)
            hub->Picture4->raise();
    };
    w.Form_Load();
    runModal(&w);
}

}  // namespace

void openWindow(main* hub, const QString& name)
{
    if (name == QLatin1String("clock"))
        openClock(hub);
}

void connectWindows(main* hub)
{
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
