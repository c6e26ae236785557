/*
 * Runs the Numbers Game's window. Every control sits at a design position in twips, and a
 * NumbersGame the window owns holds the rules and what is shown. Clicks, keys and most timer ticks
 * go through act(), which hands the game's actions to runner and then sets the real timers to
 * match the game's wanted ones. The runner's effects come back to apply(), which redraws on a
 * change and opens the win, bonus and play-again windows. render() copies the game's view into the
 * widgets. After construction, load() reads the options, scales and shows the window, then either
 * starts the option dialogs or fetches weak facts.
 */
#include "numbers/numberswindow.h"

#include "dialogs/dialogs.h"
#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "numbers/widgets.h"
#include "pairs/focusring.h"
#include "pairs/gridmove.h"
#include "questions/engine.h"
#include "shell/answers.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "sound/sound.h"
#include "ui/blinklabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QMouseEvent>

#include <tuple>

namespace qm {

namespace {

const QString kTitle = QStringLiteral("Quillomath");
const QColor kBack(232, 236, 246);          // the window behind the board
const QColor kCell1(192, 255, 192);         // player 1's cells
const QColor kCell2(192, 255, 255);         // player 2's cells
const QColor kNames(0, 0, 128);
const QColor kHint(255, 255, 192);
// The board's design height. Together with the 9600-twip width it sets the window's size, and
// fitBoard measures a full screen's scale against both.
constexpr int kAreaHeight = 6360;           // the board below the menu bar, twips
// Without saved options the option dialogs open at this tick of the dialogs timer, a
// moment after the window shows.
constexpr int kDialogsTick = 2;

// Moves a control to a design position, scaled; its size stays.
void moveTwips(QWidget* w, int left, int top)
{
    // Design twips are scaled first and then turned to pixels: a left of 3120 at xscale 1.5
    // becomes twips(4680).
    const State& s = state();
    w->move(twips(left * s.xscale), twips(top * s.yscale));
}

// Only the left moves; the top stays where scaling put it.
void moveLeft(QWidget* w, int left) { w->move(twips(left * state().xscale), w->y()); }

// render runs on every blink of the "?": only what differs is passed on, so an
// unchanged picture or name costs no repaint and tells no screen reader.
void showPicture(Picture* p, const QString& path, const QString& name)
{
    if (p->picture() != path || p->accessibleName() != name)
        p->setPicture(path, name);
}

// Only these six fields decide whether the pie box is given a new pie.
bool samePie(const PieView& a, const PieView& b)
{
    return std::tie(a.visible, a.slices, a.from, a.coloured, a.colour, a.whole) ==
           std::tie(b.visible, b.slices, b.from, b.coloured, b.colour, b.whole);
}

// Works like showPicture: an unchanged name is not set again, so no accessibility change is
// announced on every render.
void setName(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

void setDescription(QWidget* w, const QString& text)
{
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

void setFontSize(QWidget* w, double designPt)
{
    // Design points follow the width's scale, so 15 pt at xscale 1.2 becomes 18 pt. The exact
    // comparison keeps an unchanged size from resetting the font.
    const double pt = designPt * state().xscale;
    if (w->font().pointSizeF() != pt) {
        QFont f = w->font();
        f.setPointSizeF(pt);
        w->setFont(f);
    }
}

// Gives a menu the system's font for its kind times `k`: the bar and the
// pop-ups it opens grow with the board. Pop-ups are windows of their own
// and inherit nothing, so each gets its font.
void scaleMenus(QMenuBar* bar, double k)
{
    QList<QWidget*> menus{bar};
    for (QMenu* m : bar->findChildren<QMenu*>())
        menus << m;
    for (QWidget* w : menus) {
        QFont f = QApplication::font(w);
        // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead:
        // 13 pixels at k 1.5 round to 20.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * k);
        else
            f.setPixelSize(qRound(f.pixelSize() * k));
        w->setFont(f);
    }
}

const char* const kGrid1Hint =
    " Grid for player1. Click on the correct answer. Win by getting 5 identical symbols on the grid. ";
// hintFor picks this hint in a one-player game and the next one in a two-player game.
const char* const kGrid2Hint1 =
    " Grid controlled by computer (1 player game). Select 'Game Options' to change to a 2 player game. ";
const char* const kGrid2Hint2 =
    " Grid for player2. Click on the correct answer. Win by getting 5 identical symbols on the grid. ";
const char* const kStarHint =
    " Number of previews left - when it is your turn, right click on your board to preview hidden symbols. ";

// Window activation's rule for the help tick, the tool icons and "Tell the
// Time". Also applied when the window shows and after the option dialogs:
// without a window manager no activation change may come.
void applyActivation(NumbersWindow& w)
{
    {
        // The signal is blocked so the tick follows the state without running the toggled handler,
        // which would write the state and the pop-up help setting again.
        const QSignalBlocker block(w.hlp);
        w.hlp->setChecked(state().pophelp);
    }
    // The game adjusts itself first, then the window draws the result.
    w.game->activated();
    w.render();
}

}  // namespace

// Returns 1..9: the column (1..3) comes from x, plus 0, 3 or 6 from y, counted row by row from the
// top left. The thresholds are twips around the eyes' corner, turned into pixels at the current
// scale. A mouse more than 200 scaled twips left of and above the corner gives 1 + 0 = 1; one just
// inside both middle bands gives 2 + 3 = 5.
int eyeFor(int x, int y, int left, int top, double xscale, double yscale)
{
    const double px = xscale / kTwipsPerPixel;
    const double py = yscale / kTwipsPerPixel;
    int col = 3;
    if (x < left - 200 * px)
        col = 1;
    else if (x < left + 400 * px)
        col = 2;
    int row = 6;
    if (y < top - 200 * py)
        row = 0;
    else if (y < top + 300 * py)
        row = 3;
    return col + row;
}

// The game is made first because each real timer takes its interval from the game's wanted timer;
// only dialogsTimer has its own. The area must exist before buildControls places controls on it.
// wire must come after every builder, because it installs the event filter on the children that
// exist at that moment.
NumbersWindow::NumbersWindow(QWidget* form1) : form1_(form1)
{
    setObjectName("main");
    setWindowTitle(QStringLiteral("Quillomath: The Numbers Game"));
    game = new NumbersGame(programSources());
    answerTimer = new GameTimer(QStringLiteral("Timer1"), game->answerTimer.interval(), this);
    celebrationTimer = new GameTimer(QStringLiteral("Timer3"), game->celebrationTimer.interval(), this);
    blinkTimer = new GameTimer(QStringLiteral("Timer4"), game->blinkTimer.interval(), this);
    previewLock = new GameTimer(QStringLiteral("Timer5"), game->previewLock.interval(), this);
    // At 300 ms a tick, with kDialogsTick at 2, the first option dialog comes about 600 ms after
    // load starts this timer.
    dialogsTimer = new GameTimer(QStringLiteral("Timer2"), 300, this);
    // The board sits in a backdrop that fills the window; full screen centres
    // the board on it.
    backdrop_ = new QWidget(this);
    backdrop_->setObjectName("backdrop");
    setBackground(backdrop_, kBack);
    setCentralWidget(backdrop_);
    area_ = new QWidget(backdrop_);
    area_->setObjectName("board");
    setBackground(area_, kBack);
    area_->resize(twips(9600), twips(kAreaHeight));
    backdrop_->installEventFilter(this);
    buildControls();
    buildBoards();
    buildMenus();
    installEventFilter(this);  // showing applies the activation rule
    wire();
    resize(twips(9600), twips(kAreaHeight) + menuBar()->sizeHint().height());
}

// The runner is cancelled before the game is deleted, because its queued actions call into game.
NumbersWindow::~NumbersWindow()
{
    runner.cancel();
    delete game;
}

// ------------------------------------------------------------ building

void NumbersWindow::buildControls()
{
    QWidget* a = area_;
    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < kCells; ++i) {
            const QPoint at = cellTwipsPos(g, i);
            const QRect r(at.x(), at.y(), kCellTwips, kCellTwips);
            // Each cell's label is made after its picture, so the label sits above it; render
            // shows one or the other according to their shown flags.
            Picture* sym = picture(a, QStringLiteral("%1(%2)").arg(g ? "Image3" : "Image2").arg(i), r);
            auto* cell = new CellLabel(a);
            cell->setObjectName(QStringLiteral("%1(%2)").arg(g ? "Label3" : "opponent").arg(i));
            placeTwips(cell, r.x(), r.y(), r.width(), r.height());
            cell->setFont(arial(15));
            cell->setAccessibleDescription(g ? QStringLiteral("player 2's grid")
                                             : QStringLiteral("player 1's grid"));
            setBackground(cell, g ? kCell2 : kCell1);
            (g ? player2Symbols : player1Symbols)[i] = sym;
            (g ? player2Cells : player1Cells)[i] = cell;
        }
    }
    // Rectangles are left, top, width and height in design twips.
    player1Name = label(a, "Label1", {1080, 1005, 2370, 375}, arial(15, true, true));
    player2Name = label(a, "Label2", {6000, 1020, 2415, 375}, arial(15, true, true));
    setTextColour(player1Name, kNames, false);
    setTextColour(player2Name, kNames, false);
    player1Stars = label(a, "Label11", {1620, 2940, 1335, 375}, arial(12, true));
    player2Stars = label(a, "Label13", {6555, 2940, 1335, 375}, arial(12, true));
    prompt = label(a, "Label4", {1140, 1635, 2295, 495}, arial(12, true));
    correctAnswer = label(a, "CorrectAns", {1095, 2115, 2355, 615}, arial(18, true));
    setTextColour(correctAnswer, QColor(160, 0, 0), false);
    questionMark = placedLabel(new BlinkLabel(QString(), a), "Label9", {1920, 1680, 735, 735},
                               arial(28, true));
    setTextColour(questionMark, QColor(200, 0, 0), false);
    practiceMark = label(a, "practiceMark", {3960, 3420, 1680, 330}, arial(10, true));
    practiceMark->setText(QStringLiteral("\u2605 practice"));
    practiceMark->setAlignment(Qt::AlignCenter);
    setTextColour(practiceMark, QColor(0, 110, 0), false);
    setName(practiceMark, QStringLiteral("a fact to practise"));
    practiceMark->hide();

    pieBox = new PieBox(a);
    pieBox->setObjectName("Picture1");
    placeTwips(pieBox, 3660, 3900, kPieBoxTwips, kPieBoxTwips);
    firstNumber = label(a, "Num1", {3120, 3960, 1400, 600}, arial(24, true));
    secondNumber = label(a, "Num2", {5400, 3960, 1400, 600}, arial(24, true));
    thirdNumber = label(a, "newNum", {5400, 4305, 1400, 600}, arial(24, true));
    fractionBar = label(a, "Label5", {2900, 4260, 1520, 420}, arial(24, true));
    fractionBar->setText(QStringLiteral("-------"));
    ofLabel = label(a, "Label6", {4320, 4320, 900, 500}, arial(20, true));
    ofLabel->setText(QStringLiteral("of"));
    operatorPictures[0] = picture(a, QStringLiteral("MathLbl(0)"), {4590, 4200, 495, 495});
    operatorPictures[1] = picture(a, QStringLiteral("MathLbl(1)"), {4605, 4995, 495, 495});
    for (int k = 0; k < 7; ++k) {
        // The left counters step 600 twips leftwards from 3840 and the right ones rightwards from
        // 5280, so the seventh of each sit at 240 and 8880. render moves them again to the places
        // each question asks for.
        leftCounters[k] =
            picture(a, QStringLiteral("counter(%1)").arg(k + 1), {3840 - 600 * k, 4980, 480, 480});
        rightCounters[k] =
            picture(a, QStringLiteral("counter1(%1)").arg(k + 1), {5280 + 600 * k, 4980, 480, 480});
    }

    face = picture(a, QStringLiteral("Image1(6)"), {4335, 1260, 840, 960});
    eyes = picture(a, QStringLiteral("Image1(5)"), {4500, 1380, 495, 495});
    // The starting look; lookat swaps the picture as the mouse moves.
    eyes->setPicture(QStringLiteral(":/pictures/eyes%1.svg").arg(kEyesAhead),
                     QStringLiteral("eyes looking ahead"));

    beginButton = new PaintedButton(a);
    beginButton->setObjectName("Picture2(5)");
    placeTwips(beginButton, 270, 5805, 1140, 465);
    passButton = new PaintedButton(a);
    passButton->setObjectName("Picture2(0)");
    placeTwips(passButton, 1665, 5835, 1125, 450);
    for (PaintedButton* b : {beginButton, passButton}) {
        b->setFont(arial(11, true));
        b->setBackColor(QColor(255, 240, 170));
    }

    clockIcon = picture(a, QStringLiteral("Image6"), {3120, 5850, 375, 435});
    tablesIcon = picture(a, QStringLiteral("Image5"), {3645, 5850, 375, 435});
    calculatorIcon = picture(a, QStringLiteral("Image4"), {4185, 5850, 375, 435});
    clockIcon->setPicture(QStringLiteral(":/pictures/tool_clock.svg"), QStringLiteral("clock"));
    tablesIcon->setPicture(QStringLiteral(":/pictures/tool_tables.svg"),
                           QStringLiteral("times tables"));
    calculatorIcon->setPicture(QStringLiteral(":/pictures/tool_calc.svg"),
                               QStringLiteral("calculator"));
    for (Picture* p : {calculatorIcon, tablesIcon, clockIcon})
        p->setClickable(true);

    barBacking = new QFrame(a);
    barBacking->setObjectName("Label10");
    barBacking->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(barBacking, 6210, 5880, 2625, 330);
    barFrame = new QFrame(a);
    barFrame->setObjectName("Picture3");
    barFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(barFrame, Qt::white);
    placeTwips(barFrame, 6255, 5910, 2535, 270);
    // Zero wide at first; render sets its width from the time used.
    timeBar = label(a, "label12", {6270, 5935, 0, 220}, arial(8));
    setBackground(timeBar, QColor(40, 90, 200));
    timeBar->setAccessibleName(QStringLiteral("time used"));
    timerLabel = label(a, "Label7", {6690, 5565, 900, 285}, arial(9, true), {},
                       Qt::AlignVCenter | Qt::AlignRight);
    timerLabel->setText(QStringLiteral("Timer :"));
    timeLeft = label(a, "Text1", {7650, 5580, 780, 285}, arial(9, true));
    timeLeft->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(timeLeft, Qt::white);

    hintLabel =
        label(a, "Label8", {4695, 120, 300, 225}, arial(8), {}, Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(hintLabel, kHint);
    hintLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Hidden until showHint fills it for the control under the mouse.
    hintLabel->hide();

    clockCover = picture(a, QStringLiteral("Picture4"), {-30, -60, 9690, 8850});
    clockCover->setPicture(QStringLiteral(":/pictures/cover.svg"), QStringLiteral("cover"));
    setBackground(clockCover, kBack);
    clockCover->hide();

    // Under the face, between the names and the question.
    typedBox = label(a, "typed", {4155, 2640, 1200, 420}, arial(14, true));
    typedBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(typedBox, Qt::white);
    typedBox->hide();
}

void NumbersWindow::buildBoards()
{
    for (int g = 0; g < 2; ++g) {
        // One focus ring per grid, moving over the cells' places in gridPlaces order; both rings
        // sit on the area, above the cells.
        auto* b = new GridFocus(gridPlaces(g), area_);
        b->setObjectName(g ? QStringLiteral("board2") : QStringLiteral("board1"));
        b->setAccessibleDescription(g ? QStringLiteral("player 2's grid")
                                      : QStringLiteral("player 1's grid"));
        // The ring takes its size from the cell label at the moment it asks, so it follows any
        // rescaling.
        b->cellRect = [this, g](int i) { return (g ? player2Cells : player1Cells)[i]->geometry(); };
        // The cells are smaller than cards: a thicker ring, 4 pixels a band at 800 x 600.
        b->cellsPerBand = 10;
        // A screen reader hears a covered cell's text and an uncovered cell's symbol name.
        b->cellName = [this, g](int i) {
            const Cell& c = game->board.cell(g, i);
            return c.covered ? c.text : symbolName(c.sym);
        };
        b->setCurrent(gridMove(0, Qt::Key_Home, gridPlaces(g)));
        // Enter on a cell goes to enterOnCell; any other activation counts as a left click.
        connect(b, &GridFocus::activated, this, [this, g](int i, bool enter) {
            act([this, g, i, enter] {
                return enter ? game->enterOnCell(g, i) : game->cellClicked(g, i, false);
            });
        });
        boards[g] = b;
    }
    // Only one ring shows at a time: followTurn shows the ring of the grid the keyboard plays on
    // and hides the other.
    boards[1]->hide();
    // Tab runs through both rings, then the buttons and the tool icons; a hidden ring cannot take
    // the focus, so Tab passes it by.
    setTabOrder(boards[0], boards[1]);
    setTabOrder(boards[1], beginButton);
    setTabOrder(beginButton, passButton);
    setTabOrder(passButton, clockIcon);
    setTabOrder(clockIcon, tablesIcon);
    setTabOrder(tablesIcon, calculatorIcon);
}

void NumbersWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* name, const QString& text) { return addNamedMenu(bar, name, text); };
    filemnu = menu("filemnu", QStringLiteral("&File"));
    otherprog = addNamedItem(filemnu, "otherprog", QStringLiteral("&Other Programs by the Same Author"));
    ExitItem = addNamedItem(filemnu, "ExitItem", QStringLiteral("E&xit"));

    optmnu = menu("optmnu", QStringLiteral("&Options"));
    timersnd = addNamedItem(optmnu, "timersnd", QStringLiteral("&Timer sound on"), true);
    soundon = addNamedItem(optmnu, "soundon", QStringLiteral("&Sound on "), true);
    printcert = addNamedItem(optmnu, "printcert", QStringLiteral("&Certificate"), true);
    sppref = addNamedItem(optmnu, "sppref", QStringLiteral("Spelling / &Uninstall password"));
    progressItem = addNamedItem(optmnu, "progressItem", QStringLiteral("&Progress..."));
    fullscr = addNamedItem(optmnu, "fullscr", QStringLiteral("&Full Screen"), true);
    fullscr->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 works whatever the menus' state, even while a question waits.
    fullscr->setShortcutContext(Qt::WindowShortcut);
    // The action is added to the window itself as well as the menu, because render disables whole
    // menus and the shortcut must not go with them.
    addAction(fullscr);
    timersnd->setChecked(true);
    soundon->setChecked(true);

    gamopt = menu("gamopt", QStringLiteral("&Game Options"));
    currgam = addNamedItem(gamopt, "currgam", QStringLiteral("C&urrent Game Options"));
    chlevel = addNamedItem(gamopt, "chlevel", QStringLiteral("&Change Game Options"));
    beginagain = addNamedItem(gamopt, "beginagain", QStringLiteral("&Start New Game"));
    beginagain->setEnabled(false);
    practiseItem = addNamedItem(gamopt, "practiseItem", QStringLiteral("&Practise my weak facts"), true);
    // The saved choice reaches the game here, before load runs; askWeakFacts reads it later.
    practiseItem->setChecked(readPractise());
    game->practise = practiseItem->isChecked();

    multtable = menu("multtable", QStringLiteral("T&utorials"));
    struct Tut {
        const char* name;
        const char* text;
    };
    static const Tut tutorials[] = {
        {"chart", "Multiplication &Chart"},
        {"simpchart", "&Simplified Multiplication Chart"},
        {"shortcuts", "M&ultiplication Shortcuts"},
        {"division", "&Division"},
        {"fractions", "&Fractions"},
        {"decimals", "D&ecimals"},
        {"percentages", "&Percentages"},
    };
    for (const Tut& t : tutorials) {
        QAction* act = addNamedItem(multtable, t.name, QString::fromLatin1(t.text));
        const QString window = QString::fromLatin1(t.name);
        // Each tutorial opens the window named by its object name, such as "chart".
        connect(act, &QAction::triggered, this, [this, window] { open(window); });
    }

    bonusgam = menu("bonusgam", QStringLiteral("&Bonus Game"));
    whencanplay = addNamedItem(bonusgam, "whencanplay", QStringLiteral("&When can I play?"));
    jigsw = addNamedItem(bonusgam, "jigsw", QStringLiteral("&Always use Picture Matching"), true);

    teltim = menu("teltim", QStringLiteral("&Tell the Time"));
    startim = addNamedItem(teltim, "startim", QStringLiteral("&Start clock module"));

    helpmnu = menu("helpmnu", QStringLiteral("&Help"));
    numbergamhelp = addNamedItem(helpmnu, "numbergamhelp", QStringLiteral("&Help Index"));
    playgame = addNamedItem(helpmnu, "playgame", QStringLiteral("Playing the Numbers Ga&me"));
    bonushlp = addNamedItem(helpmnu, "bonushlp", QStringLiteral("&Bonus Game Help"));
    timhlp = addNamedItem(helpmnu, "timhlp", QStringLiteral("&Using the Clock Module"));
    hlp = addNamedItem(helpmnu, "hlp", QStringLiteral("&Pop up help on"), true);
    AboutItem = addNamedItem(helpmnu, "AboutItem", QStringLiteral("&About"));
}

void NumbersWindow::wire()
{
    for (int grid = 0; grid < 2; ++grid) {
        for (int i = 0; i < kCells; ++i) {
            CellLabel* cell = (grid ? player2Cells : player1Cells)[i];
            connect(cell, &CellLabel::mouseDown, this, [this, grid, i](bool right) {
                // On a visible grid the ring follows the click, so keyboard play carries on from
                // the clicked cell.
                if (boards[grid]->isVisible())
                    boards[grid]->clickedAt(i);
                act([this, grid, i, right] { return game->cellClicked(grid, i, right); });
            });
        }
    }
    connect(beginButton, &PaintedButton::clicked, this, [this] {
        // Whether the click came from the keyboard is read before the game acts on it.
        const bool fromKeys = beginButton->hasFocus();
        if (game->view.menu(Menu::Tutorials))
            state().restarting = false;   // a game begins: closing asks again
        act([this] { return game->begin(); });
        // From the keyboard, play goes on where the answers are.
        if (fromKeys)
            focusBoardWhenAsked();
    });
    connect(passButton, &PaintedButton::clicked, this, [this] {
        const bool fromKeys = passButton->hasFocus();
        act([this] { return game->pass(services().clock->timeOfDay()); });
        if (fromKeys)
            focusBoardWhenAsked();
    });
    connect(answerTimer, &GameTimer::timeout, this, [this] { act([this] { return game->answerTick(); }); });
    connect(celebrationTimer, &GameTimer::timeout, this,
            [this] { act([this] { return game->celebrationTick(); }); });
    // A blink changes the "?" alone.
    connect(blinkTimer, &GameTimer::timeout, this, [this] {
        game->blinkTick();
        showQuestionMark();
    });
    connect(dialogsTimer, &GameTimer::timeout, this, &NumbersWindow::dialogsTick);

    connect(calculatorIcon, &Picture::clicked, this, [this] {
        // The tool icons respond only while the Tutorials menu is enabled, which render keeps in
        // step with the game.
        if (game->view.menu(Menu::Tutorials))
            clickThen([this] { open(QStringLiteral("calculator")); });
    });
    connect(tablesIcon, &Picture::clicked, this, [this] {
        if (game->view.menu(Menu::Tutorials))
            clickThen([this] { open(QStringLiteral("timestables")); });
    });
    connect(clockIcon, &Picture::clicked, this, &NumbersWindow::clockIcon_Click);

    connect(otherprog, &QAction::triggered, this,
            [this] { withTimerPaused([this] { open(QStringLiteral("otherprog")); }); });
    connect(ExitItem, &QAction::triggered, this, &QWidget::close);
    connect(timersnd, &QAction::toggled, this,
            [](bool on) { state().tsoundoff = !on; });
    // Turning sound off also unticks and disables timer sound. Turning sound back on only
    // re-enables that item and leaves it unticked.
    connect(soundon, &QAction::toggled, this, [this](bool on) {
        State& s = state();
        s.soundoff = !on;
        if (!on) {
            timersnd->setChecked(false);
            s.tsoundoff = true;
        }
        timersnd->setEnabled(on);
    });
    connect(sppref, &QAction::triggered, this, [this] {
        withTimerPaused([this] { showProgramOptions(this); });
        // After the program options dialog, the sound ticks are read back from the state.
        syncSoundTicks();
    });
    connect(progressItem, &QAction::triggered, this,
            [this] { withTimerPaused([this] { open(QStringLiteral("progress")); }); });
    connect(currgam, &QAction::triggered, this, [this] { showElement(this, makedesc()); });
    connect(chlevel, &QAction::triggered, this, &NumbersWindow::chlevel_Click);
    connect(beginagain, &QAction::triggered, this, [this] {
        // The old game's pending effects are dropped before the new game starts, so none of them
        // reaches it.
        dropPending();
        game->startNewGame();
        render();
    });
    connect(whencanplay, &QAction::triggered, this, [this] {
        info(QStringLiteral(
            "The bonus game is available when a player (other than ther computer) wins a game "
            "with no errors and no timeouts. If you don't know an answer, avoid errors by "
            "clicking 'Pass'. For more details, see 'Bonus Game Help'."));
    });
    connect(jigsw, &QAction::toggled, this, [](bool on) { state().alwayspic = on ? 1 : 0; });
    connect(startim, &QAction::triggered, this, &NumbersWindow::clockIcon_Click);
    connect(numbergamhelp, &QAction::triggered, this,
            [this] { withTimerPaused([this] { open(QStringLiteral("help")); }); });
    connect(playgame, &QAction::triggered, this, [this] {
        info(QStringLiteral(
            "Play against another person or the computer. To give the game a little edge, give "
            "the computer a name! When it is your turn, click the correct answer on the grid. "
            "The first player with 5 identical symbols on their grid, wins!\n\nIf you win a game "
            "with no errors, then you qualify for a bonus game.\n\nFor more details on playing "
            "the game, view the 'Help Index' or switch on 'Pop up Help', both from the 'Help' "
            "menu."));
    });
    connect(bonushlp, &QAction::triggered, this,
            [this] { withTimerPaused([this] { open(QStringLiteral("bonushelp")); }); });
    connect(timhlp, &QAction::triggered, this, [this] {
        info(QStringLiteral(
            "The clock module will teach your child to tell the time. Start the clock module "
            "either by selecting 'Tell the Time' from the menu bar, or by clicking the clock "
            "icon at the bottom of the main screen."));
    });
    connect(hlp, &QAction::toggled, this, [](bool on) {
        state().pophelp = on;
        setPopHelpTick(on);
    });
    connect(AboutItem, &QAction::triggered, this, &NumbersWindow::aboutbox);
    // The choice is saved, given to the game and acted on at once; askWeakFacts returns straight
    // away when practice is off.
    connect(practiseItem, &QAction::triggered, this, [this](bool on) {
        writePractise(on);
        game->practise = on;
        askWeakFacts();
    });
    connect(fullscr, &QAction::triggered, this, [this](bool on) {
        // The choice is applied and remembered, so load opens in full screen next time.
        setFullScreen(on);
        writeFullScreen(on);
    });

    // Every effect the runner releases goes to apply.
    runner.show = [this](const Effect& e) { apply(e); };

    // Pop-up help and the eyes follow the mouse.
    backdrop_->setMouseTracking(true);
    // Mouse tracking delivers move events without a button held. The filter goes only on the
    // children made so far, so any control added later gets neither.
    area_->setMouseTracking(true);
    area_->installEventFilter(this);
    for (QWidget* w : area_->findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ------------------------------------------------------------ loading

void NumbersWindow::placeFace()
{
    // The pictures scale with their boxes, so the eyes keep their place on
    // the face at every screen size.
    const State& s = state();
    face->setGeometry(twips(4335 * s.xscale), twips(1260 * s.yscale), twips(840 * s.xscale),
                      twips(960 * s.yscale));
    eyes->setGeometry(twips(4500 * s.xscale), twips(1380 * s.yscale), twips(495 * s.xscale),
                      twips(495 * s.yscale));
}

void NumbersWindow::load()
{
    // Reset before the options file is read; the file may set them again.
    State& s = state();
    s.onetable = 0;
    s.alwayspic = 0;
    // The symbols are dealt before the first render, so that render already has a dealt board.
    game->dealSymbols();
    scaleform(this);
    scaleMenus(menuBar(), s.xscale);
    // resize uses normalSize, which reads the scale, so it must come after the scaling above.
    resize(normalSize());
    placeFace();
    fitBoard();
    beginButton->setCaption(QStringLiteral("Begin"));
    passButton->setCaption(QStringLiteral("Pass"));

    // The game type is arithmetic until the options file or the dialogs change it.
    s.gamtype = code(Family::arithmetic);
    dialogTicks_ = 0;
    hlp->setChecked(s.pophelp);
    game->view.eyesVisible = false;
    game->view.setMenu(Menu::Tutorials, true);
    game->view.currgam = true;
    syncSoundTicks();

    s.optsread = false;
    // A file whose range alone is read still sets the limits; optsread is set only when the whole
    // file is accepted.
    const GameOptionsRead read = readGameOptions(dataFileToRead(QStringLiteral("numgame.opt")), s);
    if (read.rangeAccepted)
        setlimits();
    if (read.accepted)
        s.optsread = true;
    jigsw->setChecked(s.alwayspic == 1);
    loadRangeDialog(this);
    if (s.timeroff == 1)
        hidetimer();

    centreform(this);
    render();
    if (readFullScreen())
        setFullScreen(true);
    else
        show();
    // The title window closes only after this window has been shown.
    if (form1_)
        form1_->close();
    // Without read options, the dialogs timer opens the option dialogs and afterDialogs then
    // fetches weak facts; with options read, the facts are fetched here.
    if (!s.optsread)
        dialogsTimer->start();
    else
        askWeakFacts();
}

void NumbersWindow::askWeakFacts()
{
    ProgressSink* record = services().progress;
    if (!game->practise || !record)
        return;
    const State& s = state();
    // Player 1 is always asked for; player 2 only in a two-player game.
    QStringList names{s.name1};
    if (s.players == 2)
        names << s.name2;
    for (const QString& name : std::as_const(names))
        record->weakFacts(name, [window = QPointer<NumbersWindow>(this), name](const QList<WeakFact>& facts) {
            if (window)
                window->game->setWeakFacts(name, facts);
        });
}

// ------------------------------------------------------------ full screen

void NumbersWindow::setFullScreen(bool on)
{
    fullscr->setChecked(on);
    if (on) {
        showFullScreen();
    } else {
        showNormal();
        fitBoard();  // the screen's scale again, which the window's size needs
        // The window made for the screen again, in the middle of it.
        resize(normalSize());
        centreform(this);
    }
    // The board is fitted once more for the window's present size; any later resize of the
    // backdrop fits it again through the event filter.
    fitBoard();
}

QSize NumbersWindow::normalSize() const
{
    const State& s = state();
    // At scale 1 this is twips(9600) wide and twips(6360) plus the menu bar's height tall.
    return {twips(9600 * s.xscale), twips(kAreaHeight * s.yscale) + menuBar()->sizeHint().height()};
}

void NumbersWindow::fitBoard()
{
    // A normal window is made for the screen; a full screen's board fills
    // the room below the menu bar, as large as it fits. The menus keep the
    // screen's scale there, so the room does not change with the board.
    const QSize screen = screenSize();
    const Scale forScreen = scaleFor(screen.width(), screen.height());
    Scale sc = forScreen;
    if (isFullScreen()) {
        // The smaller ratio keeps the whole board in the room: a room twice the design width and
        // 1.5 times the design height gives k = 1.5. Before layout the backdrop can be 0 wide, and
        // the k > 0 check then keeps the screen's scale.
        const double k = std::min(backdrop_->width() / double(twips(9600)),
                                  backdrop_->height() / double(twips(kAreaHeight)));
        if (k > 0)
            sc = {k, k};
    }
    State& s = state();
    // Controls are rescaled only when the scale changes, not on every resize at the same scale.
    if (sc.x != s.xscale || sc.y != s.yscale) {
        rescaleform(this, sc);
        scaleMenus(menuBar(), forScreen.x);
        placeFace();
        render();
    }
    const QSize board(twips(9600 * s.xscale), twips(kAreaHeight * s.yscale));
    // Centred; a room too small keeps the board's top left in view.
    area_->setGeometry(std::max(0, (backdrop_->width() - board.width()) / 2),
                       std::max(0, (backdrop_->height() - board.height()) / 2), board.width(),
                       board.height());
}

void NumbersWindow::syncSoundTicks()
{
    const State& s = state();
    // The signals are blocked so setting the ticks does not run their toggled handlers, which
    // would write back the state being read.
    const QSignalBlocker b1(soundon), b2(timersnd);
    soundon->setChecked(!s.soundoff);
    // Timer sound shows ticked only when both sounds are on, and it can be changed only while
    // sound is on.
    timersnd->setChecked(!s.soundoff && !s.tsoundoff);
    timersnd->setEnabled(!s.soundoff);
}

// ------------------------------------------------------------ drawing

void NumbersWindow::render()
{
    const State& s = state();
    const MainView& v = game->view;
    // The real timers are matched to the game before drawing, so a render never leaves them behind
    // the game.
    followTimers();
    const QuestionArea& a = followGame(questionArea(), *game);
    const int turn = game->turn();

    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < kCells; ++i) {
            const Cell& c = game->board.cell(g, i);
            const CellShown& shown = game->board.shown[g][i];
            CellLabel* l = (g ? player2Cells : player1Cells)[i];
            Picture* sym = (g ? player2Symbols : player1Symbols)[i];
            l->setText(c.text);
            // Only the grid whose turn it is takes clicks; the other grid's cells are disabled.
            l->setEnabled(g == turn);
            l->setVisible(shown.text);
            setFontSize(l, c.font);
            // Screen readers learn a symbol only when a sighted child could see it.
            const bool told = !c.covered || shown.sym;
            showPicture(sym, symbolPath(c.sym), told ? symbolName(c.sym) : QString());
            sym->setVisible(shown.sym);
        }
    }
    player1Name->setText(s.name1);
    player2Name->setText(s.name2);
    player1Name->setEnabled(turn == 0);
    player2Name->setEnabled(turn == 1);
    // The winner's name carries a description that tells a screen reader who won.
    setDescription(player1Name, game->winner == kPlayer1Won ? QStringLiteral("winner") : QString());
    setDescription(player2Name, game->winner == kPlayer2Won ? QStringLiteral("winner") : QString());
    for (int g = 0; g < 2; ++g) {
        QLabel* stars = g ? player2Stars : player1Stars;
        stars->setText(v.stars[g]);
        stars->setVisible(v.starsVisible[g]);
        stars->setEnabled(g == turn);
    }

    // The "?" has an accessible name only while it has a caption.
    questionMark->setText(a.label9Caption);
    setName(questionMark, a.label9Caption.isEmpty() ? QString() : QStringLiteral("question"));
    moveLeft(questionMark, a.label9Left);
    showQuestionMark();
    prompt->setText(a.label4Caption);
    moveLeft(prompt, a.label4Left);
    prompt->setVisible(a.label4Visible);
    practiceMark->setVisible(v.practised);
    correctAnswer->setText(v.correctAns);
    moveLeft(correctAnswer, a.correctAnsLeft);

    const Qt::Alignment numAlign = a.column ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
    firstNumber->setText(a.num1Caption);
    secondNumber->setText(a.num2Caption);
    firstNumber->setAlignment(numAlign);
    secondNumber->setAlignment(numAlign);
    // A column sum stands close to its operator; a one-line sum is centred.
    const int numWidth = twips((a.column ? 1000 : 1400) * s.xscale);
    firstNumber->resize(numWidth, firstNumber->height());
    secondNumber->resize(numWidth, secondNumber->height());
    moveTwips(firstNumber, a.num1At.left, a.num1At.top);
    moveTwips(secondNumber, a.num2At.left, a.num2At.top);
    thirdNumber->setText(a.newNumCaption);
    thirdNumber->setVisible(a.newNumVisible);
    moveTwips(fractionBar, a.label5At.left, a.label5At.top);
    fractionBar->setVisible(a.label5Visible);
    ofLabel->setVisible(a.label6Visible);
    showPicture(operatorPictures[0], operatorPath(a.math0), operatorName(a.math0));
    showPicture(operatorPictures[1], operatorPath(a.math1), operatorName(a.math1));
    moveTwips(operatorPictures[0], a.math0At.left, a.math0At.top);
    operatorPictures[0]->setVisible(a.math0Visible);
    operatorPictures[1]->setVisible(a.math1Visible);
    // The pies are compared first, so an unchanged pie is not set and repainted on every render.
    if (!samePie(pieBox->pie(), a.pie))
        pieBox->setPie(a.pie);
    pieBox->setVisible(a.pie.visible);

    const QString blank = QStringLiteral(":/pictures/blank.svg");
    const QString pic = symbolPath(a.count.picset), name = symbolName(a.count.picset);
    for (int k = 0; k < 7; ++k) {
        // The first `left` of the seven counters show the picture: left = 3 fills indexes 0..2 and
        // blanks 3..6. The right side works the same way.
        const bool l = k < a.count.left, r = k < a.count.right;
        showPicture(leftCounters[k], l ? pic : blank, l ? name : QString());
        showPicture(rightCounters[k], r ? pic : blank, r ? name : QString());
        moveTwips(leftCounters[k], a.count.leftAt[k].left, a.count.leftAt[k].top);
        moveTwips(rightCounters[k], a.count.rightAt[k].left, a.count.rightAt[k].top);
    }

    showPicture(face, v.happy ? QStringLiteral(":/pictures/face_happy.svg")
                             : QStringLiteral(":/pictures/face_sad.svg"),
                     v.happy ? QStringLiteral("happy face") : QStringLiteral("sad face"));
    eyes->setVisible(v.eyesVisible);

    timeLeft->setText(v.text1);
    // The four timer controls share one visibility.
    for (QWidget* w : std::initializer_list<QWidget*>{timerLabel, barBacking, timeLeft, barFrame})
        w->setVisible(v.timerShown);
    // The bar's width is in design twips and is scaled like every other position.
    timeBar->resize(twips(v.barTwips * s.xscale), timeBar->height());
    timeBar->setVisible(v.barVisible);

    filemnu->menuAction()->setEnabled(v.menu(Menu::File));
    optmnu->menuAction()->setEnabled(v.menu(Menu::Options));
    gamopt->menuAction()->setEnabled(v.menu(Menu::GameOptions));
    multtable->menuAction()->setEnabled(v.menu(Menu::Tutorials));
    bonusgam->menuAction()->setEnabled(v.menu(Menu::Bonus));
    teltim->menuAction()->setEnabled(v.menu(Menu::TellTime));
    helpmnu->menuAction()->setEnabled(v.menu(Menu::Help));
    beginagain->setEnabled(v.beginagain);
    currgam->setEnabled(v.currgam);
    // Like the tutorials, not during a game.
    progressItem->setEnabled(v.menu(Menu::Tutorials));
    calculatorIcon->setVisible(v.calcIcon);
    tablesIcon->setVisible(v.tablesIcon);
    clockIcon->setVisible(v.clockIcon);

    typedBox->setText(v.typed);
    const QString typedName = QStringLiteral("Typed answer: ") + v.typed;
    if (typedBox->accessibleName() != typedName)
        typedBox->setAccessibleName(typedName);
    // The box stays up while the game waits for an answer, even with nothing typed.
    typedBox->setVisible(!v.typed.isEmpty() || game->answering());
    // The turn's ring is settled before the rings refresh, so the refresh sees the right one
    // shown.
    followTurn();
    for (GridFocus* b : boards)
        b->refresh();
}

void NumbersWindow::followTurn()
{
    const int now = game->keyboardGrid();
    GridFocus* to = boards[now];
    GridFocus* from = boards[1 - now];
    // Nothing to do when the turn's ring is already the only one shown.
    if (to->isVisible() && !from->isVisible())
        return;
    // The new ring starts on the cell at the same column and row as the old ring's cell. It takes
    // the focus only if the old ring had it, and shows its ring the way the old one did.
    to->setCurrent(samePlace(1 - now, from->current(), now));
    to->show();
    if (from->hasFocus())
        to->takeFocus(from->ringShown());
    from->hide();
}

void NumbersWindow::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    const GridFocus* board = boards[game->keyboardGrid()];
    // Backspace and an accepted character change only the typed text, so they end in a plain
    // render; the paths that act are redrawn through apply.
    if (e->key() == Qt::Key_Backspace)
        game->typedBackspace();
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        act([this] { return game->typedEntered(); });
        focusBoardWhenAsked();
        return;
    } else if (e->key() == Qt::Key_Menu ||
               e->keyCombination() == (Qt::ShiftModifier | Qt::Key_F10)) {
        // A right click.
        const int grid = game->keyboardGrid(), i = board->current();
        // The Menu key and Shift+F10 act as a right click on the cell under the ring.
        act([this, grid, i] { return game->cellClicked(grid, i, true); });
        return;
    } else if (text.size() != 1 || !game->keyTyped(text[0])) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    render();
}

void NumbersWindow::focusBoard()
{
    GridFocus* board = boards[game->keyboardGrid()];
    // A running answer timer means a question is waiting; only then does the ring take the focus.
    if (board->isVisible() && !board->hasFocus() && game->answerTimer.running())
        board->takeFocus(true);
}

void NumbersWindow::focusBoardWhenAsked()
{
    // When no question is up yet, the wish is kept, and apply's Changed case gives the focus once
    // the answer timer runs.
    focusWhenAsked_ = !game->answerTimer.running();
    focusBoard();
}

bool NumbersWindow::enterAnswers(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only Enter, with text typed, while the game waits for an answer counts here. Returning true
    // keeps the key from the control that has the focus, such as a button.
    if (!enter || game->view.typed.isEmpty() || !game->answering())
        return false;
    // Before the judgement: a shown answer holds the game for five seconds.
    focusBoard();
    act([this] { return game->typedEntered(); });
    focusBoardWhenAsked();
    return true;
}

void NumbersWindow::hidetimer()
{
    game->hidetimer();
    render();
}

void NumbersWindow::showtimer()
{
    game->showtimer();
    render();
}

// ------------------------------------------------------------ timers

void NumbersWindow::showQuestionMark()
{
    questionMark->setLit(followGame(questionArea(), *game).label9Visible);
}

void NumbersWindow::dialogsTick()
{
    const State& s = state();
    // Counts timeouts, and only the second one, about 600 ms in, does anything; later ticks count
    // past 2 and return.
    if (++dialogTicks_ != kDialogsTick)
        return;
    showSkillDialog(this);
    if (!s.clockchosen) {
        optionDialogs();
        // The timer is stopped only after the dialogs; ticks that arrive meanwhile count past 2
        // and do nothing.
        dialogsTimer->stop();
        afterDialogs();
        return;
    }
    // Stopped before the clock opens, so no tick arrives while the clock is shown.
    dialogsTimer->stop();
    showClock();
    if (s.quitall) {
        close();
        return;
    }
    // Back from the clock: the skill dialog again at the next tick.
    dialogTicks_ = kDialogsTick - 1;
    // With the count set to 1, the next timeout counts to 2 and shows the skill dialog again, 300
    // ms later.
    dialogsTimer->start();
}

// The dialogs changed the state: names, timer display and the help tick.
void NumbersWindow::afterDialogs()
{
    // The timer display follows the state's timeroff, the activation rule is applied again, and
    // weak facts are fetched for the names the dialogs may have set.
    const State& s = state();
    if (s.timeroff == 1)
        game->hidetimer();
    else
        game->showtimer();
    applyActivation(*this);
    askWeakFacts();
}

// ------------------------------------------------------------ menus

void NumbersWindow::chlevel_Click()
{
    State& s = state();
    // While this flag is set, closeEvent accepts a close at once without the save question.
    s.restarting = true;
    // Pending effects and both game timers stop before the dialogs, so nothing ticks behind them.
    dropPending();
    game->view.setMenu(Menu::Tutorials, true);
    game->view.currgam = true;
    game->answerTimer.stop();
    game->celebrationTimer.stop();
    render();
    showSkillDialog(this);
    // Without the clock, the board is cleared and the option dialogs run; with it, a new game
    // starts after showClock returns.
    if (!s.clockchosen) {
        game->clearboard();
        render();
        optionDialogs();
        s.restarting = false;
        afterDialogs();
        return;
    }
    showClock();
    game->startNewGame();
    s.restarting = false;
    render();
    if (s.quitall)
        close();
}

void NumbersWindow::optionDialogs()
{
    showRangeDialog(this);
    showPlayersDialog(this);
}

void NumbersWindow::clockIcon_Click()
{
    clickThen([this] {
        showClock();
        if (state().quitall)
            close();
    });
}

// The click's sound, then `then`, without holding the click.
void NumbersWindow::clickThen(std::function<void()> then)
{
    act([then = std::move(then)] {
        // Two effects, so the runner plays the click before it calls `then`, which adds no effects
        // of its own.
        return Effects{Effect::play(Cue::Click), Effect::call([then] {
                           then();
                           return Effects{};
                       })};
    });
}

// The clock window covers the board while it is open.
void NumbersWindow::showClock()
{
    open(QStringLiteral("clock"));
    clockCover->hide();
}

void NumbersWindow::open(const QString& window)
{
    // With no openWindow hook set, nothing opens.
    if (openWindow)
        openWindow(window);
}

void NumbersWindow::openThen(const QString& window, std::function<void()> then)
{
    // The callback is stored before the window opens. If the window calls holdUntilClosed while
    // opening, the callback waits for windowClosed; otherwise it runs at once.
    afterWindow_ = std::move(then);
    windowHeld_ = false;
    open(window);
    if (!windowHeld_)
        windowClosed();
}

void NumbersWindow::holdUntilClosed() { windowHeld_ = true; }

void NumbersWindow::windowClosed()
{
    windowHeld_ = false;
    // The callback is cleared before it runs, so a callback that opens another window can store
    // its own and is not run twice.
    if (auto then = std::exchange(afterWindow_, {}))
        then();
}

void NumbersWindow::withTimerPaused(const std::function<void()>& show)
{
    // The answer timer stops while `show` runs and starts again afterwards only if it was running;
    // closeEvent uses the same flag.
    if (game->answerTimer.running()) {
        timerWasRunning_ = true;
        game->answerTimer.stop();
        followTimers();
    }
    show();
    if (timerWasRunning_)
        game->answerTimer.start();
    timerWasRunning_ = false;
    followTimers();
}

QMessageBox::StandardButton NumbersWindow::ask(QMessageBox::Icon icon, const QString& text,
                                      QMessageBox::StandardButtons buttons, const QString& title)
{
    // When a message hook is set, it answers in place of a box; an empty title means the program's
    // title.
    if (message)
        return message(icon, title.isEmpty() ? kTitle : title, text, buttons);
    QMessageBox box(icon, title.isEmpty() ? kTitle : title, text, buttons, this);
    return QMessageBox::StandardButton(box.exec());
}

void NumbersWindow::info(const QString& text) { ask(QMessageBox::Information, text, QMessageBox::Ok); }

void NumbersWindow::aboutbox()
{
    withTimerPaused([this] { open(QStringLiteral("about")); });
}

void NumbersWindow::askPlayAgain(std::function<void(bool yes)> answered)
{
    // The game's answers are handed to the record before this question.
    askWeakFacts();
    const QString text = QStringLiteral("Do you want to play another game?");
    const QString title = QStringLiteral("Play again?");
    // With the hook, the answer comes at once. Otherwise the box opens modal and `answered` runs
    // when it closes.
    if (message) {
        answered(ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, title)
                 == QMessageBox::Yes);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, title, text,
                                QMessageBox::Yes | QMessageBox::No, this);
    openModal(box, [answered = std::move(answered)](int result) {
        answered(result == QMessageBox::Yes);
    });
}

void NumbersWindow::apply(const Effect& e)
{
    switch (e.kind) {
    case Effect::Kind::Changed:
        render();
        // A focus wish from focusBoardWhenAsked is met on the first change that finds a question
        // waiting.
        if (focusWhenAsked_ && game->answerTimer.running()) {
            focusWhenAsked_ = false;
            focusBoard();
        }
        break;
    case Effect::Kind::Note:
        // Notes are told apart by the type the QVariant holds; a note of any other type is
        // ignored.
        if (e.data.metaType() == QMetaType::fromType<AnswerNote>())
            noteAnswer(e.data.value<AnswerNote>());
        else if (e.data.metaType() == QMetaType::fromType<GameNote>())
            noteGame(e.data.value<GameNote>());
        break;
    case Effect::Kind::Won: {
        // The runner waits while the win window shows.
        auto resume = runner.suspend();
        // The runner holds back its further effects until the win window closes; the game's
        // after-win effects then resume it.
        openThen(QStringLiteral("winwindow"), [this, resume] {
            Effects next = game->afterWin();
            followTimers();
            resume(std::move(next));
        });
        break;
    }
    case Effect::Kind::BonusGame: {
        auto resume = runner.suspend();
        // A value of 1 opens picture pairs and any other value opens sum pairs; the runner resumes
        // with nothing to add.
        openThen(e.value == 1 ? QStringLiteral("picturepairs") : QStringLiteral("sumpairs"),
                 [resume] { resume({}); });
        break;
    }
    case Effect::Kind::AskPlayAgain: {
        auto resume = runner.suspend();
        askPlayAgain([this, resume](bool yes) {
            // A "no" that closes the window leaves the runner held. A "no" whose close is
            // cancelled plays again, just like a "yes".
            if (!yes && close())
                return;
            Effects next = game->playAgain();
            followTimers();
            resume(std::move(next));
        });
        break;
    }
    default:
        break;
    }
}

void NumbersWindow::act(std::function<Effects()> action)
{
    // The timers follow the game after each action, before that action's effects are applied.
    runner.act([this, action = std::move(action)] {
        Effects fx = action();
        followTimers();
        return fx;
    });
}

void NumbersWindow::followTimers()
{
    const std::array<std::pair<const WantedTimer*, GameTimer*>, 4> timers{
        {{&game->answerTimer, answerTimer}, {&game->celebrationTimer, celebrationTimer},
         {&game->blinkTimer, blinkTimer}, {&game->previewLock, previewLock}}};
    for (size_t t = 0; t < timers.size(); ++t) {
        const auto [wanted, real] = timers[t];
        // Intervals are copied on every call, so an interval change in the game reaches the real
        // timer.
        if (real->interval() != wanted->interval())
            real->setInterval(wanted->interval());
        if (!wanted->running()) {
            if (real->running())
                real->stop();
        } else if (!real->running() || followedStarts_[t] != wanted->starts()) {
            // A wanted timer that is already running is started again when the game counts a new
            // start, for example when its start count goes from 3 to 4.
            real->start();
        }
        // The count is recorded every time, running or not, so it always matches what the real
        // timer last followed.
        followedStarts_[t] = wanted->starts();
    }
}

void NumbersWindow::dropPending()
{
    // Queued effects, any focus wish and the preview lock all end here, and then the timers
    // follow.
    runner.cancel();
    focusWhenAsked_ = false;
    game->previewLock.stop();
    followTimers();
}

// ------------------------------------------------------------ closing

void NumbersWindow::closeEvent(QCloseEvent* e)
{
    State& s = state();
    // A close during a restart is accepted without questions, and the flag is cleared.
    if (s.restarting) {
        s.restarting = false;
        e->accept();
        return;
    }
    // The answer timer waits while the question is up.
    if (game->answerTimer.running()) {
        timerWasRunning_ = true;
        game->answerTimer.stop();
        followTimers();
    }
    QMessageBox::StandardButton answer = QMessageBox::No;
    // The save question comes only when speed is above 0; otherwise the answer stays No.
    if (s.speed > 0)
        answer = ask(QMessageBox::NoIcon,
                     QStringLiteral("Do you want to save the current game options for next time?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel keeps the window open: the timer runs again if it was running, and the close is
    // refused.
    if (answer == QMessageBox::Cancel) {
        if (timerWasRunning_)
            game->answerTimer.start();
        timerWasRunning_ = false;
        followTimers();
        e->ignore();
        return;
    }
    // The picture matching choice goes into the state only when the options are to be saved.
    if (answer == QMessageBox::Yes)
        s.alwayspic = jigsw->isChecked() ? 1 : 0;
    // A failed write, and each old file that could not be removed, get their own warning.
    const CloseSaving saved = saveOnClose(answer == QMessageBox::Yes, s);
    if (!saved.written)
        ask(QMessageBox::Warning,
            QStringLiteral("Your choices could not be saved, so they will not be kept for next "
                           "time."),
            QMessageBox::Ok);
    for (const QString& name : saved.notRemoved)
        ask(QMessageBox::Warning,
            tr("The old choices in %1 could not be removed, so they will be used again next "
               "time.")
                .arg(name),
            QMessageBox::Ok);
    // The game, its timers, the dialogs timer and the runner all stop before the window goes.
    game->stop();
    followTimers();
    dialogsTimer->stop();
    runner.cancel();
    e->accept();
}

// ------------------------------------------------------------ mouse and activation

void NumbersWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Only gaining activation applies the rule, not losing it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        applyActivation(*this);
}

QString NumbersWindow::hintFor(QObject* control) const
{
    if (control == tablesIcon)
        return QStringLiteral(" Click here to view times tables - BEFORE you begin a game! ");
    if (control == clockIcon)
        return QStringLiteral(" Click here to learn to tell the time with a speaking clock. ");
    if (control == calculatorIcon)
        return QStringLiteral(" Click here to use a simple calculator - BEFORE you begin a game! ");
    if (control == timeLeft || control == timerLabel)
        return QStringLiteral(" The timer shows the time left for you to answer. The correct answer "
                              "will then be shown. ");
    if (control == passButton)
        return QStringLiteral(" Click here if you don't know the answer - but still want a chance "
                              "to play a bonus game. ");
    if (control == beginButton)
        return QStringLiteral(" Click here to begin a game; to start a new game or change your "
                              "current options, select 'Game Options'. ");
    // The stars show their hint only while they have text.
    if ((control == player1Stars && !player1Stars->text().isEmpty()) ||
        (control == player2Stars && !player2Stars->text().isEmpty()))
        return QString::fromLatin1(kStarHint);
    for (int i = 0; i < kCells; ++i) {
        if (control == player1Cells[i])
            return QString::fromLatin1(kGrid1Hint);
        // In a one-player game, player 2's cells get the hint about the computer.
        if (control == player2Cells[i])
            return QString::fromLatin1(state().players == 1 ? kGrid2Hint1 : kGrid2Hint2);
    }
    return QString();
}

void NumbersWindow::showHint(QObject* control)
{
    if (!hlp->isChecked())
        return;
    const QString text = hintFor(control);
    if (text.isEmpty())
        return;
    hintLabel->setText(text);
    hintLabel->adjustSize();
    // Keep a long hint inside the window.
    const int left = twips(4695 * state().xscale);
    // The hint is kept within the area's right edge but never left of 0: a 400-pixel hint in a
    // 640-pixel area starts at most at 240.
    const int maxLeft = std::max(0, area_->width() - hintLabel->width());
    hintLabel->move(std::min(left, maxLeft), twips(120 * state().yscale));
    hintLabel->show();
    hintLabel->raise();
}

void NumbersWindow::lookat(const QPoint& pos)
{
    const int n = eyeFor(pos.x(), pos.y(), eyes->x(), eyes->y(), state().xscale, state().yscale);
    // Same region, same picture, so nothing is reloaded.
    if (n == eyePicture)
        return;
    eyePicture = n;
    static const char* const looks[] = {"up-left", "up",         "up-right", "left",      "ahead",
                                        "right",   "down-left", "down",     "down-right"};
    // n is 1..9, so looks[n - 1] names it; 5 is "ahead".
    eyes->setPicture(QStringLiteral(":/pictures/eyes%1.svg").arg(n),
                     QStringLiteral("eyes looking ") + QString::fromLatin1(looks[n - 1]));
}

bool NumbersWindow::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == this) {
        // The window's own Show event applies the activation rule.
        if (e->type() == QEvent::Show)
            applyActivation(*this);
        return QMainWindow::eventFilter(obj, e);
    }
    // Enter with an answer typed gives it, whichever control has the focus.
    if (e->type() == QEvent::KeyPress && enterAnswers(static_cast<QKeyEvent*>(e)))
        return true;
    // A resize of the backdrop, such as entering full screen, fits the board again, and the event
    // still goes on.
    if (obj == backdrop_ && e->type() == QEvent::Resize) {
        fitBoard();
        return false;
    }
    if (e->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(obj, e);
    auto* w = qobject_cast<QWidget*>(obj);
    // The bare window (the board or the backdrop round it), or a disabled
    // control, which passes the mouse on.
    if (w == area_ || w == backdrop_ || (w && !w->isEnabled())) {
        const auto* me = static_cast<QMouseEvent*>(e);
        const QPoint at = me->position().toPoint();
        // Positions are mapped to the area, the same frame as eyes->x() and eyes->y() that lookat
        // compares against.
        const QPoint pos = w == area_ ? at : area_->mapFromGlobal(w->mapToGlobal(at));
        hintLabel->hide();
        hintLabel->clear();
        lookat(pos);
        return false;
    }
    // A control keeps its mouse moves: the window behind it must not hide
    // the hint again.
    showHint(obj);
    return true;
}

}  // namespace qm
