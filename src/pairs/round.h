#pragma once
// One round of a pairs game, without widgets: which cards are up, the go in
// play, the goes counted, the one-second look at a wrong pair, and the
// blinking once the board is cleared. A window draws it after every change
// and sends each click on a card, and each key that turns one, to
// cardClicked.

#include "pairs/board.h"

#include <QObject>

#include <array>
#include <functional>

class QTimer;

namespace qm {

// Where a round stands between two clicks.
enum class Go {
    Ready,      // no card of a go is up
    OneUp,      // the first card of a go is up
    Judging,    // both are up: the go is judged and cards are refused
    Clearing,   // the last pair is found: the sounds and the Hall of Fame
    Won,        // every card up, the faces blink until Exit
};

// The two games end their last go in a slightly different order.
enum class Finale { Sums, Pictures };

struct RoundHooks {
    std::function<bool(int a, int b)> matches;  // the game's match test
    std::function<void()> changed;              // draw now: a wait follows
    std::function<void()> offerScore;           // the Hall of Fame offer (modal)
};

class PairsRound : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlinkMs = 500;

    explicit PairsRound(Finale finale, QObject* parent = nullptr);

    RoundHooks hooks;
    QTimer* blinkTimer;   // from the end of the round until Exit

    // A new round: every card covered, no goes, the game open.
    void begin();
    // Turns `card` (0..15) up, unless it is up already or a go is judged.
    void cardClicked(int card);
    // The blink timer's tick: every face off, or on again.
    void blink();
    // Exit waits while a go is open or judged.
    bool exitAllowed() const { return go_ == Go::Ready || go_ == Go::Won; }
    // The window closes: the game is no longer open.
    void exit();

    Go go() const { return go_; }
    int goes() const { return goes_; }
    int turned() const;                 // cards up in this go: 0, 1 or 2
    bool up(int card) const { return up_[size_t(card)]; }
    bool faceShown(int card) const { return up(card) && !blinkedOff_; }
    bool anyCovered() const;

private:
    void matched();
    void wrong();
    void finish();
    void pauseFor(int n);
    void changed();

    Finale finale_;
    Go go_ = Go::Ready;
    std::array<bool, kPairCards> up_{};
    int first_ = 0;
    int second_ = 0;
    int goes_ = 0;
    bool blinkedOff_ = false;
};

}  // namespace qm
