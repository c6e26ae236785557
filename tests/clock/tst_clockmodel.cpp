/*
 * Tests ClockModel, the state behind the clock face: the target time (thour, tmin), the time shown
 * (dhour, dmin), the hand angles in degrees and the live clock's ticks, together with the free
 * helpers randmin, handEnd and splitTime. Each test builds a model on programClockSources(). Where
 * draws matter, a test::TestServices holds a scripted rng whose values reach the model, so each
 * expected time can be traced from the values given through pick. Angles run clockwise from
 * twelve: six degrees a minute for the minute hand, and thirty an hour plus half a degree a minute
 * for the hour hand.
 */
#include "clock/clockwindow.h"
#include "core/clockmodel.h"
#include "support/fakes.h"

#include <QTest>

using namespace qm;

namespace {

// Seconds since midnight as a double, the form liveTick and splitTime take: at(10, 50, 30) is
// 36000 + 3000 + 30 = 39030.
double at(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// Whole random number k of 0..n comes from a draw in the middle of its slot.
double pick(int k, int n) { return (k + 0.5) / (n + 1); }

}  // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies rows that X reads with
// QFETCH, once per row.
class tst_clockmodel : public QObject {
    Q_OBJECT

private slots:
    // The hour angle is hour × 30 + minutes × 0.5, and the minute angle is minutes × 6. For 3:30
    // that gives 90 + 15 = 105 and 180; for 6:05 it gives 180 + 2.5 = 182.5 and 30. Hour 0 stands
    // for twelve and gives 0.
    void showtimPlacesBothHands_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("hourDeg");
        QTest::addColumn<double>("minDeg");
        QTest::newRow("3:30 minute hand down, hour half-way") << 3 << 30 << 105.0 << 180.0;
        QTest::newRow("12:00") << 0 << 0 << 0.0 << 0.0;
        QTest::newRow("11:45") << 11 << 45 << 352.5 << 270.0;
        QTest::newRow("6:05") << 6 << 5 << 182.5 << 30.0;
    }
    void showtimPlacesBothHands()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(double, hourDeg);
        QFETCH(double, minDeg);
        ClockModel m{programClockSources()};
        m.thour = hour;
        m.tmin = minutes;
        // showtim copies the target into the display fields and sets both angles from it, and
        // redraw must be left at 0.
        m.showtim();
        QCOMPARE(m.hourDeg, hourDeg);
        QCOMPARE(m.minDeg, minDeg);
        QCOMPARE(m.redraw, 0);
        QCOMPARE(m.dhour, hour);
        QCOMPARE(m.dmin, minutes);
    }

    void oddminShowsTwelveOhThree()
    {
        ClockModel m{programClockSources()};
        // placeHour first moves the hands elsewhere, so the checks show that oddmin sets both
        // angles itself: the minute hand at 3 × 6 = 18 degrees and the hour hand exactly on
        // twelve, not advanced by the three minutes.
        m.placeHour(5, 20);
        m.oddmin();
        QCOMPARE(m.minDeg, 18.0);
        QCOMPARE(m.hourDeg, 0.0);
    }

    // At 3 o'clock x is 1962 + 1321 = 3283; at 12 y is 1860 − 1321 = 539.
    void handEnds_data()
    {
        QTest::addColumn<double>("deg");
        QTest::addColumn<QPointF>("end");
        // The minute hand: 1321 twips from 1962, 1860; y grows downwards.
        QTest::newRow("12") << 0.0 << QPointF(1962, 539);
        QTest::newRow("3") << 90.0 << QPointF(3283, 1860);
        QTest::newRow("6") << 180.0 << QPointF(1962, 3181);
        QTest::newRow("9") << 270.0 << QPointF(641, 1860);
    }
    void handEnds()
    {
        QFETCH(double, deg);
        QFETCH(QPointF, end);
        const QPointF got = handEnd({1962, 1860}, 1321, deg);
        // The check uses a tolerance rather than QCOMPARE, because sine and cosine of quarter
        // turns in doubles are not exactly 0 or 1.
        QVERIFY2(std::abs(got.x() - end.x()) < 0.01 && std::abs(got.y() - end.y()) < 0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
    }

    // Minutes come in steps of 60, 15 or 5 by level, and the draw is scaled to the number of steps
    // and floored. At level 2 there are four quarters, so 0.999 × 4 = 3.996 gives quarter 3, 45
    // minutes. At level 3 there are twelve fives, so pick(7, 11) = 7.5/12 = 0.625 gives 7 × 5 =
    // 35.
    void randminByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("minutes");
        QTest::newRow("basic: always on the hour") << 1 << 0.99 << 0;
        QTest::newRow("intermediate lowest") << 2 << 0.0 << 0;
        QTest::newRow("intermediate highest") << 2 << 0.999 << 45;
        QTest::newRow("intermediate half") << 2 << pick(2, 3) << 30;
        QTest::newRow("higher lowest") << 3 << 0.0 << 0;
        QTest::newRow("higher highest") << 3 << 0.999 << 55;
        QTest::newRow("higher 35") << 3 << pick(7, 11) << 35;
    }
    void randminByLevel()
    {
        QFETCH(int, level);
        QFETCH(double, draw);
        QFETCH(int, minutes);
        test::TestServices ts;
        ts.rng.script({draw});
        QCOMPARE(randmin(programClockSources(), level), minutes);
        // Level 1 draws nothing; the others re-seed before their draw.
        QCOMPARE(ts.rng.drawCount, level == 1 ? 0 : 1);
        QCOMPARE(ts.rng.randomizeCount, level == 1 ? 0 : 1);
    }

    // A minute equal to the old tmin is drawn again. At level 2 with 15 old, two draws of quarter
    // 1 are refused before quarter 3 gives 45; at level 3 with 0 old, 0 is refused and 5 × 5 = 25
    // is kept. Level 1 draws nothing and stays at 0.
    void targminsNeverRepeats_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("old");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("tmin");
        QTest::newRow("basic: 0 and no draw") << 1 << 30 << QList<double>{} << 0;
        QTest::newRow("intermediate redraws the same quarter")
            << 2 << 15 << QList<double>{pick(1, 3), pick(1, 3), pick(3, 3)} << 45;
        QTest::newRow("higher redraws the same five")
            << 3 << 0 << QList<double>{pick(0, 11), pick(5, 11)} << 25;
    }
    void targminsNeverRepeats()
    {
        QFETCH(int, level);
        QFETCH(int, old);
        QFETCH(QList<double>, draws);
        QFETCH(int, tmin);
        test::TestServices ts;
        ts.rng.script(std::vector<double>(draws.begin(), draws.end()));
        ClockModel m{programClockSources()};
        m.tmin = old;
        m.targmins(level);
        QCOMPARE(m.tmin, tmin);
        // Every scripted draw must be used up, so the number of refusals is checked as well as the
        // result.
        QCOMPARE(ts.rng.scriptedLeft(), size_t(0));
        if (level > 1)
            QCOMPARE(m.prevtmin, old);
    }

    void newTargetTakesAnotherHour()
    {
        test::TestServices ts;
        ClockModel m{programClockSources()};
        m.thour = 7;
        // Hour 7 is the current target, so both draws of 7 are refused and the third gives 2; at
        // level 1 the minutes are 0.
        ts.rng.script({pick(7, 11), pick(7, 11), pick(2, 11)});
        m.newTarget(1);
        QCOMPARE(m.thour, 2);
        QCOMPARE(m.tmin, 0);
        QCOMPARE(m.prevthour, 7);
        // Many targets in a row: never the same hour twice, minutes on the level.
        for (int level : {1, 2, 3}) {
            for (int i = 0; i < 200; ++i) {
                const int before = m.thour, beforeMin = m.tmin;
                m.newTarget(level);
                QVERIFY(m.thour != before);
                QVERIFY(m.thour >= 0 && m.thour <= 11);
                // The modulus is the level's step; at level 1 the only minute below 60 that
                // divides by 60 is 0.
                QCOMPARE(m.tmin % (level == 3 ? 5 : level == 2 ? 15 : 60), 0);
                if (level > 1)
                    QVERIFY(m.tmin != beforeMin);
            }
        }
    }

    // The game's face click: the target with one chance in three, never
    // twice running; otherwise another time, never the same twice running.
    void displayChangeShowsTargetOnRollTwo()
    {
        test::TestServices ts;
        ClockModel m{programClockSources()};
        m.thour = 7;
        m.tmin = 0;
        // pick(2, 2) = 2.5/3 selects roll 2 of 0..2, the roll that shows the target 7:00, with the
        // hour hand at 7 × 30 = 210.
        ts.rng.script({pick(2, 2)});
        m.displayChange(1);
        QCOMPARE(m.clockflag, 1);
        QCOMPARE(m.showroll, 2);
        QCOMPARE(m.hourDeg, 210.0);
        QCOMPARE(m.minDeg, 0.0);
        // Directly after: no roll, another time.
        ts.rng.script({pick(7, 11), pick(4, 11)});
        const int before = ts.rng.drawCount;
        m.displayChange(1);
        QCOMPARE(ts.rng.drawCount - before, 2);
        QCOMPARE(m.clockflag, 0);
        QCOMPARE(m.showroll, 0);
        QCOMPARE(m.dhour, 4);
        QCOMPARE(m.dmin, 0);
    }

    // The row's draws follow the roll. At level 2 with roll 0, minutes 15 and 30 would give 7:15
    // (the target) and 7:30 (the last display), so both are refused and 45 is kept. At level 3
    // with roll 1, the first draw gives 3 × 5 = 15 minutes and the second gives hour 2, so 2:15.
    // At level 2 with roll 1, 15 minutes and hour 7 hit the target, so only the minute is drawn
    // again, giving 7:00.
    void displayChangeAvoidsTargetAndRepeat_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QList<double>>("draws");   // after the roll
        QTest::addColumn<int>("dhour");
        QTest::addColumn<int>("dmin");
        // Target 7:15, last display 7:30.
        QTest::newRow("basic: random hours, minutes 0; the target's hour is fine")
            << 1 << 0 << QList<double>{pick(7, 11)} << 7 << 0;
        QTest::newRow("intermediate keeps the hour, skips target and last display")
            << 2 << 0 << QList<double>{pick(1, 3), pick(2, 3), pick(3, 3)} << 7 << 45;
        QTest::newRow("roll 1: first try with a random hour")
            << 3 << 1 << QList<double>{pick(3, 11), pick(2, 11)} << 2 << 15;
        QTest::newRow("roll 1: a random hour that is the target's, then the target's hour")
            << 2 << 1 << QList<double>{pick(1, 3), pick(7, 11), pick(0, 3)} << 7 << 0;
    }
    void displayChangeAvoidsTargetAndRepeat()
    {
        QFETCH(int, level);
        QFETCH(int, roll);
        QFETCH(QList<double>, draws);
        QFETCH(int, dhour);
        QFETCH(int, dmin);
        test::TestServices ts;
        ClockModel m{programClockSources()};
        m.thour = 7;
        m.tmin = 15;
        m.dhour = 7;
        m.dmin = 30;
        // The roll is queued ahead of the row's draws; both calls add to one queue, which must be
        // empty at the end.
        ts.rng.script({pick(roll, 2)});
        ts.rng.script(std::vector<double>(draws.begin(), draws.end()));
        m.displayChange(level);
        QCOMPARE(ts.rng.scriptedLeft(), size_t(0));
        QCOMPARE(m.clockflag, 0);
        QCOMPARE(m.dhour, dhour);
        QCOMPARE(m.dmin, dmin);
        // The angles follow the display, not the target: 7:45 gives 270 and 7.75 × 30 = 232.5.
        QCOMPARE(m.minDeg, dmin * 6.0);
        QCOMPARE(m.hourDeg, (dhour + dmin / 60.0) * 30);
    }

    void displayChangeRunOfClicks()
    {
        test::TestServices ts;
        for (int level : {1, 2, 3}) {
            ClockModel m{programClockSources()};
            m.thour = 4;
            // Level 1 targets are whole hours, so tmin must be 0 there or the target could never
            // be shown.
            m.tmin = level == 1 ? 0 : 30;
            int shown = 0;
            int prevH = -1, prevM = -1;
            bool prevTarget = false;
            // A click straight after a target never shows it; any other click shows it one time in
            // three. The share p of targets then meets p = (1 − p)/3, so p = 1/4, about 150 of 600
            // clicks, inside the bounds checked after the loop.
            for (int i = 0; i < 600; ++i) {
                m.displayChange(level);
                const bool target = m.clockflag == 1;
                QVERIFY(!(target && prevTarget));
                // clockflag is 1 exactly when the display equals the target, so a random time
                // never lands on the target by chance.
                QVERIFY(target == (m.dhour == 4 && m.dmin == m.tmin));
                QVERIFY(!(m.dhour == prevH && m.dmin == prevM));
                if (level == 1)
                    QCOMPARE(m.dmin, 0);
                shown += target;
                prevH = m.dhour;
                prevM = m.dmin;
                prevTarget = target;
            }
            // One in three, less the clicks straight after a target.
            QVERIFY2(shown > 100 && shown < 220, qPrintable(QString::number(shown)));
        }
    }

    // The live clock, with both hands following the minute they show.
    void liveClockFromTenFiftyHalfPast()
    {
        test::TestServices ts;
        ClockModel m{programClockSources()};
        m.startLive();
        // The first tick sets both hands for 10:50 and is silent, with the second hand hidden; the
        // minute hand is at 50 × 6 = 300.
        ClockModel::Tick t = m.liveTick(at(10, 50, 30));
        QVERIFY(t.hands && t.first && !t.sound && !t.second);
        QVERIFY(!m.secVisible);
        QCOMPARE(m.minDeg, 300.0);
        QCOMPARE(m.hourDeg, (10 + 50 / 60.0) * 30);

        // A tick 0.05 s later in the same second changes nothing; the next whole second sounds and
        // shows the second hand at 31 × 6 = 186.
        t = m.liveTick(at(10, 50, 30) + 0.05);
        QVERIFY(!t.sound && !t.hands && !t.second);
        t = m.liveTick(at(10, 50, 31));
        QVERIFY(t.sound && t.second && !t.hands);
        QVERIFY(m.secVisible);
        QCOMPARE(m.secDeg, 186.0);

        t = m.liveTick(at(10, 51, 0));
        QVERIFY(t.hands);
        QCOMPARE(m.minDeg, 306.0);
        QCOMPARE(m.hourDeg, (10 + 51 / 60.0) * 30);

        t = m.liveTick(at(11, 0, 0));
        QCOMPARE(m.hourDeg, 330.0);
        QCOMPARE(m.minDeg, 0.0);
        // Between the hours the hour hand moves on with the minutes.
        m.liveTick(at(11, 30, 0));
        QCOMPARE(m.hourDeg, 345.0);
        // Past noon the face still has twelve hours.
        m.liveTick(at(13, 15, 0));
        // 13:15 is shown as 1:15, so 1.25 × 30 = 37.5; 0:05 gives 5 × 0.5 = 2.5.
        QCOMPARE(m.hourDeg, 37.5);
        m.liveTick(at(0, 5, 0));
        QCOMPARE(m.hourDeg, 2.5);
    }

    void lateTickStillMovesTheMinuteHand()
    {
        test::TestServices ts;
        ClockModel m{programClockSources()};
        m.startLive();
        m.liveTick(at(9, 14, 58));
        m.liveTick(at(9, 14, 59));
        // No tick comes for 9:15:00, yet the jump from :59 to :02 still moves the minute hand to
        // 15 × 6 = 90 and the second hand to 2 × 6 = 12.
        const ClockModel::Tick t = m.liveTick(at(9, 15, 2));
        QVERIFY(t.hands);
        QCOMPARE(m.minDeg, 90.0);
        QCOMPARE(m.hourDeg, (9 + 15 / 60.0) * 30);
        QCOMPARE(m.secDeg, 12.0);
    }

    void restartWaitsForTheNextSecond()
    {
        // After a restart (tickcount 0) the first change of the seconds
        // is silent, so the ticking never talks over the spoken time.
        ClockModel m{programClockSources()};
        m.startLive();
        m.liveTick(at(8, 0, 0));
        m.liveTick(at(8, 0, 1));
        m.tickcount = 0;
        // The seconds change at :03, yet there is no sound; only the next change, at :04, sounds.
        QVERIFY(!m.liveTick(at(8, 0, 3)).sound);
        QVERIFY(m.liveTick(at(8, 0, 4)).sound);
    }

    void closingStopsTheGameTimer()
    {
        ClockModel m{programClockSources()};
        // With clockflag at 99 the tick reports closing without startLive, and it neither moves
        // the hands nor sounds.
        m.clockflag = 99;
        const ClockModel::Tick t = m.liveTick(at(8, 0, 0));
        QVERIFY(t.closing);
        QVERIFY(!t.hands && !t.sound);
    }

    void splitTimeOfDay()
    {
        // Fractions of a second are dropped, so 86399.999 splits as 23:59:59; 86400, a full day,
        // wraps to hour 0.
        const TimeOfDay t = splitTime(at(23, 59, 59) + 0.999);
        QCOMPARE(t.hour, 23);
        QCOMPARE(t.min, 59);
        QCOMPARE(t.sec, 59);
        QCOMPARE(splitTime(at(24, 0, 0)).hour, 0);
    }
};

QTEST_GUILESS_MAIN(tst_clockmodel)
#include "tst_clockmodel.moc"
