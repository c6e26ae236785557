#pragma once
// What a game core hands back for each action: the things that should happen,
// in order. A core changes its own state and returns at once; a runner in the
// user-interface layer (ui/effectrunner.h) plays the list, so no click waits
// for a sound or a pause. The cores link Qt Core only.

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace qm {

// A feedback sound. Each stands for one or more recordings.
enum class Cue {
    Click,   // a card turned
    Right,   // a pair found
    Wrong,   // not a pair
    Clear,   // the board is cleared
    Win,     // a game won
    WrongTime,   // the clock game: the face showed another time ("sfx1")
    TimeUp,      // the time has run out: the clock game's, a Numbers Game answer's
    Start,         // the Numbers Game begins
    Pass,          // a question passed, or the computer has no answer
    BeatEven,      // the answer timer's tick on the 2nd, 4th, 6th and 8th
    BeatOdd,       // on the others
    AnswerShown,   // a second wrong answer and the answer shows
    ComputerWon,   // the computer won a Numbers Game
    Again,         // before "Play again?"
};

// The recordings a cue plays, in order, with sound on or off: most are quiet
// with sound off, the board's clearing never is.
QStringList cueRecordings(Cue cue, bool soundOff);

struct Effect;
using Effects = std::vector<Effect>;

struct Effect {
    enum class Kind {
        Cue,          // play `cue`'s recordings, each to its end
        Wait,         // wait `value` ms; the window keeps answering
        Changed,      // the window draws the core now
        Call,         // back into the core: what `next` returns plays next
        OfferScore,   // the game's score `value` goes to the Hall of Fame
        Closed,       // the game is left: the window closes
        Say,          // play `recordings` each to its end, also with sound off (speech)
        Start,        // start `recordings`' first and go on at once; the next sound cuts it off
        Note,         // `data` goes to the progress record
        GameOver,     // the window shows how the game ended (score `value`)
        AskPlayAgain, // the window asks, and hands the answer back to the core
        Won,          // the game is won: the win window for its result and bonus
        BonusGame,    // the bonus game: pictures when `value` is 1, else sums
    };

    Kind kind = Kind::Changed;
    Cue cue = Cue::Click;
    int value = 0;
    std::function<Effects()> next;
    QStringList recordings;
    QVariant data;

    static Effect play(Cue c);
    static Effect wait(int ms);
    static Effect changed();
    static Effect call(std::function<Effects()> next);
    static Effect offerScore(int score);
    static Effect closed();
    static Effect say(const QStringList& recordings);
    static Effect start(const QString& recording);
    static Effect note(const QVariant& data);
    static Effect gameOver(int score);
    static Effect sayNumber(int number);   // the recording of `number`, as speech
    static Effect won();
    static Effect bonusGame(bool pictures);
    static Effect askPlayAgain();
};

}  // namespace qm
