/*
 * Turns button presses and timer ticks of the clock's learning and game modes into lists of
 * Effects (sounds, speech, waits, notes and deferred calls), while it sets the view's flags and
 * moves the ClockModel. The free functions hold the game's arithmetic: points, speed changes, the
 * bonus draw and the displayed texts. Deferred steps capture run_ and do nothing once reset,
 * gameOver or closing has bumped it, so a routine cut short never finishes later. state_ decides
 * which face clicks count, and the first answer to each question is reported to practice_.
 */
#include "core/clockgame.h"

#include "core/asked.h"
#include "core/clockspeech.h"

namespace qm {

namespace {

// num / den to a whole number, a half going to the even neighbour.
int roundHalfEven(qint64 num, qint64 den)
{
    // Meant for a non-negative num and a positive den: 35/10 gives q 3 and r2 10, equal to den
    // with q odd, so 4; 25/10 stays 2.
    qint64 q = num / den;
    const qint64 r2 = 2 * (num % den);
    if (r2 > den || (r2 == den && (q & 1)))
        ++q;
    return int(q);
}

}  // namespace

// Level 1 scores 3, or 6 while a bonus is shown.
int rightPoints(int level, bool bonusShown)
{
    return (level + 2) * (bonusShown ? 2 : 1);
}

// The interval shrinks by a factor of 10/11: 1000 ms becomes 10000/11, rounded to 909.
int fasterInterval(int ms)
{
    return roundHalfEven(qint64(ms) * 10, 11);
}

// Growth stops once the interval reaches 6000, but a single step can overshoot it: 5999 becomes
// 6599.
int slowerInterval(int ms)
{
    return ms < 6000 ? roundHalfEven(qint64(ms) * 11, 10) : ms;
}

// Reseeds before the first draw and again before the lifetime draw.
BonusDraw drawBonus(const ClockSources& src, int level, int gamescore, int gameticks)
{
    BonusDraw d;
    src.reseed();
    // r is a whole number from 0 to 5 when uniform stays below 1.
    const int r = int(6 * src.uniform());
    // A bonus appears when r beats score per tick, scaled by a uniform draw and by 6 - level. With
    // no score the right side is 0, so any r above 0 shows one; a high score per tick or a low
    // level makes it rarer.
    if (r > (gamescore * src.uniform()) / (gameticks + 1) * (6 - level)) {
        src.reseed();
        d.shown = true;
        // The lifetime in bonus ticks is at least 25, and it grows as ticks make up more of score
        // plus ticks.
        d.life = int(double(gameticks + 1) / (gamescore + gameticks + 1) * src.uniform() * 90) + 25;
    }
    return d;
}

QString gameOverText(int gamescore)
{
    // When wellDone is false the first line stays empty, but the newline is always there.
    return (wellDone(gamescore) ? QStringLiteral("Well done!") : QString()) + QLatin1Char('\n')
        + QStringLiteral("You have scored ") + QString::number(gamescore)
        + QStringLiteral(" points.");
}

QString clockText(int hour, int min)
{
    // Hour 0 shows as 12, and minutes are padded to two digits: (0, 5) gives "12:05".
    return QStringLiteral("%1:%2").arg(hour == 0 ? 12 : hour).arg(min, 2, 10, QLatin1Char('0'));
}

bool askableTime(const Fact& t, int level)
{
    // A time fact keeps its hour 1..12 in a, its minute in b and the level in c.
    if (t.op != op::time || t.c != level || t.a < 1 || t.a > 12)
        return false;
    // Level 2 asks quarter hours and level 3 five-minute steps, while every other level asks only
    // whole hours. So 3:15 passes at levels 2 and 3 but not at level 1.
    const int step = level == 2 ? 15 : level == 3 ? 5 : 60;
    return t.b >= 0 && t.b < 60 && t.b % step == 0;
}

QList<WeakFact> weakTimes(const QList<WeakFact>& weak, int level)
{
    QList<WeakFact> out;
    for (const WeakFact& w : weak)
        if (askableTime(w.fact, level))
            out << w;
    return out;
}

// ------------------------------------------------------------ the game

ClockGame::ClockGame(ClockSources sources) : model(sources), src_(std::move(sources))
{
    // Places the time bar from the current scales before any game.
    resetBar();
}

// Whole second of the time of day, compared with lastact and lastsaid so that a control acts at
// most once a second.
int ClockGame::second() const { return wholeSecond(src_.timeOfDay()); }

Effect ClockGame::whileRunning(std::function<Effects()> next)
{
    // run_ is captured now; if reset, gameOver or closing bumps it before the step runs, next is
    // skipped and no effects come back.
    return Effect::call([this, run = run_, next = std::move(next)] {
        return run == run_ ? next() : Effects{};
    });
}

Effect ClockGame::note(bool right)
{
    ClockNote n;
    n.level = level;
    n.right = right;
    n.hour = model.thour;
    n.min = model.tmin;
    // On a right answer the face shows the target; otherwise dhour/dmin give what the child set.
    n.shownHour = right ? model.thour : model.dhour;
    n.shownMin = right ? model.tmin : model.dmin;
    n.seconds = src_.monotonic() - askedAt_;
    n.first = !answered_;
    // Only the first answer to a question is judged for practice. Hour 0 is recorded as 12,
    // matching the 1..12 that askableTime accepts.
    if (n.first)
        practice_.judged(Fact{op::time, model.thour == 0 ? 12 : model.thour, model.tmin, level}, right);
    answered_ = true;
    return Effect::note(QVariant::fromValue(n));
}

// While a press or an answer is handled: no Say Again, End Game or
// "&File", and the face takes no clicks.
void ClockGame::holdControls()
{
    view.beginEnabled = false;
    view.exitEnabled = false;
    view.fileMenu = false;
    view.clickMe = false;
}

void ClockGame::clearScore()
{
    gamescore = 0;
    qcount = 0;
    gameticks = 0;
}

void ClockGame::resetBar()
{
    // The bar's top moves down as its height shrinks, so its bottom edge stays put while
    // gameTimerTick takes 100 * yscale from it each tick.
    view.barHeight = 2055 * yscale - 450 * xscale / 9;
    view.barTop = 915 * yscale + 450 * xscale / 18;
}

// Begin and Exit take the captions of the moment.
void ClockGame::setUpButtons()
{
    // Say Again is offered only while the game icon shows, and End Game only while the game timer
    // runs.
    view.sayAgain = view.gameIcon;
    view.endGame = gameTimer_;
}

// The target is spoken; `then` follows once the speech has ended and what
// came in meanwhile has been taken, with the face still refusing clicks.
Effect ClockGame::sayTarget(std::function<Effects()> then)
{
    return Effect::call([this, then = std::move(then), run = run_] {
        // Speech starts after the view is refreshed. lastsaid is set once speech ends, so
        // faceClicked refuses a repeat within that second. wait(0) lets pending input be taken
        // before then, which runs only if run_ still matches.
        return Effects{Effect::changed(), Effect::say(speech.target(model.thour, model.tmin)),
                       Effect::call([this] {
                           lastsaid = second();
                           return Effects{};
                       }),
                       Effect::wait(0), Effect::call([this, then, run] {
                           return run == run_ ? then() : Effects{};
                       })};
    });
}

QString ClockGame::targetWords() const
{
    // Words stand in for speech only with sound off during a begun game that has asked a question
    // and is not over.
    if (!soundOff || !view.gameIcon || qcount == 0 || state_ == GameState::Over)
        return {};
    return speech.words(speech.target(model.thour, model.tmin));
}

QString ClockGame::faceRefusal() const
{
    // An empty string means the click is accepted, and faceClicked checks exactly that.
    if (gameMode)
        return view.gameIcon ? QString() : QStringLiteral("Please click on the 'Begin' button first.");
    return view.clickMe
        ? QString()
        : QStringLiteral("Please click on the 'Random Time' button or the 'Time Now' button first.");
}

// ------------------------------------------------------------ learning

Effects ClockGame::randomTime()
{
    // The live clock stops at once: no tick sounds over the click.
    liveClock_ = false;
    // liveClock_ is cleared at once, so no tick fires over the click; the new target is set in the
    // deferred call after the sound.
    return {Effect::changed(), Effect::play(Cue::Click), Effect::call([this] {
                model.secVisible = false;
                model.newTarget(level);
                model.showtim();
                showmode = TimeSource::RandomTime;
                view.clickMe = true;
                return Effects{Effect::changed()};
            })};
}

Effects ClockGame::timeNow()
{
    // A second Time Now while the live clock runs does nothing.
    if (liveClock_)
        return {};
    return {Effect::play(Cue::Click), Effect::call([this] {
                model.startLive();
                view.clickMe = true;
                liveClock_ = true;
                showmode = TimeSource::LiveClock;
                return Effects{Effect::changed()};
            })};
}

ClockModel::Tick ClockGame::liveClockTick(double timeOfDay)
{
    const ClockModel::Tick t = model.liveTick(timeOfDay);
    // When the model reports closing, the game timer stops too.
    if (t.closing)
        gameTimer_ = false;
    return t;
}

// ------------------------------------------------------------ the game's options

Effects ClockGame::chooseGame()
{
    // Ignored while a game's timer runs.
    if (gameTimer_)
        return {};
    // Switching from learning plays the click and takes clicks from the face; choosing the game
    // again only clears the score.
    const bool switching = !gameMode;
    liveClock_ = false;
    model.secVisible = false;
    model.oddmin();
    gameMode = true;
    if (switching)
        view.clickMe = false;
    view.okEnabled = false;
    view.light = false;
    view.okAvailable = false;
    clearScore();
    view.gameControls = true;
    view.barVisible = true;
    Effects e;
    if (switching)
        e.push_back(Effect::play(Cue::Click));
    e.push_back(Effect::changed());
    return e;
}

Effects ClockGame::chooseLearning()
{
    const bool leaving = gameMode;
    // Only leaving game mode resets, which also drops any queued game steps.
    if (leaving)
        reset();
    gameMode = false;
    view.gameIcon = false;
    gameTimer_ = false;
    view.gameControls = false;
    clearScore();
    Effects e;
    if (leaving)
        e.push_back(Effect::play(Cue::Click));
    e.push_back(Effect::changed());
    return e;
}

// ------------------------------------------------------------ the game

Effects ClockGame::beginReleased()
{
    // A repeat press within the same second as the last action is ignored.
    if (!view.beginEnabled || second() == lastact)
        return {};
    lastact = second();
    state_ = GameState::Question;
    holdControls();
    view.beginAvailable = false;
    view.exitAvailable = false;
    setUpButtons();
    // With the game icon already shown, Begin acts as Say Again and only repeats the target.
    if (view.gameIcon)
        return {sayTarget([this] { return afterPress(); })};
    return {Effect::changed(), Effect::play(Cue::Click), whileRunning([this] {
                // A closing clock keeps its flag, so gameTimerTick still sees it.
                if (model.clockflag != kClockClosing)
                    model.clockflag = kFaceOther;
                view.levelMenu = false;
                view.gameIcon = true;
                view.sayAgain = true;
                return Effects{Effect::changed(), Effect::wait(kAfterRightMs), whileRunning([this] {
                                   Effects e;
                                   if (gameMode) {
                                       // Each game practises afresh from the record's boxes.
                                       practice_ = Practice(weakTimes(weak_, level), today_);
                                       interval_ = kGameStartInterval;
                                       gameTimer_ = true;
                                       e = nextQuestion();
                                   }
                                   // afterPress is queued after the first question's speech
                                   // effects, so the controls return only once the target has been
                                   // said.
                                   e.push_back(whileRunning([this] { return afterPress(); }));
                                   return e;
                               })};
            })};
}

// Begin or Say Again has done its work: the face takes the keys and the
// controls come back.
Effects ClockGame::afterPress()
{
    ++view.focusFace;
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
    // Outside a running game the face waits for Begin rather than for an answer.
    state_ = gameTimer_ ? GameState::Answering : GameState::Waiting;
    return {Effect::changed()};
}

// The face keeps its last display: the new target always has another hour.
Effects ClockGame::nextQuestion()
{
    state_ = GameState::Question;
    model.clockflag = kFaceOther;
    view.beginEnabled = true;
    view.okEnabled = true;
    liveClock_ = false;
    model.secVisible = false;
    // qcount counts questions asked, and targetWords checks it.
    ++qcount;
    model.newTarget(level);
    view.practised = false;
    if (practice_.active()) {
        // A practised time keeps the rules of every target: another hour
        // than the one before, so the face never already shows it, and
        // above the basic level other minutes too.
        const int hour = model.prevthour == 0 ? 12 : model.prevthour, min = model.prevtmin;
        // At basic levels every askable minute is 0 (step 60), so demanding another minute would
        // exclude every practised time; only the hour must differ there.
        const bool basic = level != 2 && level != 3;
        const std::optional<WeakFact> w =
            practice_.choose([this] { return src_.uniform(); }, practice_.lastAsked(),
                             [hour, min, basic](const Fact& f) { return f.a != hour && (basic || f.b != min); });
        if (w) {
            // The record's hour 12 becomes the model's 0.
            model.thour = w->fact.a % 12;
            model.tmin = w->fact.b;
            view.practised = true;
        }
        // The question is logged with practice whether it came from practice or from newTarget.
        practice_.asked(Fact{op::time, model.thour == 0 ? 12 : model.thour, model.tmin, level});
    }
    // The start of answering time, used by note to report the seconds taken.
    askedAt_ = src_.monotonic();
    answered_ = false;
    return {sayTarget([this] {
        if (gameMode)
            view.clickMe = true;
        return Effects{Effect::changed()};
    })};
}

Effects ClockGame::faceClicked()
{
    if (!faceRefusal().isEmpty())
        return {};
    if (gameMode) {
        // A question being set or a right answer being scored keeps the face still.
        if (state_ != GameState::Answering && state_ != GameState::Judging)
            return {};
        liveClock_ = false;
        model.displayChange(level);
        return {Effect::play(Cue::Click), Effect::changed()};
    }
    // Learning: the face's time is spoken, once a second at most.
    const int t = second();
    if (t == lastact || t == lastsaid)
        return {};
    lastact = t;
    // If the live clock was stopped elsewhere, the face now shows a fixed time, so that time is
    // spoken instead of the clock time.
    if (showmode == TimeSource::LiveClock && !liveClock_)
        showmode = TimeSource::RandomTime;
    view.busy = true;
    auto done = [this] {
        lastsaid = second();
        view.busy = false;
        return Effects{Effect::changed()};
    };
    if (showmode == TimeSource::RandomTime)
        return {sayTarget(done)};
    // The live clock is still while the time is said, and ticks again from
    // the next second after it.
    liveClock_ = false;
    // Zeroing tickcount makes the live clock resume from the next second after speaking.
    model.tickcount = 0;
    const TimeOfDay now = splitTime(src_.timeOfDay());
    return {Effect::changed(), Effect::say(speech.now(now.hour, now.min)), Effect::call([this, done] {
                liveClock_ = true;
                return done();
            })};
}

Effects ClockGame::okReleased()
{
    view.okEnabled = false;
    // Outside a running game OK only greys itself.
    if (!gameTimer_)
        return {Effect::changed()};
    // kFaceTarget means the face shows the target time.
    if (model.clockflag == kFaceTarget)
        return rightAnswer();
    // A second wrong try within the same second is not counted.
    if (second() == lastact) {
        view.okEnabled = true;
        return {Effect::changed()};
    }
    return wrongAnswer();
}

Effects ClockGame::rightAnswer()
{
    // The note comes first, so its bonus-free fields and timing reflect the moment of answering.
    Effects e{note(true)};
    state_ = GameState::Bonus;
    holdControls();
    // Points double if a bonus was showing when the answer was given.
    gamescore += rightPoints(level, bonusShown);
    interval_ = fasterInterval(interval_);
    e.push_back(Effect::changed());
    e.push_back(Effect::play(Cue::Right));
    e.push_back(Effect::wait(kAfterRightMs));
    e.push_back(whileRunning([this] {
        // The game may have ended during the wait; then no new question is set.
        if (!gameTimer_)
            return Effects{};
        // It moves even while it is shown.
        const double left = (5700 + 1400 * src_.uniform()) * xscale;
        const double top = 4600 * src_.uniform() * yscale;
        view.bonusAt = QPointF(left, top);
        // No new draw happens while a bonus is still showing; it only moves.
        if (!bonusShown) {
            const BonusDraw d = drawBonus(src_, level, gamescore, gameticks);
            if (d.shown) {
                bonuslife = d.life;
                bonusShown = true;
                bonusage = 0;
                bonusTimer_ = true;
            }
        }
        Effects next{Effect::changed()};
        for (Effect& n : nextQuestion())
            next.push_back(std::move(n));
        // Exit and File come back only after the next question's speech has finished.
        next.push_back(whileRunning([this] {
            view.exitEnabled = true;
            view.fileMenu = true;
            state_ = GameState::Answering;
            return Effects{Effect::changed()};
        }));
        return next;
    }));
    return e;
}

Effects ClockGame::wrongAnswer()
{
    // The state before judging is saved so the face returns to it once the wrong-time sound has
    // played.
    const GameState before = state_;
    state_ = GameState::Judging;
    // Sets the once-a-second guard that okReleased checks for the next wrong try.
    lastact = second();
    Effects e{note(false)};
    // The new score comes from wrongScore, and the answer interval grows.
    gamescore = wrongScore(gamescore);
    interval_ = slowerInterval(interval_);
    e.push_back(Effect::changed());
    e.push_back(Effect::play(Cue::WrongTime));
    e.push_back(whileRunning([this, before] {
        // The bonus timer runs on and stops itself at the end of the lifetime.
        bonusShown = false;
        view.okEnabled = true;
        state_ = before;
        return Effects{Effect::changed()};
    }));
    return e;
}

Effects ClockGame::bonusTimerTick()
{
    if (!bonusTimer_)
        return {};
    ++bonusage;
    // The bonus hides only on the tick where bonusage equals bonuslife, counted from 0 when it
    // appeared.
    if (bonusage != bonuslife)
        return {};
    bonusShown = false;
    bonusTimer_ = false;
    return {Effect::changed()};
}

Effects ClockGame::gameTimerTick()
{
    if (!gameTimer_)
        return {};
    // A closing clock stops the timer without ending the game.
    if (model.clockflag == kClockClosing) {
        gameTimer_ = false;
        return {};
    }
    ++gameticks;
    view.barHeight -= 100 * yscale;
    view.barTop += 100 * yscale;
    ++view.focusFace;
    Effects e{Effect::start(QStringLiteral("tick"))};
    // The game ends after kGameTicks ticks, or earlier when one more step would make the bar's
    // height negative.
    if (gameticks == kGameTicks || view.barHeight - 100 * yscale < 0) {
        for (Effect& o : gameOver())
            e.push_back(std::move(o));
    } else {
        e.push_back(Effect::changed());
    }
    return e;
}

// The closing sound, two seconds, "Game Over", the Hall of Fame when there
// are points, and the question of another game.
Effects ClockGame::gameOver()
{
    // run_ is bumped first, so queued question or answer steps from this game are dropped.
    ++run_;
    state_ = GameState::Over;
    // Neither answer to the last question is a tick later.
    gameTimer_ = false;
    view.okEnabled = false;
    view.beginEnabled = false;
    view.barVisible = false;
    view.exitEnabled = false;
    view.fileMenu = false;
    return {Effect::changed(), Effect::play(Cue::TimeUp), Effect::wait(kAfterTimeUpMs),
            whileRunning([this] {
                ClockNote n;
                n.game = true;
                n.level = level;
                n.score = gamescore;
                Effects e{Effect::note(QVariant::fromValue(n)), Effect::gameOver(gamescore)};
                // The score is offered only when there are points.
                if (gamescore > 0)
                    e.push_back(Effect::offerScore(gamescore));
                e.push_back(whileRunning([this] {
                    view.exitEnabled = true;
                    view.fileMenu = true;
                    return Effects{Effect::changed(), Effect::askPlayAgain()};
                }));
                return e;
            })};
}

Effects ClockGame::playAgain(bool yes)
{
    // Declining leaves for learning; accepting resets but stays in game mode.
    if (!yes)
        return chooseLearning();
    reset();
    return {Effect::changed()};
}

void ClockGame::reset()
{
    // Bumping run_ cancels every deferred step of the game being reset.
    ++run_;
    state_ = GameState::Waiting;
    bonusTimer_ = false;
    view.gameIcon = false;
    view.levelMenu = true;
    view.clickMe = false;
    resetBar();
    // The bar stays visible only in game mode, ready for the next Begin.
    view.barVisible = gameMode;
    gameTimer_ = false;
    view.okEnabled = false;
    view.okAvailable = false;
    view.light = false;
    view.beginEnabled = true;
    // A routine stopped half-way by the end of the game leaves them grey.
    view.beginAvailable = true;
    view.exitAvailable = true;
    clearScore();
    bonusShown = false;
    view.practised = false;
    // The face is given a new display as in chooseGame, after the score is cleared.
    model.oddmin();
    setUpButtons();
    view.exitEnabled = true;
    view.fileMenu = true;
}

void ClockGame::setWeakTimes(const QList<WeakFact>& times, const QDate& today)
{
    // Stored only; beginReleased builds the practice from them at the next game start.
    weak_ = times;
    today_ = today;
}

QStringList ClockGame::practiceMoved() const
{
    QStringList out;
    for (const BoxMove& m : practice_.moves())
        out << moveText(m);
    return out;
}

Effects ClockGame::resetGame()
{
    reset();
    return {Effect::changed()};
}

Effects ClockGame::endGame()
{
    // Ignored unless a game's timer runs.
    if (!gameTimer_)
        return {};
    return resetGame();
}

void ClockGame::closing()
{
    ++run_;
    // kClockClosing is checked by beginReleased and gameTimerTick, and the bumped run_ drops
    // pending steps.
    model.clockflag = kClockClosing;
    gameTimer_ = false;
    bonusTimer_ = false;
    liveClock_ = false;
}

}  // namespace qm
