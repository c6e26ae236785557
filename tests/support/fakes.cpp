/*
 * Test doubles for the services. FakeRng returns scripted draws before seeded ones. FakeClock
 * keeps timers sorted by due time and runs them only when advance or fireNext reaches them, or at
 * once in instant mode. RecordingSound records plays and holds each playThen callback until
 * finish. settle drains both installed fakes until nothing is pending. TestServices installs the
 * fakes for one test and restores the saved services when destroyed.
 */
#include "support/fakes.h"

#include "shell/program.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace qm::test {

double FakeRng::next()
{
    // Counts every draw, whether scripted or generated.
    ++drawCount;
    if (!draws_.empty()) {
        double d = draws_.front();
        draws_.pop_front();
        return d;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

void FakeClock::after(int ms, QObject* context, std::function<void()> fn)
{
    afters << ms;
    if (instant) {
        // Both clocks jump by the delay before the callback runs, so it sees its own due time; 300
        // ms moves mono from 1000 to 1000.3.
        tod += ms / 1000.0;
        mono += ms / 1000.0;
        if (context)
            fn();
        return;
    }
    const Timer t{mono + ms / 1000.0, context, std::move(fn)};
    // upper_bound places a new timer after any with the same due time, so equal timers fire in the
    // order they were asked for.
    auto at = std::upper_bound(timers_.begin(), timers_.end(), t.due,
                               [](double due, const Timer& o) { return due < o.due; });
    timers_.insert(at, t);
}

void FakeClock::advance(double seconds)
{
    const double until = mono + seconds;
    // A timer added by a callback that falls due before `until` also runs in this loop.
    while (!timers_.empty() && timers_.front().due <= until)
        fireNext();
    // tod moves by the same step as mono even when no timer fired.
    tod += until - mono;
    mono = until;
}

void FakeClock::fireNext()
{
    if (timers_.empty())
        return;
    // The timer leaves the list before its callback runs, so the callback may add timers or fire
    // the next one.
    Timer t = std::move(timers_.front());
    timers_.erase(timers_.begin());
    // A timer already overdue never moves the clock back.
    if (t.due > mono) {
        tod += t.due - mono;
        mono = t.due;
    }
    // The QPointer becomes null once its context object is destroyed, and the callback is then
    // dropped.
    if (t.context)
        t.fn();
}

void RecordingSound::play(const QString& path, bool wait)
{
    // Only the base name is kept, so expectations do not depend on the program folder.
    played << QFileInfo(path).fileName();
    waited << wait;
}

void RecordingSound::playThen(const QString& path, std::function<void()> finished)
{
    play(path, true);
    if (instant) {
        finished();
        return;
    }
    // Callbacks queue in order; finish ends the oldest one first.
    ends_.push_back(std::move(finished));
}

void RecordingSound::finish()
{
    if (ends_.empty())
        return;
    std::function<void()> end = std::move(ends_.front());
    ends_.pop_front();
    end();
}

void settle(const std::function<void()>& duringEachWait)
{
    // A service that is not one of these fakes casts to null and is ignored.
    auto* clock = dynamic_cast<FakeClock*>(services().clock);
    auto* sound = dynamic_cast<RecordingSound*>(services().sound);
    for (;;) {
        // Sounds end before any timer fires; the loop stops only when neither fake has anything
        // left.
        if (sound != nullptr && sound->playing()) {
            sound->finish();
        } else if (clock != nullptr && clock->timerPending()) {
            if (duringEachWait)
                duringEachWait();
            clock->fireNext();
        } else {
            break;
        }
    }
}

TestServices::TestServices()
{
    saved_ = services();
    Services& s = services();
    s.rng = &rng;
    s.clock = &clock;
    s.sound = &sound;
    s.screen = QSize(640, 480);
    s.programDir = dir.path();
    s.dataDir = dir.path();
    // The per-user settings too: a developer's own choices stay out of tests.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    program().reset();
}

TestServices::~TestServices()
{
    // Services are restored before the reset, the reverse of the constructor's order.
    services() = saved_;
    program().reset();
}

void TestServices::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // A file that cannot be opened is skipped without an error.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestServices::readFile(const QString& name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setupGame(int gamtype, int variant, int range, int players, int speed)
{
    State& s = state();
    s.gamtype = gamtype;
    (gamtype == 1 ? s.cnttype : gamtype == 2 ? s.optype : s.frtype) = variant;
    familyBar(s, gamtype)->value = range;
    s.rngmax = range;
    s.players = players;
    s.speed = speed;
    s.name1 = QStringLiteral("Anna");
    s.name2 = players == 1 ? QStringLiteral("Computer") : QStringLiteral("Ben");
}

}  // namespace qm::test
