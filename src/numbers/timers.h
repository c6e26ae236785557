#pragma once
// The main window's timers are GameTimers; the answer timer's rules are the
// game's (core/numbersboard.h).

#include "core/numbersboard.h"
#include "ui/gametimer.h"
