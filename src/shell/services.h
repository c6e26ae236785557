#pragma once
// The few things that reach the world. Real ones are installed at start-up;
// tests install fakes (tests/support) so draws, time and sound are scripted.

#include "core/random.h"

#include <QDateTime>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

namespace qm {

class ProgressSink;

// Uniform random numbers in [0, 1): the question source's random source.
using Rng = RandomSource;

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual double timeOfDay() const = 0;
    // Seconds on a clock that never goes back.
    virtual double monotonic() const = 0;
    virtual QDateTime now() const = 0;
    // Runs `fn` once, `ms` from now, on this thread, unless `context` has
    // gone by then. Returns at once.
    virtual void after(int ms, QObject* context, std::function<void()> fn) = 0;
};

// Plays one recording file at a time; a new sound replaces one still playing.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // `wait`: return when the recording has finished. A missing or
    // unreadable file plays nothing.
    virtual void play(const QString& path, bool wait) = 0;
    // Starts the recording and returns at once. `finished` runs later, once,
    // on the user-interface thread: when the recording has played out, or
    // could not be played. A sound that replaces it or stop() may end it
    // sooner.
    virtual void playThen(const QString& path, std::function<void()> finished) = 0;
    virtual void stop() = 0;
};

struct Services {
    Rng* rng = nullptr;
    Clock* clock = nullptr;
    SoundBackend* sound = nullptr;
    QSize screen;          // in pixels; empty = ask the primary screen
    QString programDir;    // executable and recordings
    QString dataDir;       // option and score files
    ProgressSink* progress = nullptr;   // the parents' progress record; none: nothing noted
};

Services& services();

// Installs the real services (called once by main()).
void installRealServices();

// Shorthands.
inline double rnd() { return services().rng->next(); }
inline void randomize() { services().rng->randomize(); }
// Every wait that holds the user-interface thread first shows what changed
// before it, so the screen answers the click rather than the end of the wait.
void showPendingPaint();
QSize screenSize();
// A data file's full path in the data folder, matched without regard to case.
QString dataFile(const QString& name);
// The data file `name` to read.
QString dataFileToRead(const QString& name);
// A file's full path in the program folder, matched without regard to case.
QString programFile(const QString& name);
// How often a folder has been listed to match a name's case.
int folderListings();

// The file, made by installing, that marks an installed program folder.
extern const QString kInstalledMark;

// Where the option and score files go: the program folder of a portable copy
// (its build tree) while it can be written, otherwise, and always for an
// installed copy, the per-user data folder.
QString chooseDataDir(const QString& programDir);

}  // namespace qm
