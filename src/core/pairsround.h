#pragma once
// One round of a pairs game: which cards are up, the go in play, the goes
// counted, the one-second look at a wrong pair, the finale once the board is
// cleared, and the blinking until Exit. Each action returns what should
// happen (core/effects.h); the state moves on in the Call effects, so what
// the window draws at each step is what the player sees at that moment.

#include "core/effects.h"

#include <array>
#include <functional>

namespace qm {

// Where a round stands.
enum class Go {
    Ready,      // no card of a go is up
    OneUp,      // the first card of a go is up
    Judging,    // both are up: the go is judged and cards are refused
    Clearing,   // the last pair is found: the sounds and the Hall of Fame
    Won,        // every card up, the faces blink until Exit
};

// The two games end their last go in a slightly different order.
enum class Finale { Sums, Pictures };

class PairsRound {
public:
    static constexpr int kCards = 16;
    static constexpr int kBlinkMs = 500;
    static constexpr int kLookMs = 1000;   // a wrong pair, and each wait of the finale

    // The game's match test, on two card places.
    using Match = std::function<bool(int a, int b)>;

    explicit PairsRound(Finale finale, Match matches = {});
    void setMatch(Match matches) { matches_ = std::move(matches); }

    // A new round: every card covered, no goes, no blinking.
    Effects begin();
    // Turns `card` (0..15) up, unless it is up already or a go is judged.
    Effects cardClicked(int card);
    // The blink timer's tick: every face off, or on again.
    Effects blink();
    // Exit waits while a go is open or judged, and while the last pair's
    // finale plays.
    bool exitAllowed() const { return go_ == Go::Ready || go_ == Go::Won; }
    // Leaves when allowed (Closed), otherwise nothing happens.
    Effects exit();

    Go go() const { return go_; }
    int goes() const { return goes_; }
    int turned() const;                 // cards up in this go: 0, 1 or 2
    bool up(int card) const { return up_[size_t(card)]; }
    bool faceShown(int card) const { return up(card) && !blinkedOff_; }
    bool anyCovered() const;
    // The faces blink every kBlinkMs from the board's clearing until Exit.
    bool blinking() const { return blinking_; }

private:
    Effects turnUp(int card);
    Effects matched();
    Effects wrong();
    Effects finish();
    Effect startBlinking();
    Effect offerScore();

    Finale finale_;
    Match matches_;
    Go go_ = Go::Ready;
    std::array<bool, kCards> up_{};
    int first_ = 0;
    int second_ = 0;
    int goes_ = 0;
    bool blinking_ = false;
    bool blinkedOff_ = false;
};

}  // namespace qm
