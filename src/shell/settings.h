#pragma once
// The settings files: "numopt.dat" (program options) and "numgame.opt"
// (the last Numbers Game's options). One value per line, CR LF, numbers
// plain, texts quoted, single-byte text. Writes are atomic.
// The value format itself is in optfile.h.

#include <QByteArray>
#include <QString>
#include <QStringList>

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

struct State;

// Reading "numgame.opt" stores each value in `s` as soon as it is read, so
// values read before a reject stay in effect (names go to s.name1 / s.name2).
struct GameOptionsRead {
    bool accepted = false;     // every check passed: the caller sets optsread = 1
    bool rangeAccepted = false;  // the range line passed: the caller applies setlimits
};
GameOptionsRead parseGameOptions(const QByteArray& bytes, State& s);
GameOptionsRead readGameOptions(const QString& path, State& s);
// The ten lines; `alwayspic` is the menu tick at the moment of writing.
QByteArray formatGameOptions(const State& s);
bool writeGameOptions(const QString& path, const State& s);

// The program options held in the program-wide state.
ProgramOptions programOptions(const State& s);

// Saving when the main window closes, in the data folder: the game options
// are written when `keepGame`, otherwise "numgame.opt" and "clock.opt" are
// deleted; then "numopt.dat" is written. Each file is tried, whatever became
// of the one before.
struct CloseSaving {
    bool written = true;     // every file to be written was written
    QStringList notRemoved;  // files whose old choices will be read again
};
CloseSaving saveOnClose(bool keepGame, const State& s);

// A save killed between writing its temporary copy and renaming it over
// the file leaves the whole copy behind (as "pairs2.hsc.HewcmF"). At
// start-up these are removed from the data folder and the program folder:
// only names of exactly that form, one of our data files, a dot and six
// letters or digits, nothing else.
bool isStrayCopy(const QString& fileName);
// Returns how many were removed from `folder`.
int removeStrayCopies(const QString& folder);
void removeStrayCopies();

// Full screen is the user's choice for this computer, not a game option: the
// key fullScreen of [window] in the per-user Qt settings file
// (~/.config/Quillomath/Quillomath.ini). It is read and written like the
// option files: only an ordinary file is opened or replaced, so a pipe in its
// place is not waited on. Only "true" turns full screen on; "false" and
// anything else leave the window as it is made.
QString userSettingsPath();
bool parseFullScreen(const QByteArray& ini);
// `ini` with the key set; every other line is kept.
QByteArray withFullScreen(const QByteArray& ini, bool on);
bool readFullScreen();
// False when the file could not be written.
bool writeFullScreen(bool on);

// The language the program speaks when it is not the desktop's: the key
// language of the same [window] group ("de", "fr"), read and written by the
// same rules. Empty when it is not set; shell/language.h chooses.
QString parseLanguage(const QByteArray& ini);
QByteArray withLanguage(const QByteArray& ini, const QString& language);
QString readLanguage();
bool writeLanguage(const QString& language);

// "Practise my weak facts" (Game Options), off unless the key
// practiseWeakFacts of [game] reads "true". It lives here, not in
// "numgame.opt", whose ten lines stay as they are.
bool parsePractise(const QByteArray& ini);
QByteArray withPractise(const QByteArray& ini, bool on);
bool readPractise();
bool writePractise(bool on);

}  // namespace qm
