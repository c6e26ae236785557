/*
 * Runs one Numbers Game through handlers that change its state and return Effects lists for the
 * caller to carry out: begin and startGame fill the grids and pose the first question, clicks,
 * typing, Pass and answer-timer ticks judge answers, and each path ends in nextQuestion,
 * showAnswer or won. Later steps are Effect::call lambdas capturing this, so they run after the
 * waits and cues queued before them and see the state as it is then. The board's turn picks the
 * answering grid, keepTurn decides whether nextQuestion hands it over, and a running answerTimer
 * means a question is open.
 */
#include "core/numbersgame.h"

#include <cmath>

namespace qm {

namespace {

// The variant as the progress record numbers it: one times table is 5.
int variantCode(const GameSettings& g)
{
    // Multiplication limited to one table gets 5, past the operation codes 1 to 4, so the record
    // keeps it apart from ordinary multiplying (3).
    return g.timesTable() ? 5 : g.variant();
}

const QString kAllStars = QStringLiteral("* * * *");

// The number a typed answer stands for; NaN while it is none ("3/", ".").
// "25%" answers a percentage, which the cells show as 25.
double typedNumber(QString text)
{
    text = text.trimmed();
    // Only a trailing percent sign goes: "25%" is read as "25", worth 25, while "%25" comes out
    // NaN.
    if (text.endsWith(u'%'))
        text.chop(1);
    return typedValue(text);
}

}  // namespace

MainView::MainView()
{
    stars = {kAllStars, kAllStars};
    menus.fill(true);
}

QString starsText(int used)
{
    static const std::array<QString, 5> texts{kAllStars, QStringLiteral("* * *"),
                                              QStringLiteral("* *"), QStringLiteral("*"),
                                              QString()};
    // Previews used pick the text: 0 gives four stars, 1 gives "* * *", 4 gives none; qBound pulls
    // other counts to the nearest end.
    return texts[qBound(0, used, 4)];
}

bool showsQuestionMark(const GameSettings& g)
{
    // Counting shows it for every kind but count; arithmetic always; fractions only for the "of"
    // kind.
    return g.family == Family::arithmetic
           || (g.family == Family::fractions && g.fraction == FractionKind::of)
           || (g.family == Family::counting && g.counting != CountingKind::count);
}

NumbersGame::NumbersGame(NumbersSources sources) : src_(std::move(sources)) {}

bool NumbersGame::player1Won() const { return winner == kPlayer1Won; }

// The computer holds grid 1, and only when one person plays.
bool NumbersGame::computerTurn() const { return settings().players == 1 && turn() == 1; }

// ------------------------------------------------------------ starting

Effects NumbersGame::begin()
{
    const GameSettings s = settings();
    // The Tutorials menu serves as the not-running flag: begin switches it off below and playAgain
    // and startNewGame switch it on, so a begin during a game does nothing.
    if (!view.menu(Menu::Tutorials))
        return {};
    // keepTurn makes the first nextQuestion keep this turn; in a one-person game a computer turn
    // is handed back, so the child answers first.
    keepTurn = true;
    if (computerTurn())
        swapTurn();
    // Three previews counted as used leaves one, behind hidden stars, for the computer's side and
    // in counting games; cellClicked turns both away before preview.
    const bool noPreview2 = s.players == 1 || s.family == Family::counting;
    view.starsVisible[1] = !noPreview2;
    previewsUsed[1] = noPreview2 ? 3 : 0;
    view.starsVisible[0] = s.family != Family::counting;
    previewsUsed[0] = s.family == Family::counting ? 3 : 0;

    blinkTimer.start();
    // The question's parts hide until the next question is posed.
    steps_.begun = step();
    answerShown_ = false;
    faults = {0, 0};
    menusoff();
    winner = kGameRunning;

    view.setMenu(Menu::Tutorials, false);
    view.setMenu(Menu::TellTime, false);
    view.currgam = false;
    view.calcIcon = view.tablesIcon = view.clockIcon = false;
    view.beginagain = true;
    view.happy = true;
    view.eyesVisible = true;

    Effects fx{Effect::changed(), Effect::play(Cue::Start)};
    // Cell 1 of both grids still empty means nothing has been filled since clearboard, so the game
    // starts now; a filled board is left as it is.
    if (board.cell(0, 1).text.isEmpty() && board.cell(1, 1).text.isEmpty())
        fx.push_back(Effect::call([this] { return startGame(); }));
    return fx;
}

Effects NumbersGame::startGame()
{
    setAnswerInterval();
    rng().randomize();
    // In a two-person game a draw above 0.5 gives player 2 the first question; swapTurn then
    // resets the interval for them.
    if (settings().players == 2 && rng().next() > 0.5)
        swapTurn();
    // Each child's weak facts as the record last gave them; the computer
    // never practises.
    const GameSettings g = settings();
    const QDate today = src_.today ? src_.today() : QDate();
    for (int p = 0; p < 2; ++p) {
        const QString& name = p == 0 ? g.name1 : g.name2;
        const bool person = p == 0 || g.players == 2;
        // Practice is rebuilt every game, only for a person whose name the weak-fact list holds
        // and only with practise on.
        practice_[size_t(p)].reset();
        if (practise && person && weakFacts_.contains(name))
            practice_[size_t(p)].emplace(weakFacts_.value(name), today);
    }
    fill();
    return nextQuestion();
}

QStringList NumbersGame::practiceMoved() const
{
    const GameSettings s = settings();
    std::array<QList<BoxMove>, 2> moved;
    for (size_t p = 0; p < 2; ++p)
        if (practice_[p])
            moved[p] = practice_[p]->moves();
    // Two children's news say whose each is.
    const bool both = !moved[0].isEmpty() && !moved[1].isEmpty();
    QStringList out;
    for (size_t p = 0; p < 2; ++p)
        for (const BoxMove& m : moved[p])
            out << (both ? QStringLiteral("%1: %2").arg(p == 0 ? s.name1 : s.name2, moveText(m)) : moveText(m));
    return out;
}

Practice* NumbersGame::answeringPractice(int p)
{
    // A negative side means the one whose turn it is; null unless that side's practice exists and
    // is active.
    std::optional<Practice>& practice = practice_[size_t(p < 0 ? turn() : p)];
    return practice && practice->active() ? &*practice : nullptr;
}

void NumbersGame::fill()
{
    const GameSettings s = settings();
    QuestionSource source(s, *src_.memory(), rng());
    // Each grid gets its own side's practice or null; the question the fill returns goes to drawn
    // with false, as it is not posed.
    const std::optional<Question> last = source.fill(board.board, {answeringPractice(0), answeringPractice(1)});
    if (last && src_.drawn)
        src_.drawn(*last, false);
    steps_.filled = step();
    pieShown_ = false;
    // Families without a question mark clear it here; for the others ask sets it.
    if (!showsQuestionMark(s))
        questionMark_ = false;
}

void NumbersGame::ask()
{
    const GameSettings s = settings();
    QuestionSource source(s, *src_.memory(), rng());
    // ask uses the practice of the side whose turn it now is, so nextQuestion's swap must come
    // first.
    question_ = source.ask(board.board, answeringPractice());
    view.practised = question_->practised;
    if (src_.drawn)
        src_.drawn(*question_, true);
    posedTurn_ = turn();
    steps_.posed = step();
    answerShown_ = false;
    pieShown_ = question_->family == Family::fractions && question_->fraction() == FractionKind::pie;
    // A counting question with a prompt drops the question mark even where its family shows one.
    questionMark_ = showsQuestionMark(s)
                    && !(s.family == Family::counting && question_->prompt() != Prompt::none);
}

// A second with the last answer in view, the click, then the question.
Effects NumbersGame::nextQuestion(bool thenComputer)
{
    return {Effect::changed(), Effect::wait(1000), Effect::play(Cue::Click),
            Effect::call([this, thenComputer] {
                // keepTurn, set only by begin, holds the first question's side; it is cleared
                // below, so every later question goes to the other side.
                if (!keepTurn)
                    swapTurn();
                view.text1 = QStringLiteral("0 %");
                view.barVisible = false;
                answerTimer.start();
                wrongCount = 0;
                view.correctAns.clear();
                menuson();
                ticks = 0;
                keepTurn = false;
                askedAt_ = src_.now();
                answered_ = false;
                view.typed.clear();
                ask();
                // Set only after player 1's right answer in a one-person game; the other paths
                // draw the wait in their own later call.
                if (thenComputer)
                    drawComputerWait();
                return Effects{Effect::changed()};
            })};
}

Effect NumbersGame::note(Outcome outcome, const QString& chosen, bool typed)
{
    const GameSettings s = settings();
    AnswerNote n;
    n.player = turn() == 0 ? s.name1 : s.name2;
    n.asked = question_ ? question_->asked() : Asked{};
    n.chosen = chosen;
    n.typed = typed;
    n.outcome = outcome;
    n.seconds = src_.now() - askedAt_;
    n.first = !answered_;
    // Only the first answer to a question tells the practice whether the fact is known; a retry
    // after a wrong answer does not.
    if (n.first)
        if (Practice* p = answeringPractice())
            p->judged({n.asked.op, n.asked.a, n.asked.b, n.asked.c}, outcome == Outcome::Right);
    answered_ = true;
    return Effect::note(QVariant::fromValue(n));
}

void NumbersGame::swapTurn()
{
    // Resetting blinkCount restarts the question-mark blink; the interval goes back to the new
    // side's start value.
    blinkCount = 0;
    board.board.turn = 1 - board.board.turn;
    setAnswerInterval();
}

void NumbersGame::setAnswerInterval()
{
    // Speed none (0) falls through startInterval to the fast values, 1700 or 1500 ms.
    answerTimer.setInterval(startInterval(code(settings().speed), computerTurn()));
}

// ------------------------------------------------------------ answering

Effects NumbersGame::cellClicked(int grid, int index, bool rightButton)
{
    const GameSettings s = settings();
    if (index < 0 || index >= kCells)
        return {};
    const Cell& c = board.cell(grid, index);
    // The waiting side's cells are disabled, an uncovered cell shows no text.
    if (grid != turn() || !board.shown[grid][index].text || !c.covered)
        return {};
    // A stopped timer means no open question; a running previewLock means a preview symbol is in
    // view; both refuse answers.
    if (!answerTimer.running() || c.text.isEmpty() || previewLock.running())
        return {};
    // In a one-person game grid 1 belongs to the computer and takes no clicks.
    if (grid == 1 && s.players == 1)
        return {};
    if (!rightButton)
        return checkAnswer(grid, index, false);
    if (s.family != Family::counting)
        return preview(grid, index);
    return {};
}

bool NumbersGame::answering() const
{
    // Cell (0,1) empty means the grids are not filled yet.
    return answerTimer.running() && !previewLock.running() && !computerTurn() &&
           !board.cell(0, 1).text.isEmpty();
}

int NumbersGame::keyboardGrid() const
{
    return settings().players == 1 ? 0 : turn();
}

bool NumbersGame::keyTyped(QChar c)
{
    const GameSettings s = settings();
    const bool fractions = s.family == Family::fractions;
    // Digits always; the point, slash and percent sign only in the fraction kind whose cells write
    // them: decimal, pie and percent.
    const bool typable = c.isDigit() || (c == u'.' && fractions && s.fraction == FractionKind::decimal) ||
                         (c == u'/' && fractions && s.fraction == FractionKind::pie) ||
                         (c == u'%' && fractions && s.fraction == FractionKind::percent);
    // Longer than any answer the grids show.
    if (!typable || !answering() || view.typed.size() >= 8)
        return false;
    // Digits of any script are kept as the cells write them.
    view.typed += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    return true;
}

void NumbersGame::typedBackspace()
{
    view.typed.chop(1);
}

int NumbersGame::cellShowing(const QString& text) const
{
    const double v = typedNumber(text);
    if (std::isnan(v))
        return -1;
    // The cell written as typed, else the first with the same number.
    int same = -1;
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = board.cell(turn(), i);
        if (!c.covered || !board.shown[turn()][i].text || c.text.isEmpty())
            continue;
        // An exact text match wins at once, even over an earlier cell the question takes as the
        // same number.
        if (c.text.trimmed() == text.trimmed())
            return i;
        // Otherwise the first cell in index order whose value hasValue accepts is kept.
        if (same < 0 && question_ && question_->hasValue(c, v))
            same = i;
    }
    return same;
}

Effects NumbersGame::typedEntered()
{
    // Unfinished ("3/", ".") is no answer yet: it stays to be finished.
    if (!answering() || std::isnan(typedNumber(view.typed)))
        return {};
    const int i = cellShowing(view.typed);
    // The shown cell of the answering grid passes every guard of a click.
    if (i >= 0)
        return checkAnswer(turn(), i, true);
    // No cell shows that number: the typed text is noted as wrong and handled like a wrong click.
    Effects fx{note(Outcome::Wrong, view.typed, true)};
    for (Effect& e : wrongAnswer())
        fx.push_back(std::move(e));
    return fx;
}

Effects NumbersGame::enterOnCell(int grid, int index)
{
    // Enter with nothing typed clicks the cell; otherwise it submits the typed text, whichever
    // cell it was pressed on.
    if (view.typed.isEmpty())
        return cellClicked(grid, index, false);
    return typedEntered();
}

// The counting games say the answer a second after it shows.
static void sayAnswer(Effects& fx, bool soundOff, double answer)
{
    fx.push_back(Effect::changed());
    fx.push_back(Effect::wait(1000));
    if (!soundOff)
        fx.push_back(Effect::sayNumber(int(answer)));
}

Effects NumbersGame::checkAnswer(int grid, int index, bool typed)
{
    Cell& c = board.cell(grid, index);
    const bool right = question_ && question_->matches(c);
    // The note is made first, while answered_ and the turn still describe this answer.
    Effects fx{note(right ? Outcome::Right : Outcome::Wrong, c.text, typed)};
    Effects more;
    if (right) {
        answerTimer.stop();
        view.typed.clear();
        board.uncover(grid, index);
        more = rightAnswerShown(grid);
    } else {
        more = wrongAnswer();
    }
    for (Effect& e : more)
        fx.push_back(std::move(e));
    return fx;
}

// A right answer uncovered on `grid`, by a person or the computer: the
// happy face and its cue, the number said in the counting games, then the
// win or the next question.
Effects NumbersGame::rightAnswerShown(int grid)
{
    menusoff();
    view.happy = true;
    Effects fx{Effect::changed(), Effect::play(Cue::Right)};
    if (settings().family == Family::counting)
        sayAnswer(fx, src_.soundOff && src_.soundOff(), question_ ? question_->answer : 0);
    // A right answer by player 1 in a one-person game hands the next question to the computer,
    // whose wait is drawn then.
    const bool computerNext = grid == 0 && settings().players == 1;
    fx.push_back(Effect::call([this, grid, computerNext] {
        // The win is checked after the cues, on the grid just answered.
        if (countGrid(board.board.grid[grid]).five >= 0)
            return won(grid);
        return nextQuestion(computerNext);
    }));
    return fx;
}

void NumbersGame::countFault()
{
    ++faults[turn() == 0 ? 0 : 1];
}

Effects NumbersGame::wrongAnswer()
{
    // Each wrong answer is a fault; a second one also shows the answer,
    // which counts one more. The box empties for the next try.
    view.typed.clear();
    countFault();
    view.happy = false;
    Effects fx{Effect::changed(), Effect::play(Cue::Wrong)};
    // Two wrong tries cost three faults: 1, then 2, then showAnswer's 3; nextQuestion resets
    // wrongCount.
    if (++wrongCount > 1)
        fx.push_back(Effect::call([this] { return showAnswer(); }));
    return fx;
}

Effects NumbersGame::showAnswer()
{
    questionMark_ = false;
    menusoff();
    view.typed.clear();
    countFault();
    answerShown_ = true;
    view.correctAns = question_ ? question_->answerText() : QString();
    answerTimer.stop();
    view.happy = false;
    // Five seconds with the answer in view, then the next question.
    Effects fx{Effect::changed(),
               Effect::play(wrongCount > 1 ? Cue::AnswerShown : Cue::TimeUp),
               Effect::changed(), Effect::wait(5000)};
    fx.push_back(Effect::call([this] {
        view.setMenu(Menu::Tutorials, false);
        Effects next = nextQuestion();
        // Menus and the computer's wait come after ask, once the turn has swapped, so computerTurn
        // reports the new side.
        next.push_back(Effect::call([this] {
            menuson();
            if (computerTurn())
                drawComputerWait();
            return Effects{Effect::changed()};
        }));
        return next;
    }));
    return fx;
}

Effects NumbersGame::pass(double now)
{
    const GameSettings s = settings();
    // A clock that went back (midnight) must not lock Pass for a day.
    if (now >= lastPass && now < lastPass + 1)
        return {};
    lastPass = now;
    // The tenth tick is the time-out; with the timer off there is none, and
    // the ticks must not take Pass away from a child given unlimited time.
    const bool timeUp = !s.timerOff && ticks >= 10;
    // No Pass past two wrong tries, after a time-out, with no open question or empty grids, after
    // a win, or on the computer's turn.
    if (wrongCount > 2 || timeUp || !answerTimer.running() || board.cell(0, 0).text.isEmpty() ||
        winner != kGameRunning || computerTurn())
        return {};
    // The pass is noted while the question is still open; then the timer stops and the cue plays
    // before the next question.
    Effects fx{note(Outcome::Pass, QString())};
    view.typed.clear();
    menusoff();
    answerTimer.stop();
    fx.push_back(Effect::changed());
    fx.push_back(Effect::play(Cue::Pass));
    fx.push_back(Effect::call([this] {
        Effects next = nextQuestion();
        next.push_back(Effect::call([this] {
            if (computerTurn())
                drawComputerWait();
            return Effects{};
        }));
        return next;
    }));
    return fx;
}

// The symbol under a covered cell shows for a second.
Effects NumbersGame::preview(int grid, int index)
{
    int& used = previewsUsed[grid];
    if (used >= 4)
        return {};
    ++used;
    view.stars[grid] = starsText(used);
    previewLock.start();
    board.shown[grid][index] = {false, true};
    return {Effect::changed(), Effect::wait(1000), Effect::call([this, grid, index] {
                // The label returns only to a cell still covered; one uncovered meanwhile keeps
                // its symbol.
                if (board.cell(grid, index).covered)
                    board.shown[grid][index] = {true, false};
                previewLock.stop();
                return Effects{Effect::changed()};
            })};
}

void NumbersGame::menusoff()
{
    for (Menu m : {Menu::File, Menu::Options, Menu::Help, Menu::GameOptions, Menu::Tutorials,
                   Menu::Bonus, Menu::TellTime})
        view.setMenu(m, false);
}

void NumbersGame::menuson()
{
    for (Menu m : {Menu::File, Menu::Options, Menu::Help, Menu::GameOptions, Menu::Bonus})
        view.setMenu(m, true);
    view.setMenu(Menu::TellTime, view.clockIcon);
}

// ------------------------------------------------------------ timers

Effects NumbersGame::answerTick()
{
    const GameSettings s = settings();
    // A tick that was on its way when the timer stopped.
    if (!answerTimer.running())
        return {};
    const bool comp = computerTurn();
    // Each tick shortens the next: a person's 2700 ms becomes 2430, then 2187; with the timer off
    // the pace stays.
    if (!s.timerOff) {
        answerTimer.setInterval(shrinkInterval(answerTimer.interval(), comp));
        view.setMenu(Menu::GameOptions, true);
        view.beginagain = true;
    }
    ++ticks;
    // A wait of 2.3 answers at tick 3; with the timer on, a wait above 5 meets the computer's
    // time-out at tick 5 first.
    if (comp && ticks >= computerWait)
        return computerTurnNow();
    // With the timer off ticks still count for the computer's wait, but there is no bar,
    // percentage or time-out.
    if (s.timerOff)
        return {Effect::changed()};
    view.barTwips = barTwips(ticks, comp);
    if (ticks == 1)
        view.barVisible = true;
    view.text1 = percentText(ticks, comp);
    // Time-out at 100 %: tick 10 for a person, tick 5 for the computer; only a person's is noted.
    if (ticks >= allowedTicks(comp)) {
        Effects fx;
        if (!comp)
            fx.push_back(note(Outcome::TimeOut, QString()));
        for (Effect& e : showAnswer())
            fx.push_back(std::move(e));
        return fx;
    }
    // The beat plays before the new time shows.
    Effects fx;
    // The beat is muted only when timerSoundOff exists and returns true; ticks 2, 4, 6 and 8 play
    // one cue, the rest the other.
    if (!(src_.timerSoundOff && src_.timerSoundOff() && answerTimer.running())) {
        const bool even = ticks == 2 || ticks == 4 || ticks == 6 || ticks == 8;
        fx.push_back(Effect::play(even ? Cue::BeatEven : Cue::BeatOdd));
    }
    fx.push_back(Effect::changed());
    return fx;
}

void NumbersGame::blinkTick()
{
    if (!answerTimer.running())
        return;
    ++blinkCount;
    // After swapTurn resets blinkCount, the first tick passes before the question mark starts
    // toggling.
    if (blinkCount > 1 && showsQuestionMark(settings()))
        questionMark_ = !questionMark_;
}

// ------------------------------------------------------------ the computer

void NumbersGame::drawComputerWait() { computerWait = qm::compdelay(rng().next()); }

Effects NumbersGame::computerTurnNow()
{
    answerTimer.stop();
    const int i = question_ ? computerChoice(board.board.grid[1], *question_) : -1;
    if (i >= 0) {
        Cell& c = board.cell(1, i);
        // The chosen cell's text is replaced before uncover, which hides its label.
        setCellText(c, QStringLiteral("111"));
        board.uncover(1, i);
        return rightAnswerShown(1);
    }
    // No covered cell holds the answer: the computer passes, the win is checked, and the next
    // question goes back to the person.
    return {Effect::changed(), Effect::play(Cue::Pass), Effect::call([this] {
                if (countGrid(board.board.grid[1]).five >= 0)
                    return won(1);
                return nextQuestion();
            })};
}

// ------------------------------------------------------------ the end

Effects NumbersGame::won(int grid)
{
    menusoff();
    view.beginagain = false;
    answerTimer.stop();
    return {Effect::changed(), Effect::wait(2000),
            Effect::call([this, grid] { return celebrate(grid); })};
}

Effects NumbersGame::celebrate(int grid)
{
    const GameSettings s = settings();
    winner = grid;
    Effects fx;
    // One GameNote per person playing, so a one-person game notes only player 1, won only if grid
    // 0 won; the date is left empty.
    for (int p = 0; p < s.players; ++p)
        fx.push_back(Effect::note(QVariant::fromValue(GameNote{
            p == 0 ? s.name1 : s.name2, {}, familyCode(s.family), variantCode(s), p == grid})));
    // Player 1's Win plays before the five are marked, grid 1's cue after; ComputerWon needs a
    // one-person game and the name "Computer".
    if (grid == 0)
        fx.push_back(Effect::play(Cue::Win));
    markWin(board, grid, countGrid(board.board.grid[grid]));
    if (grid == 1) {
        const bool computerWon = s.players == 1 && s.name2 == QLatin1String("Computer");
        fx.push_back(Effect::play(computerWon ? Cue::ComputerWon : Cue::Win));
    }
    fx.push_back(Effect::call([this] {
        ticks = 0;
        celebrationTimer.start();
        return Effects{Effect::changed()};
    }));
    return fx;
}

Effects NumbersGame::celebrationTick()
{
    const GameSettings s = settings();
    if (!celebrationTimer.running())
        return {};
    view.beginagain = false;
    ++ticks;
    blinkTimer.stop();
    // Each tick flips the marked symbols; twelve flips, an even number, leave the winning five
    // showing.
    if (winner != kGameRunning) {
        for (int i = 0; i < kCells; ++i)
            if (board.cell(winner, i).marked)
                board.shown[winner][i].sym = !board.shown[winner][i].sym;
    }
    if (ticks != 12)
        return {Effect::changed()};

    celebrationTimer.stop();
    // The result is built once, at the twelfth tick, and the bonus is judged from it.
    result_ = {s.players, s.name1, s.name2, player1Won(), code(s.family), code(s.operation),
               code(s.fraction), s.oneTable ? 1 : 0, src_.memory()->qmax, src_.gameName(),
               s.fractionRange.value, faults[0], faults[1], practiceMoved()};
    bonus_ = bonusFor(result_, s.alwaysPictures);
    return {Effect::changed(), Effect::won()};
}

Effects NumbersGame::afterWin()
{
    Effects fx{Effect::changed()};
    if (bonus_.earned) {
        fx.push_back(Effect::wait(1000));
        fx.push_back(Effect::bonusGame(bonus_.pictures));
        fx.push_back(Effect::changed());
    }
    fx.push_back(Effect::wait(1000));
    fx.push_back(Effect::play(Cue::Again));
    fx.push_back(Effect::askPlayAgain());
    return fx;
}

Effects NumbersGame::playAgain()
{
    const GameSettings s = settings();
    view.setMenu(Menu::Tutorials, true);
    view.currgam = true;
    celebrationTimer.stop();
    view.practised = false;
    clearboard();
    if (s.family != Family::counting)
        view.calcIcon = view.tablesIcon = true;
    view.clockIcon = true;
    view.setMenu(Menu::TellTime, true);
    menuson();
    return {Effect::changed()};
}

void NumbersGame::clearboard()
{
    view.starsVisible = {false, false};
    view.stars = {kAllStars, kAllStars};
    view.setMenu(Menu::GameOptions, true);
    view.beginagain = false;
    question_.reset();
    steps_.cleared = step();
    questionMark_ = answerShown_ = pieShown_ = false;
    emptyCells(board);  // gives player 1 the turn
    dealSymbols();
    for (Grid& g : board.board.grid)
        for (Cell& c : g.cells)
            c.font = 15;
    winner = kGameRunning;
    view.barVisible = false;
    view.text1.clear();
    view.typed.clear();
}

void NumbersGame::startNewGame()
{
    view.setMenu(Menu::Tutorials, true);
    view.clockIcon = true;
    view.setMenu(Menu::TellTime, true);
    if (settings().family != Family::counting)
        view.calcIcon = view.tablesIcon = true;
    view.currgam = true;
    // The timers stop before the board clears, so a late answer or celebration tick is dropped by
    // its running() check.
    answerTimer.stop();
    celebrationTimer.stop();
    previewLock.stop();
    clearboard();
}

void NumbersGame::stop()
{
    for (WantedTimer* t : {&answerTimer, &celebrationTimer, &blinkTimer, &previewLock})
        t->stop();
}

void NumbersGame::dealSymbols() { qm::dealSymbols(board.board, rng(), deal); }

void NumbersGame::activated()
{
    // Idle means no pie shown and no open question; only then do the icons and TellTime come back,
    // the calculator and tables outside counting.
    const bool idle = !pieShown_ && !answerTimer.running();
    view.calcIcon = view.tablesIcon = settings().family != Family::counting && idle;
    view.clockIcon = idle;
    view.setMenu(Menu::TellTime, idle);
}

void NumbersGame::hidetimer()
{
    view.timerShown = false;
    view.barVisible = false;
}

void NumbersGame::showtimer() { view.timerShown = true; }

}  // namespace qm
