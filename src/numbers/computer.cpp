#include "numbers/computer.h"

#include "questions/engine.h"

namespace qm {

double compdelay(double r) { return (18.5 * r + 3) / 4; }

int compchoice(const Grid& g)
{
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = g.cells[i];
        if (c.covered && cellmatches(c))
            return i;
    }
    return -1;
}

}  // namespace qm
