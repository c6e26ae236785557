/*
 * Runs effects from a pending deque, while `phase_` records whether it is running, waiting on a
 * timer or a dialog, or playing a cue. run() consumes pending effects until a wait, a recording or
 * a suspension stops it, and the timer or sound callback then calls run() again. Actions that come
 * while it is Running or Sounding are held and released once the phase is Idle or Waiting. Every
 * callback captures `generation_`, so after cancel() callbacks still on their way do nothing.
 */
#include "ui/effectrunner.h"

#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QPointer>

namespace qm {

EffectRunner::EffectRunner(QObject* parent) : QObject(parent) {}

void EffectRunner::act(std::function<Effects()> action)
{
    // Running also covers an action arriving from within `show`. Holding it keeps the core from
    // being called in the middle of the current effect.
    if (phase_ == Phase::Sounding || phase_ == Phase::Running) {
        held_.push_back(std::move(action));
        return;
    }
    queue(action());
}

void EffectRunner::now(Effects effects)
{
    const quint64 generation = generation_;
    for (Effect& e : effects) {
        // A `show` called for an earlier effect may have cancelled; the rest of the batch is
        // dropped.
        if (generation != generation_)
            return;
        switch (e.kind) {
        case Effect::Kind::Wait:
        case Effect::Kind::Cue:
        case Effect::Kind::Say:
            // queue only starts run() when Idle; otherwise these effects wait behind those already
            // pending.
            queue({std::move(e)});
            break;
        case Effect::Kind::Call:
            now(e.next());
            break;
        case Effect::Kind::Start:
            playasync(e.recordings.value(0));
            break;
        default:
            if (show)
                show(e);
            break;
        }
    }
}

void EffectRunner::cancel()
{
    // Bumping the generation is what turns pending timer ends, sound ends and suspend
    // continuations into no-ops.
    ++generation_;
    pending_.clear();
    held_.clear();
    recordings_.clear();
    phase_ = Phase::Idle;
    suspended_ = false;
}

std::function<void(Effects)> EffectRunner::suspend()
{
    suspended_ = true;
    QPointer<EffectRunner> self(this);
    return [self, generation = generation_](Effects first) {
        if (!self || self->generation_ != generation)
            return;
        // The answer's effects go in front, so they play before anything that was pending.
        self->pending_.insert(self->pending_.begin(), std::make_move_iterator(first.begin()),
                              std::make_move_iterator(first.end()));
        // When the function has already resumed the runner once, a second call only adds its
        // effects.
        if (!self->suspended_)
            return;
        self->suspended_ = false;
        // Called back from within `show` (a dialog a test answers at once):
        // run() goes on by itself.
        if (self->phase_ != Phase::Running)
            self->run();
    };
}

void EffectRunner::queue(Effects effects)
{
    for (Effect& e : effects)
        pending_.push_back(std::move(e));
    if (phase_ == Phase::Idle && !pending_.empty())
        run();
}

// Plays effects until one takes time (a wait or a recording), or none is left.
void EffectRunner::run()
{
    // Captured so that a `show` that cancels can be noticed after it returns.
    const quint64 generation = generation_;
    phase_ = Phase::Running;
    while (!pending_.empty()) {
        Effect e = std::move(pending_.front());
        pending_.pop_front();
        switch (e.kind) {
        case Effect::Kind::Call: {
            Effects more = e.next();
            // Example: with pending [Call, X] and the call yielding [A, B], pending becomes [A, B,
            // X], keeping the call's effects in its place.
            pending_.insert(pending_.begin(), std::make_move_iterator(more.begin()),
                            std::make_move_iterator(more.end()));
            break;
        }
        case Effect::Kind::Wait: {
            phase_ = Phase::Waiting;
            QPointer<EffectRunner> self(this);
            services().clock->after(e.value, this, [self, generation] {
                if (self && self->generation_ == generation)
                    self->run();
            });
            // With the phase now Waiting, held actions run at once, and their effects queue behind
            // the ones after the wait.
            release();
            return;
        }
        case Effect::Kind::Cue:
        case Effect::Kind::Say:
            // A cue's recordings may come out empty when sound is off; playNextRecording then
            // returns false and the loop goes on.
            recordings_ = e.kind == Effect::Kind::Say ? e.recordings
                                                      : cueRecordings(e.cue, state().soundoff);
            if (playNextRecording())
                return;
            break;
        case Effect::Kind::Start:
            playasync(e.recordings.value(0));
            break;
        default:
            if (show)
                show(e);
            if (generation != generation_)
                return;   // cancelled by what the window did
            // `show` called suspend(); until the continuation comes this behaves as a wait, so
            // held actions are released.
            if (suspended_) {
                phase_ = Phase::Waiting;
                release();
                return;
            }
            break;
        }
    }
    phase_ = Phase::Idle;
    release();
}

// Starts the cue's next recording; false when none is left.
bool EffectRunner::playNextRecording()
{
    // Each recording's end starts the next one. Once none is left, run() picks up the pending
    // effects.
    if (recordings_.isEmpty())
        return false;
    phase_ = Phase::Sounding;
    const quint64 generation = generation_;
    QPointer<EffectRunner> self(this);
    playwavThen(recordings_.takeFirst(), [self, generation] {
        if (!self || self->generation_ != generation)
            return;
        if (!self->playNextRecording())
            self->run();
    });
    return true;
}

// Actions held while a cue played: the first that starts something that
// takes time holds the rest again.
void EffectRunner::release()
{
    // The phase is checked again after every action, because queue may start run(), which can
    // reach Sounding and hold the remaining actions again.
    while (!held_.empty() && (phase_ == Phase::Idle || phase_ == Phase::Waiting)) {
        std::function<Effects()> action = std::move(held_.front());
        held_.pop_front();
        queue(action());
    }
}

}  // namespace qm
