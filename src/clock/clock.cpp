/*
 * Runs the telling-the-time window in two modes. In learning mode Random Time or Time Now sets the
 * face and a click speaks the time; in game mode Begin speaks a target, clicks or Space change the
 * face, and OK or Enter checks the answer through the model. Timer1 drives the live clock, Timer2
 * the game's ticks and shrinking time bar, and Timer3 the bonus star's life. Form_Load must run
 * before the window shows: it reads clock.opt into the menus and takes the main window's menus
 * through host. Form_QueryUnload and Form_Unload write the options back, hand the menus back and
 * set clockflag 99 so handlers still running stop.
 */
#include "clock/clock.h"

#include "clock/clockgame.h"
#include "clock/face.h"
#include "clock/speech.h"
#include "dialogs/dialogs.h"
#include "dialogs/modal.h"
#include "dialogs/selector.h"
#include "halloffame/halloffame.h"
#include "ui/gametimer.h"
#include "ui/picture.h"
#include "shell/buttons.h"
#include "shell/caption.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QApplication>
#include <cmath>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

// The pop-up help balloon `Picture4`: its text laid out like a button
// caption, centred, from the top, word-wrapped.
class Balloon : public QWidget {
public:
    // Opaque because paintEvent fills its whole rectangle; transparent to the mouse so moves over
    // the balloon still reach the controls beneath it.
    explicit Balloon(QWidget* parent) : QWidget(parent)
    {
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
        // The outline is drawn one pixel in from the right and bottom so it stays inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(font());
        p.setPen(QColor(0, 0, 255));
        // The text starts 4 twips in and 1 twip down, each turned into pixels plus one, in a box
        // two pixels smaller than the widget.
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
        // Starts red with an accessible description, so a screen reader can tell red from green.
        setGreen(false);
    }
    void setGreen(bool on)
    {
        green_ = on;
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
        // The corner radius is a third of the shorter side: a 22 by 18 pixel light gets 6.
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

QFont namedFont(const char* family, double pt, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// Auto-fill makes the Window colour paint behind the widget; the text colour goes in WindowText.
void setColours(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect tw)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, tw.x(), tw.y(), tw.width(), tw.height());
    l->setAlignment(Qt::AlignCenter);
    return l;
}

PaintedButton* button(QWidget* parent, int record, const char* name, QRect tw, const QColor& back,
                      const QColor& fore, double pt)
{
    auto* b = new PaintedButton(record, parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, tw.x(), tw.y(), tw.width(), tw.height());
    b->setBackColor(back);
    b->setForeColor(fore);
    b->setFont(namedFont("Arial", pt, true));
    return b;
}

// Delivers pending events inside a handler, so repaints show and other clicks can run before it
// goes on; handlers recheck state such as clockflag 99 or the timers after it.
void letEventsRun() { QCoreApplication::processEvents(); }

}  // namespace

// 1 from Form_Load until Form_QueryUnload, or until the destructor when the window is destroyed
// without closing.
int& clockopen()
{
    static int open = 0;
    return open;
}

// ------------------------------------------------------------ building

clock::clock(QWidget* parent) : QDialog(parent)
{
    setObjectName("clock");
    setWindowTitle(QStringLiteral("Quillomath: Tell theTime"));
    setProperty("tag", QStringLiteral("clockb"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    area_ = new QWidget(this);
    area_->setObjectName("area");
    setColours(area_, kBack, Qt::black);
    area_->setFixedSize(twips(kAreaWidth), twips(kAreaHeight));
    layout->addWidget(area_);
    buildControls();
    buildMenus();
    wire();
}

clock::~clock()
{
    // closed_ is set only by Form_Unload; a window destroyed without it still clears the open
    // flag.
    if (!closed_)
        clockopen() = 0;
}

void clock::buildControls()
{
    QWidget* a = area_;
    // The face draws from the shared model, so changes made to model appear after showHands.
    image1 = new ClockFace(model, a);
    placeTwips(image1, 1823, 355, 3910, 3720);

    // A child of the face, so its twips count from the face's corner; it lets clicks through to
    // the face beneath it.
    Label7 = label(image1, "Label7", QStringLiteral("Click Me"), {1440, 2370, 1095, 300});
    Label7->setFont(namedFont("Times New Roman", 11.25, true));
    setColours(Label7, QColor(255, 255, 128), kRed);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label7->hide();

    // The number before the name ties a button to its btns() record: Command1's 7 and Command3's 4
    // are the records eventFilter and hoverControl use.
    Command2 = button(a, 8, "Command2", {945, 4290, 960, 600}, QColor(255, 255, 192), kRed, 9);
    Command4 = button(a, 9, "Command4", {5730, 4320, 960, 585}, QColor(128, 255, 255), kRed, 9);
    Command6 = button(a, 10, "Command6", {3210, 4545, 1125, 360}, QColor(255, 255, 128), kBlue, 9);
    // Begin and OK sit over Random Time and Time Now; the selectors swap which pair shows.
    Command3 = button(a, 4, "Command3", {825, 4320, 1200, 570}, QColor(255, 255, 192), kRed, 9.75);
    Command1 = button(a, 7, "Command1", {5625, 4350, 1200, 555}, QColor(128, 255, 255), kGrey, 11.25);
    Command3->hide();
    Command1->hide();

    Label1 = label(a, "Label1", QStringLiteral("Learning"), {6015, 1170, 1320, 300});
    Label2 = label(a, "Label2", QStringLiteral("Game"), {6180, 2865, 975, 300});
    Label4 = label(a, "Label4", QStringLiteral("Time Left"), {270, 495, 1290, 285});
    Label5 = label(a, "Label5", QStringLiteral("Points"), {390, 3375, 1065, 300});
    for (QLabel* l : {Label1, Label2, Label4, Label5}) {
        l->setFont(namedFont("Arial", 11.25, true));
        setColours(l, kPale, kBlue);
    }
    Image4 = new Selector(a);
    Image4->setObjectName("Image4");
    Image4->setAccessibleName(QStringLiteral("Learning"));
    placeTwips(Image4, 6480, 1455, 480, 480);
    Image5 = new Selector(a);
    Image5->setObjectName("Image5");
    Image5->setAccessibleName(QStringLiteral("Game"));
    placeTwips(Image5, 6480, 3150, 480, 480);

    Picture1 = new Picture(a);
    Picture1->setObjectName("Picture1");
    Picture1->setPicture(QStringLiteral(":/pictures/clock_game.svg"),
                         QStringLiteral("a game is running"));
    placeTwips(Picture1, 90, 65, 390, 390);
    Picture2 = new StatusLight(a);
    Picture2->setObjectName("Picture2");
    placeTwips(Picture2, 165, 135, 330, 270);

    // Label10, the sunken Picture3 and label12 nest to draw the time bar; label12, in red, is the
    // part that shrinks as the game goes on.
    Label10 = label(a, "Label10", QString(), {660, 870, 510, 2145});
    setColours(Label10, kGrey, Qt::black);
    Picture3 = new QFrame(a);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setColours(Picture3, kGrey, Qt::black);
    placeTwips(Picture3, 690, 915, 450, 2055);
    label12 = label(a, "label12", QString(), {715, 940, 400, 2005});
    setColours(label12, kRed, Qt::black);
    label12->setAccessibleName(QStringLiteral("time left"));

    points = label(a, "Label19(14)", QStringLiteral("0"), {450, 3645, 915, 360});
    points->setFont(namedFont("Arial", 15.75, true));
    setColours(points, kBack, kRed);
    points->setAutoFillBackground(false);
    points->setAccessibleName(QStringLiteral("points"));

    Image2 = new Picture(a);
    Image2->setObjectName("Image2");
    Image2->setPicture(QStringLiteral(":/pictures/clock_bonus.svg"),
                       QStringLiteral("bonus star: double points"));
    // Clicking the star only explains it; whether it is visible when OK is right is what bonuspts
    // passes to rightPoints.
    Image2->setClickable(true);
    placeTwips(Image2, 6120, 255, 480, 480);

    Picture4 = new Balloon(a);
    Picture4->setObjectName("Picture4");
    Picture4->setFont(namedFont("Arial", 8.25, false));
    placeTwips(Picture4, 6135, 2145, 1230, 645);

    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, Picture2, Label4, Label10, Picture3,
                                                      label12, Label5, points, Image2, Picture4})
        w->hide();

    // Timer3's 250 ms tick is the unit of a bonus star's life: a life of 8 lasts two seconds.
    Timer1 = new GameTimer(QStringLiteral("Timer1"), 50, this);
    Timer2 = new GameTimer(QStringLiteral("Timer2"), kGameStartInterval, this);
    Timer3 = new GameTimer(QStringLiteral("Timer3"), 250, this);
    // The live clock aims at the start of each second.
    Timer1->timer()->setTimerType(Qt::PreciseTimer);
}

void clock::buildMenus()
{
    auto menu = [this](const char* name, const QString& text) { return addNamedMenu(bar, name, text); };
    filmnu = menu("filmnu", QStringLiteral("&File"));
    xitclock = addNamedItem(filmnu, "xitclock", QStringLiteral("Exit &Clock"));
    xit = addNamedItem(filmnu, "xit", QStringLiteral("E&xit Program"));
    num = menu("num", QStringLiteral("&Clock Face"));
    // The true makes these items checkable; the level items are kept to one tick by setLevel, not
    // by an action group.
    romn = addNamedItem(num, "romn", QStringLiteral("&Roman Numerals"), true);
    tfhr = addNamedItem(num, "tfhr", QStringLiteral("&24 hour clock"), true);
    fac = addNamedItem(num, "fac", QStringLiteral("&Clock Face Numbers"), true);
    hlpnum = addNamedItem(num, "hlpnum", QStringLiteral("&Outer Help Numbers"), true);
    fac->setChecked(true);
    levl = menu("levl", QStringLiteral("&Level"));
    ez = addNamedItem(levl, "ez", QStringLiteral("&Basic (hourly intervals)"), true);
    med = addNamedItem(levl, "med", QStringLiteral("&Intermediate (quarter hour intervals)"), true);
    hrd = addNamedItem(levl, "hrd", QStringLiteral("&Higher (5 minute intervals)"), true);
    ez->setChecked(true);
    hallfam = menu("hallfam", QStringLiteral("Hall &of Fame"));
    vhall = addNamedItem(hallfam, "vhall", QStringLiteral("&View Hall of Fame"));
    chall = addNamedItem(hallfam, "chall", QStringLiteral("&Clear Hall of Fame"));
    hlpmnu = menu("hlpmnu", QStringLiteral("&Help"));
    hlpindx = addNamedItem(hlpmnu, "hlpindx", QStringLiteral("&Help Index"));
    hlp = addNamedItem(hlpmnu, "hlp", QStringLiteral("P&op up help on"), true);
    playgam = addNamedItem(hlpmnu, "playgam", QStringLiteral("&Playing the Game"));
    lern = addNamedItem(hlpmnu, "lern", QStringLiteral("&Learning"));
}

void clock::wire()
{
    connect(Timer1, &GameTimer::timeout, this, &clock::Timer1_Timer);
    connect(Timer2, &GameTimer::timeout, this, &clock::Timer2_Timer);
    connect(Timer3, &GameTimer::timeout, this, &clock::Timer3_Timer);

    connect(image1, &ClockFace::clicked, this, &clock::faceClick);
    connect(Command2, &PaintedButton::clicked, this, &clock::randomRelease);
    connect(Command4, &PaintedButton::clicked, this, &clock::nowRelease);
    connect(Command3, &PaintedButton::clicked, this, &clock::beginRelease);
    connect(Command1, &PaintedButton::clicked, this, &clock::okRelease);
    connect(Command6, &PaintedButton::clicked, this, &clock::exitRelease);
    // OK takes a press only while the game timer runs, it is enabled and its caption is not grey,
    // as gameSelector and resetgam leave it.
    Command1->setPressGuard([this] {
        return Timer2->running() && Command1->isEnabled() && Command1->foreColor() != kGrey;
    });
    // Exit is greyed while Begin is being handled, and ignores presses until it is blue again.
    Command6->setPressGuard([this] { return Command6->foreColor() != kGrey; });
    connect(Image4, &QAbstractButton::clicked, this, &clock::learnSelector);
    connect(Image5, &QAbstractButton::clicked, this, &clock::gameSelector);
    connect(Image2, &Picture::clicked, this, [this] {
        message(this, MsgIcon::Information, QStringLiteral("Score double points while you can see me!"));
    });

    connect(xitclock, &QAction::triggered, this, &clock::leave);
    connect(xit, &QAction::triggered, this, &clock::quitProgram);
    connect(romn, &QAction::triggered, this, &clock::romnClick);
    connect(tfhr, &QAction::triggered, this, &clock::tfhrClick);
    connect(fac, &QAction::triggered, this, &clock::facClick);
    connect(hlpnum, &QAction::triggered, this, &clock::hlpnumClick);
    connect(ez, &QAction::triggered, this, [this] { setLevel(1); });
    connect(med, &QAction::triggered, this, [this] { setLevel(2); });
    connect(hrd, &QAction::triggered, this, [this] { setLevel(3); });
    connect(vhall, &QAction::triggered, this, &clock::viewHall);
    connect(chall, &QAction::triggered, this, [this] {
        clearhs(this, QStringLiteral("Are you sure you want to completely erase previous high scores?"));
    });
    connect(hlpindx, &QAction::triggered, this, &clock::helpIndex);
    // The setting goes both to the shared state and to setPopHelpTick; hoverControl needs the
    // state and this tick both on.
    connect(hlp, &QAction::triggered, this, [](bool on) {
        state().pophelp = on ? 1 : 0;
        setPopHelpTick(on);
    });
    connect(playgam, &QAction::triggered, this, [this] {
        message(this, MsgIcon::Information,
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
    connect(lern, &QAction::triggered, this, [this] {
        message(this, MsgIcon::Information,
                QStringLiteral("Select either 'Random Time' or 'Time Now'. Click on the clockface "
                               "to hear the time spoken. A variety of clock faces are available."));
    });

    // Pop-up help follows the mouse; the face takes the keys.
    area_->setMouseTracking(true);
    // The background and each listed control send their events through eventFilter: mouse moves
    // for the balloon and, for the face, key presses.
    area_->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Image4,
                                                      Image5, Label4, Label5, image1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ------------------------------------------------------------ loading and closing

void clock::Form_Load()
{
    State& s = state();
    // Loading clears any earlier request to quit the whole program.
    s.quitall = 0;
    scaleform(this);
    // Detects scales already cut by reapplyScale: with xscale0 1.2 and xscale 1.1256 (1.2 × 0.938)
    // the window counts as reduced, and closing puts 1.2 back.
    reduced_ = s.xscale0 > 1.1 && qFuzzyCompare(s.xscale, s.xscale0 * 0.938);
    area_->setFixedSize(twips(kAreaWidth * s.xscale), twips(kAreaHeight * s.yscale));
    bar->setFont(QApplication::font(bar));
    adjustSize();
    // Fixed to the menu bar plus the scaled area, so the window cannot be resized.
    setFixedSize(sizeHint());
    if (host.menusoff)
        host.menusoff();
    // The hall of fame used from here keeps its own file for the clock.
    hof().hsfile = QStringLiteral("hiclock.hsc");
    centreform(this);

    setbegin(Command3, false);
    setok7(Command1);
    setrandom(Command2);
    setnow(Command4);
    setexit(Command6, false);

    hlp->setChecked(s.pophelp == 1);
    clockopen() = 1;
    Image4->setChecked(true);
    Image5->setChecked(false);

    // Each load starts in learning mode at level 1 with the standard numbers; clock.opt is laid
    // over these defaults below.
    gamemode = 0;
    model.clockflag = 0;
    model.redraw = 1;
    setLevel(1);
    opts = ClockOptions{};
    // numstyle 0 marks that no click has chosen a style yet; romnClick and tfhrClick set 1, 2 or
    // 3.
    opts.numstyle = 0;
    hlpnum->setChecked(true);
    model.tickcount = 0;
    showmode = 2;
    qcount = 0;
    gamescore = 0;
    gameticks = 0;
    romans = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    standardNumbers();

    // The file is read into a copy of the defaults, so any setting it lacks keeps its design
    // value.
    ClockOptions read = opts;
    readClockOptions(dataFile(QStringLiteral("clock.opt")), read);
    // Each command toggles its tick from the design state, landing on the
    // stored state (also on an item the one before disabled).
    auto toggle = [this](QAction* item, void (clock::*command)(bool)) {
        item->setChecked(!item->isChecked());
        (this->*command)(item->isChecked());
    };
    // A stored 2 means off: fac starts ticked, so the toggle unticks it and runs facClick(false),
    // hiding the numbers and disabling the styles.
    if (read.facenums == 2)
        toggle(fac, &clock::facClick);
    if (read.helpnums == 2)
        toggle(hlpnum, &clock::hlpnumClick);
    if (read.numstyle == 1)
        toggle(romn, &clock::romnClick);
    if (read.numstyle == 2)
        toggle(tfhr, &clock::tfhrClick);
    // Only levels 2 and 3 are taken from the file; any other value leaves level 1.
    if (read.clocklevel == 2 || read.clocklevel == 3)
        setLevel(read.clocklevel);
    opts.clocklevel = level();
    // A style set by a toggle above wins; otherwise the file's own value is kept, so a stored 3
    // stays 3 for the next save.
    if (opts.numstyle == 0)
        opts.numstyle = read.numstyle;
    checkvals(opts);
    // Set again so the menu ticks and hof() follow whatever opts.clocklevel holds after checkvals.
    setLevel(opts.clocklevel);

    model.oddmin();
    resetBar();
    showHands();
}

// The level lives in the hall of fame's state, used by storehs; Form_Unload sets it back to 0.
int clock::level() const { return hof().clocklevel; }

void clock::setLevel(int lv)
{
    hof().clocklevel = lv;
    opts.clocklevel = lv;
    ez->setChecked(lv == 1);
    med->setChecked(lv == 2);
    hrd->setChecked(lv == 3);
}

// Whole seconds serve to ignore repeats: lastact and lastsaid hold the second of the last action
// or speech, and a second click in it does nothing.
int clock::now() const { return wholeSecond(services().clock->timeOfDay()); }

bool clock::event(QEvent* e)
{
    // Each activation asks the main window to cover its board.
    if (e->type() == QEvent::WindowActivate && host.cover)
        host.cover(true);
    return QDialog::event(e);
}

void clock::closeEvent(QCloseEvent* e)
{
    // The unload steps run once: Form_Unload sets closed_, so any later close only accepts.
    if (!closed_) {
        Form_QueryUnload();
        Form_Unload();
    }
    e->accept();
    // Ending with Rejected finishes runModal for the caller.
    QDialog::done(QDialog::Rejected);
}

void clock::Form_QueryUnload()
{
    State& s = state();
    clockopen() = 0;
    // Scales cut by reapplyScale go back to their saved values, and only when those are positive.
    if (reduced_ && s.xscale0 > 0 && s.yscale0 > 0) {
        s.xscale = s.xscale0;
        s.yscale = s.yscale0;
    }
    // 99 tells handlers still running after processed events that the window is closing; saytim,
    // Timer2_Timer, beginRelease, gameOver and withGamePaused check it.
    model.clockflag = 99;
    for (GameTimer* t : {Timer1, Timer2, Timer3})
        t->stop();
    // A file that cannot be written is not worth a message.
    writeClockOptions(dataFile(QStringLiteral("clock.opt")), opts);
}

void clock::Form_Unload()
{
    closed_ = true;
    // The main window's menus come back, pending events run, and only then is the board's cover
    // lifted.
    if (host.menuson)
        host.menuson();
    letEventsRun();
    if (host.cover)
        host.cover(false);
    // Level 0 leaves the hall of fame without a clock level once the clock is gone.
    hof().clocklevel = 0;
}

void clock::leave()
{
    if (!askYesNo(this, MsgIcon::None,
                  QStringLiteral("Are you sure you want to leave the clock section?")))
        return;
    // clockchosen is cleared only on a confirmed leave; the live and game timers stop before
    // closing.
    state().clockchosen = 0;
    Timer1->stop();
    Timer2->stop();
    close();
}

void clock::quitProgram()
{
    if (!message(this, MsgIcon::Question, QStringLiteral("Are you sure you want to quit the program?")))
        return;
    State& s = state();
    // quitall tells the caller to end the program; clockchosen is cleared after close has run its
    // unload steps.
    s.quitall = 1;
    s.restarting = 0;
    close();
    s.clockchosen = 0;
    letEventsRun();
}

// Windows opened from here scale with fresh factors; the clock's own
// drawing goes on with the reduced ones.
void clock::reapplyScale()
{
    State& s = state();
    // Only scales above 1.1 are cut: 1.2 is saved as xscale0 and becomes 1.1256; at 1.1 or below
    // nothing changes.
    if (s.xscale > 1.1) {
        s.xscale0 = s.xscale;
        s.yscale0 = s.yscale;
        s.xscale *= 0.938;
        s.yscale *= 0.938;
        reduced_ = true;
    }
}

void clock::withGamePaused(const std::function<void()>& show)
{
    const bool was = Timer2->running();
    // The game clock stops while the other window is up, so no game time passes meanwhile.
    if (was)
        Timer2->stop();
    show();
    reapplyScale();
    // It starts again only if it was running and the clock was not closed meanwhile.
    if (was && model.clockflag != 99)
        Timer2->start();
}

void clock::viewHall()
{
    withGamePaused([this] { showHallOfFame(this); });
}

void clock::helpIndex()
{
    withGamePaused([this] { openHelp(this, QStringLiteral("clock.hyp")); });
}

// ------------------------------------------------------------ the face

void clock::showHands() { image1->handsChanged(); }

void clock::standardNumbers()
{
    std::array<QString, 12> c;
    // Index 0 is the top of the face, so it shows 12.
    for (int k = 0; k < 12; ++k)
        c[k] = QString::number(k == 0 ? 12 : k);
    image1->setNumbers(c, 15);
}

void clock::romnClick(bool ticked)
{
    if (ticked) {
        tfhr->setChecked(false);
        opts.numstyle = 1;
        image1->setNumbers(romans, 12);
    } else {
        // Unticking gives 3, not 0, so the saved options record that standard numbers were chosen,
        // and Form_Load keeps a stored 3.
        opts.numstyle = 3;
        standardNumbers();
    }
}

void clock::tfhrClick(bool ticked)
{
    if (ticked) {
        romn->setChecked(false);
        opts.numstyle = 2;
        std::array<QString, 12> c;
        // Index 0 shows 24 and index k shows k + 12: 13 at one o'clock through 23 at eleven.
        for (int k = 0; k < 12; ++k)
            c[k] = QString::number(k == 0 ? 24 : k + 12);
        image1->setNumbers(c, 14);
    } else {
        opts.numstyle = 3;
        standardNumbers();
    }
}

void clock::facClick(bool ticked)
{
    opts.facenums = ticked ? 1 : 2;
    // With face numbers off, the Roman and 24-hour items are disabled until they come back.
    romn->setEnabled(ticked);
    tfhr->setEnabled(ticked);
    for (QLabel* l : image1->Label3)
        l->setVisible(ticked);
}

void clock::hlpnumClick(bool ticked)
{
    opts.helpnums = ticked ? 1 : 2;
    for (QLabel* l : image1->Label19)
        l->setVisible(ticked);
}

void clock::faceClick()
{
    // In game mode a click only changes the displayed time, and only after Begin (Picture1 shown)
    // and while no answer or speech holds the buttons.
    if (gamemode == 1) {
        if (Picture1->isHidden()) {
            message(this, MsgIcon::Information, QStringLiteral("Please click on the 'Begin' button first."));
            return;
        }
        // An answer or a speech is being handled.
        if (Label7->isHidden() || !Command3->isEnabled() || !Command6->isEnabled())
            return;
        displayChange();
        return;
    }
    // In learning mode Label7 shows once Random Time or Time Now has set the face.
    if (Label7->isHidden()) {
        message(this, MsgIcon::Information,
                QStringLiteral("Please click on the 'Random Time' button or the 'Time Now' button first."));
        return;
    }
    const int t = now();
    if (t == lastact || t == lastsaid)
        return;
    lastact = t;
    // A live clock whose timer has stopped falls back to speaking the set time.
    if (showmode == 1 && !Timer1->running())
        showmode = 2;
    setCursor(Qt::WaitCursor);
    // Live mode stops Timer1, zeroes the tick count and speaks the current time before restarting
    // it; otherwise the target time is spoken.
    if (showmode == 1) {
        Timer1->stop();
        model.tickcount = 0;
        saynow();
        Timer1->start();
    } else {
        saytim();
    }
    unsetCursor();
}

void clock::displayChange()
{
    clicksnd();
    Timer1->stop();
    // The live clock is stopped first; the model then changes the displayed time for the current
    // level.
    model.displayChange(level());
    showHands();
}

void clock::Timer1_Timer()
{
    const double tod = services().clock->timeOfDay();
    const ClockModel::Tick t = model.liveTick(tod);
    // When the model reports the window closing, the game timer stops and nothing is drawn.
    if (t.closing) {
        Timer2->stop();
        return;
    }
    if (t.sound) {
        playasync(QStringLiteral("tick"));
    }
    if (t.second || t.hands)
        showHands();
    // Nothing changes between the seconds: the next tick comes just after
    // the next one begins instead of twenty times a second.
    if (Timer1->running() && t.second) {
        // Aims just past the next whole second: at 12.3 s the fraction is 0.3, so 700 + 5 = 705
        // ms, kept within 5 to 1005.
        const int ms = int((1.0 - (tod - std::floor(tod))) * 1000) + 5;
        Timer1->timer()->setInterval(std::clamp(ms, 5, 1005));
    }
}

// ------------------------------------------------------------ learning

void clock::randtim()
{
    clicksnd();
    Timer1->stop();
    // A random time hides the second hand and leaves live mode through showmode 2.
    model.secVisible = false;
    model.newTarget(level());
    model.showtim();
    showHands();
    showmode = 2;
}

void clock::saytim()
{
    // Nothing is said once the window is closing.
    if (model.clockflag == 99)
        return;
    sayPhrases(saytimPhrases(model.thour, model.tmin));
    lastsaid = now();
}

void clock::saynow()
{
    const TimeOfDay t = splitTime(services().clock->timeOfDay());
    sayPhrases(saynowPhrases(t.hour, t.min));
    lastsaid = now();
}

void clock::randomRelease()
{
    letEventsRun();
    randtim();
    Label7->show();
}

void clock::nowRelease()
{
    letEventsRun();
    // A live clock already running is left alone.
    if (Timer1->running())
        return;
    clicksnd();
    // showmode 1 makes a face click speak the current time.
    model.startLive();
    Label7->show();
    Timer1->start();
    showHands();
    showmode = 1;
}

// ------------------------------------------------------------ the game

void clock::setLight(bool green) { Picture2->setGreen(green); }

void clock::drawRecords()
{
    // Begin's record follows whether a game is on and Exit's whether the game timer runs.
    setbegin(Command3, Picture1->isVisible());
    setexit(Command6, Timer2->running());
    Command3->drawbtn();
    Command6->drawbtn();
}

void clock::resetBar()
{
    const State& s = state();
    // At scale 1 the bar starts 2055 − 50 = 2005 twips high at 915 + 25 = 940, the size label12 is
    // built with.
    barHeight_ = 2055 * s.yscale - 450 * s.xscale / 9;
    barTop_ = 915 * s.yscale + 450 * s.xscale / 18;
    placeBar();
}

void clock::placeBar()
{
    const State& s = state();
    // A height gone below zero is drawn as zero; the description counts ticks left out of
    // kGameTicks.
    label12->setGeometry(twips(715 * s.xscale), twips(barTop_), twips(400 * s.xscale),
                         std::max(0, twips(barHeight_)));
    label12->setAccessibleDescription(
        QStringLiteral("%1 of %2").arg(kGameTicks - gameticks).arg(kGameTicks));
}

void clock::gameSelector()
{
    // Ignored mid-game; otherwise it switches to game mode, hides the help numbers, shows the bar
    // and score, and zeroes the counts.
    if (Timer2->running())
        return;
    if (!Image5->isChecked()) {
        clicksnd();
        Label7->hide();
        hlpnum->setEnabled(false);
        Image5->setChecked(true);
        Image4->setChecked(false);
    }
    model.oddmin();
    gamemode = 1;
    Timer1->stop();
    model.secVisible = false;
    showHands();
    Command3->show();
    Command1->show();
    Picture2->show();
    Command2->hide();
    Command4->hide();
    // OK stays disabled and grey until Begin.
    Command1->setEnabled(false);
    setLight(false);
    Command1->setForeColor(kGrey);
    Command1->drawbtn();
    for (QLabel* l : image1->Label19)
        l->hide();
    hlpnum->setChecked(false);
    gamescore = 0;
    qcount = 0;
    gameticks = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{label12, Picture3, Label10, points, Label5, Label4})
        w->show();
}

void clock::learnSelector()
{
    // Leaving game mode ends any game through resetgam and brings back the help numbers when opts
    // has them on.
    if (!Image4->isChecked()) {
        resetgam();
        clicksnd();
        Label7->hide();
        hlpnum->setEnabled(true);
        if (opts.helpnums == 1) {
            hlpnum->setChecked(true);
            for (QLabel* l : image1->Label19)
                l->show();
        }
        Image4->setChecked(true);
        Image5->setChecked(false);
    }
    gamemode = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, Command3, Command1, Picture2})
        w->hide();
    Command2->show();
    Command4->show();
    Timer2->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{label12, Picture3, Label10})
        w->hide();
    gamescore = 0;
    qcount = 0;
    gameticks = 0;
    points->hide();
    points->setText(QStringLiteral("0"));
    Label5->hide();
    Label4->hide();
}

void clock::beginRelease()
{
    // Begin does two things: before a game (Picture1 hidden) it starts one; during a game it
    // repeats the spoken time.
    if (!Command3->isEnabled())
        return;
    Command3->setEnabled(false);
    if (Picture1->isVisible())
        Command3->drawbtn();
    // Exit and the File menu are held off while Begin is handled, so the window cannot close part
    // way.
    Command6->setEnabled(false);
    filmnu->setEnabled(false);
    Label7->hide();
    letEventsRun();
    // A second press in the same second undoes the hold and changes nothing.
    if (now() == lastact) {
        Command3->setEnabled(true);
        Command6->setEnabled(true);
        filmnu->setEnabled(true);
        if (Picture1->isVisible())
            Label7->show();
        return;
    }
    lastact = now();
    Command3->setForeColor(kGrey);
    Command6->setForeColor(kGrey);
    drawRecords();
    letEventsRun();
    if (Picture1->isVisible()) {
        saytim();
    } else {
        clicksnd();
        if (model.clockflag != 99)
            model.clockflag = 0;
        levl->setEnabled(false);
        Picture1->show();
        letEventsRun();
        setbegin(Command3, true);
        Command3->drawbtn();
        letEventsRun();
        pause(0);
        // If the window closed meanwhile (clockflag 99), the rest is skipped.
        if (model.clockflag == 99)
            return;
        if (gamemode == 1) {
            // Each game starts at the starting interval; answers then speed it up or slow it down.
            Timer2->setInterval(kGameStartInterval);
            Timer2->start();
            nexttim();
        }
    }
    // The face takes focus so Space and Enter reach eventFilter.
    image1->setFocus(Qt::OtherFocusReason);
    letEventsRun();
    Command3->setEnabled(true);
    Command3->setForeColor(kRed);
    Command6->setForeColor(kBlue);
    drawRecords();
    Command1->setForeColor(kRed);
    setLight(true);
    Command1->drawbtn();
    Command6->setEnabled(true);
    filmnu->setEnabled(true);
    if (gamemode == 1)
        Label7->show();
}

void clock::nexttim()
{
    // A new question clears the answer flag, stops the live clock, counts the question and speaks
    // the new target.
    model.clockflag = 0;
    Command3->setEnabled(true);
    Command1->setEnabled(true);
    Timer1->stop();
    model.secVisible = false;
    showHands();
    ++qcount;
    model.newTarget(level());
    saytim();
    letEventsRun();
    if (gamemode == 1)
        Label7->show();
}

void clock::okRelease()
{
    const bool fromEnter = fromEnter_;
    fromEnter_ = false;
    Q_UNUSED(fromEnter);   // the press was never nudged: nothing to put back
    Command1->setEnabled(false);
    Command1->drawbtn();
    letEventsRun();
    if (!Timer2->running())
        return;
    // clockflag 1 takes the right-answer path through bonuspts, with Begin, Exit and the File menu
    // held off; any other value is a wrong answer.
    if (model.clockflag == 1) {
        Command3->setEnabled(false);
        Command6->setEnabled(false);
        filmnu->setEnabled(false);
        Label7->hide();
        letEventsRun();
        bonuspts();
        return;
    }
    // A second wrong try within the same second is not counted.
    if (now() == lastact) {
        Command1->setEnabled(true);
        return;
    }
    lastact = now();
    badtime();
    letEventsRun();
    Command1->setEnabled(true);
}

void clock::bonuspts()
{
    const State& s = state();
    // A right answer scores by level, with the star's visibility passed to rightPoints, and
    // quickens the game timer.
    gamescore += rightPoints(level(), Image2->isVisible());
    points->setText(QString::number(gamescore));
    Timer2->setInterval(fasterInterval(Timer2->interval()));
    if (s.soundoff != 1) {
        playwav(QStringLiteral("r"));
    }
    pause(0);
    // The game may have ended during the pause; then the star and the next question are skipped.
    if (!Timer2->running())
        return;
    // The star moves to a random spot in the right-hand strip: left 5700 to 7100 twips and top 0
    // to 4600, both scaled.
    const double left = (5700 + 1400 * rnd()) * s.xscale;
    const double top = 4600 * rnd() * s.yscale;
    Image2->move(twips(left), twips(top));
    if (Image2->isHidden()) {
        // A hidden star may appear, drawBonus deciding from level, score and ticks; its age counts
        // Timer3 ticks from 0.
        const BonusDraw d = drawBonus(level(), gamescore, gameticks);
        if (d.shown) {
            bonuslife = d.life;
            Image2->show();
            Image2->raise();
            bonusage = 0;
            Timer3->start();
        }
    }
    letEventsRun();
    nexttim();
    Command6->setEnabled(true);
    filmnu->setEnabled(true);
}

void clock::badtime()
{
    // A wrong answer changes the score through wrongScore, slows the game timer and hides any star
    // at once.
    gamescore = wrongScore(gamescore);
    Timer2->setInterval(slowerInterval(Timer2->interval()));
    points->setText(QString::number(gamescore));
    if (state().soundoff != 1) {
        playwav(QStringLiteral("sfx1"));
    }
    // The bonus timer runs on and stops itself at the end of the lifetime.
    Image2->hide();
}

void clock::Timer3_Timer()
{
    ++bonusage;
    // The star goes when its age reaches its life, and the timer stops with it.
    if (bonusage == bonuslife) {
        Image2->hide();
        Timer3->stop();
    }
}

void clock::Timer2_Timer()
{
    // A closing window stops the game clock here.
    if (model.clockflag == 99) {
        Timer2->stop();
        return;
    }
    const State& s = state();
    ++gameticks;
    // Each tick takes 100 twips off the bar's top: at scale 1 the 2005-twip bar has 5 left after
    // 20 ticks, and 5 − 100 < 0 ends the game then unless kGameTicks comes first.
    barHeight_ -= 100 * s.yscale;
    barTop_ += 100 * s.yscale;
    placeBar();
    // Focus goes back to the face each tick, so the keys keep working after a click elsewhere.
    image1->setFocus(Qt::OtherFocusReason);
    state().ticks = gameticks;
    playasync(QStringLiteral("tick"));
    if (gameticks == kGameTicks || barHeight_ - 100 * s.yscale < 0)
        gameOver();
}

void clock::gameOver()
{
    // Neither answer to the last question is a tick later.
    Timer2->stop();
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    label12->hide();
    Command6->setEnabled(false);
    filmnu->setEnabled(false);
    if (state().soundoff != 1) {
        playwav(QStringLiteral("8"));
    }
    // A window closed during the pause skips the results.
    pause(1);
    if (model.clockflag == 99)
        return;
    showElement(this, gameOverText(gamescore), QStringLiteral("Game Over"), 14, 11);
    // Only a score above 0 goes to the hall of fame.
    if (gamescore > 0) {
        hof().gamescore = gamescore;
        storehs(this);
    }
    // Scales are cut again for the windows opened from here.
    reapplyScale();
    Command6->setEnabled(true);
    filmnu->setEnabled(true);
    // Yes sets up a new game in game mode; No returns to learning.
    if (message(this, MsgIcon::Question, QStringLiteral("Do you want to play another game?"))) {
        resetgam();
        Label7->hide();
    } else {
        learnSelector();
    }
}

void clock::resetgam()
{
    // Puts the game back as it was before Begin: star gone, bar full, score 0, OK disabled and
    // grey, and the level menu and Exit open again.
    Timer3->stop();
    Picture1->hide();
    levl->setEnabled(true);
    Label7->hide();
    resetBar();
    label12->setVisible(gamemode == 1);
    Timer2->stop();
    Command1->setEnabled(false);
    Command1->setForeColor(kGrey);
    setLight(false);
    Command1->drawbtn();
    points->setText(QStringLiteral("0"));
    Command3->setEnabled(true);
    gamescore = 0;
    qcount = 0;
    gameticks = 0;
    placeBar();
    Image2->hide();
    model.oddmin();
    showHands();
    drawRecords();
    Command6->setEnabled(true);
    filmnu->setEnabled(true);
}

void clock::exitRelease()
{
    letEventsRun();
    // Exit stops a running game; without one it asks to leave the clock.
    if (Timer2->running())
        resetgam();
    else
        leave();
}

// ------------------------------------------------------------ keys and pop-up help

bool clock::eventFilter(QObject* o, QEvent* e)
{
    if (o == image1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Space and Enter act only while OK is enabled and visible in game mode; a held-down Space
        // does not repeat.
        const bool okReady = gamemode == 1 && Command1->isEnabled() && Command1->isVisible();
        if (okReady && k->key() == Qt::Key_Space && !k->isAutoRepeat()) {
            faceClick();
            return true;
        }
        if (okReady && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Enter marks OK's record 7 as not up and notes the key before releasing OK.
            btns()[7].up = 0;
            fromEnter_ = true;
            Command1->release();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A move a control did not take reaches the background too; only
        // one over the bare background hides the balloon.
        if (o == area_) {
            if (!area_->childAt(m->position().toPoint()))
                Picture4->hide();
        }
        else
            hoverControl(static_cast<QWidget*>(o), m->position().toPoint());
    }
    return QDialog::eventFilter(o, e);
}

void clock::hoverControl(QWidget* c, QPoint pos)
{
    // Nothing happens while pop-up help is off in the state or the menu, or while a balloon
    // already shows; eventFilter hides it over bare background.
    if (state().pophelp != 1 || !hlp->isChecked() || Picture4->isVisible())
        return;
    const double xs = state().xscale;
    const double x = pos.x() * kTwipsPerPixel;
    const double leftTw = c->x() * kTwipsPerPixel;
    double offset = 350;
    if (c == Command1)
        balloontext = QStringLiteral("Click here when the clock shows the correct time.");
    else if (c == Command2)
        balloontext = QStringLiteral("Displays a random time on the clock.");
    else if (c == Command3)
        balloontext = btns()[4].caption == QLatin1String("Begin")
            ? QStringLiteral("Click here to begin a game. Score points in as short a time as possible.")
            : QStringLiteral("Click here to hear the time spoken out aloud again.");
    else if (c == Command4)
        balloontext = QStringLiteral("Displays the current time on the clock.");
    else if (c == Image4)
        balloontext = QStringLiteral("Click here to learn how to tell the time."), offset = 850;
    else if (c == Image5)
        balloontext = QStringLiteral("Click here to play a game to test you on telling the time."),
        offset = 1250;
    else if (c == Label4)
        balloontext = QStringLiteral("Shows how much time you have left to play the game.");
    else if (c == Label5)
        balloontext = QStringLiteral("Points scored so far in this game.");
    else if (c == image1)
        balloontext = QStringLiteral("Click here to hear the time spoken (Learning option) or to "
                                     "display different times (Game option).");
    else
        return;
    // For the face, the balloon's left is Command2's left plus two thirds of the cursor's x; for
    // others it is the control's left less (offset − cursor x) × xscale, so offset 350 and x 100
    // at scale 1 give left − 250.
    const double balloonLeft = c == image1 ? Command2->x() * kTwipsPerPixel + x / 1.5
                                           : leftTw - (offset - x) * xs;
    Picture4->move(twips(balloonLeft), Picture4->y());
    balloon(c);
}

void clock::balloon(QWidget* control)
{
    const State& s = state();
    // The width grows with the text: 8.25 pt × 3.9 × 40 characters is 1287 twips.
    const double widthTw = Picture4->font().pointSizeF() * 3.9 * balloontext.size();
    // Above the control by 600 twips, or, for the face, 500 below its top; a top under 100 becomes
    // 100 × yscale.
    double top = control->y() * kTwipsPerPixel
        + (control == image1 ? 500 * s.yscale : -600 * s.yscale);
    if (top < 100)
        top = 100 * s.yscale;
    // Kept inside the window, so a long hint near the edge stays readable.
    const int w = std::min(twips(widthTw), area_->width());
    const int left = std::clamp(Picture4->x(), 0, area_->width() - w);
    Picture4->setGeometry(left, twips(top), w, Picture4->height());
    Picture4->setText(balloontext);
    Picture4->show();
    Picture4->raise();
}

}  // namespace qm
