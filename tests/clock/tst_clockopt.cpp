// "clock.opt": read, corrected and written back.
#include "clock/clockopt.h"
#include "shell/services.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>

#include <QTest>

#include <sys/stat.h>

using namespace qm;

class tst_clockopt : public QObject {
    Q_OBJECT

private slots:
    // The expected values are level, style, face and help after checkvals. The defaults 1, 3, 1, 1
    // fill in for a missing file, for unreadable or out-of-range lines, and for lines never
    // reached.
    void readOptions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("values");   // level, style, face, help after checkvals
        QTest::newRow("missing") << QByteArray() << QList<int>{1, 3, 1, 1};
        QTest::newRow("one byte holds no data") << QByteArray("3") << QList<int>{1, 3, 1, 1};
        QTest::newRow("as written") << QByteArray("3\r\n1\r\n2\r\n1\r\n") << QList<int>{3, 1, 2, 1};
        QTest::newRow("out of range: 0 7 5 9") << QByteArray("0\r\n7\r\n5\r\n9\r\n")
                                               << QList<int>{1, 3, 1, 1};
        QTest::newRow("fewer lines keep the defaults") << QByteArray("2\r\n2\r\n")
                                                       << QList<int>{2, 2, 1, 1};
        QTest::newRow("bare line feeds, no last line end") << QByteArray("2\n1\n2\n2")
                                                           << QList<int>{2, 1, 2, 2};
        // Spaces around a number are accepted and leading digits count, so " 3 " gives 3 and "2x"
        // gives 2; "abc" and −1 fall back to 3 and 1.
        QTest::newRow("blanks and text") << QByteArray(" 3 \r\nabc\r\n-1\r\n2x\r\n")
                                         << QList<int>{3, 3, 1, 2};
        QTest::newRow("a number beyond int") << QByteArray("99999999999999\r\n2\r\n")
                                             << QList<int>{1, 2, 1, 1};
        // Reading stops at the 5000-digit line, so only the level 2 is kept and the two later
        // lines are ignored.
        QTest::newRow("an over-long line ends the reading")
            << QByteArray("2\r\n" + QByteArray(5000, '1') + "\r\n2\r\n2\r\n") << QList<int>{2, 3, 1, 1};
        QTest::newRow("binary") << QByteArray("\0\xff\r\n\x80\x01", 6) << QList<int>{1, 3, 1, 1};
    }
    void readOptions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);
        test::TestServices ts;
        // The file is always written under a mixed-case name and then removed for the empty row,
        // so that row has no file at all.
        ts.writeFile("Clock.OPT", bytes);
        if (bytes.isEmpty())
            QFile::remove(ts.path("Clock.OPT"));
        ClockOptions o;
        o.numstyle = 0;   // as the window starts
        // Matched without regard to case.
        readClockOptions(dataFile(QStringLiteral("clock.opt")), o);
        // checkvals turns the starting numstyle of 0 into 3 in every row that never sets the
        // style.
        checkvals(o);
        QCOMPARE((QList<int>{o.clocklevel, o.numstyle, o.facenums, o.helpnums}), values);
    }

    void notAFile()
    {
        test::TestServices ts;
        // When a directory has the file's name, reading keeps the defaults and writing reports
        // failure.
        QDir(ts.dir.path()).mkdir(QStringLiteral("clock.opt"));
        ClockOptions o;
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.clocklevel, 1);
        QVERIFY(!writeClockOptions(ts.path("clock.opt"), o));
        // The directory is removed first so that the pipe can take the same name.
        QDir(ts.dir.path()).rmdir(QStringLiteral("clock.opt"));
        // A pipe is never opened: reading it would wait for a writer.
        QVERIFY(mkfifo(QFile::encodeName(ts.path("clock.opt")).constData(), 0600) == 0);
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.numstyle, 3);
    }

    void writeAndReadBack()
    {
        test::TestServices ts;
        // The members are in the order level, style, face, help, and each value is written on its
        // own line ending in CR LF.
        const ClockOptions o{3, 1, 2, 1};
        QVERIFY(writeClockOptions(ts.path("clock.opt"), o));
        QCOMPARE(ts.readFile("clock.opt"), QByteArray("3\r\n1\r\n2\r\n1\r\n"));
        ClockOptions back;
        readClockOptions(ts.path("clock.opt"), back);
        QCOMPARE(formatClockOptions(back), formatClockOptions(o));
    }
};

QTEST_GUILESS_MAIN(tst_clockopt)
#include "tst_clockopt.moc"
