#pragma once
// The board of the Numbers Game: where each cell sits, dealing the symbols,
// counting the uncovered ones and marking a win. No widgets: the main window
// draws what this holds.

#include "core/grid.h"

#include <QList>
#include <QPoint>

#include <array>

namespace qm {

constexpr int kKinds = 4;      // symbol kinds 0..3
constexpr int kCellTwips = 495;

// Column and row (0..6) of a cell on the border of its 7 x 7 square. The
// order is not the border's: the computer takes the first match in index
// order, so this table decides which of two equal cells it uncovers.
QPoint cellColRow(int grid, int index);
// Left and top of a cell in twips at design size.
QPoint cellTwipsPos(int grid, int index);
// Column and row of every cell of a grid, by index: the keyboard moves over
// them in the order the eye reads them.
QList<QPoint> gridPlaces(int grid);
// The cell of grid `to` at the place of cell `index` of grid `from`.
int samePlace(int from, int index, int to);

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

// Deals a symbol to every cell of both grids, spreading the kinds along the
// index order (state().lastsym / prevsym carry over from deal to deal).
void placesym(Board& b);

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

// Empties both grids, covers every cell, gives player 1 the turn and deals
// new symbols.
void clearCells(GameBoard& b);

}  // namespace qm
