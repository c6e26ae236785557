#pragma once
// The tests' precompiled header: the window libraries' and the test
// library, and the registration that replaces each test's main()
// (testmain.h, last). Tests include the rest of what they use.

#include "pch.h"
#include "support/testmain.h"
