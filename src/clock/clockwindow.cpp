/*
 * Builds the clock dialog from painted controls placed in twips. Every click, key and timer tick
 * becomes a call on `core` through `act`, and `runner` hands the returned effects to `apply`.
 * `apply` redraws from `core.view`, records answers and suspends the runner around the game-over,
 * Hall of Fame and play-again dialogs. The three Qt timers follow `core` through `syncTimers`, so
 * the window never decides on its own whether anything runs. `load` applies clock.opt to the face,
 * and closing saves the options and restores the scale once, guarded by `closed_`.
 */
#include "clock/clockwindow.h"

#include "clock/face.h"
#include "core/clockspeech.h"
#include "dialogs/dialogs.h"
#include "dialogs/modal.h"
#include "dialogs/selector.h"
#include "halloffame/halloffame.h"
#include "ui/gametimer.h"
#include "ui/make.h"
#include "ui/picture.h"
#include "shell/buttons.h"
#include "shell/caption.h"
#include "shell/forms.h"
#include "shell/language.h"
#include "shell/answers.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QApplication>
#include <cmath>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

// The pop-up help balloon `Picture4`: its text laid out like a button
// caption, centred, from the top, word-wrapped.
class Balloon : public QWidget {
public:
    explicit Balloon(QWidget* parent) : QWidget(parent)
    {
        // paintEvent fills every pixel itself. Mouse events pass through to the widgets beneath,
        // so the balloon never takes the hover that placed it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setText(const QString& t)
    {
        text_ = t;
        setAccessibleName(t);
        update();
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 128));
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(font());
        p.setPen(QColor(0, 0, 255));
        // The caption starts inside the one-pixel border, a further 4 twips across and 1 twip
        // down, converted to pixels.
        drawcaption(p, {4.0 / kTwipsPerPixel + 1, 1.0 / kTwipsPerPixel + 1, width() - 2.0,
                        height() - 2.0},
                    text_, QStringLiteral("centre"), QStringLiteral("top"), -1);
    }

private:
    QString text_;
};

// The status light `Picture2`: a filled rounded rectangle, red while no
// game runs, green while one does.
class StatusLight : public QWidget {
public:
    explicit StatusLight(QWidget* parent) : QWidget(parent)
    {
        setAccessibleName(QStringLiteral("status light"));
        setGreen(false);
    }
    void setGreen(bool on)
    {
        green_ = on;
        // The light has no text, so its colour is given to screen readers as the description.
        setAccessibleDescription(on ? QStringLiteral("green") : QStringLiteral("red"));
        update();
    }
    bool green() const { return green_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(green_ ? QColor(0, 200, 0) : QColor(255, 0, 0));
        // The corner radius is a third of the shorter side, and the half-pixel inset keeps the
        // 1-pixel pen inside the widget.
        const double r = std::min(width(), height()) / 3.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }

private:
    bool green_ = false;
};

namespace {

const QColor kBack(192, 255, 192);
const QColor kPale(255, 255, 224);
const QColor kGrey(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// The window below its menu bar, twips.
constexpr int kAreaWidth = 7365;
constexpr int kAreaHeight = 4995;

}  // namespace

int& clockopen()
{
    // A single static int shared by every caller. load sets it to 1; saveOptions sets it to 0, and
    // so does the destructor when no close ran.
    static int open = 0;
    return open;
}

ClockSources programClockSources()
{
    // Random number, reseed, time of day and monotonic time, taken from the same rnd, randomize
    // and services clock the rest of the program uses.
    return {[] { return rnd(); }, [] { randomize(); }, [] { return services().clock->timeOfDay(); },
            [] { return services().clock->monotonic(); }};
}

// ------------------------------------------------------------ building

ClockWindow::ClockWindow(QWidget* parent)
    : QDialog(parent),
      core(programClockSources()),
      model(core.model),
      liveClock(new GameTimer(QStringLiteral("Timer1"), kLiveTickMs, this)),
      gameTimer(new GameTimer(QStringLiteral("Timer2"), kGameStartInterval, this)),
      bonusTimer(new GameTimer(QStringLiteral("Timer3"), kBonusTickMs, this))
{
    setObjectName("clock");
    // The spoken phrases follow the current speech language, loaded from the program directory.
    core.speech = clockSpeechFor(speechLanguage(), services().programDir);
    setWindowTitle(QStringLiteral("Quillomath: Tell theTime"));
    setProperty("tag", QStringLiteral("clockb"));
    // No margins or spacing, so the area sits directly under the menu bar at its fixed twip size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    area_ = new QWidget(this);
    area_->setObjectName("area");
    setColours(area_, kBack, Qt::black);
    // This is the size at scale 1; load resizes the area with the current scale.
    area_->setFixedSize(twips(kAreaWidth), twips(kAreaHeight));
    layout->addWidget(area_);
    // Controls and menus must exist before wire connects their signals.
    buildControls();
    buildMenus();
    wire();
}

ClockWindow::~ClockWindow()
{
    // A window destroyed without a closeEvent still clears the open flag.
    if (!closed_)
        clockopen() = 0;
}

void ClockWindow::buildControls()
{
    QWidget* a = area_;
    face = new ClockFace(model, a);
    // Click Me is a child of the face, so its position is measured within the face.
    placeTwips(face, 1823, 355, 3910, 3720);

    clickMe = label(face, "Label7", {1440, 2370, 1095, 300}, namedFont("Times New Roman", 11.25, true),
                    QStringLiteral("Click Me"));
    setColours(clickMe, QColor(255, 255, 128), kRed);
    // Clicks on the caption go through to the face beneath.
    clickMe->setAttribute(Qt::WA_TransparentForMouseEvents);
    clickMe->hide();

    // Begin and OK sit almost on Random Time and Time Now; render shows one pair or the other by
    // game mode.
    randomButton = button(a, "Command2", {945, 4290, 960, 600}, QColor(255, 255, 192), kRed, 9);
    nowButton = button(a, "Command4", {5730, 4320, 960, 585}, QColor(128, 255, 255), kRed, 9);
    exitButton = button(a, "Command6", {3210, 4545, 1125, 360}, QColor(255, 255, 128), kBlue, 9);
    beginButton = button(a, "Command3", {825, 4320, 1200, 570}, QColor(255, 255, 192), kRed, 9.75);
    okButton = button(a, "Command1", {5625, 4350, 1200, 555}, QColor(128, 255, 255), kGrey, 11.25);
    beginButton->hide();
    okButton->hide();

    const QFont captions = arial(11.25, true);
    learningLabel = label(a, "Label1", {6015, 1170, 1320, 300}, captions, QStringLiteral("Learning"));
    gameLabel = label(a, "Label2", {6180, 2865, 975, 300}, captions, QStringLiteral("Game"));
    timeLeftLabel = label(a, "Label4", {270, 495, 1290, 285}, captions, QStringLiteral("Time Left"));
    pointsLabel = label(a, "Label5", {390, 3375, 1065, 300}, captions, QStringLiteral("Points"));
    for (QLabel* l : {learningLabel, gameLabel, timeLeftLabel, pointsLabel})
        setColours(l, kPale, kBlue);
    learningSelector = new Selector(a);
    learningSelector->setObjectName("Image4");
    learningSelector->setAccessibleName(QStringLiteral("Learning"));
    placeTwips(learningSelector, 6480, 1455, 480, 480);
    gameSelector = new Selector(a);
    gameSelector->setObjectName("Image5");
    gameSelector->setAccessibleName(QStringLiteral("Game"));
    placeTwips(gameSelector, 6480, 3150, 480, 480);

    gameIcon = new Picture(a);
    gameIcon->setObjectName("Picture1");
    gameIcon->setPicture(QStringLiteral(":/pictures/clock_game.svg"),
                         QStringLiteral("a game is running"));
    placeTwips(gameIcon, 90, 65, 390, 390);
    light = new StatusLight(a);
    light->setObjectName("Picture2");
    placeTwips(light, 165, 135, 330, 270);

    barBacking = label(a, "Label10");
    placeTwips(barBacking, {660, 870, 510, 2145});
    setColours(barBacking, kGrey, Qt::black);
    barFrame = new QFrame(a);
    barFrame->setObjectName("Picture3");
    barFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setColours(barFrame, kGrey, Qt::black);
    placeTwips(barFrame, 690, 915, 450, 2055);
    timeBar = label(a, "label12");
    placeTwips(timeBar, {715, 940, 400, 2005});
    setColours(timeBar, kRed, Qt::black);
    timeBar->setAccessibleName(QStringLiteral("time left"));

    points = label(a, "Label19(14)", {450, 3645, 915, 360}, arial(15.75, true), QStringLiteral("0"));
    setColours(points, kBack, kRed);
    points->setAutoFillBackground(false);

    // Between Begin and OK, above End Game.
    targetWords = label(a, "targetWords", {2070, 4095, 3420, 420}, arial(12, true), QString());
    setColours(targetWords, kPale, kBlue);
    targetWords->setAlignment(Qt::AlignCenter);

    // Under the game selector, clear of the face.
    practiceMark = label(a, "practiceMark", {5850, 3720, 1440, 300}, arial(10, true),
                         QStringLiteral("\u2605 practice"));
    practiceMark->setAlignment(Qt::AlignCenter);
    setTextColour(practiceMark, QColor(0, 110, 0), false);
    practiceMark->setAccessibleName(QStringLiteral("a time to practise"));

    bonusPicture = new Picture(a);
    bonusPicture->setObjectName("Image2");
    bonusPicture->setPicture(QStringLiteral(":/pictures/clock_bonus.svg"),
                             QStringLiteral("bonus star: double points"));
    bonusPicture->setClickable(true);
    placeTwips(bonusPicture, 6120, 255, 480, 480);

    helpBalloon = new Balloon(a);
    helpBalloon->setObjectName("Picture4");
    helpBalloon->setFont(arial(8.25));
    placeTwips(helpBalloon, 6135, 2145, 1230, 645);

    // Every game-only or on-demand widget starts hidden; render and the pop-up help show them.
    for (QWidget* w : std::initializer_list<QWidget*>{gameIcon, light, timeLeftLabel, barBacking,
                                                      barFrame, timeBar, pointsLabel, points,
                                                      targetWords, practiceMark, bonusPicture, helpBalloon})
        w->hide();

    // The live clock aims at the start of each second.
    liveClock->timer()->setTimerType(Qt::PreciseTimer);
}

void ClockWindow::buildMenus()
{
    auto menu = [this](const char* name, const QString& text) { return addNamedMenu(bar, name, text); };
    fileMenu = menu("filmnu", QStringLiteral("&File"));
    exitClockItem = addNamedItem(fileMenu, "xitclock", QStringLiteral("Exit &Clock"));
    exitProgramItem = addNamedItem(fileMenu, "xit", QStringLiteral("E&exitProgramItem Program"));
    faceMenu = menu("num", QStringLiteral("&Clock Face"));
    // The trailing true makes the item checkable.
    romanItem = addNamedItem(faceMenu, "romn", QStringLiteral("&Roman Numerals"), true);
    twentyFourHourItem = addNamedItem(faceMenu, "tfhr", QStringLiteral("&24 hour clock"), true);
    faceNumbersItem = addNamedItem(faceMenu, "fac", QStringLiteral("&Clock Face Numbers"), true);
    helpNumbersItem = addNamedItem(faceMenu, "hlpnum", QStringLiteral("&Outer Help Numbers"), true);
    // Face numbers ticked and Basic are the defaults that load's toggles start from.
    faceNumbersItem->setChecked(true);
    levelMenu = menu("levl", QStringLiteral("&Level"));
    basicItem = addNamedItem(levelMenu, "ez", QStringLiteral("&Basic (hourly intervals)"), true);
    intermediateItem = addNamedItem(levelMenu, "med", QStringLiteral("&Intermediate (quarter hour intervals)"), true);
    higherItem = addNamedItem(levelMenu, "hrd", QStringLiteral("&Higher (5 minute intervals)"), true);
    basicItem->setChecked(true);
    hallOfFameMenu = menu("hallfam", QStringLiteral("Hall &of Fame"));
    viewHallItem = addNamedItem(hallOfFameMenu, "vhall", QStringLiteral("&View Hall of Fame"));
    clearHallItem = addNamedItem(hallOfFameMenu, "chall", QStringLiteral("&Clear Hall of Fame"));
    helpMenu = menu("hlpmnu", QStringLiteral("&Help"));
    helpIndexItem = addNamedItem(helpMenu, "hlpindx", QStringLiteral("&Help Index"));
    popUpHelpItem = addNamedItem(helpMenu, "hlp", QStringLiteral("P&op up help on"), true);
    playingItem = addNamedItem(helpMenu, "playgam", QStringLiteral("&Playing the Game"));
    learningItem = addNamedItem(helpMenu, "lern", QStringLiteral("&Learning"));
}

void ClockWindow::wire()
{
    connect(liveClock, &GameTimer::timeout, this, &ClockWindow::liveClockTick);
    connect(gameTimer, &GameTimer::timeout, this, &ClockWindow::gameTimerTick);
    connect(bonusTimer, &GameTimer::timeout, this, &ClockWindow::bonusTimerTick);
    // Each effect the runner passes on goes to apply.
    runner.show = [this](const Effect& e) { apply(e); };

    connect(face, &ClockFace::clicked, this, &ClockWindow::faceClicked);
    // Every button goes through act, so the timers are synced after each action.
    connect(randomButton, &PaintedButton::clicked, this, [this] { act([this] { return core.randomTime(); }); });
    connect(nowButton, &PaintedButton::clicked, this, [this] { act([this] { return core.timeNow(); }); });
    connect(beginButton, &PaintedButton::clicked, this, [this] { act([this] { return core.beginReleased(); }); });
    connect(okButton, &PaintedButton::clicked, this, [this] { act([this] { return core.okReleased(); }); });
    connect(exitButton, &PaintedButton::clicked, this, &ClockWindow::exitReleased);
    // The guards refuse the press itself: OK only while core allows it, Exit only while its
    // caption is coloured.
    okButton->setPressGuard([this] { return core.okMayBePressed(); });
    exitButton->setPressGuard([this] { return core.view.exitAvailable; });
    connect(learningSelector, &QAbstractButton::clicked, this, [this] { act([this] { return learningChosen(); }); });
    connect(gameSelector, &QAbstractButton::clicked, this, [this] { act([this] { return gameChosen(); }); });
    connect(bonusPicture, &Picture::clicked, this, [this] {
        messageThen(this, MsgIcon::Information, QStringLiteral("Score double points while you can see me!"));
    });

    connect(exitClockItem, &QAction::triggered, this, &ClockWindow::leave);
    connect(exitProgramItem, &QAction::triggered, this, &ClockWindow::quitProgram);
    connect(romanItem, &QAction::triggered, this, &ClockWindow::romanNumerals);
    connect(twentyFourHourItem, &QAction::triggered, this, &ClockWindow::twentyFourHour);
    connect(faceNumbersItem, &QAction::triggered, this, &ClockWindow::faceNumbers);
    connect(helpNumbersItem, &QAction::triggered, this, &ClockWindow::helpNumbers);
    connect(basicItem, &QAction::triggered, this, [this] { setLevel(1); });
    connect(intermediateItem, &QAction::triggered, this, [this] { setLevel(2); });
    connect(higherItem, &QAction::triggered, this, [this] { setLevel(3); });
    connect(viewHallItem, &QAction::triggered, this, &ClockWindow::viewHall);
    connect(clearHallItem, &QAction::triggered, this, [this] {
        clearhs(this, clockScores(), QStringLiteral("Are you sure you want to completely erase previous high scores?"));
    });
    connect(helpIndexItem, &QAction::triggered, this, &ClockWindow::helpIndex);
    connect(popUpHelpItem, &QAction::triggered, this, [](bool on) {
        state().pophelp = on;
        setPopHelpTick(on);
    });
    connect(playingItem, &QAction::triggered, this, [this] {
        messageThen(this, MsgIcon::Information,
                QStringLiteral(
                    "When you begin the game, a time is spoken. Click on the clockface until this "
                    "time is displayed. Then click OK. If correct, move on to the next time which "
                    "is spoken. Keep doing this as fast as possible, to score as many points as "
                    "you can in the time allowed. A variety of clock faces and difficulty levels "
                    "are available.")
                    + QStringLiteral("\n\n")
                    + QStringLiteral("For extra speed, you can use the spacebar to change the "
                                     "displayed time and press 'Enter' when the time is correct."));
    });
    connect(learningItem, &QAction::triggered, this, [this] {
        messageThen(this, MsgIcon::Information,
                QStringLiteral("Select either 'Random Time' or 'Time Now'. Click on the clockface "
                               "to hear the time spoken. A variety of clock faces are available."));
    });

    // Pop-up help follows the mouse; the face takes the keys.
    area_->setMouseTracking(true);
    // Mouse tracking delivers moves without a button held, so hovering alone brings up the help;
    // the face's key presses reach the same filter.
    area_->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{okButton, randomButton, beginButton, nowButton,
                                                      learningSelector, gameSelector, timeLeftLabel,
                                                      pointsLabel, face}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ------------------------------------------------------------ loading and closing

void ClockWindow::load()
{
    State& s = state();
    // quitall is cleared each time the clock opens.
    s.quitall = false;
    scaleform(this);
    // True when the scale already carries reapplyScale's 0.938 reduction, such as xscale0 1.2 with
    // xscale 1.1256; saveOptions then puts 1.2 back.
    reduced_ = s.xscale0 > 1.1 && qFuzzyCompare(s.xscale, s.xscale0 * 0.938);
    area_->setFixedSize(twips(kAreaWidth * s.xscale), twips(kAreaHeight * s.yscale));
    bar->setFont(QApplication::font(bar));
    adjustSize();
    // The window is fixed at its size hint, so it cannot be resized.
    setFixedSize(sizeHint());
    if (host.menusoff)
        host.menusoff();
    centreform(this);

    // Sets the design captions and the sayAgainShown_ and endGameShown_ flags that render compares
    // against.
    showBegin(false);
    okButton->setCaption(QStringLiteral("OK  "), {.halign = QStringLiteral("right")});
    randomButton->setCaption(QStringLiteral("Random Time"), {.wrap = -1});
    nowButton->setCaption(QStringLiteral("Time Now"), {.wrap = -1});
    showExit(false);

    popUpHelpItem->setChecked(s.pophelp);
    clockopen() = 1;
    learningSelector->setChecked(true);
    gameSelector->setChecked(false);

    core.gameMode = false;
    core.soundOff = s.soundoff;
    core.xscale = s.xscale;
    core.yscale = s.yscale;
    model.clockflag = kFaceOther;
    model.redraw = 1;
    setLevel(1);
    // kNoNumberStyle marks that no style has been applied yet. A style toggle below overwrites it;
    // otherwise the value read from the file takes its place.
    opts = ClockOptions{};
    opts.numstyle = kNoNumberStyle;
    helpNumbersItem->setChecked(true);
    model.tickcount = 0;
    core.showmode = TimeSource::RandomTime;
    romans = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    standardNumbers();

    // read starts as a copy of opts. A missing or short file therefore leaves numstyle at
    // kNoNumberStyle, which checkvals turns into standard numbers. A file with 2 ticks the 24-hour
    // item, and a file with 3 toggles nothing and is copied as read.
    ClockOptions read = opts;
    readClockOptions(dataFile(QStringLiteral("clock.opt")), read);
    // Each command toggles its tick from the design state, landing on the
    // stored state (also on an item the one before disabled).
    auto toggle = [this](QAction* item, void (ClockWindow::*command)(bool)) {
        item->setChecked(!item->isChecked());
        (this->*command)(item->isChecked());
    };
    // The commands set opts.facenums and opts.helpnums themselves; nothing is copied from read.
    if (read.facenums == kNumbersHidden)
        toggle(faceNumbersItem, &ClockWindow::faceNumbers);
    if (read.helpnums == kNumbersHidden)
        toggle(helpNumbersItem, &ClockWindow::helpNumbers);
    if (read.numstyle == kRomanNumbers)
        toggle(romanItem, &ClockWindow::romanNumerals);
    if (read.numstyle == k24HourNumbers)
        toggle(twentyFourHourItem, &ClockWindow::twentyFourHour);
    // Level 1 is already set; any value other than 2 or 3 keeps it.
    if (read.clocklevel == 2 || read.clocklevel == 3)
        setLevel(read.clocklevel);
    opts.clocklevel = core.level;
    if (opts.numstyle == kNoNumberStyle)
        opts.numstyle = read.numstyle;
    // setLevel runs again after checkvals so the menu and core match the corrected level.
    checkvals(opts);
    setLevel(opts.clocklevel);

    model.oddmin();
    // The reset's effects are applied at once, not queued.
    runner.now(core.resetGame());
}

namespace {

void setPointSize(PaintedButton* b, double points)
{
    QFont f = b->font();
    f.setPointSizeF(points);
    b->setFont(f);
}

}  // namespace

// Once a game has begun, Begin reads "Say Again", smaller, on the right.
void ClockWindow::showBegin(bool sayAgain)
{
    // Say Again is set at 8 points and Begin at 11, both times xscale.
    setPointSize(beginButton, (sayAgain ? 8 : 11) * state().xscale);
    beginButton->setCaption(sayAgain ? QStringLiteral("Say  ~Again  ") : QStringLiteral("Begin"),
                            {.halign = sayAgain ? QStringLiteral("right") : QStringLiteral("center"),
                             .wrap = -1});
    sayAgainShown_ = sayAgain;
}

// While a game runs, Exit reads "End Game", a little smaller.
void ClockWindow::showExit(bool endGame)
{
    // End Game is set at 9 points and Exit at 10, both times xscale.
    setPointSize(exitButton, (endGame ? 9 : 10) * state().xscale);
    exitButton->setCaption(endGame ? QStringLiteral("End Game") : QStringLiteral("Exit"),
                           {.bevel = 1});
    endGameShown_ = endGame;
}

void ClockWindow::setLevel(int lv)
{
    core.level = lv;
    // Stored in opts too, so the saved file keeps the last level chosen.
    opts.clocklevel = lv;
    basicItem->setChecked(lv == 1);
    intermediateItem->setChecked(lv == 2);
    higherItem->setChecked(lv == 3);
}

bool ClockWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && host.cover)
        host.cover(true);
    return QDialog::event(e);
}

void ClockWindow::closeEvent(QCloseEvent* e)
{
    // closed_ makes saving and handing the main window back happen once, however many close events
    // arrive.
    if (!closed_) {
        saveOptions();
        giveBackMainWindow();
    }
    e->accept();
    QDialog::done(QDialog::Rejected);
}

// Before the window goes: the program's scale back, every timer and
// pending effect stopped, the options written.
void ClockWindow::saveOptions()
{
    State& s = state();
    clockopen() = 0;
    // Restored only when reduced and both saved factors are positive.
    if (reduced_ && s.xscale0 > 0 && s.yscale0 > 0) {
        s.xscale = s.xscale0;
        s.yscale = s.yscale0;
    }
    // Pending effects are cancelled before core closes, and syncTimers then brings the Qt timers
    // in line with the closed core.
    runner.cancel();
    core.closing();
    syncTimers();
    // A file that cannot be written is not worth a message.
    writeClockOptions(dataFile(QStringLiteral("clock.opt")), opts);
}

void ClockWindow::giveBackMainWindow()
{
    // Set first, so the destructor no longer clears clockopen.
    closed_ = true;
    if (host.menuson)
        host.menuson();
    if (host.cover)
        host.cover(false);
}

void ClockWindow::leave()
{
    askYesNoThen(this, MsgIcon::None, QStringLiteral("Are you sure you want to leave the clock section?"),
                 [this](bool yes) {
                     if (!yes)
                         return;
                     state().clockchosen = false;
                     close();
                 });
}

void ClockWindow::quitProgram()
{
    messageThen(this, MsgIcon::Question, QStringLiteral("Are you sure you want to quit the program?"),
                [this](bool yes) {
                    if (!yes)
                        return;
                    State& s = state();
                    // quitall is set before close; clockchosen is cleared after close returns.
                    s.quitall = true;
                    s.restarting = false;
                    close();
                    s.clockchosen = false;
                });
}

// Windows opened from here scale with fresh factors; the clock's own
// drawing goes on with the reduced ones.
void ClockWindow::reapplyScale()
{
    State& s = state();
    // Above 1.1 the current factors are saved and shrunk: 1.2 becomes 1.1256 with xscale0 1.2, the
    // pair load recognises as reduced.
    if (s.xscale > 1.1) {
        s.xscale0 = s.xscale;
        s.yscale0 = s.yscale;
        s.xscale *= 0.938;
        s.yscale *= 0.938;
        reduced_ = true;
    }
    // core's copy follows either way.
    core.xscale = s.xscale;
    core.yscale = s.yscale;
}

// The game timer stands still while the Hall of Fame or the help is open.
void ClockWindow::viewHall()
{
    // gamePaused_ holds only the game timer. It stays off until the Hall of Fame's callback runs.
    gamePaused_ = true;
    syncTimers();
    openHallOfFame(this, clockScores(), [this] {
        reapplyScale();
        gamePaused_ = false;
        syncTimers();
    });
}

void ClockWindow::helpIndex()
{
    // The game timer resumes as soon as openHelp returns.
    gamePaused_ = true;
    syncTimers();
    openHelp(this, QStringLiteral("clock.hyp"));
    reapplyScale();
    gamePaused_ = false;
    syncTimers();
}

// ------------------------------------------------------------ the face

void ClockWindow::showHands()
{
    face->handsChanged();
    // A screen reader hears the time in learning; in a game the child must
    // read it from the hands. The words change once a minute, not with
    // every second.
    const int time = core.gameMode ? -1 : face->shownHour() * 60 + face->shownMinutes();
    if (time == facesTime_)
        return;
    facesTime_ = time;
    const QString name = core.gameMode
                             ? QStringLiteral("clock face")
                             : core.speech.words(core.speech.now(face->shownHour(), face->shownMinutes()));
    // Set only on a change, so screen readers are not told the same name again.
    if (face->accessibleName() != name)
        face->setAccessibleName(name);
}

void ClockWindow::standardNumbers()
{
    std::array<QString, 12> c;
    // Index 0 is the top of the face and reads 12.
    for (int k = 0; k < 12; ++k)
        c[k] = QString::number(k == 0 ? 12 : k);
    face->setNumbers(c, 15);
}

void ClockWindow::romanNumerals(bool ticked)
{
    if (ticked) {
        // Roman and 24-hour are exclusive: ticking one unticks the other, and unticking either
        // returns to standard numbers.
        twentyFourHourItem->setChecked(false);
        opts.numstyle = kRomanNumbers;
        face->setNumbers(romans, 12);
    } else {
        opts.numstyle = kStandardNumbers;
        standardNumbers();
    }
}

void ClockWindow::twentyFourHour(bool ticked)
{
    if (ticked) {
        romanItem->setChecked(false);
        opts.numstyle = k24HourNumbers;
        std::array<QString, 12> c;
        // Index 0 reads 24, and index 1 reads 13.
        for (int k = 0; k < 12; ++k)
            c[k] = QString::number(k == 0 ? 24 : k + 12);
        face->setNumbers(c, 14);
    } else {
        opts.numstyle = kStandardNumbers;
        standardNumbers();
    }
}

void ClockWindow::faceNumbers(bool ticked)
{
    opts.facenums = ticked ? kNumbersShown : kNumbersHidden;
    // Style items are greyed while there are no face numbers to style.
    romanItem->setEnabled(ticked);
    twentyFourHourItem->setEnabled(ticked);
    for (QLabel* l : face->faceNumbers)
        l->setVisible(ticked);
}

void ClockWindow::helpNumbers(bool ticked)
{
    opts.helpnums = ticked ? kNumbersShown : kNumbersHidden;
    for (QLabel* l : face->helpNumbers)
        l->setVisible(ticked);
}

void ClockWindow::faceClicked()
{
    act([this] {
        // A non-empty refusal is shown as a message instead of acting on the click.
        const QString refusal = core.faceRefusal();
        if (!refusal.isEmpty()) {
            messageThen(this, MsgIcon::Information, refusal);
            return Effects{};
        }
        return core.faceClicked();
    });
}

void ClockWindow::liveClockTick()
{
    const double tod = services().clock->timeOfDay();
    const ClockModel::Tick t = core.liveClockTick(tod);
    // Once core reports closing, the timers are synced off and nothing else is done.
    if (t.closing) {
        syncTimers();
        return;
    }
    if (t.sound)
        playasync(QStringLiteral("tick"));
    if (t.second || t.hands)
        showHands();
    // Nothing changes between the seconds: the next tick comes just after
    // the next one begins instead of twenty times a second.
    if (liveClock->running() && t.second) {
        // With a time-of-day fraction of 0.3 the next tick is due in 705 ms, 5 ms past the next
        // whole second; the clamp keeps it within 5 to 1005.
        const int ms = int((1.0 - (tod - std::floor(tod))) * 1000) + 5;
        liveClock->timer()->setInterval(std::clamp(ms, 5, 1005));
    }
}

// A tick that comes while a sound plays waits for it, as one would behind
// a waiting sound; more of them make one.
void ClockWindow::gameTimerTick()
{
    // Ticks that arrive while an earlier one is still queued in the runner collapse into that one.
    if (gameTickHeld_)
        return;
    gameTickHeld_ = true;
    act([this] {
        // Cleared as the action starts, so a tick during this action queues again.
        gameTickHeld_ = false;
        Effects e = core.gameTimerTick();
        state().ticks = core.gameticks;
        return e;
    });
}

void ClockWindow::bonusTimerTick()
{
    // The bonus tick goes straight to the runner, not through act; syncTimers then stops the bonus
    // timer once core reports the lifetime over.
    runner.now(core.bonusTimerTick());
    syncTimers();
}

// ------------------------------------------------------------ the game

void ClockWindow::act(std::function<Effects()> action)
{
    // Every action is followed by syncTimers before its effects are shown.
    runner.act([this, action = std::move(action)] {
        Effects e = action();
        syncTimers();
        return e;
    });
}

void ClockWindow::syncTimers()
{
    // The interval is set only when it differs from core's, and a timer is started or stopped only
    // when its state differs.
    if (gameTimer->interval() != core.gameInterval())
        gameTimer->setInterval(core.gameInterval());
    // The game timer also stays off while gamePaused_ is set.
    const std::pair<GameTimer*, bool> timers[] = {{liveClock, core.liveClockRunning()},
                                                  {gameTimer, core.gameTimerRunning() && !gamePaused_},
                                                  {bonusTimer, core.bonusTimerRunning()}};
    for (const auto& [timer, on] : timers) {
        if (timer->running() != on)
            on ? timer->start() : timer->stop();
    }
}

// The clock has one player: the Numbers Game's first.
static QString clockPlayer() { return state().name1.isEmpty() ? QStringLiteral("Player 1") : state().name1; }

void noteClock(const ClockNote& n)
{
    const QString player = clockPlayer();
    // A whole-game note goes to noteGame; otherwise a single answer is recorded.
    if (n.game) {
        noteGame({player, {}, family::clock, n.level, wellDone(n.score), n.score});
        return;
    }
    AnswerNote a;
    a.player = player;
    const QString target = clockText(n.hour, n.min);
    // Hour 0 is stored as 12, the same way clockText prints it.
    a.asked = {family::clock, n.level, op::time, n.hour == 0 ? 12 : n.hour, n.min, 0, target, target};
    a.chosen = clockText(n.shownHour, n.shownMin);
    a.outcome = n.right ? Outcome::Right : Outcome::Wrong;
    a.seconds = n.seconds;
    a.first = n.first;
    noteAnswer(a);
}

void ClockWindow::askWeakTimes()
{
    // Cleared first, so no old list applies when practice is off, no progress sink exists or no
    // answer comes.
    core.clearWeakTimes();
    ProgressSink* record = services().progress;
    if (!readPractise() || !record)
        return;
    // Asked when the game option is chosen and for each further game, so
    // the answer (after this game's notes) is there by Begin.
    record->weakFacts(clockPlayer(), [w = QPointer<ClockWindow>(this)](const QList<WeakFact>& weak) {
        // The answer arrives later; the QPointer drops it if the window has gone by then.
        if (w)
            w->core.setWeakTimes(weak, services().clock->now().date());
    });
}

void ClockWindow::apply(const Effect& e)
{
    switch (e.kind) {
    case Effect::Kind::Changed:
        render();
        break;
    case Effect::Kind::Note:
        noteClock(e.data.value<ClockNote>());
        break;
    case Effect::Kind::GameOver: {
        // Effects after this one wait until resume is called from the last dialog.
        auto resume = runner.suspend();
        // Without points no Hall of Fame follows: the scale comes back now.
        const bool offer = e.value > 0;
        openElement(this, gameOverText(e.value), QStringLiteral("Game Over"), 14, 11,
                    [this, resume, offer] {
                        auto done = [this, resume, offer] {
                            if (!offer)
                                reapplyScale();
                            resume({});
                        };
                        // Right after "Game Over": what the practised times did.
                        const QStringList moved = core.practiceMoved();
                        // The practice dialog follows Game Over only when some practised times
                        // moved.
                        if (moved.isEmpty())
                            done();
                        else
                            openElement(this, moved.join(QLatin1Char('\n')), QStringLiteral("Practice"), 14, 11, done);
                    });
        break;
    }
    case Effect::Kind::OfferScore: {
        auto resume = runner.suspend();
        // The scale comes back after the Hall of Fame dialog closes, and then the runner resumes.
        offerScore(this, clockScores(), e.value, [this, resume] {
            reapplyScale();
            resume({});
        });
        break;
    }
    case Effect::Kind::AskPlayAgain: {
        auto resume = runner.suspend();
        messageThen(this, MsgIcon::Question, QStringLiteral("Do you want to play another game?"),
                    [this, resume](bool yes) {
                        // Yes starts a new game and fetches fresh weak times; no behaves as a
                        // click on the learning selector. Either way the resulting effects resume
                        // the runner.
                        Effects next = yes ? core.playAgain(true) : learningChosen();
                        if (yes)
                            askWeakTimes();
                        syncTimers();
                        resume(std::move(next));
                    });
        break;
    }
    default:
        break;
    }
}

void ClockWindow::render()
{
    // Timers are brought in line first, so they match the view being drawn.
    syncTimers();
    const ClockView& v = core.view;
    const bool g = core.gameMode;
    learningSelector->setChecked(!g);
    gameSelector->setChecked(g);
    // The game option shows Begin, OK and the light; learning shows Random Time and Time Now.
    for (QWidget* w : std::initializer_list<QWidget*>{beginButton, okButton, light})
        w->setVisible(g);
    randomButton->setVisible(!g);
    nowButton->setVisible(!g);
    for (QWidget* w : std::initializer_list<QWidget*>{timeLeftLabel, barBacking, barFrame, points,
                                                      pointsLabel})
        w->setVisible(v.gameControls);
    clickMe->setVisible(v.clickMe);
    gameIcon->setVisible(v.gameIcon);
    light->setGreen(v.light);
    points->setText(QString::number(core.gamescore));
    points->setAccessibleName(QStringLiteral("Points: %1").arg(core.gamescore));
    const QString target = core.targetWords();
    targetWords->setText(target);
    targetWords->setVisible(!target.isEmpty());
    // The practice mark shows only in a game with a practised target, and not at game over.
    practiceMark->setVisible(g && v.practised && core.gameState() != GameState::Over);
    if (v.busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    // Focus moves to the face only when the flag changes, so a redraw does not pull focus each
    // time.
    if (focusShown_ != v.focusFace) {
        focusShown_ = v.focusFace;
        face->setFocus(Qt::OtherFocusReason);
    }

    const State& s = state();
    timeBar->setVisible(v.gameControls && v.barVisible);
    // The bar's left and width come from the design scaled by xscale, its top and height from the
    // view; the height is never negative.
    timeBar->setGeometry(twips(715 * s.xscale), twips(v.barTop), twips(400 * s.xscale),
                         std::max(0, twips(v.barHeight)));
    timeBar->setAccessibleDescription(
        QStringLiteral("%1 of %2").arg(kGameTicks - core.gameticks).arg(kGameTicks));

    if (v.bonusAt)
        bonusPicture->move(twips(v.bonusAt->x()), twips(v.bonusAt->y()));
    // Raised when it first appears, so it is drawn above the other controls.
    if (core.bonusShown && bonusPicture->isHidden()) {
        bonusPicture->show();
        bonusPicture->raise();
    }
    bonusPicture->setVisible(core.bonusShown);

    // A button is set up again only when its caption changes, so a press
    // held on it through a redraw is kept.
    if (sayAgainShown_ != v.sayAgain)
        showBegin(v.sayAgain);
    if (endGameShown_ != v.endGame)
        showExit(v.endGame);
    beginButton->setEnabled(v.beginEnabled);
    beginButton->setForeColor(v.beginAvailable ? kRed : kGrey);
    okButton->setEnabled(v.okEnabled);
    okButton->setForeColor(v.okAvailable ? kRed : kGrey);
    exitButton->setEnabled(v.exitEnabled);
    exitButton->setForeColor(v.exitAvailable ? kBlue : kGrey);
    // repaint draws at once rather than on the next event cycle, so a wait or sound that follows
    // shows the new captions.
    for (PaintedButton* b : {beginButton, okButton, exitButton})
        b->repaint();
    fileMenu->setEnabled(v.fileMenu);
    levelMenu->setEnabled(v.levelMenu);
    // The hands are redrawn last, after the mode and the face's accessible name may have changed.
    showHands();
}

Effects ClockWindow::gameChosen()
{
    const bool switching = !core.gameMode;
    Effects e = core.chooseGame();
    // Empty effects mean core refused, because a game is already running.
    if (e.empty())
        return e;
    if (switching)
        helpNumbersItem->setEnabled(false);
    // Asked every time the game option is chosen, so the list is ready by Begin.
    askWeakTimes();
    // The stored option stays as it was.
    for (QLabel* l : face->helpNumbers)
        l->hide();
    helpNumbersItem->setChecked(false);
    return e;
}

Effects ClockWindow::learningChosen()
{
    const bool leaving = core.gameMode;
    Effects e = core.chooseLearning();
    // Help numbers are restored only when actually leaving the game option.
    if (!leaving)
        return e;
    helpNumbersItem->setEnabled(true);
    // They come back only if the stored option shows them.
    if (opts.helpnums == kNumbersShown) {
        helpNumbersItem->setChecked(true);
        for (QLabel* l : face->helpNumbers)
            l->show();
    }
    return e;
}

// End Game while a game runs; otherwise Exit asks whether to leave, once
// the runner has let go.
void ClockWindow::exitReleased()
{
    act([this] {
        // Empty effects mean no game was running, so the press acts as Exit.
        Effects e = core.endGame();
        if (e.empty())
            services().clock->after(0, this, [this] { leave(); });
        return e;
    });
}

// ------------------------------------------------------------ keys and pop-up help

bool ClockWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == face && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Keys act only in the game option while OK is enabled; other keys pass on.
        const bool act = core.keysAct();
        // An auto-repeated space is ignored, so holding the bar changes the time once.
        if (act && k->key() == Qt::Key_Space && !k->isAutoRepeat()) {
            faceClicked();
            return true;
        }
        // Enter marks OK pressed without the nudge, so none is put back.
        if (act && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            okButton->setDown(true);
            okButton->release();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A move a control did not take reaches the background too; only
        // one over the bare background hides the balloon.
        if (o == area_) {
            // childAt finds no control under the pointer only over the bare background.
            if (!area_->childAt(m->position().toPoint()))
                helpBalloon->hide();
        }
        else
            hoverControl(static_cast<QWidget*>(o), m->position().toPoint());
    }
    return QDialog::eventFilter(o, e);
}

void ClockWindow::hoverControl(QWidget* c, QPoint pos)
{
    // Both the stored setting and the menu tick must be on. A balloon already showing is not moved
    // until a move over the bare background hides it.
    if (!state().pophelp || !popUpHelpItem->isChecked() || helpBalloon->isVisible())
        return;
    const double xs = state().xscale;
    const double x = pos.x() * kTwipsPerPixel;
    const double leftTw = c->x() * kTwipsPerPixel;
    // The offset is 350 twips, except 850 for the learning selector and 1250 for the game
    // selector.
    double offset = 350;
    if (c == okButton)
        balloontext = QStringLiteral("Click here when the clock shows the correct time.");
    else if (c == randomButton)
        balloontext = QStringLiteral("Displays a random time on the clock.");
    else if (c == beginButton)
        balloontext = !sayAgainShown_
            ? QStringLiteral("Click here to begin a game. Score points in as short a time as possible.")
            : QStringLiteral("Click here to hear the time spoken out aloud again.");
    else if (c == nowButton)
        balloontext = QStringLiteral("Displays the current time on the clock.");
    else if (c == learningSelector)
        balloontext = QStringLiteral("Click here to learn how to tell the time."), offset = 850;
    else if (c == gameSelector)
        balloontext = QStringLiteral("Click here to play a game to test you on telling the time."),
        offset = 1250;
    else if (c == timeLeftLabel)
        balloontext = QStringLiteral("Shows how much time you have left to play the game.");
    else if (c == pointsLabel)
        balloontext = QStringLiteral("Points scored so far in this game.");
    else if (c == face)
        balloontext = QStringLiteral("Click here to hear the time spoken (Learning option) or to "
                                     "display different times (Game option).");
    else
        return;
    // Over the face, the balloon starts at Random Time's left plus two thirds of the pointer's x.
    // Elsewhere it starts at the control's left minus (offset − pointer x)·xscale: 200 twips into
    // OK at scale 1 puts it 150 twips left of the button.
    const double balloonLeft = c == face ? randomButton->x() * kTwipsPerPixel + x / 1.5
                                           : leftTw - (offset - x) * xs;
    helpBalloon->move(twips(balloonLeft), helpBalloon->y());
    showBalloon(c);
}

void ClockWindow::showBalloon(QWidget* control)
{
    const State& s = state();
    // The width is estimated from the point size and the length: 8.25 × 3.9 × 40 characters is
    // about 1287 twips.
    const double widthTw = helpBalloon->font().pointSizeF() * 3.9 * balloontext.size();
    // The balloon goes 500 twips below the face's top, or 600 above any other control, scaled; a
    // top under 100 becomes 100 times yscale.
    double top = control->y() * kTwipsPerPixel
        + (control == face ? 500 * s.yscale : -600 * s.yscale);
    if (top < 100)
        top = 100 * s.yscale;
    // Kept inside the window, so a long hint near the edge stays readable.
    const int w = std::min(twips(widthTw), area_->width());
    const int left = std::clamp(helpBalloon->x(), 0, area_->width() - w);
    helpBalloon->setGeometry(left, twips(top), w, helpBalloon->height());
    helpBalloon->setText(balloontext);
    helpBalloon->show();
    helpBalloon->raise();
}

}  // namespace qm
