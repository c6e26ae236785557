#include "clock/clockgame.h"
#include "clock/clockopt.h"
#include "support/fakes.h"

#include <QtTest>

#include <sys/stat.h>

using namespace qm;

class tst_clockgame : public QObject {
    Q_OBJECT

private slots:
    void points()
    {
        QCOMPARE(rightPoints(1, false), 3);
        QCOMPARE(rightPoints(2, false), 4);
        QCOMPARE(rightPoints(3, false), 5);
        QCOMPARE(rightPoints(1, true), 6);
        QCOMPARE(rightPoints(3, true), 10);
        QCOMPARE(wrongScore(0), 0);
        QCOMPARE(wrongScore(4), 3);
    }

    void intervals()
    {
        // Right answers: 5000 -> 4545 -> 4132, with no lower bound.
        QCOMPARE(fasterInterval(5000), 4545);
        QCOMPARE(fasterInterval(4545), 4132);
        QCOMPARE(fasterInterval(1), 1);
        // Wrong answers: 5000 -> 5500 -> 6050, then it stays.
        QCOMPARE(slowerInterval(5000), 5500);
        QCOMPARE(slowerInterval(5500), 6050);
        QCOMPARE(slowerInterval(6050), 6050);
        QCOMPARE(slowerInterval(5999), 6599);
        // Halves go to the even neighbour: 4545 x 1.1 = 4999.5.
        QCOMPARE(slowerInterval(4545), 5000);
        QCOMPARE(slowerInterval(4135), 4548);   // 4548.5
    }

    void gameOverText_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("19") << 19 << QStringLiteral("\nYou have scored 19 points.");
        QTest::newRow("20") << 20 << QStringLiteral("Well done!\nYou have scored 20 points.");
        QTest::newRow("0") << 0 << QStringLiteral("\nYou have scored 0 points.");
    }
    void gameOverText()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QCOMPARE(qm::gameOverText(score), text);
    }

    void bonus_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("life");
        QTest::newRow("r 0 never shows") << 1 << 0 << 0 << QList<double>{0.1, 0.5} << false << 0;
        QTest::newRow("few points: shown, longest life")
            << 1 << 0 << 0 << QList<double>{0.5, 0.5, 0.9999} << true << 114;
        QTest::newRow("shortest life") << 1 << 3 << 4 << QList<double>{0.99, 0.0, 0.0} << true << 25;
        // r = 3; 30 points in 4 ticks at level 3: (30 x 0.5 / 5) x 3 = 9.
        QTest::newRow("many points: not shown") << 3 << 30 << 4 << QList<double>{0.5, 0.5} << false << 0;
        // r = 5 > (30 x 0.1 / 5) x 3 = 1.8; life (5/35) x 0.8 x 90 + 25 = 35.
        QTest::newRow("many points, lucky") << 3 << 30 << 4 << QList<double>{0.9, 0.1, 0.8} << true << 35;
    }
    void bonus()
    {
        QFETCH(int, level);
        QFETCH(int, score);
        QFETCH(int, ticks);
        QFETCH(QList<double>, draws);
        QFETCH(bool, shown);
        QFETCH(int, life);
        test::TestServices ts;
        ts.rng.script(std::vector<double>(draws.begin(), draws.end()));
        const BonusDraw d = drawBonus(level, score, ticks);
        QCOMPARE(d.shown, shown);
        QCOMPARE(d.life, life);
        QCOMPARE(ts.rng.scriptedLeft(), size_t(0));
    }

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
        QTest::newRow("blanks and text") << QByteArray(" 3 \r\nabc\r\n-1\r\n2x\r\n")
                                         << QList<int>{3, 3, 1, 2};
        QTest::newRow("a number beyond int") << QByteArray("99999999999999\r\n2\r\n")
                                             << QList<int>{1, 2, 1, 1};
        QTest::newRow("an over-long line ends the reading")
            << QByteArray("2\r\n" + QByteArray(5000, '1') + "\r\n2\r\n2\r\n") << QList<int>{2, 3, 1, 1};
        QTest::newRow("binary") << QByteArray("\0\xff\r\n\x80\x01", 6) << QList<int>{1, 3, 1, 1};
    }
    void readOptions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);
        test::TestServices ts;
        ts.writeFile("Clock.OPT", bytes);
        if (bytes.isEmpty())
            QFile::remove(ts.path("Clock.OPT"));
        ClockOptions o;
        o.numstyle = 0;   // as the window starts
        // Matched without regard to case.
        readClockOptions(dataFile(QStringLiteral("clock.opt")), o);
        checkvals(o);
        QCOMPARE((QList<int>{o.clocklevel, o.numstyle, o.facenums, o.helpnums}), values);
    }

    void notAFile()
    {
        test::TestServices ts;
        QDir(ts.dir.path()).mkdir(QStringLiteral("clock.opt"));
        ClockOptions o;
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.clocklevel, 1);
        QVERIFY(!writeClockOptions(ts.path("clock.opt"), o));
        QDir(ts.dir.path()).rmdir(QStringLiteral("clock.opt"));
        // A pipe is never opened: reading it would wait for a writer.
        QVERIFY(mkfifo(QFile::encodeName(ts.path("clock.opt")).constData(), 0600) == 0);
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.numstyle, 3);
    }

    void writeAndReadBack()
    {
        test::TestServices ts;
        const ClockOptions o{3, 1, 2, 1};
        QVERIFY(writeClockOptions(ts.path("clock.opt"), o));
        QCOMPARE(ts.readFile("clock.opt"), QByteArray("3\r\n1\r\n2\r\n1\r\n"));
        ClockOptions back;
        readClockOptions(ts.path("clock.opt"), back);
        QCOMPARE(formatClockOptions(back), formatClockOptions(o));
    }
};

QTEST_GUILESS_MAIN(tst_clockgame)
#include "tst_clockgame.moc"
