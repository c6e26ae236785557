#pragma once
// The clock module's rules: learning mode's Random Time, Time Now and the
// spoken face, and the clock game from Begin to "Do you want to play another
// game?" (the spoken question, the answer, the points, the game timer, the
// time bar and the bonus picture). Each action and each timer's tick returns
// what should happen (core/effects.h); the state moves on in the Call
// effects, so what the window draws at each Changed is what the child sees
// then. The window owns the real timers and runs them as `running()` says.
//
// A Call made for one game does nothing once that game has ended (End Game,
// the learning option, the time running out), so nothing of a game goes on
// after its end, whenever the end comes.

#include "core/clockmodel.h"
#include "core/clockspeech.h"
#include "core/effects.h"
#include "core/practice.h"

#include <QMetaType>
#include <QPointF>
#include <QString>

#include <optional>

namespace qm {

constexpr int kGameStartInterval = 5000;   // ms
constexpr int kGameTicks = 20;             // the time bar runs out after these
constexpr int kBonusTickMs = 250;
constexpr int kLiveTickMs = 50;
constexpr int kAfterRightMs = 1000;        // after Begin's click and after "r"
constexpr int kAfterTimeUpMs = 2000;       // after the closing sound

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
BonusDraw drawBonus(const ClockSources& src, int level, int gamescore, int gameticks);

// From 20 points a game is "Well done!".
inline bool wellDone(int gamescore) { return gamescore > 19; }
// "Well done!" from 20 points, then the points.
QString gameOverText(int gamescore);

// A face's time as a child reads it: hour 0 is twelve, "12:05".
QString clockText(int hour, int min);

// A time the clock game may ask at `level`, as the record keeps it: the
// hour 1..12 in `a`, the minutes in `b`, the level in `c`.
bool askableTime(const Fact& time, int level);
// The child's weak times the game at `level` can ask, from the record's list.
QList<WeakFact> weakTimes(const QList<WeakFact>& weak, int level);

// What the progress record is told: an answer to the time spoken, or a game.
struct ClockNote {
    bool game = false;        // a whole game: `level` and `score`
    int level = 1;
    bool right = false;       // an answer: right, and the times asked and shown
    int hour = 0, min = 0;    // the target (hour 0..11)
    int shownHour = 0, shownMin = 0;
    double seconds = 0;       // from the question to the answer
    bool first = true;        // the first answer to this question
    int score = 0;
};

// Where a game stands.
enum class GameState {
    Waiting,     // no game: learning, or the game option before Begin
    Question,    // a target is being set and spoken (Begin, Say Again, the next question)
    Answering,   // the child sets the face and may press OK
    Judging,     // OK released: a wrong answer is paid for
    Bonus,       // a right answer: points, a faster timer, perhaps the bonus picture
    Over,        // the time ran out: the closing sound and dialogs
};

// Where the face's time comes from in learning mode.
enum class TimeSource { LiveClock = 1, RandomTime = 2 };

// What the clock window shows besides the face, the score and the bonus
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
    bool practised = false;      // the target is one of the child's weak times: its mark shows
    bool okEnabled = false;
    bool okAvailable = false;
    bool exitEnabled = true;
    bool exitAvailable = true;
    bool endGame = false;        // Exit reads "End Game"
    bool fileMenu = true;
    bool levelMenu = true;
    bool busy = false;           // the face's time is being spoken: the hourglass
    int focusFace = 0;           // moves on each time the face should take the keys
    std::optional<QPointF> bonusAt;   // the bonus picture's last move, twips, scaled
};

class ClockGame {
public:
    explicit ClockGame(ClockSources sources);

    ClockModel model;
    ClockView view;

    // Inputs the window gives.
    int level = 1;               // 1 basic, 2 intermediate, 3 higher
    bool soundOff = false;
    double xscale = 1, yscale = 1;   // the window's scale, for the bar and the bonus picture
    ClockSpeech speech = ClockSpeech::english();   // the language the times are said in

    bool gameMode = false;       // the game option is chosen
    TimeSource showmode = TimeSource::RandomTime;
    int gamescore = 0;
    int qcount = 0;
    int gameticks = 0;
    bool bonusShown = false;     // right answers score double
    int bonuslife = 0;
    int bonusage = 0;
    // The last accepted press or face click and the end of the last speech,
    // to the second; learning mode shares them.
    int lastact = -1;
    int lastsaid = -1;

    // The timers the window runs: the game timer (interval in ms), the
    // bonus timer (kBonusTickMs) and the live clock (kLiveTickMs at first).
    bool gameTimerRunning() const { return gameTimer_; }
    int gameInterval() const { return interval_; }
    bool bonusTimerRunning() const { return bonusTimer_; }
    bool liveClockRunning() const { return liveClock_; }

    GameState gameState() const { return state_; }
    // OK takes a press: a game runs and it is enabled and available.
    bool okMayBePressed() const { return gameTimer_ && view.okEnabled && view.okAvailable; }
    // Enter and the space bar act on the face.
    bool keysAct() const { return gameMode && view.okEnabled; }
    // A face click that is answered with a message instead: its text, or
    // empty.
    QString faceRefusal() const;

    // Entry points, one per user action or timer.
    Effects chooseGame();        // the game selector; nothing while a game runs
    Effects chooseLearning();    // the learning selector
    Effects randomTime();        // learning: "Random Time"
    Effects timeNow();           // learning: "Time Now"; nothing while the live clock runs
    Effects beginReleased();     // Begin / Say Again
    Effects okReleased();
    Effects endGame();           // End Game; nothing when no game runs (then Exit leaves)
    Effects faceClicked();       // also the space bar; see faceRefusal()
    Effects playAgain(bool yes); // the answer to "Do you want to play another game?"; No is chooseLearning()
    Effects gameTimerTick();
    Effects bonusTimerTick();
    // The live clock's tick: the model's reading of `timeOfDay`.
    ClockModel::Tick liveClockTick(double timeOfDay);
    void closing();              // the window closes: every timer stops

    // The target in words, for a child who cannot hear it: with the sound
    // off, while a game has a question; otherwise empty.
    QString targetWords() const;
    // Back to the game option before Begin.
    Effects resetGame();

    // "Practise my weak facts": the child's weak times at this game's level
    // (weakTimes) come back in about half of the targets from the next
    // Begin on. None: the targets are drawn as without a record.
    void setWeakTimes(const QList<WeakFact>& times, const QDate& today);
    void clearWeakTimes() { setWeakTimes({}, {}); }
    // The game's practice, none when there is nothing to practise.
    const Practice* practice() const { return practice_.active() ? &practice_ : nullptr; }
    // What moved in the game, as "3:15: missed, back to box 1".
    QStringList practiceMoved() const;

private:
    Effects nextQuestion();
    Effects rightAnswer();
    Effects wrongAnswer();
    Effects afterPress();
    Effects gameOver();
    Effect sayTarget(std::function<Effects()> then);
    // A Call that does nothing once the game running now has ended.
    Effect whileRunning(std::function<Effects()> next);
    void reset();
    void clearScore();
    void resetBar();
    void setUpButtons();
    void holdControls();
    int second() const;
    Effect note(bool right);

    ClockSources src_;
    GameState state_ = GameState::Waiting;
    int run_ = 0;                // counts game ends
    bool gameTimer_ = false;
    int interval_ = kGameStartInterval;
    bool bonusTimer_ = false;
    bool liveClock_ = false;
    double askedAt_ = 0;
    bool answered_ = false;
    Practice practice_;
    QList<WeakFact> weak_;
    QDate today_;
};

}  // namespace qm

Q_DECLARE_METATYPE(qm::ClockNote)
