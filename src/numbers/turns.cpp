#include "numbers/turns.h"

#include "numbers/computer.h"
#include "questions/engine.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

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

QString familyCode(int gamtype)
{
    switch (gamtype) {
    case 1: return family::counting;
    case 2: return family::arithmetic;
    default: return family::fractions;
    }
}

int variantCode()
{
    const State& s = state();
    switch (s.gamtype) {
    case 1: return s.cnttype;
    case 2: return s.optype == 3 && s.onetable == 1 ? 5 : s.optype;
    default: return s.frtype;
    }
}

Asked askedQuestion() { return currentQuestion().asked(); }

bool showsQuestionMark()
{
    const State& s = state();
    return s.gamtype == 2 || (s.gamtype == 3 && s.frtype == 2) || (s.gamtype == 1 && s.cnttype != 1);
}

Game::Game(QObject* parent)
    : QObject(parent),
      Timer1(new GameTimer(QStringLiteral("Timer1"), 2000, this)),
      Timer2(new GameTimer(QStringLiteral("Timer2"), 300, this)),
      Timer3(new GameTimer(QStringLiteral("Timer3"), 350, this)),
      Timer4(new GameTimer(QStringLiteral("Timer4"), 800, this)),
      Timer5(new GameTimer(QStringLiteral("Timer5"), 100, this))
{
    setCueHooks({[this](bool happy) { showFace(happy); }});
}

Game::~Game() { setCueHooks({}); }

bool Game::player1Won() const { return state().winner == kPlayer1Won; }

bool Game::computerTurn() const { return state().players == 1 && turn() == 1; }

void Game::changed()
{
    if (hooks.changed)
        hooks.changed();
}

void Game::pauseFor(int n)
{
    changed();
    pause(n);
}

void Game::showFace(bool happy)
{
    view.happy = happy;
    changed();
}

// ------------------------------------------------------------ starting

void Game::beginClicked()
{
    State& s = state();
    if (!view.menu(Menu::Tutorials))
        return;
    s.restarting = 0;
    s.keepturn = 1;
    if (computerTurn())
        swapturn();
    const bool noPreview2 = s.players == 1 || s.gamtype == 1;
    view.starsVisible[1] = !noPreview2;
    s.prev2 = noPreview2 ? 3 : 0;
    view.starsVisible[0] = s.gamtype != 1;
    s.prev1 = s.gamtype == 1 ? 3 : 0;

    QuestionArea& a = questionArea();
    Timer4->start();
    a.label4Visible = false;
    s.faults1 = 0;
    s.faults2 = 0;
    startsnd();
    a.math0Visible = false;
    a.math1Visible = false;
    a.label5Visible = false;
    a.label6Visible = false;
    menusoff();
    s.winner = kGameRunning;

    view.setMenu(Menu::Tutorials, false);
    view.setMenu(Menu::TellTime, false);
    view.currgam = false;
    view.calcIcon = view.tablesIcon = view.clockIcon = false;
    view.beginagain = true;
    view.happy = true;
    view.eyesVisible = true;
    a.label9Caption.clear();

    if (!board.cell(0, 1).text.isEmpty() || !board.cell(1, 1).text.isEmpty())
        return;
    startgam();
}

void Game::startgam()
{
    settimer();
    randomize();
    if (state().players == 2 && rnd() > 0.5)
        swapturn();
    Timer2->stop();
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
    startturn();
    askquestion(board.board, answeringPractice());
    view.practised = qs().practised;
}

void Game::nextquest()
{
    startturn();
    askquestion(board.board, answeringPractice());
    view.practised = qs().practised;
}

QStringList Game::practiceMoved() const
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

Practice* Game::answeringPractice(int p)
{
    std::optional<Practice>& practice = practice_[size_t(p < 0 ? turn() : p)];
    return practice && practice->active() ? &*practice : nullptr;
}

void Game::startturn()
{
    State& s = state();
    QuestionArea& a = questionArea();
    pauseFor(0);
    clicksnd();
    if (s.keepturn == 0)
        swapturn();
    view.text1 = QStringLiteral("0 %");
    if (s.gamtype < 3 && !a.math0Visible)
        a.math0Visible = true;
    view.barVisible = false;
    Timer1->start();
    s.wrongcnt = 0;
    view.correctAns.clear();
    a.label4Visible = false;
    menuson();
    a.label9Left = turn() == 0 ? 1920 : 6840;
    if (showsQuestionMark())
        a.label9Visible = true;
    s.ticks = 0;
    s.keepturn = 0;
    askedAt_ = services().clock->monotonic();
    answered_ = false;
    view.typed.clear();
}

void Game::note(Outcome outcome, const QString& chosen, bool typed)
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
    noteAnswer(n);
}

void Game::swapturn()
{
    state().blinkcnt = 0;
    board.board.turn = 1 - board.board.turn;
    settimer();
}

void Game::settimer() { Timer1->setInterval(startInterval(state().speed, computerTurn())); }

// ------------------------------------------------------------ answering

void Game::cellClicked(int grid, int index, bool rightButton)
{
    State& s = state();
    const Cell& c = board.cell(grid, index);
    // The waiting side's cells are disabled, an uncovered cell shows no text.
    if (grid != turn() || !board.shown[grid][index].text || !c.covered)
        return;
    if (!Timer1->running() || c.text.isEmpty() || Timer5->running())
        return;
    if (grid == 1 && s.players == 1)
        return;
    s.cellidx = index;
    if (!rightButton)
        checkp(grid);
    else if (s.gamtype != 1)
        preview(grid, index);
}

bool Game::answering() const
{
    return Timer1->running() && !Timer5->running() && !computerTurn() &&
           !board.cell(0, 1).text.isEmpty();
}

int Game::keyboardGrid() const
{
    return state().players == 1 ? 0 : turn();
}

bool Game::keyTyped(QChar c)
{
    const State& s = state();
    const bool fractions = s.gamtype == 3;
    const bool typable = c.isDigit() || (c == u'.' && fractions && s.frtype == 3) ||
                         (c == u'/' && fractions && s.frtype == 1) ||
                         (c == u'%' && fractions && s.frtype == 4);
    // Longer than any answer the grids show.
    if (!typable || !answering() || view.typed.size() >= 8)
        return false;
    // Digits of any script are kept as the cells write them.
    view.typed += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    return true;
}

void Game::typedBackspace()
{
    view.typed.chop(1);
}

int Game::cellShowing(const QString& text) const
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

void Game::typedEntered()
{
    // Unfinished ("3/", ".") is no answer yet: it stays to be finished.
    if (!answering() || std::isnan(typedNumber(view.typed)))
        return;
    const int i = cellShowing(view.typed);
    // The shown cell of the answering grid passes every guard of a click.
    if (i >= 0) {
        state().cellidx = i;
        checkp(turn(), true);
        return;
    }
    note(Outcome::Wrong, view.typed, true);
    wrongans();
}

void Game::enterOnCell(int grid, int index)
{
    if (view.typed.isEmpty())
        cellClicked(grid, index, false);
    else
        typedEntered();
}

void Game::sayAnswer()
{
    pauseFor(0);
    if (state().soundoff != 1)
        saynumber(int(state().answer));
}

void Game::checkp(int grid, bool typed)
{
    State& s = state();
    const int i = s.cellidx;
    Cell& c = board.cell(grid, i);
    const bool right = cellmatches(c);
    note(right ? Outcome::Right : Outcome::Wrong, c.text, typed);
    if (!right) {
        wrongans();
        return;
    }
    Timer1->stop();
    view.typed.clear();
    board.uncover(grid, i);
    rightsnd();
    menusoff();
    if (s.gamtype == 1)
        sayAnswer();
    const SymCount count = countGrid(board.board.grid[grid]);
    if (count.five >= 0) {
        pwins(grid);
        return;
    }
    nextquest();
    if (grid == 0 && s.players == 1)
        compdelay();
}

void Game::countFault()
{
    State& s = state();
    if (turn() == 0)
        ++s.faults1;
    else
        ++s.faults2;
}

void Game::wrongans()
{
    // Each wrong answer is a fault; a second one also shows the answer,
    // which counts one more. The box empties for the next try.
    view.typed.clear();
    countFault();
    wrongsnd();
    if (++state().wrongcnt > 1)
        showans();
}

void Game::showans()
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
    Timer1->stop();
    continuegam();
}

void Game::continuegam()
{
    showFace(false);
    missnd();
    pauseFor(4);
    view.setMenu(Menu::Tutorials, false);
    nextquest();
    menuson();
    if (computerTurn())
        compdelay();
}

void Game::passClicked()
{
    State& s = state();
    const double now = services().clock->timeOfDay();
    // A clock that went back (midnight) must not lock Pass for a day.
    if (now >= s.lastpass && now < s.lastpass + 1)
        return;
    s.lastpass = now;
    // The tenth tick is the time-out; with the timer off there is none, and
    // the ticks must not take Pass away from a child given unlimited time.
    const bool timeUp = s.timeroff != 1 && s.ticks >= 10;
    if (s.wrongcnt > 2 || timeUp || !Timer1->running() || board.cell(0, 0).text.isEmpty() ||
        s.winner != kGameRunning || computerTurn())
        return;
    note(Outcome::Pass, QString());
    view.typed.clear();
    menusoff();
    Timer1->stop();
    passsnd();
    nextquest();
    if (computerTurn())
        compdelay();
}

void Game::preview(int grid, int index)
{
    State& s = state();
    int& used = grid == 0 ? s.prev1 : s.prev2;
    if (used >= 4)
        return;
    ++used;
    view.stars[grid] = starsText(used);
    Timer5->start();
    board.shown[grid][index] = {false, true};
    pauseFor(0);
    if (board.cell(grid, index).covered)
        board.shown[grid][index] = {true, false};
    Timer5->stop();
}

void Game::menusoff()
{
    for (Menu m : {Menu::File, Menu::Options, Menu::Help, Menu::GameOptions, Menu::Tutorials,
                   Menu::Bonus, Menu::TellTime})
        view.setMenu(m, false);
}

void Game::menuson()
{
    for (Menu m : {Menu::File, Menu::Options, Menu::Help, Menu::GameOptions, Menu::Bonus})
        view.setMenu(m, true);
    view.setMenu(Menu::TellTime, view.clockIcon);
}

// ------------------------------------------------------------ timers

void Game::Timer1_Timer()
{
    State& s = state();
    const bool comp = computerTurn();
    if (s.timeroff != 1) {
        Timer1->setInterval(shrinkInterval(Timer1->interval(), comp));
        view.setMenu(Menu::GameOptions, true);
        view.beginagain = true;
    }
    ++s.ticks;
    if (comp && s.ticks >= s.compwait) {
        compturn();
        return;
    }
    if (s.timeroff == 1)
        return;
    view.barTwips = barTwips(s.ticks, comp);
    if (s.ticks == 1)
        view.barVisible = true;
    view.text1 = percentText(s.ticks, comp);
    if (s.ticks >= allowedTicks(comp)) {
        if (!comp)
            note(Outcome::TimeOut, QString());
        showans();
    }
    else
        beatsnd(Timer1->running());
}

void Game::Timer4_Timer()
{
    State& s = state();
    if (!Timer1->running())
        return;
    ++s.blinkcnt;
    if (s.blinkcnt > 1 && showsQuestionMark())
        questionArea().label9Visible = !questionArea().label9Visible;
}

// ------------------------------------------------------------ the computer

void Game::compdelay() { state().compwait = qm::compdelay(rnd()); }

void Game::compturn()
{
    State& s = state();
    Timer1->stop();
    const int i = compchoice(board.board.grid[1]);
    if (i >= 0) {
        s.cellidx = i;
        Cell& c = board.cell(1, i);
        setCellText(c, QStringLiteral("111"));
        board.uncover(1, i);
        rightsnd();
        menusoff();
        if (s.gamtype == 1)
            sayAnswer();
    } else {
        passsnd();
    }
    const SymCount count = countGrid(board.board.grid[1]);
    if (count.five >= 0) {
        pwins(1);
        return;
    }
    nextquest();
}

// ------------------------------------------------------------ the end

void Game::pwins(int grid)
{
    State& s = state();
    menusoff();
    view.beginagain = false;
    pauseFor(1);
    s.winner = grid;
    for (int p = 0; p < s.players; ++p)
        noteGame({p == 0 ? s.name1 : s.name2, {}, familyCode(s.gamtype), variantCode(), p == grid});
    if (grid == 0)
        winsnd();
    Timer1->stop();
    markWin(board, grid, countGrid(board.board.grid[grid]));
    if (grid == 1) {
        if (s.players == 2 || s.name2 != QLatin1String("Computer"))
            winsnd();
        else
            compwin();
    }
    s.ticks = 0;
    Timer3->start();
}

void Game::Timer3_Timer()
{
    State& s = state();
    view.beginagain = false;
    ++s.ticks;
    Timer4->stop();
    if (s.winner != kGameRunning) {
        for (int i = 0; i < kCells; ++i)
            if (board.cell(s.winner, i).marked)
                board.shown[s.winner][i].sym = !board.shown[s.winner][i].sym;
    }
    if (s.ticks != 12)
        return;

    Timer3->stop();
    changed();
    result_ = {s.players, s.name1, s.name2, player1Won(), s.gamtype, s.optype, s.frtype,
               s.onetable, qs().qmax, gamename(s), s.fracRange.value, s.faults1, s.faults2, practiceMoved()};
    bonus_ = bonusFor(result_, s.alwayspic == 1);
    if (hooks.showWinWindow)
        hooks.showWinWindow();
    changed();
    if (bonus_.earned && hooks.showBonusGame) {
        pauseFor(0);
        hooks.showBonusGame(bonus_.pictures);
    }
    pauseFor(0);
    if (s.soundoff != 1) {
        playwav(QStringLiteral("a"));
    }
    const bool again = !hooks.askPlayAgain || hooks.askPlayAgain();
    if (!again) {
        Timer1->stop();
        if (hooks.closeMain && hooks.closeMain())
            return;
    }
    view.setMenu(Menu::Tutorials, true);
    view.currgam = true;
    s.restarting = 1;
    restartgam();
    if (s.gamtype > 1)
        view.calcIcon = view.tablesIcon = true;
    view.clockIcon = true;
    view.setMenu(Menu::TellTime, true);
    menuson();
}

void Game::restartgam()
{
    Timer3->stop();
    clearboard();
    state().restarting = 0;
}

void Game::clearboard()
{
    State& s = state();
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
    s.winner = kGameRunning;
    view.barVisible = false;
    view.text1.clear();
    view.typed.clear();
}

void Game::beginagain()
{
    State& s = state();
    s.restarting = 1;
    view.setMenu(Menu::Tutorials, true);
    view.clockIcon = true;
    view.setMenu(Menu::TellTime, true);
    if (s.gamtype > 1)
        view.calcIcon = view.tablesIcon = true;
    view.currgam = true;
    Timer1->stop();
    Timer3->stop();
    clearboard();
    s.restarting = 0;
}

void Game::activated()
{
    const bool idle = !questionArea().pie.visible && !Timer1->running();
    view.calcIcon = view.tablesIcon = state().gamtype > 1 && idle;
    view.clockIcon = idle;
    view.setMenu(Menu::TellTime, idle);
}

void Game::hidetimer()
{
    view.timerShown = false;
    view.barVisible = false;
}

void Game::showtimer() { view.timerShown = true; }

}  // namespace qm
