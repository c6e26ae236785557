#include "app/windows.h"

#include "numbers/main.h"

namespace qm {

void openWindow(main* hub, const QString& name)
{
    Q_UNUSED(hub);
    Q_UNUSED(name);
}

void connectWindows(main* hub)
{
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
