#pragma once
// The clock window: the face, learning mode with its speaking clock, the
// timed clock game, the menus and "clock.opt". The rules live in the core
// (core/clockgame.h), which returns what should happen for each action and
// tick; this window hands every action to its runner (ui/effectrunner.h),
// runs the timers as the core says, and draws the core's state at each
// Changed. No handler waits.

#include "clock/clockopt.h"
#include "core/clockgame.h"
#include "ui/effectrunner.h"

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

// The clock's draws and time from the program's services.
ClockSources programClockSources();
// Tells the progress record of a clock answer or game.
void noteClock(const ClockNote& n);

class ClockWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClockWindow(QWidget* parent = nullptr);
    ~ClockWindow() override;
    void load();

    // What the clock does to the window that opened it (the main window).
    struct Host {
        std::function<void()> menusoff;        // its menus locked while the clock is open
        std::function<void()> menuson;         // and unlocked again
        std::function<void(bool)> cover;       // its cover picture shown or hidden
    };
    Host host;

    ClockGame core;
    ClockModel& model;       // the core's face
    EffectRunner runner;     // after the core: it goes first, with the core's calls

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
    QLabel* practiceMark;           // shown while the target is one of the child's weak times
    Picture* bonusPicture;          // Image2
    Balloon* helpBalloon;           // Picture4
    GameTimer* liveClock;           // Timer1, 50 ms: the face follows the time of day
    GameTimer* gameTimer;           // Timer2: 20 ticks make a game
    GameTimer* bonusTimer;          // Timer3, 250 ms: the bonus picture's lifetime

    QMenuBar* bar;
    QMenu *fileMenu, *faceMenu, *levelMenu, *hallOfFameMenu, *helpMenu;
    QAction *exitClockItem, *exitProgramItem;
    QAction *romanItem, *twentyFourHourItem, *faceNumbersItem, *helpNumbersItem;
    QAction *basicItem, *intermediateItem, *higherItem;
    QAction *viewHallItem, *clearHallItem;
    QAction *helpIndexItem, *popUpHelpItem, *playingItem, *learningItem;

    ClockOptions opts;
    QString balloontext;
    std::array<QString, 12> romans;

    // The timers' ticks, as their timeouts call them.
    void liveClockTick();
    void gameTimerTick();
    void bonusTimerTick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void wire();
    // Hands an action to the runner; the timers follow the core at once.
    void act(std::function<Effects()> action);
    void apply(const Effect& e);
    // Runs the timers as the core says.
    void syncTimers();
    // Copies the core's state to the controls.
    void render();

    void setLevel(int level);
    // The captions that follow the game: "Begin" or "Say Again", "Exit" or
    // "End Game".
    void showBegin(bool sayAgain);
    void showExit(bool endGame);
    bool sayAgainShown_ = false;
    bool endGameShown_ = false;
    int focusShown_ = 0;

    // Face.
    void romanNumerals(bool ticked);
    void twentyFourHour(bool ticked);
    void faceNumbers(bool ticked);
    void helpNumbers(bool ticked);
    void standardNumbers();
    void faceClicked();
    void showHands();

    // The game's controls.
    Effects gameChosen();
    // "Practise my weak facts": the child's weak times for the next game,
    // none until the record answers.
    void askWeakTimes();
    Effects learningChosen();
    void exitReleased();

    // Window.
    void leave();
    void quitProgram();
    void viewHall();
    void helpIndex();
    void reapplyScale();
    void saveOptions();
    void giveBackMainWindow();
    void showBalloon(QWidget* control);
    void hoverControl(QWidget* control, QPoint pos);

    bool reduced_ = false;
    bool closed_ = false;
    bool gameTickHeld_ = false;   // a game timer tick waits behind a sound
    bool gamePaused_ = false;     // the Hall of Fame or the help is open over a game
    int facesTime_ = -2;   // the minute the face's name says: -1 in a game, -2 none yet
    QWidget* area_;
};

}  // namespace qm
