#pragma once
// The Numbers Game's rules as a core: turns, answers, passes, previews, the
// answer timer, the computer's play and the win. Each action and tick
// changes the game and returns at once with what should happen
// (core/effects.h); the window plays that through its runner and draws
// `view`, `board` and the question area from the posed question at each
// Changed. Nothing here waits, plays, opens a window or reads the program:
// the settings, the questions' memory, the random numbers and the time come
// in through `NumbersSources`.

#include "core/effects.h"
#include "core/notes.h"
#include "core/numbersboard.h"
#include "core/practice.h"
#include "core/questionsource.h"

#include <QDate>
#include <QHash>
#include "core/result.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <functional>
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

// Whether the family shows the question mark (arithmetic, the "of"
// fractions, counting sums and differences).
bool showsQuestionMark(const GameSettings& g);

// A timer the game wants running: the window runs a real one as this says,
// restarting it whenever `starts` moves on.
struct WantedTimer {
    explicit WantedTimer(int ms) : interval_(ms) {}
    void start() { running_ = true; ++starts_; }
    void stop() { running_ = false; }
    void setInterval(int ms) { interval_ = ms; }
    bool running() const { return running_; }
    int interval() const { return interval_; }
    int starts() const { return starts_; }

private:
    bool running_ = false;
    int interval_;
    int starts_ = 0;
};

// What the game takes from outside.
struct NumbersSources {
    std::function<GameSettings()> settings;
    std::function<QString()> gameName;            // the variant's name, for the result
    std::function<QuestionMemory*()> memory;      // kept for the whole run
    std::function<RandomSource*()> rng;
    std::function<double()> now;                  // seconds, for how long an answer took
    std::function<bool()> soundOff;               // the counting games say no number
    std::function<bool()> timerSoundOff;          // the answer timer does not beat
    std::function<QDate()> today;                 // practice spaces a fact's askings by days
    // Told of each question drawn: filling the grids (false) and posing (true).
    std::function<void(const Question&, bool posed)> drawn;
};

// What changed in the question area, in order: each step has the number it
// happened at (0: never), so the window replays those it has not shown.
struct AreaSteps {
    int cleared = 0;   // emptied, as clearing the board does
    int begun = 0;     // Begin hid the question's parts
    int filled = 0;    // the grids were filled: the family's layout
    int posed = 0;     // a question was posed: question() and posedTurn()
    int last = 0;
};

class NumbersGame {
public:
    explicit NumbersGame(NumbersSources sources);

    // "Practise my weak facts": each child's weak facts by name, as the
    // progress record last gave them; a game begun with the choice on mixes
    // the answering child's into the questions. The computer never practises.
    bool practise = false;
    void setWeakFacts(const QString& name, const QList<WeakFact>& facts) { weakFacts_[name] = facts; }
    // The practice of player `p` in this game, none when the child has none.
    const Practice* practice(int p) const { return practice_[size_t(p)] ? &*practice_[size_t(p)] : nullptr; }

    GameBoard board;
    MainView view;
    DealMemory deal;                      // the last two symbols dealt, deal to deal
    WantedTimer answerTimer{2000};        // ticks while a question waits for its answer
    WantedTimer celebrationTimer{350};    // blinks the winning five
    WantedTimer blinkTimer{800};          // blinks the question mark
    WantedTimer previewLock{100};         // runs while a preview shows its symbol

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

    GameSettings settings() const { return src_.settings(); }
    int turn() const { return board.turn(); }
    // The game has ended and player 1 (the grid on the left) won it.
    bool player1Won() const;
    // One-player game and player 2's grid answers.
    bool computerTurn() const;
    // The question posed, none before the first and after a clear.
    const std::optional<Question>& question() const { return question_; }
    // Replaces the question posed by `q` as it stands: tests pose chosen
    // answers with it.
    void setQuestion(const Question& q) { question_ = q; }
    int posedTurn() const { return posedTurn_; }
    const AreaSteps& areaSteps() const { return steps_; }
    // The question mark lit; "The answer is" with the answer shown.
    bool questionMarkLit() const { return questionMark_; }
    bool answerShown() const { return answerShown_; }
    // The game just won, and the bonus game it earned, from the end of the
    // celebration.
    const GameResult& result() const { return result_; }
    const Bonus& bonus() const { return bonus_; }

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

    // New symbols under the cells.
    void dealSymbols();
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
    void ask();
    void fill();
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
    int step() { return ++steps_.last; }
    RandomSource& rng() const { return *src_.rng(); }
    // The progress record: a person's answer to the question posed at askedAt_.
    Effect note(Outcome outcome, const QString& chosen, bool typed = false);

    NumbersSources src_;
    // Player `p`'s practice while it has facts to practise; -1: the answering player's.
    Practice* answeringPractice(int p = -1);
    QStringList practiceMoved() const;
    QHash<QString, QList<WeakFact>> weakFacts_;
    std::array<std::optional<Practice>, 2> practice_;
    std::optional<Question> question_;
    int posedTurn_ = 0;
    AreaSteps steps_;
    bool questionMark_ = false;
    bool answerShown_ = false;
    bool pieShown_ = false;
    double askedAt_ = 0;
    bool answered_ = false;
    GameResult result_;
    Bonus bonus_;
};

}  // namespace qm

Q_DECLARE_METATYPE(qm::AnswerNote)
Q_DECLARE_METATYPE(qm::GameNote)
