/*
 * Turns a cell index into its place on the board. kPos gives the column and row for each grid, and
 * cellTwipsPos multiplies them by the pitch and adds each grid's corner. gridPlaces and samePlace
 * build on cellColRow, and placesym deals symbols using the state's memory of earlier deals.
 */
#include "numbers/board.h"

#include "shell/services.h"
#include "shell/state.h"

namespace qm {

namespace {

// (column, row) per index, player 1's grid then player 2's.
constexpr std::array<std::array<std::array<int, 2>, kCells>, 2> kPos{{
    {{{0, 0}, {0, 1}, {5, 0}, {6, 0}, {6, 1}, {1, 0}, {2, 0}, {3, 0},
      {4, 0}, {6, 2}, {0, 3}, {6, 5}, {0, 4}, {0, 5}, {6, 3}, {0, 2},
      {0, 6}, {1, 6}, {2, 6}, {6, 4}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}},
    {{{0, 1}, {2, 6}, {1, 0}, {0, 6}, {3, 0}, {0, 2}, {5, 0}, {6, 4},
      {4, 0}, {6, 0}, {0, 3}, {5, 6}, {6, 5}, {4, 6}, {6, 6}, {0, 4},
      {6, 2}, {6, 1}, {6, 3}, {3, 6}, {0, 5}, {2, 0}, {1, 6}, {0, 0}}},
}};

constexpr int kPitch = 480;
constexpr std::array<int, 2> kGridLeft{600, 5520};
constexpr int kGridTop = 420;

}  // namespace

QPoint cellColRow(int grid, int index)
{
    const auto& p = kPos[grid][index];
    return {p[0], p[1]};
}

QPoint cellTwipsPos(int grid, int index)
{
    const QPoint cr = cellColRow(grid, index);
    // Example: grid 1, index 1 sits at column 2, row 6, so its left is 5520 + 960 = 6480 and its
    // top is 420 + 2880 = 3300.
    return {kGridLeft[grid] + cr.x() * kPitch, kGridTop + cr.y() * kPitch};
}

QList<QPoint> gridPlaces(int grid)
{
    QList<QPoint> places;
    for (int i = 0; i < kCells; ++i)
        places.append(cellColRow(grid, i));
    return places;
}

int samePlace(int from, int index, int to)
{
    // Gives -1 when no cell of `to` has that column and row.
    return int(gridPlaces(to).indexOf(cellColRow(from, index)));
}

void placesym(Board& b)
{
    State& s = state();
    // The memory is copied out, updated by the deal and written back, so the next deal sees this
    // one.
    DealMemory m{s.lastsym, s.prevsym};
    dealSymbols(b, *services().rng, m);
    s.lastsym = m.last;
    s.prevsym = m.prev;
}

void clearCells(GameBoard& b)
{
    emptyCells(b);
    placesym(b.board);
}

}  // namespace qm
