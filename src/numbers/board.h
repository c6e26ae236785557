#pragma once
// Where each cell of the Numbers Game's board sits, and the board's rules
// in the program's forms (core/numbersboard.h holds the rules). No widgets:
// the main window draws what the game holds.

#include "core/numbersboard.h"

#include <QList>
#include <QPoint>

#include <array>

namespace qm {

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

// Deals with the program's random numbers; state().lastsym / prevsym carry
// over from deal to deal.
void placesym(Board& b);

// Empties both grids, covers every cell, gives player 1 the turn and deals
// new symbols.
void clearCells(GameBoard& b);

}  // namespace qm
