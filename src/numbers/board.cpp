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

int drawKind()
{
    const int k = int(rnd() * kKinds);
    return k < kKinds ? k : kKinds - 1;
}

}  // namespace

QPoint cellColRow(int grid, int index)
{
    const auto& p = kPos[grid][index];
    return {p[0], p[1]};
}

QPoint cellTwipsPos(int grid, int index)
{
    const QPoint cr = cellColRow(grid, index);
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
    return int(gridPlaces(to).indexOf(cellColRow(from, index)));
}

void GameBoard::uncover(int g, int i)
{
    cell(g, i).covered = false;
    shown[g][i] = {false, true};
}

void placesym(Board& b)
{
    State& s = state();
    randomize();
    for (Grid& g : b.grid) {
        for (Cell& c : g.cells) {
            int k = drawKind();
            // Both comparisons always draw, each its own number.
            for (;;) {
                const double r1 = rnd();
                const double r2 = rnd();
                const bool nearLast = k == s.lastsym && r1 > 0.2;
                const bool nearPrev = k == s.prevsym && r2 > 0.2;
                if (!nearLast && !nearPrev)
                    break;
                k = drawKind();
            }
            s.prevsym = s.lastsym;
            s.lastsym = k;
            c.sym = k;
        }
    }
}

SymCount countGrid(const Grid& g)
{
    SymCount c;
    for (const Cell& cell : g.cells) {
        if (!cell.covered)
            ++c.n[cell.sym];
        for (int k = 0; k < kKinds; ++k) {
            if (c.n[k] == 5) {
                c.five = k;
                return c;
            }
        }
    }
    return c;
}

void markWin(GameBoard& b, int g, const SymCount& c)
{
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = b.cell(g, i);
        const bool wins = c.five >= 0 && cell.sym == c.five && b.shown[g][i].sym;
        cell.marked = wins;
        b.shown[g][i] = {false, wins};
    }
}

void clearCells(GameBoard& b)
{
    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < kCells; ++i) {
            Cell& c = b.cell(g, i);
            setCellText(c, QString());
            c.covered = true;
            c.marked = false;
            b.shown[g][i] = {};
        }
    }
    b.board.turn = 0;
    placesym(b.board);
}

}  // namespace qm
