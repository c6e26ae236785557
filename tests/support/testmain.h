#pragma once
// Every tests/<folder>/tst_<name>.cpp is linked into one executable per
// folder. Its QTEST_MAIN (or QTEST_GUILESS_MAIN) registers the test under
// its file name instead of defining main(); the folder's executable runs
// the test named on its command line (support/testrunner.cpp).

#include <QTest>

namespace qm::test {

using TestRun = int (*)(int argc, char* argv[]);
// Always true, so a registration can initialise a static.
bool registerTest(const char* file, TestRun run);

}  // namespace qm::test

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                        \
    static int qmRunTest(int argc, char* argv[])                                   \
    {                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();         \
        __VA_ARGS__                                                                \
        TestObject tc;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                 \
        return QTest::qExec(&tc, argc, argv);                                      \
    }                                                                              \
    [[maybe_unused]] static const bool qmTestRegistered =                          \
        qm::test::registerTest(__FILE__, qmRunTest);
