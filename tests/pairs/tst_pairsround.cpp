#include "halloffame/halloffame.h"
#include "pairs/gridmove.h"
#include "pairs/pairstest.h"
#include "pairs/round.h"
#include "shell/services.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QTimer>
#include <QTest>

using namespace qm;
using namespace qm::test;

namespace {

// A round on its own, with time and sound faked: cards 2k and 2k + 1 are
// pair k. `log` records the sounds, the waits (with whether the faces
// blink by then) and the Hall of Fame offer, in order.
struct Round : TestServices {
    ActingClock acting;
    PairsRound round;
    QStringList log;
    int draws = 0;
    explicit Round(Finale finale = Finale::Sums) : round(finale)
    {
        services().clock = &acting;
        round.hooks.matches = [](int a, int b) { return a / 2 == b / 2; };
        round.hooks.changed = [this] { ++draws; };
        round.hooks.offerScore = [this] {
            heard();
            log << QStringLiteral("offer %1").arg(round.goes());
        };
        acting.during = [this] {
            heard();
            log << (round.blinkTimer->isActive() ? QStringLiteral("wait, blinking")
                                                 : QStringLiteral("wait"));
        };
        round.begin();
    }
    // Moves the sounds played so far into the log.
    void heard()
    {
        for (const QString& f : sound.played)
            log << f.section(u'.', 0, 0);
        sound.played.clear();
    }
    void go(int a, int b)
    {
        round.cardClicked(a);
        round.cardClicked(b);
    }
};

}  // namespace

class tst_pairsround : public QObject {
    Q_OBJECT
private slots:
    // A wrong pair stays up for one wait, in which every card is refused and
    // Exit waits; then both are covered again and the go counts.
    void wrongPair()
    {
        Round r;
        QVERIFY(r.round.exitAllowed());
        QCOMPARE(state().pairsmode, 1);
        QList<int> upDuringWait;
        bool exitDuringWait = true;
        r.acting.during = [&] {
            QCOMPARE(r.round.go(), Go::Judging);
            for (int c : {0, 1, 3, 2})   // a covered card, its match, the two up
                r.round.cardClicked(c);
            for (int c = 0; c < kPairCards; ++c)
                if (r.round.up(c))
                    upDuringWait << c;
            exitDuringWait = r.round.exitAllowed();
            QCOMPARE(r.round.goes(), 0);
        };
        r.round.cardClicked(2);
        QCOMPARE(r.round.turned(), 1);
        QVERIFY(!r.round.exitAllowed());
        r.round.cardClicked(2);   // the same card again is no second card
        QCOMPARE(r.round.turned(), 1);
        r.round.cardClicked(5);
        QCOMPARE(upDuringWait, QList<int>({2, 5}));
        QVERIFY(!exitDuringWait);
        QVERIFY(r.draws > 0);   // the pair was drawn before the wait
        QCOMPARE(r.round.goes(), 1);
        QCOMPARE(r.round.go(), Go::Ready);
        QVERIFY(r.round.exitAllowed());
        QVERIFY(!r.round.up(2) && !r.round.up(5));
        r.heard();
        QCOMPARE(r.log, QStringList({"2", "2", "w"}));
        QCOMPARE(r.acting.pauses, QList<int>({0}));
    }

    // Whole rounds: three wrong goes and eight right ones; the last pair
    // ends each game in its own order, hands the goes to the Hall of Fame
    // and sets the faces blinking until Exit.
    void wholeRound_data()
    {
        QTest::addColumn<int>("finale");
        QTest::addColumn<QStringList>("end");
        QTest::newRow("sums") << int(Finale::Sums)
                              << QStringList{"r", "wait", "9", "wait, blinking", "v", "7", "offer 11"};
        QTest::newRow("pictures") << int(Finale::Pictures)
                                  << QStringList{"r", "9", "wait", "v", "7", "offer 11"};
    }
    void wholeRound()
    {
        QFETCH(int, finale);
        QFETCH(QStringList, end);
        Round r{Finale(finale)};
        r.go(0, 3);
        r.go(4, 7);
        r.go(15, 13);
        for (int k = 0; k < 7; ++k) {
            QVERIFY(r.round.anyCovered());
            r.go(2 * k, 2 * k + 1);
        }
        QCOMPARE(r.round.goes(), 10);
        r.heard();
        r.log.clear();
        r.round.cardClicked(14);
        QVERIFY(!r.round.exitAllowed());
        r.round.cardClicked(13);   // refused: up already
        QCOMPARE(r.round.turned(), 1);
        r.round.cardClicked(15);
        r.heard();
        QCOMPARE(r.log, QStringList({"2", "2"}) + end);
        QCOMPARE(r.round.go(), Go::Won);
        QCOMPARE(r.round.goes(), 11);
        QVERIFY(r.round.exitAllowed());
        QVERIFY(!r.round.anyCovered());

        // Blinking: all faces off, then on; cards stay up and refuse clicks.
        QVERIFY(r.round.blinkTimer->isActive());
        QCOMPARE(r.round.blinkTimer->interval(), 500);
        r.round.blink();
        for (int c = 0; c < kPairCards; ++c)
            QVERIFY(r.round.up(c) && !r.round.faceShown(c));
        r.round.blink();
        for (int c = 0; c < kPairCards; ++c)
            QVERIFY(r.round.faceShown(c));
        r.round.cardClicked(0);
        QCOMPARE(r.round.goes(), 11);
        r.round.exit();
        QVERIFY(!r.round.blinkTimer->isActive());
        QCOMPARE(state().pairsmode, 0);
    }

    // While the last pair's sounds and waits run, Exit waits and cards are
    // refused; a new round starts from nothing.
    void clearingThenNewRound()
    {
        Round r;
        for (int k = 0; k < 7; ++k)
            r.go(2 * k, 2 * k + 1);
        QList<bool> exitDuring;
        r.acting.during = [&] {
            exitDuring << r.round.exitAllowed();
            QCOMPARE(r.round.go(), Go::Clearing);
        };
        r.go(14, 15);
        QCOMPARE(exitDuring, QList<bool>({false, false}));
        QCOMPARE(r.round.goes(), 8);   // the fewest possible
        r.round.begin();
        QCOMPARE(r.round.goes(), 0);
        QVERIFY(!r.round.blinkTimer->isActive());
        for (int c = 0; c < kPairCards; ++c)
            QVERIFY(!r.round.up(c) && !r.round.faceShown(c));
        r.round.cardClicked(-1);
        r.round.cardClicked(kPairCards);
        QCOMPARE(r.round.turned(), 0);
    }

    void gridMove_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 5 << int(Qt::Key_Right) << 4 << 16 << 6;
        QTest::newRow("right wraps in its row") << 7 << int(Qt::Key_Right) << 4 << 16 << 4;
        QTest::newRow("left") << 6 << int(Qt::Key_Left) << 4 << 16 << 5;
        QTest::newRow("left wraps in its row") << 12 << int(Qt::Key_Left) << 4 << 16 << 15;
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 4 << 16 << 5;
        QTest::newRow("down wraps in its column") << 14 << int(Qt::Key_Down) << 4 << 16 << 2;
        QTest::newRow("up") << 9 << int(Qt::Key_Up) << 4 << 16 << 5;
        QTest::newRow("up wraps in its column") << 3 << int(Qt::Key_Up) << 4 << 16 << 15;
        QTest::newRow("home") << 10 << int(Qt::Key_Home) << 4 << 16 << 0;
        QTest::newRow("end") << 4 << int(Qt::Key_End) << 4 << 16 << 15;
        QTest::newRow("other key") << 4 << int(Qt::Key_A) << 4 << 16 << -1;
        QTest::newRow("outside the grid") << 16 << int(Qt::Key_Right) << 4 << 16 << -1;
        // A grid whose last row is short: 6 columns, 4 in the last row.
        QTest::newRow("short row wraps") << 21 << int(Qt::Key_Right) << 6 << 22 << 18;
        QTest::newRow("short column wraps") << 17 << int(Qt::Key_Down) << 6 << 22 << 5;
        QTest::newRow("full column wraps") << 20 << int(Qt::Key_Down) << 6 << 22 << 2;
        QTest::newRow("up into a short column") << 5 << int(Qt::Key_Up) << 6 << 22 << 17;
    }
    void gridMove()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, columns);
        QFETCH(int, count);
        QFETCH(int, to);
        QCOMPARE(qm::gridMove(from, key, columns, count), to);
    }
};

QTEST_GUILESS_MAIN(tst_pairsround)
#include "tst_pairsround.moc"
