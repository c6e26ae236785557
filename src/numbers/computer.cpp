/*
 * Gives the computer's pick for the question the engine last posed.
 */
#include "numbers/computer.h"

#include "questions/engine.h"

namespace qm {

int compchoice(const Grid& g) { return computerChoice(g, currentQuestion()); }

}  // namespace qm
