#include "shell/settings.h"
// Placeholder until the settings files land.
namespace qm {
void parseProgramOptions(const QByteArray&, ProgramOptions&) {}
void readProgramOptions(const QString&, ProgramOptions&) {}
QByteArray formatProgramOptions(const ProgramOptions&) { return {}; }
bool writeProgramOptions(const QString&, const ProgramOptions&) { return false; }
}
#include "shell/state.h"
namespace qm {
GameOptionsRead parseGameOptions(const QByteArray&, State&) { return {}; }
GameOptionsRead readGameOptions(const QString&, State&) { return {}; }
QByteArray formatGameOptions(const State&) { return {}; }
bool writeGameOptions(const QString&, const State&) { return false; }
}
