#pragma once
// The state every window shares: the settings kept between runs, the game
// in progress and the shell's own flags. Names are the program's own, so a
// rule reads the same here as wherever it is used.

#include "core/gamesettings.h"
#include "core/result.h"

#include <QString>

namespace qm {


struct State {
    // Settings kept in "numgame.opt" and "numopt.dat".
    int gamtype = 2;      // 1 counting, 2 arithmetic, 3 fractions/decimals/percentages
    int cnttype = 0;      // counting variant 1..3
    int optype = 0;       // arithmetic operation 1..4 (3 = multiplication)
    int frtype = 0;       // fraction variant 1..4
    int rngmax = 0;       // range value confirmed in the range dialog
    int onetable = 0;     // 1 = a single times table
    int players = 0;      // 1 against the computer, 2 two players
    int speed = 0;        // 1 slow, 2 medium, 3 fast
    int timeroff = 0;
    int alwayspic = 0;
    bool soundoff = false;
    bool tsoundoff = false;  // the timer's tick
    QString unpass;       // uninstall password, stored (scrambled) form
    bool usspell = false;
    QString colsuf = QStringLiteral("ou");

    // The range dialogs' scroll bars (counting, numbers, fractions).
    RangeBar cntRange{3, 3, 14, 1};
    RangeBar numRange{6, 6, 100, 2};
    RangeBar fracRange{1, 1, 3, 1};

    // Players' names as the main window shows them.
    QString name1;
    QString name2;

    // Screen scale.
    double xscale = 1.0;
    double yscale = 1.0;
    double xscale0 = 1.0;
    double yscale0 = 1.0;

    // The game in progress.
    double answer = 0;
    int ticks = 0;        // the clock game's ticks
    int lastsym = 0;
    int prevsym = 0;
    QString gamedesc;
    QString speedtext;

    // The shell.
    bool restarting = false;
    bool optsread = false;     // the saved game options were accepted
    bool pophelp = false;
    bool clockchosen = false;
    bool quitall = false;
};

// The range bar of question family `gamtype` (1..3), or nullptr.
RangeBar* familyBar(State& s, int gamtype);
const RangeBar* familyBar(const State& s, int gamtype);

// The Numbers Game's settings as one value.
GameSettings gameSettings(const State& s);

// The program's state (shell/program.h); `program().reset()` starts it afresh.
State& state();

// "col" + colsuf + "r" spells the colour word.
void setColsuf();

}  // namespace qm
