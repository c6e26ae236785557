/*
 * Runs one round of a pairs game as a small state machine in go_: Ready, then OneUp after the
 * first card, then Judging after the second. It then goes back to Ready, or on to Clearing and Won
 * once the last pair is found. cardClicked drives every step, and hooks.matches judges each pair.
 * Every visible change goes out through hooks.changed before any pause, so the window draws what
 * the sounds refer to. begin resets the round; exit clears the shared pairsmode flag and stops the
 * blink timer that finish starts.
 */
#include "pairs/round.h"

#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace qm {

PairsRound::PairsRound(Finale finale, QObject* parent)
    : QObject(parent), blinkTimer(new QTimer(this)), finale_(finale)
{
    blinkTimer->setObjectName(QStringLiteral("Timer1"));
    blinkTimer->setInterval(kBlinkMs);
    connect(blinkTimer, &QTimer::timeout, this, &PairsRound::blink);
}

void PairsRound::begin()
{
    // The question engine and the feedback sounds look at this flag.
    state().pairsmode = 1;
    blinkTimer->stop();
    up_.fill(false);
    go_ = Go::Ready;
    goes_ = 0;
    blinkedOff_ = false;
}

int PairsRound::turned() const
{
    switch (go_) {
    case Go::OneUp: return 1;
    case Go::Judging: return 2;
    default: return 0;
    }
}

bool PairsRound::anyCovered() const
{
    return std::find(up_.begin(), up_.end(), false) != up_.end();
}

void PairsRound::cardClicked(int card)
{
    // Clicks are refused while a pair is judged, while the board clears and after the win.
    if (go_ != Go::Ready && go_ != Go::OneUp)
        return;
    // A card that is already up is ignored, so clicking the first card again does not complete a
    // go with itself.
    if (card < 0 || card >= kPairCards || up(card))
        return;
    clicksnd();
    up_[size_t(card)] = true;
    if (go_ == Go::Ready) {
        first_ = card;
        go_ = Go::OneUp;
        return;
    }
    second_ = card;
    go_ = Go::Judging;
    // Without a matches hook every pair is judged wrong.
    if (hooks.matches && hooks.matches(first_, second_))
        matched();
    else
        wrong();
}

void PairsRound::matched()
{
    ++goes_;
    changed();   // the second card shows while "r" plays
    rightsnd();
    if (anyCovered()) {
        go_ = Go::Ready;
        return;
    }
    go_ = Go::Clearing;
    finish();
}

// Both cards stay up for a second; clicks in that second are refused.
void PairsRound::wrong()
{
    // pauseFor draws first, so both wrong cards stay visible for the whole pause; they are covered
    // only afterwards.
    pauseFor(0);
    wrongsnd();
    ++goes_;
    up_[size_t(first_)] = false;
    up_[size_t(second_)] = false;
    go_ = Go::Ready;
}

void PairsRound::finish()
{
    // Sums starts blinking before the clearing sound; Pictures draws and handles pending events
    // first, then starts blinking after the pause.
    if (finale_ == Finale::Sums) {
        pauseFor(0);
        blinkTimer->start();
        clearsnd();
        pauseFor(0);
    } else {
        changed();
        QCoreApplication::processEvents();
        clearsnd();
        pauseFor(0);
        blinkTimer->start();
    }
    winsnd();
    changed();
    if (hooks.offerScore)
        hooks.offerScore();
    // go_ stays Clearing through the modal score offer, so exitAllowed refuses Exit until the
    // round is Won.
    go_ = Go::Won;
    changed();
}

void PairsRound::blink()
{
    blinkedOff_ = !blinkedOff_;
    changed();
}

void PairsRound::exit()
{
    state().pairsmode = 0;
    blinkTimer->stop();
}

void PairsRound::pauseFor(int n)
{
    changed();
    pause(n);
}

void PairsRound::changed()
{
    if (hooks.changed)
        hooks.changed();
}

}  // namespace qm
