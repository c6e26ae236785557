// main() of a folder's test executable: `tst_<folder> tst_<name> [QTest
// options]` runs one test as its own executable did. Without a name it runs
// each test in a child process of its own, since each makes its own
// application object.

#include "support/testregistry.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char* argv[])
{
    const auto& tests = qm::test::registeredTests();
    if (argc > 1 && argv[1][0] != '-') {
        const auto it = tests.find(QString::fromLocal8Bit(argv[1]));
        if (it == tests.end()) {
            std::fprintf(stderr, "No test named %s here.\n", argv[1]);
            return 2;
        }
        // The test sees its own name as the program's, as before.
        argv[1] = argv[0];
        return it->second(argc - 1, argv + 1);
    }
    int failed = 0;
    for (const auto& [name, run] : tests) {
        QStringList args{name};
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        const int code = QProcess::execute(QString::fromLocal8Bit(argv[0]), args);
        if (code != 0) {
            std::fprintf(stderr, "%s failed (%d)\n", qPrintable(name), code);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
