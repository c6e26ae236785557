/*
 * Checks the answer timer's timing rules and the computer opponent's timing and choice. The
 * data-driven pairs pin the first tick interval for each speed and side, how each tick shrinks it,
 * the whole time the ticks add up to, and the percent text and bar width shown per tick. GameTimer
 * is checked while frozen by the static setLive(false): it keeps its running state and interval
 * without starting its QTimer. The last tests map compdelay's wait to the tick the computer
 * answers on, and check which covered cell compchoice picks.
 */
#include "numbers/computer.h"
#include "numbers/timers.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QTimer>
#include <QTest>

using namespace qm;

// The answer timer's rules and the computer's timing and choice.
class tst_timers : public QObject {
    Q_OBJECT
private slots:
    // A person's first interval is 4200, 2700 or 1700 ms for speeds 1 to 3. The computer's is
    // 1000, 500 or 200 ms shorter, and speed 0 falls back to the fast value.
    void startIntervals_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<int>("ms");
        QTest::newRow("slow person") << 1 << false << 4200;
        QTest::newRow("medium person") << 2 << false << 2700;
        QTest::newRow("fast person") << 3 << false << 1700;
        QTest::newRow("unset speed is fast") << 0 << false << 1700;
        QTest::newRow("slow computer") << 1 << true << 3200;
        QTest::newRow("medium computer") << 2 << true << 2200;
        QTest::newRow("fast computer") << 3 << true << 1500;
    }
    void startIntervals()
    {
        QFETCH(int, speed);
        QFETCH(bool, computer);
        QFETCH(int, ms);
        QCOMPARE(startInterval(speed, computer), ms);
    }

    // Each row expects the interval times 0.9 for a person and 0.7 for the computer, rounded half
    // to even. So 1115 × 0.9 = 1003.5 goes up to 1004, 1045 × 0.9 = 940.5 goes down to 940, and
    // 1005 × 0.7 = 703.5 goes up to 704.
    void shrinking_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<int>("next");
        QTest::newRow("1700") << 1700 << false << 1530;
        QTest::newRow("1377 down") << 1377 << false << 1239;
        QTest::newRow("1115 half up to even") << 1115 << false << 1004;
        QTest::newRow("1045 half down to even") << 1045 << false << 940;
        QTest::newRow("computer 3200") << 3200 << true << 2240;
        QTest::newRow("computer 1568 up") << 1568 << true << 1098;
        QTest::newRow("computer 1005 half up to even") << 1005 << true << 704;
        QTest::newRow("computer 1015 half down to even") << 1015 << true << 710;
    }
    void shrinking()
    {
        QFETCH(int, ms);
        QFETCH(bool, computer);
        QFETCH(int, next);
        QCOMPARE(shrinkInterval(ms, computer), next);
    }

    // A person has 10 ticks, the computer 5; the whole time at each speed.
    void fullTimes_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("computer");
        QTest::addColumn<double>("seconds");
        QTest::newRow("slow") << 1 << false << 27.4;
        QTest::newRow("medium") << 2 << false << 17.6;
        QTest::newRow("fast") << 3 << false << 11.1;
        QTest::newRow("computer slow") << 1 << true << 8.9;
        QTest::newRow("computer medium") << 2 << true << 6.1;
        QTest::newRow("computer fast") << 3 << true << 4.2;
    }
    void fullTimes()
    {
        QFETCH(int, speed);
        QFETCH(bool, computer);
        QFETCH(double, seconds);
        // The tick's interval shrinks as the tick fires: tick n waits the
        // interval left by tick n - 1.
        int ms = startInterval(speed, computer);
        int total = 0;
        for (int t = 0; t < allowedTicks(computer); ++t) {
            total += ms;
            ms = shrinkInterval(ms, computer);
        }
        // total is in ms, and dividing by 100 and rounding gives tenths of a second. For a fast
        // person the ticks are 1700, 1530, 1377, 1239, 1115, 1004, 904, 814, 733 and 660, summing
        // to 11076; that rounds to 111 and reads 11.1.
        QCOMPARE(qRound(total / 100.0) / 10.0, seconds);
    }

    // Each person tick adds 10 % and 250 twips of bar, and each computer tick adds 20 % and 500
    // twips. So the computer's five ticks fill the same 2500 twips as a person's ten.
    void display()
    {
        QCOMPARE(percentText(3, false), QStringLiteral("30 %"));
        QCOMPARE(percentText(3, true), QStringLiteral("60 %"));
        QCOMPARE(barTwips(4, false), 1000);
        QCOMPARE(barTwips(4, true), 2000);
        QCOMPARE(barTwips(allowedTicks(true), true), barTwips(allowedTicks(false), false));
    }

    // Frozen for tests: the rule state changes, the real timer never runs.
    void frozenTimersKeepTheirState()
    {
        QObject owner;
        GameTimer t(QStringLiteral("Timer1"), 2000, &owner);
        // setLive is static and freezes every GameTimer, so this test sets it back to live before
        // it ends.
        GameTimer::setLive(false);
        t.start();
        QVERIFY(t.running());
        QVERIFY(!t.timer()->isActive());
        // setInterval reaches the QTimer even while frozen, so a later live start runs at the
        // shrunk interval.
        t.setInterval(1530);
        QCOMPARE(t.timer()->interval(), 1530);
        t.stop();
        QVERIFY(!t.running());
        GameTimer::setLive(true);
        t.start();
        QVERIFY(t.timer()->isActive());
        QCOMPARE(t.timer()->objectName(), QStringLiteral("Timer1"));
        t.stop();
        QVERIFY(!t.timer()->isActive());
    }

    // The tick at which the computer answers (compwait reached), or none
    // within its five ticks.
    void computerDelay_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("tick");
        QTest::newRow("0: first tick") << 0.0 << 1;
        QTest::newRow("1/18.5: still first") << 1 / 18.5 << 1;
        QTest::newRow("0.06: second") << 0.06 << 2;
        QTest::newRow("9/18.5: third") << 9 / 18.5 << 3;
        QTest::newRow("17/18.5: fifth") << 17 / 18.5 << 5;
        QTest::newRow("0.95: beyond five") << 0.95 << 6;
    }
    void computerDelay()
    {
        QFETCH(double, r);
        QFETCH(int, tick);
        // The loop finds the smallest tick t from 1 that is not below wait. A wait of exactly 1.0
        // answers at tick 1, 1.03 at tick 2, and anything above 5 gives 6, past the computer's
        // five ticks.
        const double wait = compdelay(r);
        QVERIFY(wait >= 0.75 && wait < 5.375);
        int t = 1;
        while (t < wait)
            ++t;
        QCOMPARE(t, tick);
    }

    void computerTakesTheFirstCoveredMatch()
    {
        test::TestServices ts;
        state().gamtype = 2;
        state().answer = 12;
        Grid g;
        for (int i = 0; i < kCells; ++i)
            setCellText(g.cells[i], QStringLiteral("5"));
        // compchoice returns the lowest-index covered cell whose text matches the answer, or -1.
        // Here cell 4 is taken before cell 9 until cell 4 is uncovered.
        QCOMPARE(compchoice(g), -1);
        setCellText(g.cells[9], QStringLiteral("12"));
        setCellText(g.cells[4], QStringLiteral("12"));
        QCOMPARE(compchoice(g), 4);
        g.cells[4].covered = false;
        QCOMPARE(compchoice(g), 9);
    }

    // Sums up to 100 have answers up to 200, so 111 can be asked: a cell the
    // computer uncovered (and marked "111") must not be taken again.
    void uncoveredMarkerIsNeverTaken()
    {
        test::TestServices ts;
        state().gamtype = 2;
        state().answer = 111;
        Grid g;
        // An uncovered cell is skipped even though its text equals the answer.
        setCellText(g.cells[0], QStringLiteral("111"));
        g.cells[0].covered = false;
        setCellText(g.cells[5], QStringLiteral("111"));
        QCOMPARE(compchoice(g), 5);
        g.cells[5].covered = false;
        QCOMPARE(compchoice(g), -1);
    }
};

// QCoreApplication is enough here, since no widget is created.
QTEST_GUILESS_MAIN(tst_timers)
#include "tst_timers.moc"
