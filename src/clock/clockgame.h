#pragma once
// The clock game from Begin to "Do you want to play another game?": the
// spoken question, the answer, the points, the game timer, the time bar and
// the bonus picture. No widgets: `ClockView` and the game's fields hold what
// the clock window shows of the game, and the window draws them after every
// `hooks.changed`.

#include "clock/clockmodel.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace qm {

class GameTimer;

constexpr int kGameStartInterval = 5000;   // ms
constexpr int kGameTicks = 20;             // the time bar runs out after these

// Points for a right answer at `level`: 3, 4 or 5, doubled with the bonus.
int rightPoints(int level, bool bonusShown);
// A right answer speeds the game timer up by 1.1, a wrong one slows it by
// 1.1 while it is below 6000 ms; whole milliseconds, halves to even.
int fasterInterval(int ms);
int slowerInterval(int ms);
// A wrong answer costs a point, never going below 0.
inline int wrongScore(int score) { return score > 0 ? score - 1 : 0; }

// The bonus picture after a right answer: whether it appears and, when it
// does, its lifetime in bonus timer ticks (25..114). Fewer points for the
// time played and a lower level make it likelier and longer.
struct BonusDraw {
    bool shown = false;
    int life = 0;
};
BonusDraw drawBonus(int level, int gamescore, int gameticks);

// "Well done!" from 20 points, then the points.
QString gameOverText(int gamescore);

// The time of day to the second, for the same-second guards.
int secondNow();

// A face's time as a child reads it: hour 0 is twelve, "12:05".
QString clockText(int hour, int min);

// Where a game stands.
enum class GameState {
    Waiting,     // no game: learning, or the game option before Begin
    Question,    // a target is being set and spoken (Begin, Say Again, the next question)
    Answering,   // the child sets the face and may press OK
    Judging,     // OK released: the answer is checked, a wrong one paid for
    Bonus,       // a right answer: points, a faster timer, perhaps the bonus picture
    Over,        // the time ran out: the closing sound and dialogs
};

// What the clock window shows of the game besides the score and the bonus
// picture. Enabled means the control takes clicks; available means its
// caption is coloured (red, End Game blue) rather than grey.
struct ClockView {
    bool gameControls = false;   // time bar, its frame and backing, points, "Points", "Time Left"
    bool barVisible = true;      // the time bar itself (hidden at game over)
    double barTop = 0;           // twips, scaled
    double barHeight = 0;
    bool gameIcon = false;       // a game has begun; Begin reads "Say Again" after set-up
    bool light = false;          // green, else red
    bool clickMe = false;        // "Click Me" on the face (learning mode sets it too)
    bool beginEnabled = true;
    bool beginAvailable = true;
    bool sayAgain = false;       // Begin reads "Say  ~Again  "
    bool okEnabled = false;
    bool okAvailable = false;
    bool exitEnabled = true;
    bool exitAvailable = true;
    bool endGame = false;        // Exit reads "End Game"
    bool fileMenu = true;
    bool levelMenu = true;
    std::optional<QPointF> bonusAt;   // the bonus picture's last move, twips, scaled
};

// What the game asks of its window.
struct ClockGameHooks {
    std::function<void()> changed;                  // draw now: a wait, a sound or events follow
    std::function<void()> letEventsRun;             // unset: the application's pending events
    std::function<void()> focusFace;                // the face takes the keys
    std::function<void(const QString&)> showGameOver;   // the "Game Over" window, modal
    std::function<void(int score)> offerHallOfFame;     // storehs
    std::function<void()> reapplyScale;             // after the modal windows
    std::function<bool()> askPlayAgain;             // "Do you want to play another game?"
    std::function<void()> chooseLearning;           // "No": as a click on the learning selector
};

class ClockGame : public QObject {
    Q_OBJECT
public:
    ClockGame(ClockModel& model, GameTimer* liveClock, QObject* parent = nullptr);

    enum class FaceClick { NotBegun, Ignored, Changed };

    ClockModel& model;
    ClockView view;
    ClockGameHooks hooks;
    GameTimer* gameTimer;    // Timer2: 20 ticks make a game
    GameTimer* bonusTimer;   // Timer3, 250 ms: the bonus picture's lifetime

    bool gameMode = false;   // the game option is chosen
    int level = 1;           // 1 basic, 2 intermediate, 3 higher
    int gamescore = 0;
    int qcount = 0;
    int gameticks = 0;
    bool bonusShown = false; // right answers score double
    int bonuslife = 0;
    int bonusage = 0;
    // The last accepted press or face click and the end of the last speech,
    // to the second; learning mode shares them.
    int lastact = -1;
    int lastsaid = -1;

    GameState gameState() const { return state_; }
    // OK takes a press: a game runs and it is enabled and available.
    bool okMayBePressed() const;
    // Enter and the space bar act on the face.
    bool keysAct() const { return gameMode && view.okEnabled; }

    // Entry points, one per user action or timer.
    bool chooseGame();        // the game selector; false while a game runs
    bool chooseLearning();    // the learning selector; true when it left the game option
    void beginReleased();     // Begin / Say Again
    void okReleased();
    bool endGame();           // End Game; false when no game runs (Exit)
    FaceClick faceClicked();  // also the space bar
    void gameTimerTick();
    void bonusTimerTick();
    void closing();           // the window closes: every timer stops, no routine goes on

    // Speaks the target time.
    void saytim();
    // The target in words, for a child who cannot hear it: with the sound
    // off, while a game has a question; otherwise empty.
    QString targetWords() const;
    // Back to the game option before Begin.
    void resetgam();

private:
    void nexttim();
    void bonuspts();
    void badtime();
    void gameOver();
    void clearScore();
    void resetBar();
    void setUpButtons();
    void changed();
    void letEventsRun();
    // Lets events run; true when the game running at `run` ended meanwhile.
    bool endedDuringEvents(int run);
    void holdControls();
    void wait(int n);
    // Whether the game that was running at `run` has ended since.
    bool ended(int run) const { return run_ != run; }
    // The progress record: the child's answer to the time spoken at askedAt_.
    void note(bool right);
    double askedAt_ = 0;
    bool answered_ = false;

    GameState state_ = GameState::Waiting;
    int run_ = 0;            // counts game ends: routines that let events run check it
    GameTimer* live_;
};

}  // namespace qm
