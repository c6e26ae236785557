#include "shell/settings.h"
// Placeholder until the settings files land.
namespace qm {
void parseProgramOptions(const QByteArray&, ProgramOptions&) {}
void readProgramOptions(const QString&, ProgramOptions&) {}
QByteArray formatProgramOptions(const ProgramOptions&) { return {}; }
bool writeProgramOptions(const QString&, const ProgramOptions&) { return false; }
}
