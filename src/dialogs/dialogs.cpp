// Dialogs.
#include "dialogs/dialogs.h"
// Placeholder until the dialogs land.
namespace qm {
void showSkillDialog(QWidget*) {}
void showRangeDialog(QWidget*) {}
void showPlayersDialog(QWidget*) {}
void showProgramOptions(QWidget*) {}
void showElement(QWidget*, const QString&) {}
void destroyDialogs() {}
}
