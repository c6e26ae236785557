#include "app/windows.h"

#include "aids/aids.h"
#include "numbers/main.h"

namespace qm {

void openWindow(main* hub, const QString& name)
{
    // The learning aids, the other programs page and the About box.
    if (openAid(hub, name))
        return;
}

void connectWindows(main* hub)
{
    hub->openWindow = [hub](const QString& name) { openWindow(hub, name); };
}

}  // namespace qm
