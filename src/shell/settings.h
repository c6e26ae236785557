#pragma once
// The settings files: "numopt.dat" (program options) and "numgame.opt"
// (the last Numbers Game's options). One value per line, CR LF, numbers
// plain, texts quoted, single-byte text. Writes are atomic.

#include <QByteArray>
#include <QString>

namespace qm {

struct ProgramOptions {
    int soundoff = 0;
    int tsoundoff = 0;
    QString unpass;
    int usspell = 0;
};

// Reads what it can; a value whose line is missing keeps its old value.
void parseProgramOptions(const QByteArray& bytes, ProgramOptions& o);
void readProgramOptions(const QString& path, ProgramOptions& o);
QByteArray formatProgramOptions(const ProgramOptions& o);
// False when the file could not be written; the old file is then whole.
bool writeProgramOptions(const QString& path, const ProgramOptions& o);

}  // namespace qm
