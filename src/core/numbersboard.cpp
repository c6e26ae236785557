/*
 * Board rules on plain data: dealing symbols with a memory of the last two kinds, counting
 * uncovered symbols until a kind reaches five, marking the winning five, emptying the grids, the
 * timer's pace and the computer's pick. uncover, markWin and emptyCells keep GameBoard::shown in
 * step with the Cell flags.
 */
#include "core/numbersboard.h"

namespace qm {

namespace {

int drawKind(RandomSource& rng)
{
    const int k = int(rng.next() * kKinds);
    // A draw of 1 or more would give kKinds; it is held at the last kind.
    return k < kKinds ? k : kKinds - 1;
}

}  // namespace

void GameBoard::uncover(int g, int i)
{
    cell(g, i).covered = false;
    shown[g][i] = {false, true};
}

void dealSymbols(Board& b, RandomSource& rng, DealMemory& memory)
{
    rng.randomize();
    for (Grid& g : b.grid) {
        for (Cell& c : g.cells) {
            int k = drawKind(rng);
            // Both comparisons always draw, each its own number.
            for (;;) {
                const double r1 = rng.next();
                const double r2 = rng.next();
                // A kind equal to last or prev is kept only if its own draw is 0.2 or less: last
                // 2, k 2, r1 0.5 redraws; r1 0.1 keeps it, unless k is also prev and r2 > 0.2.
                const bool nearLast = k == memory.last && r1 > 0.2;
                const bool nearPrev = k == memory.prev && r2 > 0.2;
                if (!nearLast && !nearPrev)
                    break;
                k = drawKind(rng);
            }
            memory.prev = memory.last;
            memory.last = k;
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
        // Checked after every cell, so the kind that just reached five is returned at once and
        // later cells go uncounted.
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
        // Only uncovered symbols of the five's kind stay, as shown[].sym tells; with five -1 every
        // symbol and label on the grid hides.
        const bool wins = c.five >= 0 && cell.sym == c.five && b.shown[g][i].sym;
        cell.marked = wins;
        b.shown[g][i] = {false, wins};
    }
}

void emptyCells(GameBoard& b)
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
}

// ------------------------------------------------------ the answer timer

int startInterval(int speed, bool computer)
{
    if (speed == 1)
        return computer ? 3200 : 4200;
    if (speed == 2)
        return computer ? 2200 : 2700;
    return computer ? 1500 : 1700;
}

int shrinkInterval(int ms, bool computer)
{
    // Exact tenths, so a half is a real half and not a rounding artefact.
    const qint64 n = qint64(ms) * (computer ? 7 : 9);
    qint64 q = n / 10;
    const qint64 r = n % 10;
    // Half rounds to even: 15 ms for a person is 13.5 and becomes 14; 25 ms is 22.5 and becomes
    // 22.
    if (r > 5 || (r == 5 && (q & 1)))
        ++q;
    return int(q);
}

int allowedTicks(bool computer) { return computer ? 5 : 10; }

QString percentText(int ticks, bool computer)
{
    return QString::number(ticks * (computer ? 20 : 10)) + QStringLiteral(" %");
}

int barTwips(int ticks, bool computer) { return ticks * (computer ? 500 : 250); }

// ------------------------------------------------------ the computer

double compdelay(double r) { return (18.5 * r + 3) / 4; }

int computerChoice(const Grid& g, const Question& q)
{
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = g.cells[i];
        if (c.covered && q.matches(c))
            return i;
    }
    return -1;
}

}  // namespace qm
