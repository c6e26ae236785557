#include "app/windows.h"

#include "aids/aids.h"
#include "aids/ezhelp.h"
#include "aids/hyp.h"
#include "numbers/main.h"
#include "shell/state.h"

namespace qm {

void openWindow(main* hub, const QString& name)
{
    // The main window's menus are off while the clock is open, so its help
    // is the bonus games' or the Numbers Game's.
    if (name == QLatin1String("help"))
        showHelpIndex(hub, helpFileFor(0, state().bonushelp));
    // The learning aids, the other programs page and the About box.
    else
        openAid(hub, name);
}

void connectWindows(main* hub)
{
    installHelpIndex();
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
