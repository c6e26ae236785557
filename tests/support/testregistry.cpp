#include "support/testregistry.h"

#include <QFileInfo>

namespace qm::test {

std::map<QString, TestRun>& registeredTests()
{
    // Filled by static initialisers, so it must exist before the first one runs.
    static std::map<QString, TestRun> tests;
    return tests;
}

bool registerTest(const char* file, TestRun run)
{
    registeredTests()[QFileInfo(QString::fromLocal8Bit(file)).completeBaseName()] = run;
    return true;
}

}  // namespace qm::test
