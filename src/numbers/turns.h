#pragma once
// The Numbers Game's rules. No widgets: `MainView` and the question area
// (questionArea()) hold what the main window shows.

#include "core/effects.h"
#include "numbers/board.h"
#include "numbers/questionarea.h"
#include "numbers/timers.h"
#include "questions/result.h"
#include "shell/answers.h"
#include "shell/state.h"

#include <QObject>
#include <QString>

#include <QHash>

#include <array>
#include <optional>

namespace qm {

// The main menus, as menusoff / menuson lock and unlock them.
enum class Menu { File, Options, GameOptions, Tutorials, Bonus, TellTime, Help };
constexpr int kMenus = 7;

// The main window's controls outside the grids and the question area.
struct MainView {
    std::array<QString, 2> stars;        // Label11, Label13: previews left
    std::array<bool, 2> starsVisible{true, true};
    QString correctAns;                  // CorrectAns
    QString text1;                       // Text1: the time used, "40 %"
    bool timerShown = true;              // Label7, Label10, Text1, Picture3
    bool barVisible = false;             // label12
    int barTwips = 0;                    // label12's width at design size
    bool happy = true;                   // Image1(6): happy or sad face
    bool eyesVisible = false;            // Image1(5)
    std::array<bool, kMenus> menus;      // enabled
    bool beginagain = false;             // "&Start New Game" enabled
    bool currgam = true;                 // "C&urrent Game Options" enabled
    bool calcIcon = true;                // Image4
    bool tablesIcon = true;              // Image5
    bool clockIcon = true;               // Image6
    QString typed;                       // the answer being typed
    bool practised = false;              // the question is one of the child's weak facts: its mark shows
    MainView();
    bool menu(Menu m) const { return menus[int(m)]; }
    void setMenu(Menu m, bool on) { menus[int(m)] = on; }
};

// The stars left after `used` previews: "* * * *" .. "".
QString starsText(int used);

// Whether the current family shows the question mark (arithmetic, the
// "of" fractions, counting sums and differences).
bool showsQuestionMark();

// One Numbers Game from Begin to "Play again?": turns, answers, passes,
// previews, the answer timer, the computer's play and the win. Each action
// and tick changes the game and returns at once with what should happen
// (core/effects.h); the window plays that through its EffectRunner and draws
// `view`, `board` and the question area at each Changed. Nothing here waits,
// plays or opens a window.
class NumbersGame : public QObject {
    Q_OBJECT
public:
    explicit NumbersGame(QObject* parent = nullptr);

    GameBoard board;
    MainView view;
    GameTimer* answerTimer;        // ticks while a question waits for its answer
    GameTimer* celebrationTimer;   // blinks the winning five
    GameTimer* blinkTimer;         // blinks the question mark
    GameTimer* previewLock;        // runs while a preview shows its symbol

    // The running game.
    int winner = kGameRunning;
    int ticks = 0;                     // answer-timer ticks of this question; celebration ticks
    int wrongCount = 0;                // wrong answers to this question
    double computerWait = 0;           // ticks before the computer answers, 0.75 .. 5.375
    bool keepTurn = false;             // the next question goes to the same player
    std::array<int, 2> previewsUsed{}; // 4 each; 3 when the grid may not preview
    std::array<int, 2> faults{};       // wrong answers, answers shown, time-outs
    double lastPass = 0;               // time of day of the last pass, seconds
    int blinkCount = 0;                // the question mark's ticks this turn

    int turn() const { return board.turn(); }
    // The game has ended and player 1 (the grid on the left) won it.
    bool player1Won() const;
    // One-player game and player 2's grid answers.
    bool computerTurn() const;
    // The game just won, and the bonus game it earned, from the end of the
    // celebration.
    const GameResult& result() const { return result_; }
    const Bonus& bonus() const { return bonus_; }

    // "Practise my weak facts": each child's weak facts by name, as the
    // progress record last gave them; a game begun with the choice on mixes
    // the answering child's into the questions. The computer never practises.
    bool practise = false;
    void setWeakFacts(const QString& name, const QList<WeakFact>& facts) { weakFacts_[name] = facts; }
    // The practice of player `p` in this game, none when the child has none.
    const Practice* practice(int p) const { return practice_[size_t(p)] ? &*practice_[size_t(p)] : nullptr; }

    // The player's actions.
    Effects begin();                           // Begin
    // Pass, at `timeOfDay` seconds: a second pass within a second is none.
    Effects pass(double timeOfDay);
    // A press on a cell: the left button answers, the right one previews.
    Effects cellClicked(int grid, int index, bool rightButton);
    // The keyboard. An answer is typed as digits, with "." "/" "%" in the
    // families whose answers have them; Enter gives it as a click on the
    // cell that shows its number would ("07" is 7, ".75" is 0.75, "2/4" is
    // 1/2), and one on no cell counts wrong. Every judged answer, a pass and
    // a time-out empty the box.
    bool keyTyped(QChar c);                    // false: the key types nothing
    void typedBackspace();
    Effects typedEntered();
    // Enter on a cell: the typed answer when there is one, else the cell.
    Effects enterOnCell(int grid, int index);
    // The covered cell of the answering grid that shows `text`: written the
    // same, else the first with its number; -1 when none does.
    int cellShowing(const QString& text) const;
    // The grid a person answers on from the keyboard: player 1's while the
    // computer plays.
    int keyboardGrid() const;
    // A person may answer now (as the guards on a click say).
    bool answering() const;

    // The timers' ticks.
    Effects answerTick();
    Effects celebrationTick();
    void blinkTick();

    // After the win window (and the bonus game it offered): "Play again?".
    Effects afterWin();
    // "Play again?" answered Yes, or No and the window stayed: a new board.
    Effects playAgain();

    // "&Start New Game", and the board cleared for new options.
    void startNewGame();
    void clearboard();
    void stop();                               // every timer of the game
    void activated();                          // the window became active
    void menusoff();
    void menuson();
    void hidetimer();
    void showtimer();

private:
    // The turn flow; each returns what follows it.
    Effects startGame();
    // The next question, after a second; `thenComputer`: the computer's
    // delay is drawn once it is asked.
    Effects nextQuestion(bool thenComputer = false);
    Effects checkAnswer(int grid, int index, bool typed);
    Effects wrongAnswer();
    Effects showAnswer();
    Effects preview(int grid, int index);
    Effects computerTurnNow();
    Effects rightAnswerShown(int grid);
    Effects won(int grid);
    Effects celebrate(int grid);
    void swapTurn();
    void setAnswerInterval();
    void drawComputerWait();
    void countFault();
    // The progress record: a person's answer to the question posed at askedAt_.
    Effect note(Outcome outcome, const QString& chosen, bool typed = false);
    // Player `p`'s practice while it has facts to practise; -1: the answering player's.
    Practice* answeringPractice(int p = -1);
    QStringList practiceMoved() const;
    QHash<QString, QList<WeakFact>> weakFacts_;
    std::array<std::optional<Practice>, 2> practice_;
    double askedAt_ = 0;
    bool answered_ = false;
    GameResult result_;
    Bonus bonus_;
};

// The question as the board shows it, for the progress record.
QString shownQuestion();
// The variant's code and the question now asked, for the progress record.
int variantCode();
Asked askedQuestion();

}  // namespace qm
