#include "app/windows.h"

#include "certificate/win.h"
#include "numbers/main.h"

#include <QAction>
#include <QLabel>

namespace qm {

void openWindow(main* hub, const QString& name)
{
    if (name == QLatin1String("winwindow")) {
        MainFacts f;
        f.name1 = hub->Label1->text();
        f.name2 = hub->Label2->text();
        f.player1Won = hub->Label1->isEnabled();
        f.certificate = hub->printcert->isChecked();
        f.alwaysPictures = hub->jigsw->isChecked();
        showWinWindow(hub, f);
    }
}

void connectWindows(main* hub)
{
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
