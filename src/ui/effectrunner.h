#pragma once
// Plays a game core's effects (core/effects.h) in order, on the
// user-interface thread, without ever holding it: a wait is a single-shot
// timer of the clock service, a cue plays its recordings one after another,
// each started when the sound service says the last has finished. The window
// draws (Changed) and does what only it can (the Hall of Fame, closing)
// through `show`.
//
// A user action comes through act(). While a cue plays, actions are held, as
// input waited while the old waiting sounds held the thread: they run once the
// runner comes to a wait or has nothing left to play. During a wait an action
// runs at once, so the core's own guards refuse what the wait forbids; any
// effects it has play after the ones pending.
//
// What the window does for an effect may take a while without holding the
// thread (a window-modal dialog): it calls suspend() in `show`, and the
// runner goes on when the window calls the function suspend() returned,
// with any effects the answer brought first. Meanwhile it is as in a wait.

#include "core/effects.h"

#include <QObject>

#include <deque>
#include <functional>

namespace qm {

class EffectRunner : public QObject {
    Q_OBJECT
public:
    explicit EffectRunner(QObject* parent = nullptr);

    // Changed, OfferScore, Closed, Note, GameOver, AskPlayAgain: what the
    // window does.
    std::function<void(const Effect&)> show;

    // A user action; `action` calls the core and returns its effects.
    void act(std::function<Effects()> action);
    // Effects of a timer's tick, such as a blink: those that take no time
    // happen at once, even while a cue plays; a wait or a cue queues.
    void now(Effects effects);
    // Drops every pending effect and held action; a wait's end or a sound's
    // end still on its way is ignored.
    void cancel();
    // From within `show`: the runner stops after this effect until the
    // returned function is called. A call after cancel() does nothing.
    std::function<void(Effects first)> suspend();

    bool idle() const { return phase_ == Phase::Idle; }
    // A cue's recording is playing.
    bool sounding() const { return phase_ == Phase::Sounding; }
    // Actions waiting for a cue to end.
    int held() const { return int(held_.size()); }

private:
    enum class Phase { Idle, Running, Waiting, Sounding };

    void run();
    bool playNextRecording();
    void release();
    void queue(Effects effects);

    std::deque<Effect> pending_;
    std::deque<std::function<Effects()>> held_;
    QStringList recordings_;   // the playing cue's recordings still to come
    Phase phase_ = Phase::Idle;
    bool suspended_ = false;
    quint64 generation_ = 0;   // moves on with every cancel
};

}  // namespace qm
