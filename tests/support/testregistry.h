#pragma once
// The tests linked into this executable, by file name ("tst_board").

#include "support/testmain.h"

#include <QString>

#include <map>

namespace qm::test {

std::map<QString, TestRun>& registeredTests();

}  // namespace qm::test
