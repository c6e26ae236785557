#pragma once
// The computer opponent: when it answers and which cell it takes. It never
// answers wrongly; only time beats it.

#include "core/grid.h"

namespace qm {

// Its delay in answer-timer ticks for a draw r in [0, 1): 0.75 .. 5.375.
double compdelay(double r);

// The first covered cell of `g`, in index order, that holds state().answer;
// -1 when there is none. An uncovered cell never counts, even when an answer
// happens to equal the text it was given.
int compchoice(const Grid& g);

}  // namespace qm
