#pragma once
// The Numbers Game's board rules that need no program: the symbols under
// the cells (dealing, counting, the winning five), the answer timer's pace
// and the computer player. The program's forms, which read the settings and
// the question from the program, are in numbers/.

#include "core/grid.h"
#include "core/question.h"
#include "core/random.h"

#include <QString>

#include <array>

namespace qm {

constexpr int kKinds = 4;      // symbol kinds 0..3

// What a cell shows: its text label, its symbol, or (after a win, blinking)
// neither.
struct CellShown {
    bool text = true;
    bool sym = false;
    bool operator==(const CellShown&) const = default;
};

struct GameBoard {
    Board board;
    std::array<std::array<CellShown, kCells>, 2> shown;

    Cell& cell(int g, int i) { return board.grid[g].cells[i]; }
    const Cell& cell(int g, int i) const { return board.grid[g].cells[i]; }
    int turn() const { return board.turn; }
    // A right answer: the text goes, the symbol shows, for good.
    void uncover(int g, int i);
};

// The kinds of the last two symbols dealt: a deal avoids repeating them, and
// carries them over to the next deal.
struct DealMemory {
    int last = 0;
    int prev = 0;
};

// Deals a symbol to every cell of both grids, spreading the kinds along the
// index order.
void dealSymbols(Board& b, RandomSource& rng, DealMemory& memory);

// Uncovered symbols per kind, counted in index order; the count stops at the
// first kind that reaches five, which is the win.
struct SymCount {
    std::array<int, kKinds> n{};
    int five = -1;  // the kind that reached five, or -1
};
SymCount countGrid(const Grid& g);

// Leaves only the winning five symbols showing on grid `g` (marked, so they
// blink) and hides every text label of that grid.
void markWin(GameBoard& b, int g, const SymCount& c);

// Empties both grids, covers every cell and gives player 1 the turn; the
// symbols are dealt afresh by the caller.
void emptyCells(GameBoard& b);

// ------------------------------------------------------ the answer timer

// The answer timer's first interval in ms for a person or the computer, by
// the speed's number (1 slow, 2 medium, 3 fast).
int startInterval(int speed, bool computer);
// The next interval: x 0.7 on the computer's turn, x 0.9 otherwise, rounded to
// the nearest millisecond with a half going to the even neighbour.
int shrinkInterval(int ms, bool computer);
// Ticks the answerer has: the computer 5, a person 10.
int allowedTicks(bool computer);
// "40 %" and the bar's width in twips (design size) after `ticks` ticks.
QString percentText(int ticks, bool computer);
int barTwips(int ticks, bool computer);

// ------------------------------------------------------ the computer
// It never answers wrongly; only time beats it.

// Its delay in answer-timer ticks for a draw r in [0, 1): 0.75 .. 5.375.
double compdelay(double r);

// The first covered cell of `g`, in index order, that holds the answer to
// `q`; -1 when there is none. An uncovered cell never counts, even when an
// answer happens to equal the text it was given.
int computerChoice(const Grid& g, const Question& q);

}  // namespace qm
