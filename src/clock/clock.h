#pragma once
// The clock window: the face, learning mode with its speaking clock, the
// timed clock game, the menus and "clock.opt". The rules live in
// ClockModel, speech and ClockGame; this window wires its controls to them
// and draws their state.

#include "clock/clockgame.h"
#include "clock/clockmodel.h"
#include "clock/clockopt.h"

#include <QDialog>
#include <QPoint>
#include <QString>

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

    // Controls. The program's own names are their object names, which tests
    // and screen readers use.
    ClockFace* face;                // image1
    QLabel* clickMe;                // Label7 "Click Me"
    PaintedButton* okButton;        // Command1
    PaintedButton* randomButton;    // Command2 "Random Time"
    PaintedButton* beginButton;     // Command3 "Begin" / "Say Again"
    PaintedButton* nowButton;       // Command4 "Time Now"
    PaintedButton* exitButton;      // Command6 "Exit" / "End Game"
    QLabel* learningLabel;          // Label1
    QLabel* gameLabel;              // Label2
    Selector* learningSelector;     // Image4
    Selector* gameSelector;         // Image5
    Picture* gameIcon;              // Picture1: a game is running
    StatusLight* light;             // Picture2
    QLabel* timeLeftLabel;          // Label4
    QLabel* barBacking;             // Label10
    QFrame* barFrame;               // Picture3
    QLabel* timeBar;                // label12
    QLabel* pointsLabel;            // Label5
    QLabel* points;                 // Label19(14)
    QLabel* targetWords;            // the target under the face, with the sound off
    Picture* bonusPicture;          // Image2
    Balloon* helpBalloon;           // Picture4
    GameTimer* liveClock;           // Timer1, 50 ms

    // The game; its timers are Timer2 and Timer3.
    ClockGame game;

    QMenuBar* bar;
    QMenu *filmnu, *num, *levl, *hallfam, *hlpmnu;
    QAction *xitclock, *xit, *romn, *tfhr, *fac, *hlpnum, *ez, *med, *hrd, *vhall, *chall,
        *hlpindx, *hlp, *playgam, *lern;

    // Where the face's time comes from in learning mode.
    enum class Source { LiveClock = 1, RandomTime = 2 };
    Source showmode = Source::RandomTime;
    ClockOptions opts;
    QString balloontext;
    std::array<QString, 12> romans;

public slots:
    void liveClockTick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void wire();
    // Copies the game's state to the controls.
    void render();

    int level() const;
    void setLevel(int level);
    // The captions that follow the game: "Begin" or "Say Again", "Exit" or
    // "End Game".
    void showBegin(bool sayAgain);
    void showExit(bool endGame);
    bool sayAgainShown_ = false;
    bool endGameShown_ = false;

    // Face.
    void romnClick(bool ticked);
    void tfhrClick(bool ticked);
    void facClick(bool ticked);
    void hlpnumClick(bool ticked);
    void standardNumbers();
    void faceClick();
    void showHands();

    // Learning.
    void randtim();
    void saynow();
    void randomRelease();
    void nowRelease();

    // The game's controls.
    void chooseGame();
    void chooseLearning();
    void exitRelease();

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

    bool reduced_ = false;
    bool closed_ = false;
    int facesTime_ = -2;   // the minute the face's name says: -1 in a game, -2 none yet
    QWidget* area_;
};

}  // namespace qm
