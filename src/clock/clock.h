#pragma once
// The clock window: the face, learning mode with its speaking clock, the
// timed clock game, the menus and "clock.opt". The rules live in
// ClockModel, speech and clockgame; this window wires its controls to them.

#include "clock/clockmodel.h"
#include "clock/clockopt.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;

namespace qm {

class Balloon;
class ClockFace;
class GameTimer;
class PaintedButton;
class Picture;
class Selector;
class StatusLight;

// 1 while the clock window is open: the help index then shows the clock's
// help file.
int& clockopen();

class clock : public QDialog {
    Q_OBJECT
public:
    explicit clock(QWidget* parent = nullptr);
    ~clock() override;
    void Form_Load();

    // What the clock does to the window that opened it (the main window).
    struct Host {
        std::function<void()> menusoff;        // its menus locked while the clock is open
        std::function<void()> menuson;         // and unlocked again
        std::function<void(bool)> cover;       // its cover picture shown or hidden
    };
    Host host;

    ClockModel model;

    // Controls, named as the program names them.
    ClockFace* image1;
    QLabel* Label7;                 // "Click Me"
    PaintedButton* Command1;        // OK
    PaintedButton* Command2;        // Random Time
    PaintedButton* Command3;        // Begin / Say Again
    PaintedButton* Command4;        // Time Now
    PaintedButton* Command6;        // Exit / End Game
    QLabel* Label1;
    QLabel* Label2;
    Selector* Image4;               // learning
    Selector* Image5;               // game
    Picture* Picture1;              // game icon
    StatusLight* Picture2;
    QLabel* Label4;
    QLabel* Label10;
    QFrame* Picture3;
    QLabel* label12;                // the time bar
    QLabel* Label5;
    QLabel* points;                 // Label19(14)
    Picture* Image2;                // bonus picture
    Balloon* Picture4;              // pop-up help balloon
    GameTimer* Timer1;              // live clock, 50 ms
    GameTimer* Timer2;              // game, 5000 ms at the start
    GameTimer* Timer3;              // bonus, 250 ms

    QMenuBar* bar;
    QMenu *filmnu, *num, *levl, *hallfam, *hlpmnu;
    QAction *xitclock, *xit, *romn, *tfhr, *fac, *hlpnum, *ez, *med, *hrd, *vhall, *chall,
        *hlpindx, *hlp, *playgam, *lern;

    // Window fields.
    int gamemode = 0;
    int showmode = 2;
    int lastact = -1;
    int lastsaid = -1;
    int qcount = 0;
    int gamescore = 0;
    int gameticks = 0;
    int bonuslife = 0;
    int bonusage = 0;
    ClockOptions opts;              // clocklevel lives in hof() while open
    QString balloontext;
    std::array<QString, 12> romans;

public slots:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void wire();

    int level() const;
    void setLevel(int level);
    int now() const;

    // Face.
    void romnClick(bool ticked);
    void tfhrClick(bool ticked);
    void facClick(bool ticked);
    void hlpnumClick(bool ticked);
    void standardNumbers();
    void faceClick();
    void displayChange();
    void showHands();

    // Learning.
    void randtim();
    void saytim();
    void saynow();
    void randomRelease();
    void nowRelease();

    // Game.
    void gameSelector();
    void learnSelector();
    void beginRelease();
    void okRelease();
    void exitRelease();
    void nexttim();
    void bonuspts();
    void badtime();
    void resetgam();
    void gameOver();
    void setLight(bool green);
    void resetBar();
    void placeBar();
    void drawRecords();

    // Window.
    void leave();
    void quitProgram();
    void viewHall();
    void helpIndex();
    void withGamePaused(const std::function<void()>& show);
    void reapplyScale();
    void Form_QueryUnload();
    void Form_Unload();
    void balloon(QWidget* control);
    void hoverControl(QWidget* control, QPoint pos);

    bool fromEnter_ = false;
    bool reduced_ = false;
    bool closed_ = false;
    double barTop_ = 0;             // twips, scaled
    double barHeight_ = 0;
    QWidget* area_;
};

}  // namespace qm
