#pragma once
// The main window: the Numbers Game board, its question area, the tools and
// the menus from which every other window is reached. The rules live in
// `NumbersGame`; this window hands each action to its runner, which plays
// what the game returns, and draws the game at each Changed.

#include "numbers/timers.h"
#include "numbers/turns.h"
#include "ui/effectrunner.h"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace qm {

class BlinkLabel;
class CellLabel;
class GridFocus;
class PaintedButton;
class PieBox;
class Picture;

class NumbersWindow : public QMainWindow {
    Q_OBJECT
public:
    // `form1` is the title window, closed once this window shows.
    explicit NumbersWindow(QWidget* form1 = nullptr);
    ~NumbersWindow() override;
    void load();

    NumbersGame* game;
    EffectRunner runner;
    // The game's timers, run as the game wants them (followTimers).
    GameTimer* answerTimer;        // Timer1
    GameTimer* celebrationTimer;   // Timer3
    GameTimer* blinkTimer;         // Timer4
    GameTimer* previewLock;        // Timer5
    // Opens the option dialogs a moment after the first showing.
    GameTimer* dialogsTimer;   // Timer2

    // Message boxes go through here when set, so tests can answer them.
    using MessageFn = std::function<QMessageBox::StandardButton(
        QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons)>;
    MessageFn message;
    // Windows of other parts (calculator, clock, help, ...) open through
    // here when set; tests record them. The name is the window's.
    std::function<void(const QString& window)> openWindow;

    // Controls. The program's own names are their object names, which tests
    // and screen readers use.
    std::array<CellLabel*, kCells> player1Cells;  // opponent(0..23)
    std::array<CellLabel*, kCells> player2Cells;  // Label3(0..23)
    std::array<Picture*, kCells> player1Symbols;  // Image2(0..23)
    std::array<Picture*, kCells> player2Symbols;  // Image3(0..23)
    QLabel* player1Name;                          // Label1
    QLabel* player2Name;                          // Label2
    QLabel* player1Stars;                         // Label11: previews left
    QLabel* player2Stars;                         // Label13
    BlinkLabel* questionMark;                     // Label9: the blinking "?"
    QLabel* practiceMark;                         // shown while the question is a weak fact
    QLabel* prompt;                               // Label4: "What fraction?", "How Many ?", ...
    QLabel* correctAnswer;                        // CorrectAns
    QLabel* firstNumber;                          // Num1
    QLabel* secondNumber;                         // Num2
    QLabel* thirdNumber;                          // newNum
    QLabel* fractionBar;                          // Label5 "-------"
    QLabel* ofLabel;                              // Label6 "of"
    std::array<Picture*, 2> operatorPictures;     // MathLbl(0..1)
    PieBox* pieBox;                               // Picture1
    std::array<Picture*, 7> leftCounters;         // counter(1..7) at [0..6]
    std::array<Picture*, 7> rightCounters;        // counter1(1..7)
    Picture* face;                      // Image1(6)
    Picture* eyes;                      // Image1(5)
    PaintedButton* beginButton;         // Picture2(5)
    PaintedButton* passButton;          // Picture2(0)
    Picture* calculatorIcon;            // Image4
    Picture* tablesIcon;                // Image5
    Picture* clockIcon;                 // Image6
    QLabel* timerLabel;                 // Label7 "Timer :"
    QLabel* timeLeft;                   // Text1
    QFrame* barBacking;                 // Label10
    QFrame* barFrame;                   // Picture3
    QLabel* timeBar;                    // label12: the time used
    QLabel* hintLabel;                  // Label8: pop-up help
    Picture* clockCover;                // Picture4: covers the board while the clock is open
    // The keyboard's way onto each grid: its ring shows the focused cell.
    // Only the grid a person answers on takes the focus.
    std::array<GridFocus*, 2> boards;
    QLabel* typedBox;                   // the answer being typed
    // The eye picture shown, 1..9: three columns (left to right) by three
    // rows (top to bottom); 5 looks ahead.
    static constexpr int kEyesAhead = 5;
    int eyePicture = kEyesAhead;

    // Menus and items.
    QMenu* filemnu;
    QMenu* optmnu;
    QMenu* gamopt;
    QMenu* multtable;
    QMenu* bonusgam;
    QMenu* teltim;
    QMenu* helpmnu;
    QAction* otherprog;
    QAction* ExitItem;
    QAction* timersnd;
    QAction* soundon;
    QAction* printcert;
    QAction* sppref;
    QAction* progressItem;   // "&Progress...": the parents' progress window
    QAction* fullscr;
    QAction* currgam;
    QAction* chlevel;
    QAction* beginagain;
    QAction* practiseItem;   // "Practise my weak facts", kept in the per-user settings
    QAction* whencanplay;
    QAction* jigsw;
    QAction* startim;
    QAction* numbergamhelp;
    QAction* playgame;
    QAction* bonushlp;
    QAction* timhlp;
    QAction* hlp;
    QAction* AboutItem;

    // The router opens the win window and the bonus games without waiting:
    // it calls holdUntilClosed() as it opens one, and windowClosed() once
    // that is closed; the game goes on then.
    void holdUntilClosed();
    void windowClosed();
    // Draws the board, question area, timer display and menus from the game.
    void render();
    void hidetimer();
    void showtimer();
    void lookat(const QPoint& pos);
    void aboutbox();
    // Full screen and back; the board and menus scale to the room.
    void setFullScreen(bool on);

public slots:
    void dialogsTick();
    int dialogTicks() const { return dialogTicks_; }
    void chlevel_Click();
    void clockIcon_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The real timers start, stop and restart as the game's say.
    void followTimers();
    // An action goes to the runner; the timers follow what it did.
    void act(std::function<Effects()> action);
    void buildControls();
    void buildMenus();
    void buildBoards();
    // The focus follows the turn to the grid that now answers.
    void followTurn();
    // After an answer or a pass from the keyboard, the focus goes back to the
    // board a person answers on, with its ring.
    void focusBoard();
    // The same once the next question is asked, when none waits now.
    void focusBoardWhenAsked();
    // Enter while an answer is typed: the answer, not the focused control.
    bool enterAnswers(QKeyEvent* e);
    // The "?" lit or dark as the question area has it.
    void showQuestionMark();
    void wire();
    void placeFace();
    void fitBoard();
    // The window for the screen: the board at its scale, and the menu bar.
    QSize normalSize() const;
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    const QString& title = QString());
    void info(const QString& text);
    // Shows another window modally with the answer timer paused.
    void withTimerPaused(const std::function<void()>& show);
    void open(const QString& window);
    // Opens `window`; `then` follows once it is closed, at once unless the
    // router holds it open.
    void openThen(const QString& window, std::function<void()> then);
    void showClock();
    void clickThen(std::function<void()> then);
    void afterDialogs();
    // Asks the progress record for the children's weak facts, for the next game.
    void askWeakFacts();
    void optionDialogs();
    void syncSoundTicks();
    void showHint(QObject* control);
    QString hintFor(QObject* control) const;
    // "Play again?"; through `message` when a test answers it, else
    // window-modal without waiting.
    void askPlayAgain(std::function<void(bool yes)> answered);
    // What the game asks for that only the window can do.
    void apply(const Effect& effect);
    // Drops what the game still had to play, as a new board comes.
    void dropPending();

    QWidget* form1_;
    QWidget* backdrop_;
    QWidget* area_;
    int dialogTicks_ = 0;
    bool timerWasRunning_ = false;   // the answer timer, while another window shows
    bool focusWhenAsked_ = false;
    std::array<int, 4> followedStarts_{};
    std::function<void()> afterWindow_;   // what follows the window the router holds open
    bool windowHeld_ = false;   // the game's timers' starts the real ones follow
};

// The eye picture (1..9) for the mouse at (x, y) with the eyes' box at
// (left, top), all in pixels at the current scale.
int eyeFor(int x, int y, int left, int top, double xscale, double yscale);

}  // namespace qm
