#pragma once
// The answer timer's rules. The main window's five timers are GameTimers.

#include "ui/gametimer.h"

#include <QString>

namespace qm {

// The answer timer's first interval in ms for a person or the computer.
int startInterval(int speed, bool computer);
// The next interval: x 0.7 on the computer's turn, x 0.9 otherwise, rounded to
// the nearest millisecond with a half going to the even neighbour.
int shrinkInterval(int ms, bool computer);
// Ticks the answerer has: the computer 5, a person 10.
int allowedTicks(bool computer);
// "40 %" and the bar's width in twips (design size) after `ticks` ticks.
QString percentText(int ticks, bool computer);
int barTwips(int ticks, bool computer);

}  // namespace qm
