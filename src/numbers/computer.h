#pragma once
// The computer opponent in the program's form (core/numbersboard.h holds
// its rules).

#include "core/numbersboard.h"

namespace qm {

// computerChoice for the question the program posed last.
int compchoice(const Grid& g);

}  // namespace qm
