#pragma once
// A Numbers Game from Begin to "Play again?": turns, answers, passes,
// previews, the answer timer, the computer's play and the win. No widgets:
// `MainView` and the question area (questionArea()) hold what the main window
// shows, and the window draws them after every event.

#include "numbers/board.h"
#include "numbers/questionarea.h"
#include "numbers/timers.h"
#include "questions/result.h"
#include "shell/answers.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <functional>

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

// What the game asks of its window.
struct GameHooks {
    std::function<void()> changed;          // draw now: a wait or a sound follows
    std::function<void()> showWinWindow;    // the win window for result() and bonus(), modal
    std::function<void(bool pictures)> showBonusGame;  // picture or sum pairs, modal
    std::function<bool()> askPlayAgain;     // "Play again?": true for Yes
    std::function<bool()> closeMain;        // close main; false when the user cancelled
};

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(QObject* parent = nullptr);
    ~Game() override;

    GameBoard board;
    MainView view;
    GameHooks hooks;
    GameTimer* Timer1;  // answer timer
    GameTimer* Timer2;  // start-up dialogs (the window runs it)
    GameTimer* Timer3;  // win celebration
    GameTimer* Timer4;  // question-mark blinker
    GameTimer* Timer5;  // preview lock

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

    // Events.
    void beginClicked();                       // Picture2(5) released
    void passClicked();                        // Picture2(0) released
    void cellClicked(int grid, int index, bool rightButton);
    // The keyboard. An answer is typed as digits, with "." "/" "%" in the
    // families whose answers have them; Enter gives it as a click on the
    // cell that shows its number would ("07" is 7, ".75" is 0.75, "2/4" is
    // 1/2), and one on no cell counts wrong. Every judged answer, a pass and
    // a time-out empty the box.
    bool keyTyped(QChar c);                    // false: the key types nothing
    void typedBackspace();
    void typedEntered();
    // Enter on a cell: the typed answer when there is one, else the cell.
    void enterOnCell(int grid, int index);
    // The covered cell of the answering grid that shows `text`: written the
    // same, else the first with its number; -1 when none does.
    int cellShowing(const QString& text) const;
    // The grid a person answers on from the keyboard: player 1's while the
    // computer plays.
    int keyboardGrid() const;
    // A person may answer now (as the guards on a click say).
    bool answering() const;
    void Timer1_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void beginagain();                         // "&Start New Game"
    void activated();                          // the window became active

    // The turn flow.
    void startgam();
    void nextquest();
    void startturn();
    void swapturn();
    void settimer();
    // checkp1 / checkp2 on cellidx; `typed`: the cell was given from the keyboard.
    void checkp(int grid, bool typed = false);
    void wrongans();
    void showans();
    void continuegam();
    void preview(int grid, int index);
    void menusoff();
    void menuson();

    // The computer.
    void compdelay();
    void compturn();

    // The end of a game and a new board.
    void pwins(int grid);                      // p1wins / p2wins
    void restartgam();
    void clearboard();

    void hidetimer();
    void showtimer();
    // The face: rightsnd and wrongsnd set it through the cue hooks.
    void showFace(bool happy);

private:
    void changed();
    void pauseFor(int n);
    void sayAnswer();
    void countFault();
    // The progress record: a person's answer to the question posed at askedAt_.
    void note(Outcome outcome, const QString& chosen, bool typed = false);
    // Player `p`'s practice while it has facts to practise; -1: the answering player's.
    Practice* answeringPractice(int p = -1);
    QStringList practiceMoved() const;
    double askedAt_ = 0;
    bool answered_ = false;
    QHash<QString, QList<WeakFact>> weakFacts_;
    std::array<std::optional<Practice>, 2> practice_;
    GameResult result_;
    Bonus bonus_;
};

// The question as the board shows it, for the progress record.
QString shownQuestion();
// The family's code and the variant's, and the question now asked, for the
// progress record.
QString familyCode(int gamtype);
int variantCode();
Asked askedQuestion();

}  // namespace qm
