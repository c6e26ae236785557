#pragma once
// The Numbers Game as the program plays it: the game's rules are a core
// (core/numbersgame.h); here it gets the program's settings, question
// memory, random numbers, clock and sound choices.

#include "core/numbersgame.h"

namespace qm {

// The program's sources for a NumbersGame: the settings from state(), the
// question memory in qs(), services().rng and services().clock, and each
// question drawn kept in qs() and state().answer for what still reads it
// there.
NumbersSources programSources();

// The question the game posed, as the board shows it, for the progress
// record.
QString shownQuestion();

}  // namespace qm
