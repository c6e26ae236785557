/*
 * Runs one clock game as a state machine over GameState. The window calls the entry points for the
 * selectors, Begin, OK, face clicks and the two timer ticks, and the game answers only through
 * `view`, the score fields and `hooks`. A right OK goes note, then bonuspts, then nexttim; a wrong
 * one goes note, then badtime. Each game-timer tick shrinks the bar until gameOver records the
 * game and asks about another one. Routines that let events run capture run_ first and return once
 * it changes, because gameOver, resetgam and closing each bump it.
 */
#include "clock/clockgame.h"

#include "clock/speech.h"
#include "shell/answers.h"
#include "ui/gametimer.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QCoreApplication>

namespace qm {

namespace {

// num / den to a whole number, a half going to the even neighbour.
int roundHalfEven(qint64 num, qint64 den)
{
    // The quotient and twice the remainder let the remainder be compared with half the divisor
    // without floating point. Example: 50000/11 gives q 4545 and r2 10, which is below 11, so the
    // result stays 4545. Example: 7/2 gives q 3 and r2 2, equal to den with q odd, so the result
    // is 4.
    qint64 q = num / den;
    const qint64 r2 = 2 * (num % den);
    if (r2 > den || (r2 == den && (q & 1)))
        ++q;
    return int(q);
}

}  // namespace

int rightPoints(int level, bool bonusShown)
{
    // Level 1 gives 3 and level 3 gives 5; level 2 with the bonus picture showing gives 8.
    return (level + 2) * (bonusShown ? 2 : 1);
}

int fasterInterval(int ms)
{
    // Divides by 1.1 as ×10/11, so 5000 ms becomes 4545 and 4545 becomes 4132.
    return roundHalfEven(qint64(ms) * 10, 11);
}

int slowerInterval(int ms)
{
    // At 6000 ms or more the interval is left alone. 5000 becomes 5500, and 5999 becomes 6599, so
    // a single slowing can carry it past 6000.
    return ms < 6000 ? roundHalfEven(qint64(ms) * 11, 10) : ms;
}

BonusDraw drawBonus(int level, int gamescore, int gameticks)
{
    BonusDraw d;
    // Reseeded before each draw and again once the picture is chosen.
    randomize();
    const int r = int(6 * rnd());
    // The threshold grows with points per tick and with a lower level. With 0 points the right
    // side is 0, so the picture appears whenever r is above 0.
    if (r > (gamescore * rnd()) / (gameticks + 1) * (6 - level)) {
        randomize();
        d.shown = true;
        // The factor (ticks+1)/(points+ticks+1) shrinks as points outpace ticks. With 15 points
        // after 4 ticks it is 5/20, and rnd() 0.5 gives int(11.25)+25 = 36 bonus ticks, 9 s at the
        // 250 ms bonus interval.
        d.life = int(double(gameticks + 1) / (gamescore + gameticks + 1) * rnd() * 90) + 25;
    }
    return d;
}

QString gameOverText(int gamescore)
{
    // Below 20 points the prefix is empty but the newline stays, so the points sentence is always
    // on the second line.
    return (gamescore > 19 ? QStringLiteral("Well done!") : QString()) + QLatin1Char('\n')
        + QStringLiteral("You have scored ") + QString::number(gamescore)
        + QStringLiteral(" points.");
}

// Used only for equality against lastact, so two presses match when they fall in the same whole
// second.
int secondNow() { return wholeSecond(services().clock->timeOfDay()); }

// ------------------------------------------------------------ the game

ClockGame::ClockGame(ClockModel& m, GameTimer* liveClock, QObject* parent)
    : QObject(parent),
      model(m),
      gameTimer(new GameTimer(QStringLiteral("Timer2"), kGameStartInterval, this)),
      bonusTimer(new GameTimer(QStringLiteral("Timer3"), 250, this)),
      live_(liveClock)
{
    // Both timers feed the tick handlers directly, and the bar starts at its full size for the
    // current scale.
    connect(gameTimer, &GameTimer::timeout, this, &ClockGame::gameTimerTick);
    connect(bonusTimer, &GameTimer::timeout, this, &ClockGame::bonusTimerTick);
    resetBar();
}

QString clockText(int hour, int min)
{
    // Minutes are zero-padded to two digits: hour 0, minute 5 gives "12:05". Hours from 1 up are
    // printed as they are.
    return QStringLiteral("%1:%2").arg(hour == 0 ? 12 : hour).arg(min, 2, 10, QLatin1Char('0'));
}

// The clock has one player: the Numbers Game's first.
static QString clockPlayer()
{
    const QString name = state().name1;
    return name.isEmpty() ? QStringLiteral("Player 1") : name;
}

void ClockGame::note(bool right)
{
    // The target time is stored both as asked and as the right answer. A wrong answer takes the
    // face's dhour/dmin as the choice, and the seconds are counted from nexttim's askedAt_.
    AnswerNote n;
    n.player = clockPlayer();
    const QString target = clockText(model.thour, model.tmin);
    n.asked = {family::clock, level, op::time, model.thour == 0 ? 12 : model.thour, model.tmin, 0, target, target};
    n.chosen = right ? target : clockText(model.dhour, model.dmin);
    n.outcome = right ? Outcome::Right : Outcome::Wrong;
    n.seconds = services().clock->monotonic() - askedAt_;
    // Only the first answer to a question is flagged first; a retry after a wrong answer is not.
    n.first = !answered_;
    answered_ = true;
    noteAnswer(n);
}

void ClockGame::changed()
{
    if (hooks.changed)
        hooks.changed();
}

void ClockGame::letEventsRun()
{
    // The window is drawn before events run, so the view is current while input is handled.
    // Without the hook, the application's own event queue is pumped.
    changed();
    if (hooks.letEventsRun)
        hooks.letEventsRun();
    else
        QCoreApplication::processEvents();
}

bool ClockGame::endedDuringEvents(int run)
{
    letEventsRun();
    return ended(run);
}

// While a press or an answer is handled: no Say Again, End Game or
// "&File", and the face takes no clicks.
void ClockGame::holdControls()
{
    // OK is left alone here; callers disable it themselves where needed.
    view.beginEnabled = false;
    view.exitEnabled = false;
    view.fileMenu = false;
    view.clickMe = false;
}

void ClockGame::wait(int n)
{
    // Draws first so the screen is current for the whole pause.
    changed();
    pause(n);
}

bool ClockGame::okMayBePressed() const
{
    // All three are needed: a running game timer, an enabled OK and a coloured caption.
    return gameTimer->running() && view.okEnabled && view.okAvailable;
}

void ClockGame::clearScore()
{
    gamescore = 0;
    qcount = 0;
    gameticks = 0;
}

void ClockGame::resetBar()
{
    const State& s = state();
    // At scale 1 this gives a height of 2005 and a top of 940, the time bar's own placement inside
    // its frame at 915. Each tick then takes 100 off the height and adds 100 to the top, so the
    // bar shrinks downward from its top.
    view.barHeight = 2055 * s.yscale - 450 * s.xscale / 9;
    view.barTop = 915 * s.yscale + 450 * s.xscale / 18;
}

// Records 4 and 10 take the captions of the moment.
void ClockGame::setUpButtons()
{
    // Begin reads Say Again once a game has begun; Exit reads End Game only while the game timer
    // runs.
    view.sayAgain = view.gameIcon;
    view.endGame = gameTimer->running();
}

void ClockGame::saytim()
{
    // Nothing is spoken once the window is closing.
    if (model.clockflag == kClockClosing)
        return;
    changed();
    sayPhrases(saytimPhrases(model.thour, model.tmin));
    // Stamped after sayPhrases returns, so it marks the end of the speech.
    lastsaid = secondNow();
}

QString ClockGame::targetWords() const
{
    // The words appear only when soundoff is exactly 1, a game has begun, at least one question
    // has been asked and the game is not over.
    if (state().soundoff != 1 || !view.gameIcon || qcount == 0 || state_ == GameState::Over)
        return {};
    return phrasesInWords(saytimPhrases(model.thour, model.tmin));
}

bool ClockGame::chooseGame()
{
    // Refused while a game runs, so its score and timer are not cleared.
    if (gameTimer->running())
        return false;
    if (!gameMode) {
        clicksnd();
        view.clickMe = false;
    }
    model.oddmin();
    gameMode = true;
    // In the game the live clock stops and the second hand is hidden; OK stays off until Begin.
    live_->stop();
    model.secVisible = false;
    view.okEnabled = false;
    view.light = false;
    view.okAvailable = false;
    clearScore();
    view.gameControls = true;
    view.barVisible = true;
    changed();
    return true;
}

bool ClockGame::chooseLearning()
{
    // Captured before gameMode is cleared; resetgam and the click sound happen only when leaving
    // the game option.
    const bool leaving = gameMode;
    if (leaving) {
        resetgam();
        clicksnd();
        view.clickMe = false;
    }
    gameMode = false;
    view.gameIcon = false;
    // The game timer stops in either case, and the score is cleared.
    gameTimer->stop();
    view.gameControls = false;
    clearScore();
    changed();
    return leaving;
}

void ClockGame::beginReleased()
{
    if (!view.beginEnabled)
        return;
    // From here on, every return after events have run compares against this run.
    const int run = run_;
    const GameState before = state_;
    state_ = GameState::Question;
    holdControls();
    if (endedDuringEvents(run))
        return;
    // A second press within the same second as the last accepted one is dropped. The controls
    // holdControls greyed are given back, and the state is restored.
    if (secondNow() == lastact) {
        view.beginEnabled = true;
        view.exitEnabled = true;
        view.fileMenu = true;
        if (view.gameIcon)
            view.clickMe = true;
        state_ = before;
        changed();
        return;
    }
    lastact = secondNow();
    view.beginAvailable = false;
    view.exitAvailable = false;
    setUpButtons();
    if (endedDuringEvents(run))
        return;
    // Later presses only repeat the target as Say Again; the first press sets the game up.
    if (view.gameIcon) {
        saytim();
    } else {
        clicksnd();
        // A closing flag is kept, so later checks still see the window going.
        if (model.clockflag != kClockClosing)
            model.clockflag = kFaceOther;
        view.levelMenu = false;
        view.gameIcon = true;
        if (endedDuringEvents(run))
            return;
        view.sayAgain = true;
        if (endedDuringEvents(run))
            return;
        // Draws and pauses before the timer starts and the first question is spoken.
        wait(0);
        if (ended(run))
            return;
        if (gameMode) {
            // Each game starts again at 5000 ms, however far the last one sped up.
            gameTimer->setInterval(kGameStartInterval);
            gameTimer->start();
            nexttim();
            if (ended(run))
                return;
        }
    }
    if (hooks.focusFace)
        hooks.focusFace();
    if (endedDuringEvents(run))
        return;
    view.beginEnabled = true;
    view.beginAvailable = true;
    view.exitAvailable = true;
    setUpButtons();
    view.okAvailable = true;
    view.light = true;
    view.exitEnabled = true;
    view.fileMenu = true;
    if (gameMode)
        view.clickMe = true;
    // Answering only while the game timer runs; otherwise the controls wait for the next Begin.
    state_ = gameTimer->running() ? GameState::Answering : GameState::Waiting;
    changed();
}

// The face keeps its last display: the new target always has another hour.
void ClockGame::nexttim()
{
    const int run = run_;
    state_ = GameState::Question;
    // okReleased scores a right answer only when the model reports kFaceTarget, so a new question
    // starts from kFaceOther.
    model.clockflag = kFaceOther;
    view.beginEnabled = true;
    view.okEnabled = true;
    live_->stop();
    model.secVisible = false;
    // qcount counts the questions; targetWords stays empty until the first one.
    ++qcount;
    model.newTarget(level);
    // Timing and the first-answer flag start afresh for each question.
    askedAt_ = services().clock->monotonic();
    answered_ = false;
    saytim();
    if (endedDuringEvents(run))
        return;
    if (gameMode)
        view.clickMe = true;
}

ClockGame::FaceClick ClockGame::faceClicked()
{
    if (!view.gameIcon)
        return FaceClick::NotBegun;
    // A question being set or a right answer being scored keeps the face still.
    if (state_ != GameState::Answering && state_ != GameState::Judging)
        return FaceClick::Ignored;
    // Each accepted click moves the shown time through the model at the current level.
    clicksnd();
    live_->stop();
    model.displayChange(level);
    changed();
    return FaceClick::Changed;
}

void ClockGame::okReleased()
{
    const int run = run_;
    // Disabled at once, so a second release cannot start while this one lets events run.
    view.okEnabled = false;
    // The press is dropped if the game ended meanwhile or its timer no longer runs.
    if (endedDuringEvents(run) || !gameTimer->running())
        return;
    const GameState before = state_;
    if (model.clockflag == kFaceTarget) {
        note(true);
        state_ = GameState::Bonus;
        holdControls();
        if (endedDuringEvents(run))
            return;
        // bonuspts goes on to the next question itself; the held controls come back at its end.
        bonuspts();
        return;
    }
    // A second wrong try within the same second is not counted.
    if (secondNow() == lastact) {
        view.okEnabled = true;
        changed();
        return;
    }
    // Judging still lets the face take clicks while the wrong answer is paid for.
    state_ = GameState::Judging;
    lastact = secondNow();
    note(false);
    badtime();
    if (endedDuringEvents(run))
        return;
    view.okEnabled = true;
    // Back to the state before, so the child can keep trying the same question.
    state_ = before;
    changed();
}

void ClockGame::bonuspts()
{
    const int run = run_;
    const State& s = state();
    // bonusShown is read before any new draw, so a picture showing at the press doubles this
    // answer: level 1 scores 3, or 6 with the bonus.
    gamescore += rightPoints(level, bonusShown);
    gameTimer->setInterval(fasterInterval(gameTimer->interval()));
    if (s.soundoff != 1) {
        changed();
        playwav(QStringLiteral("r"));
    }
    wait(0);
    // The sound and the pause may have let the game end or stop.
    if (ended(run) || !gameTimer->running())
        return;
    // It moves even while it is shown.
    const double left = (5700 + 1400 * rnd()) * s.xscale;
    const double top = 4600 * rnd() * s.yscale;
    view.bonusAt = QPointF(left, top);
    // A new draw happens only when no picture shows, so a showing one keeps its remaining life.
    if (!bonusShown) {
        const BonusDraw d = drawBonus(level, gamescore, gameticks);
        if (d.shown) {
            bonuslife = d.life;
            bonusShown = true;
            // bonusage restarts at 0 and bonusTimerTick hides the picture when it reaches
            // bonuslife, which is at least 25.
            bonusage = 0;
            bonusTimer->start();
        }
    }
    if (endedDuringEvents(run))
        return;
    nexttim();
    if (ended(run))
        return;
    // File and Exit were held since the press; they come back once the next question is out.
    view.exitEnabled = true;
    view.fileMenu = true;
    state_ = GameState::Answering;
    changed();
}

void ClockGame::badtime()
{
    gamescore = wrongScore(gamescore);
    // slowerInterval leaves an interval of 6000 ms or more unchanged.
    gameTimer->setInterval(slowerInterval(gameTimer->interval()));
    if (state().soundoff != 1) {
        changed();
        playwav(QStringLiteral("sfx1"));
    }
    // The bonus timer runs on and stops itself at the end of the lifetime.
    bonusShown = false;
}

void ClockGame::bonusTimerTick()
{
    // Counts ticks of the bonus timer, 250 ms each; the picture hides on the tick that equals its
    // lifetime.
    ++bonusage;
    if (bonusage == bonuslife) {
        bonusShown = false;
        bonusTimer->stop();
        changed();
    }
}

void ClockGame::gameTimerTick()
{
    // The game timer is stopped from its own tick once the window is closing.
    if (model.clockflag == kClockClosing) {
        gameTimer->stop();
        return;
    }
    const double ys = state().yscale;
    ++gameticks;
    view.barHeight -= 100 * ys;
    view.barTop += 100 * ys;
    if (hooks.focusFace)
        hooks.focusFace();
    state().ticks = gameticks;
    playasync(QStringLiteral("tick"));
    // Ends after 20 ticks, or earlier if the next step would take the height below 0. With yscale
    // 1 and xscale 2 the height starts at 1955 and has 55 left after 19 ticks, so the game ends on
    // tick 19.
    if (gameticks == kGameTicks || view.barHeight - 100 * ys < 0)
        gameOver();
    else
        changed();
}

void ClockGame::gameOver()
{
    // run_ is bumped first, so any routine still waiting in events sees the game ended; this one
    // keeps the new value.
    const int run = ++run_;
    state_ = GameState::Over;
    // Neither answer to the last question is a tick later.
    gameTimer->stop();
    view.okEnabled = false;
    view.beginEnabled = false;
    view.barVisible = false;
    view.exitEnabled = false;
    view.fileMenu = false;
    if (state().soundoff != 1) {
        changed();
        playwav(QStringLiteral("8"));
    }
    wait(1);
    if (ended(run))
        return;
    // The well-done flag uses the same more-than-19 test as gameOverText.
    noteGame({clockPlayer(), {}, family::clock, level, gamescore > 19, gamescore});
    if (hooks.showGameOver)
        hooks.showGameOver(gameOverText(gamescore));
    // The Hall of Fame is offered only for a score above 0.
    if (gamescore > 0 && hooks.offerHallOfFame)
        hooks.offerHallOfFame(gamescore);
    if (hooks.reapplyScale)
        hooks.reapplyScale();
    view.exitEnabled = true;
    view.fileMenu = true;
    changed();
    // Yes returns to the game option before Begin. No goes to the window's learning-selector
    // handler when it is set, otherwise to chooseLearning here.
    if (hooks.askPlayAgain && hooks.askPlayAgain()) {
        resetgam();
        view.clickMe = false;
        changed();
    } else if (hooks.chooseLearning) {
        hooks.chooseLearning();
    } else {
        chooseLearning();
    }
}

void ClockGame::resetgam()
{
    // Bumping run_ makes End Game stop any routine that is waiting in events.
    ++run_;
    state_ = GameState::Waiting;
    bonusTimer->stop();
    view.gameIcon = false;
    view.levelMenu = true;
    view.clickMe = false;
    resetBar();
    // The bar is shown only in the game option.
    view.barVisible = gameMode;
    gameTimer->stop();
    view.okEnabled = false;
    view.okAvailable = false;
    view.light = false;
    view.beginEnabled = true;
    // A routine stopped half-way by the end of the game leaves them grey.
    view.beginAvailable = true;
    view.exitAvailable = true;
    clearScore();
    bonusShown = false;
    model.oddmin();
    setUpButtons();
    view.exitEnabled = true;
    view.fileMenu = true;
    changed();
}

bool ClockGame::endGame()
{
    // False tells the caller no game was running, so the button acts as Exit.
    if (!gameTimer->running())
        return false;
    resetgam();
    return true;
}

void ClockGame::closing()
{
    // run_ is bumped so no waiting routine goes on, and the closing flag stops saytim and the game
    // tick; all three timers stop, the live clock included.
    ++run_;
    model.clockflag = kClockClosing;
    for (GameTimer* t : {live_, gameTimer, bonusTimer})
        t->stop();
}

}  // namespace qm
