#pragma once
// Fakes for the services: scripted random draws, a clock whose timers run
// when a test moves it, and a sound backend that records what was played.

#include "shell/services.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <random>

namespace qm::test {

// Draws come from the script first, then from a seeded generator.
class FakeRng : public Rng {
public:
    explicit FakeRng(quint64 seed = 1) : gen_(seed) {}
    double next() override;
    void randomize() override { ++randomizeCount; }
    void script(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    void script(const std::vector<double>& draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }
    void seed(quint64 s) { gen_.seed(s); }
    size_t scriptedLeft() const { return draws_.size(); }
    int drawCount = 0;
    int randomizeCount = 0;

private:
    std::deque<double> draws_;
    std::mt19937_64 gen_;
};

class FakeClock : public Clock {
public:
    double timeOfDay() const override { return tod; }
    double monotonic() const override { return mono; }
    QDateTime now() const override { return date; }
    // Kept until the clock is moved past its time; with `instant`, the
    // clock moves on by `ms` and it runs at once.
    void after(int ms, QObject* context, std::function<void()> fn) override;
    // Moves the clock on, running each timer that falls due on the way at
    // its own time.
    void advance(double seconds);
    bool timerPending() const { return !timers_.empty(); }
    // Moves the clock to the next timer and runs it.
    void fireNext();
    bool instant = false;
    double tod = 10 * 3600;   // 10:00:00
    double mono = 1000;
    QDateTime date = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    QList<int> afters;   // ms of every timer asked for, in order

private:
    struct Timer {
        double due;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;   // in the order they fall due
};

class RecordingSound : public SoundBackend {
public:
    void play(const QString& path, bool wait) override;
    // Recorded as a waiting play; it ends when the test says so, or at once
    // with `instant`.
    void playThen(const QString& path, std::function<void()> finished) override;
    void stop() override { ++stops; }
    bool playing() const { return !ends_.empty(); }
    // The oldest recording still playing ends.
    void finish();
    // Base names (file name without folder), in the order played.
    QStringList played;
    QList<bool> waited;
    bool instant = false;
    int stops = 0;

private:
    std::deque<std::function<void()>> ends_;
};

// Plays out what is pending on the fakes installed: ends each recording that
// plays, then moves the clock to the next timer, until nothing is left.
// `duringEachWait` runs while each wait is on, before its timer fires.
void settle(const std::function<void()>& duringEachWait = {});

// Installs the fakes and an empty temporary program folder for one test,
// resets the program-wide state, and puts the old services back afterwards.
class TestServices {
public:
    TestServices();
    ~TestServices();
    FakeRng rng;
    FakeClock clock;
    RecordingSound sound;
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // Sounds end and waits pass the moment they start, so a click plays out
    // its whole turn before it returns, as the window tests expect.
    void playAtOnce() { clock.instant = sound.instant = true; }

private:
    Services saved_;
};

// The settings of a game about to begin: family `gamtype` (1..3), its
// variant and range, 1 or 2 players; Anna plays Ben or the Computer.
void setupGame(int gamtype, int variant, int range, int players, int speed = 2);

}  // namespace qm::test
