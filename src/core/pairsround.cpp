/*
 * Plays one round of a pairs game as states of Go. A click is taken only in Ready or OneUp, and
 * its card turns in a Call after the click sound; the second card is judged by the match test.
 * Covering a wrong pair, counting a go and reaching Won all happen inside Call effects, so each
 * takes hold only when the runner reaches it.
 */
#include "core/pairsround.h"

#include <algorithm>

namespace qm {

PairsRound::PairsRound(Finale finale, Match matches)
    : finale_(finale), matches_(std::move(matches))
{
}

Effects PairsRound::begin()
{
    up_.fill(false);
    go_ = Go::Ready;
    goes_ = 0;
    blinking_ = false;
    blinkedOff_ = false;
    return {Effect::changed()};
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

Effects PairsRound::cardClicked(int card)
{
    if (go_ != Go::Ready && go_ != Go::OneUp)
        return {};
    if (card < 0 || card >= kCards || up(card))
        return {};
    // The card turns once its click has sounded.
    return {Effect::play(Cue::Click), Effect::call([this, card] { return turnUp(card); })};
}

Effects PairsRound::turnUp(int card)
{
    // Checked again because this runs after the click's sound: a click queued meanwhile may
    // already have turned this card or closed the go.
    if ((go_ != Go::Ready && go_ != Go::OneUp) || up(card))
        return {};
    up_[size_t(card)] = true;
    if (go_ == Go::Ready) {
        first_ = card;
        go_ = Go::OneUp;
        return {Effect::changed()};
    }
    second_ = card;
    go_ = Go::Judging;
    // With no match test set, every second card is judged wrong.
    return matches_ && matches_(first_, second_) ? matched() : wrong();
}

Effects PairsRound::matched()
{
    ++goes_;
    // The second card shows while "r" plays.
    Effects e{Effect::changed(), Effect::play(Cue::Right)};
    // Both cards of this pair are already up, so no covered card left means the board is cleared.
    if (anyCovered()) {
        e.push_back(Effect::call([this] {
            go_ = Go::Ready;
            return Effects{Effect::changed()};
        }));
    } else {
        e.push_back(Effect::call([this] {
            go_ = Go::Clearing;
            return finish();
        }));
    }
    return e;
}

// Both cards stay up for a second; clicks in that second are refused.
Effects PairsRound::wrong()
{
    // The go is counted and the pair covered only after the look and the sound, so both faces stay
    // visible for kLookMs.
    return {Effect::changed(), Effect::wait(kLookMs), Effect::play(Cue::Wrong),
            Effect::call([this] {
                ++goes_;
                up_[size_t(first_)] = false;
                up_[size_t(second_)] = false;
                go_ = Go::Ready;
                return Effects{Effect::changed()};
            })};
}

Effects PairsRound::finish()
{
    // Sums starts blinking before the clearing sound; Pictures plays that sound first and blinks
    // after the wait.
    if (finale_ == Finale::Sums)
        return {Effect::changed(), Effect::wait(kLookMs), startBlinking(),
                Effect::play(Cue::Clear), Effect::changed(), Effect::wait(kLookMs),
                Effect::play(Cue::Win), offerScore()};
    return {Effect::changed(), Effect::play(Cue::Clear), Effect::changed(),
            Effect::wait(kLookMs), startBlinking(), Effect::play(Cue::Win), offerScore()};
}

Effect PairsRound::startBlinking()
{
    return Effect::call([this] {
        blinking_ = true;
        return Effects{Effect::changed()};
    });
}

// The goes go to the Hall of Fame; the round is won once the offer is done.
Effect PairsRound::offerScore()
{
    return Effect::call([this] {
        // goes_ is read when this Call runs, after every go has been counted; Won is set only
        // after the score offer has been handled.
        return Effects{Effect::changed(), Effect::offerScore(goes_), Effect::call([this] {
                           go_ = Go::Won;
                           return Effects{Effect::changed()};
                       })};
    });
}

Effects PairsRound::blink()
{
    if (!blinking_)
        return {};
    blinkedOff_ = !blinkedOff_;
    return {Effect::changed()};
}

Effects PairsRound::exit()
{
    if (!exitAllowed())
        return {};
    blinking_ = false;
    return {Effect::closed()};
}

}  // namespace qm
