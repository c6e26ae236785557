#include "numbers/turns.h"

#include "numbers/computer.h"
#include "questions/engine.h"
#include "shell/services.h"
#include "shell/state.h"

#include <cmath>

namespace qm {

namespace {

const QString kAllStars = QStringLiteral("* * * *");

// The number a typed answer stands for; NaN while it is none ("3/", ".").
// "25%" answers a percentage, which the cells show as 25.
double typedNumber(QString text)
{
    text = text.trimmed();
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
    return texts[qBound(0, used, 4)];
}

QString shownQuestion() { return currentQuestion().shown(); }

int variantCode()
{
    const State& s = state();
    const GameSettings g = gameSettings(s);
    // The record gives the times tables a code of their own.
    return g.timesTable() ? 5 : g.variant();
}

Asked askedQuestion() { return currentQuestion().asked(); }

bool showsQuestionMark()
{
    const State& s = state();
    const GameSettings g = gameSettings(s);
    switch (g.family) {
    case Family::counting: return g.counting != CountingKind::count;
    case Family::arithmetic: return true;
    case Family::fractions: return g.fraction == FractionKind::of;
    }
    return false;
}

NumbersGame::NumbersGame(QObject* parent)
    : QObject(parent),
      answerTimer(new GameTimer(QStringLiteral("Timer1"), 2000, this)),
      celebrationTimer(new GameTimer(QStringLiteral("Timer3"), 350, this)),
      blinkTimer(new GameTimer(QStringLiteral("Timer4"), 800, this)),
      previewLock(new GameTimer(QStringLiteral("Timer5"), 100, this))
{
}

bool NumbersGame::player1Won() const { return winner == kPlayer1Won; }

bool NumbersGame::computerTurn() const { return state().players == 1 && turn() == 1; }

// ------------------------------------------------------------ starting

Effects NumbersGame::begin()
{
    const State& s = state();
    if (!view.menu(Menu::Tutorials))
        return {};
    keepTurn = true;
    if (computerTurn())
        swapTurn();
    // Counting shows its pictures: nothing to preview.
    const bool counting = Family(s.gamtype) == Family::counting;
    const bool noPreview2 = s.players == 1 || counting;
    view.starsVisible[1] = !noPreview2;
    previewsUsed[1] = noPreview2 ? 3 : 0;
    view.starsVisible[0] = !counting;
    previewsUsed[0] = counting ? 3 : 0;

    QuestionArea& a = questionArea();
    blinkTimer->start();
    a.label4Visible = false;
    faults = {0, 0};
    a.math0Visible = false;
    a.math1Visible = false;
    a.label5Visible = false;
    a.label6Visible = false;
    menusoff();
    winner = kGameRunning;

    view.setMenu(Menu::Tutorials, false);
    view.setMenu(Menu::TellTime, false);
    view.currgam = false;
    view.calcIcon = view.tablesIcon = view.clockIcon = false;
    view.beginagain = true;
    view.happy = true;
    view.eyesVisible = true;
    a.label9Caption.clear();

    Effects fx{Effect::changed(), Effect::play(Cue::Start)};
    if (board.cell(0, 1).text.isEmpty() && board.cell(1, 1).text.isEmpty())
        fx.push_back(Effect::call([this] { return startGame(); }));
    return fx;
}

Effects NumbersGame::startGame()
{
    setAnswerInterval();
    randomize();
    if (state().players == 2 && rnd() > 0.5)
        swapTurn();
    // Each child's weak facts as the record last gave them; the computer
    // never practises.
    const State& s = state();
    const QDate today = services().clock->now().date();
    for (int p = 0; p < 2; ++p) {
        const QString& name = p == 0 ? s.name1 : s.name2;
        const bool person = p == 0 || s.players == 2;
        practice_[size_t(p)].reset();
        if (practise && person && weakFacts_.contains(name))
            practice_[size_t(p)].emplace(weakFacts_.value(name), today);
    }
    fillgrids(board.board, {answeringPractice(0), answeringPractice(1)});
    return nextQuestion();
}

QStringList NumbersGame::practiceMoved() const
{
    const State& s = state();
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
    std::optional<Practice>& practice = practice_[size_t(p < 0 ? turn() : p)];
    return practice && practice->active() ? &*practice : nullptr;
}

// A second with the last answer in view, the click, then the question.
Effects NumbersGame::nextQuestion(bool thenComputer)
{
    return {Effect::changed(), Effect::wait(1000), Effect::play(Cue::Click),
            Effect::call([this, thenComputer] {
                const State& s = state();
                QuestionArea& a = questionArea();
                if (!keepTurn)
                    swapTurn();
                view.text1 = QStringLiteral("0 %");
                if (Family(s.gamtype) != Family::fractions && !a.math0Visible)
                    a.math0Visible = true;
                view.barVisible = false;
                answerTimer->start();
                wrongCount = 0;
                view.correctAns.clear();
                a.label4Visible = false;
                menuson();
                a.label9Left = turn() == 0 ? 1920 : 6840;
                if (showsQuestionMark())
                    a.label9Visible = true;
                ticks = 0;
                keepTurn = false;
                askedAt_ = services().clock->monotonic();
                answered_ = false;
                view.typed.clear();
                askquestion(board.board, answeringPractice());
                view.practised = qs().practised;
                if (thenComputer)
                    drawComputerWait();
                return Effects{Effect::changed()};
            })};
}

Effect NumbersGame::note(Outcome outcome, const QString& chosen, bool typed)
{
    const State& s = state();
    AnswerNote n;
    n.player = turn() == 0 ? s.name1 : s.name2;
    n.asked = askedQuestion();
    n.chosen = chosen;
    n.typed = typed;
    n.outcome = outcome;
    n.seconds = services().clock->monotonic() - askedAt_;
    n.first = !answered_;
    answered_ = true;
    if (n.first)
        if (Practice* p = answeringPractice())
            p->judged({n.asked.op, n.asked.a, n.asked.b, n.asked.c}, outcome == Outcome::Right);
    return Effect::note(QVariant::fromValue(n));
}

void NumbersGame::swapTurn()
{
    blinkCount = 0;
    board.board.turn = 1 - board.board.turn;
    setAnswerInterval();
}

void NumbersGame::setAnswerInterval()
{
    answerTimer->setInterval(startInterval(state().speed, computerTurn()));
}

// ------------------------------------------------------------ answering

Effects NumbersGame::cellClicked(int grid, int index, bool rightButton)
{
    const State& s = state();
    if (index < 0 || index >= kCells)
        return {};
    const Cell& c = board.cell(grid, index);
    // The waiting side's cells are disabled, an uncovered cell shows no text.
    if (grid != turn() || !board.shown[grid][index].text || !c.covered)
        return {};
    if (!answerTimer->running() || c.text.isEmpty() || previewLock->running())
        return {};
    if (grid == 1 && s.players == 1)
        return {};
    if (!rightButton)
        return checkAnswer(grid, index, false);
    if (Family(s.gamtype) != Family::counting)
        return preview(grid, index);
    return {};
}

bool NumbersGame::answering() const
{
    return answerTimer->running() && !previewLock->running() && !computerTurn() &&
           !board.cell(0, 1).text.isEmpty();
}

int NumbersGame::keyboardGrid() const
{
    return state().players == 1 ? 0 : turn();
}

bool NumbersGame::keyTyped(QChar c)
{
    const State& s = state();
    const bool fractions = Family(s.gamtype) == Family::fractions;
    const FractionKind kind = FractionKind(s.frtype);
    const bool typable = c.isDigit() || (c == u'.' && fractions && kind == FractionKind::decimal) ||
                         (c == u'/' && fractions && kind == FractionKind::pie) ||
                         (c == u'%' && fractions && kind == FractionKind::percent);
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
        if (c.text.trimmed() == text.trimmed())
            return i;
        if (same < 0 && cellhasvalue(c, v))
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
    Effects fx{note(Outcome::Wrong, view.typed, true)};
    for (Effect& e : wrongAnswer())
        fx.push_back(std::move(e));
    return fx;
}

Effects NumbersGame::enterOnCell(int grid, int index)
{
    if (view.typed.isEmpty())
        return cellClicked(grid, index, false);
    return typedEntered();
}

// The counting games say the answer a second after it shows.
static void sayAnswer(Effects& fx)
{
    fx.push_back(Effect::changed());
    fx.push_back(Effect::wait(1000));
    if (!state().soundoff)
        fx.push_back(Effect::sayNumber(int(state().answer)));
}

Effects NumbersGame::checkAnswer(int grid, int index, bool typed)
{
    Cell& c = board.cell(grid, index);
    const bool right = cellmatches(c);
    Effects fx{note(right ? Outcome::Right : Outcome::Wrong, c.text, typed)};
    Effects more;
    if (right) {
        answerTimer->stop();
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
    if (Family(state().gamtype) == Family::counting)
        sayAnswer(fx);
    const bool computerNext = grid == 0 && state().players == 1;
    fx.push_back(Effect::call([this, grid, computerNext] {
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
    if (++wrongCount > 1)
        fx.push_back(Effect::call([this] { return showAnswer(); }));
    return fx;
}

Effects NumbersGame::showAnswer()
{
    QuestionArea& a = questionArea();
    a.label9Visible = false;
    menusoff();
    view.typed.clear();
    countFault();
    const bool p1 = turn() == 0;
    a.label4Left = p1 ? 1150 : 6060;
    a.correctAnsLeft = p1 ? 1100 : 6030;
    a.label4Visible = true;
    a.label4Caption = QStringLiteral("The answer is");
    view.correctAns = correctanstext();
    answerTimer->stop();
    view.happy = false;
    // Five seconds with the answer in view, then the next question.
    Effects fx{Effect::changed(),
               Effect::play(wrongCount > 1 ? Cue::AnswerShown : Cue::TimeUp),
               Effect::changed(), Effect::wait(5000)};
    fx.push_back(Effect::call([this] {
        view.setMenu(Menu::Tutorials, false);
        Effects next = nextQuestion();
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
    const State& s = state();
    // A clock that went back (midnight) must not lock Pass for a day.
    if (now >= lastPass && now < lastPass + 1)
        return {};
    lastPass = now;
    // The tenth tick is the time-out; with the timer off there is none, and
    // the ticks must not take Pass away from a child given unlimited time.
    const bool timeUp = s.timeroff != 1 && ticks >= 10;
    if (wrongCount > 2 || timeUp || !answerTimer->running() || board.cell(0, 0).text.isEmpty() ||
        winner != kGameRunning || computerTurn())
        return {};
    Effects fx{note(Outcome::Pass, QString())};
    view.typed.clear();
    menusoff();
    answerTimer->stop();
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
    previewLock->start();
    board.shown[grid][index] = {false, true};
    return {Effect::changed(), Effect::wait(1000), Effect::call([this, grid, index] {
                if (board.cell(grid, index).covered)
                    board.shown[grid][index] = {true, false};
                previewLock->stop();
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
    const State& s = state();
    // A tick that was on its way when the timer stopped.
    if (!answerTimer->running())
        return {};
    const bool comp = computerTurn();
    if (s.timeroff != 1) {
        answerTimer->setInterval(shrinkInterval(answerTimer->interval(), comp));
        view.setMenu(Menu::GameOptions, true);
        view.beginagain = true;
    }
    ++ticks;
    if (comp && ticks >= computerWait)
        return computerTurnNow();
    if (s.timeroff == 1)
        return {Effect::changed()};
    view.barTwips = barTwips(ticks, comp);
    if (ticks == 1)
        view.barVisible = true;
    view.text1 = percentText(ticks, comp);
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
    if (!(s.tsoundoff && answerTimer->running())) {
        const bool even = ticks == 2 || ticks == 4 || ticks == 6 || ticks == 8;
        fx.push_back(Effect::play(even ? Cue::BeatEven : Cue::BeatOdd));
    }
    fx.push_back(Effect::changed());
    return fx;
}

void NumbersGame::blinkTick()
{
    if (!answerTimer->running())
        return;
    ++blinkCount;
    if (blinkCount > 1 && showsQuestionMark())
        questionArea().label9Visible = !questionArea().label9Visible;
}

// ------------------------------------------------------------ the computer

void NumbersGame::drawComputerWait() { computerWait = qm::compdelay(rnd()); }

Effects NumbersGame::computerTurnNow()
{
    answerTimer->stop();
    const int i = compchoice(board.board.grid[1]);
    if (i >= 0) {
        Cell& c = board.cell(1, i);
        setCellText(c, QStringLiteral("111"));
        board.uncover(1, i);
        return rightAnswerShown(1);
    }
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
    answerTimer->stop();
    return {Effect::changed(), Effect::wait(2000),
            Effect::call([this, grid] { return celebrate(grid); })};
}

Effects NumbersGame::celebrate(int grid)
{
    const State& s = state();
    winner = grid;
    Effects fx;
    for (int p = 0; p < s.players; ++p)
        fx.push_back(Effect::note(QVariant::fromValue(GameNote{
            p == 0 ? s.name1 : s.name2, {}, familyCode(Family(s.gamtype)), variantCode(), p == grid})));
    if (grid == 0)
        fx.push_back(Effect::play(Cue::Win));
    markWin(board, grid, countGrid(board.board.grid[grid]));
    if (grid == 1) {
        const bool computerWon = s.players == 1 && s.name2 == QLatin1String("Computer");
        fx.push_back(Effect::play(computerWon ? Cue::ComputerWon : Cue::Win));
    }
    fx.push_back(Effect::call([this] {
        ticks = 0;
        celebrationTimer->start();
        return Effects{Effect::changed()};
    }));
    return fx;
}

Effects NumbersGame::celebrationTick()
{
    const State& s = state();
    if (!celebrationTimer->running())
        return {};
    view.beginagain = false;
    ++ticks;
    blinkTimer->stop();
    if (winner != kGameRunning) {
        for (int i = 0; i < kCells; ++i)
            if (board.cell(winner, i).marked)
                board.shown[winner][i].sym = !board.shown[winner][i].sym;
    }
    if (ticks != 12)
        return {Effect::changed()};

    celebrationTimer->stop();
    result_ = {s.players, s.name1, s.name2, player1Won(), s.gamtype, s.optype, s.frtype,
               s.onetable, qs().qmax, gamename(s), s.fracRange.value, faults[0], faults[1], practiceMoved()};
    bonus_ = bonusFor(result_, s.alwayspic == 1);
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
    const State& s = state();
    view.setMenu(Menu::Tutorials, true);
    view.currgam = true;
    celebrationTimer->stop();
    clearboard();
    if (Family(s.gamtype) != Family::counting)
        view.calcIcon = view.tablesIcon = true;
    view.clockIcon = true;
    view.setMenu(Menu::TellTime, true);
    menuson();
    return {Effect::changed()};
}

void NumbersGame::clearboard()
{
    view.practised = false;
    view.starsVisible = {false, false};
    view.stars = {kAllStars, kAllStars};
    view.setMenu(Menu::GameOptions, true);
    view.beginagain = false;
    clearquestion(questionArea());
    clearCells(board);  // gives player 1 the turn and deals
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
    if (Family(state().gamtype) != Family::counting)
        view.calcIcon = view.tablesIcon = true;
    view.currgam = true;
    answerTimer->stop();
    celebrationTimer->stop();
    previewLock->stop();
    clearboard();
}

void NumbersGame::stop()
{
    for (GameTimer* t : {answerTimer, celebrationTimer, blinkTimer, previewLock})
        t->stop();
}

void NumbersGame::activated()
{
    const bool idle = !questionArea().pie.visible && !answerTimer->running();
    view.calcIcon = view.tablesIcon = Family(state().gamtype) != Family::counting && idle;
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
