#include "app/windows.h"

#include "dialogs/modal.h"
#include "numbers/main.h"
#include "pairs/jig.h"
#include "pairs/pairs.h"

namespace qm {

void openWindow(main* hub, const QString& name)
{
    if (name == QLatin1String("sumpairs")) {
        pairs w(hub);
        w.Form_Load();
        runModal(&w);
    }
    if (name == QLatin1String("picturepairs")) {
        jig w(hub);
        w.Form_Load();
        runModal(&w);
    }
}

void connectWindows(main* hub)
{
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
