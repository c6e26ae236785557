#pragma once
// The tests' precompiled header: Qt Widgets and Qt Test whole, as tests
// reach into any control, and the registration that replaces each test's
// main() (testmain.h, last).

#include <QtWidgets>

#include "pch.h"
#include "support/testmain.h"
