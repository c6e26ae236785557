// The pairs round on the core alone: Qt Core and Qt Test, no window, no
// sound and no program-wide state. A small player plays the effects with
// time as a number.
#include "core/pairsround.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <random>

using namespace qm;

namespace {

// Plays a round's effects: cues become their recordings in the log, waits
// move the time on, Calls go back into the round. Blink ticks come at their
// times during the waits; `during` runs once in each wait.
struct Player {
    explicit Player(PairsRound& r) : round(r) {}
    PairsRound& round;
    bool soundOff = false;
    QStringList log;
    int now = 0;               // ms
    int blinkFrom = -1;        // when the faces began to blink
    int blinks = 0;
    int draws = 0;
    int offered = -1;
    bool closed = false;
    std::function<void()> during;

    void play(Effects effects)
    {
        for (Effect& e : effects) {
            switch (e.kind) {
            case Effect::Kind::Cue:
                log << cueRecordings(e.cue, soundOff);
                break;
            case Effect::Kind::Wait:
                log << (round.blinking() ? QStringLiteral("wait, blinking") : QStringLiteral("wait"));
                if (during)
                    during();
                passTime(e.value);
                break;
            case Effect::Kind::Changed:
                ++draws;
                if (round.blinking() && blinkFrom < 0)
                    blinkFrom = now;
                break;
            case Effect::Kind::Call:
                play(e.next());
                break;
            case Effect::Kind::OfferScore:
                offered = e.value;
                log << QStringLiteral("offer %1").arg(e.value);
                break;
            case Effect::Kind::Closed:
                closed = true;
                break;
            default:   // no other game's effects: the log's comparisons fail on it
                log << QStringLiteral("unexpected effect");
                break;
            }
        }
    }
    void passTime(int ms)
    {
        const int until = now + ms;
        while (blinkFrom >= 0 && blinkFrom + (blinks + 1) * PairsRound::kBlinkMs <= until) {
            ++blinks;
            now = blinkFrom + blinks * PairsRound::kBlinkMs;
            play(round.blink());
        }
        now = until;
    }
    void click(int card) { play(round.cardClicked(card)); }
    void go(int a, int b)
    {
        click(a);
        click(b);
    }
};

// Cards 2k and 2k + 1 are pair k.
bool neighbours(int a, int b) { return a / 2 == b / 2; }

}  // namespace

class tst_pairsround : public QObject {
    Q_OBJECT
private slots:
    // A click sounds first and turns the card after; nothing waits in the
    // call itself.
    void aClickIsItsEffects()
    {
        PairsRound round(Finale::Sums, neighbours);
        round.begin();
        Effects e = round.cardClicked(2);
        QCOMPARE(int(e.size()), 2);
        QCOMPARE(e[0].kind, Effect::Kind::Cue);
        QCOMPARE(e[0].cue, Cue::Click);
        QCOMPARE(e[1].kind, Effect::Kind::Call);
        QVERIFY(!round.up(2));   // not before its click has sounded
        QVERIFY(round.exitAllowed());
        Effects turned = e[1].next();
        QCOMPARE(int(turned.size()), 1);
        QCOMPARE(turned[0].kind, Effect::Kind::Changed);
        QVERIFY(round.up(2));
        QCOMPARE(round.turned(), 1);
        QVERIFY(!round.exitAllowed());
        QVERIFY(round.exit().empty());
        QVERIFY(round.cardClicked(2).empty());   // up already
        QVERIFY(round.cardClicked(-1).empty());
        QVERIFY(round.cardClicked(PairsRound::kCards).empty());
    }

    // A wrong pair is drawn, stays up for one wait in which every card and
    // Exit are refused, then "w" plays and both are covered again.
    void wrongPair()
    {
        PairsRound round(Finale::Sums, neighbours);
        Player p(round);
        p.play(round.begin());
        int drawsBeforeWait = -1;
        QList<int> upDuringWait;
        p.during = [&] {
            drawsBeforeWait = p.draws;
            QCOMPARE(round.go(), Go::Judging);
            for (int c : {0, 1, 3, 2})
                QVERIFY(round.cardClicked(c).empty());
            QVERIFY(round.exit().empty());
            for (int c = 0; c < PairsRound::kCards; ++c)
                if (round.up(c))
                    upDuringWait << c;
            QCOMPARE(round.goes(), 0);
        };
        p.go(2, 5);
        QCOMPARE(upDuringWait, QList<int>({2, 5}));
        QCOMPARE(drawsBeforeWait, 3);   // begin, first card, the pair
        QCOMPARE(p.log, QStringList({"2", "2", "wait", "w"}));
        QCOMPARE(p.now, PairsRound::kLookMs);
        QCOMPARE(round.goes(), 1);
        QCOMPARE(round.go(), Go::Ready);
        QVERIFY(!round.up(2) && !round.up(5));
        QVERIFY(round.exitAllowed());
    }

    // Whole rounds: three wrong goes and eight right ones; the last pair
    // ends each game in its own order, hands the goes to the Hall of Fame
    // and sets the faces blinking until Exit.
    void wholeRound_data()
    {
        QTest::addColumn<int>("finale");
        QTest::addColumn<QStringList>("end");
        QTest::addColumn<int>("blinksByOffer");
        QTest::newRow("sums") << int(Finale::Sums)
                              << QStringList{"2", "2", "r", "wait", "9", "wait, blinking", "v", "7",
                                             "offer 11"}
                              << 2;
        QTest::newRow("pictures") << int(Finale::Pictures)
                                  << QStringList{"2", "2", "r", "9", "wait", "v", "7", "offer 11"}
                                  << 0;
    }
    void wholeRound()
    {
        QFETCH(int, finale);
        QFETCH(QStringList, end);
        QFETCH(int, blinksByOffer);
        PairsRound round(Finale(finale), neighbours);
        Player p(round);
        p.play(round.begin());
        p.go(0, 3);
        p.go(4, 7);
        p.go(15, 13);
        for (int k = 0; k < 7; ++k) {
            QVERIFY(round.anyCovered());
            p.go(2 * k, 2 * k + 1);
        }
        QCOMPARE(round.goes(), 10);
        QCOMPARE(p.offered, -1);
        p.log.clear();
        p.click(14);
        p.click(13);   // refused: up already
        QCOMPARE(round.turned(), 1);
        p.click(15);
        QCOMPARE(p.log, end);
        QCOMPARE(p.blinks, blinksByOffer);
        QCOMPARE(round.go(), Go::Won);
        QCOMPARE(round.goes(), 11);
        QCOMPARE(p.offered, 11);
        QVERIFY(round.blinking());
        QVERIFY(!round.anyCovered());

        // Blinking: all faces off, then on; cards stay up and refuse clicks.
        const bool offNow = !round.faceShown(0);
        p.play(round.blink());
        for (int c = 0; c < PairsRound::kCards; ++c)
            QVERIFY(round.up(c) && round.faceShown(c) == offNow);
        p.play(round.blink());
        for (int c = 0; c < PairsRound::kCards; ++c)
            QCOMPARE(round.faceShown(c), !offNow);
        QVERIFY(round.cardClicked(0).empty());
        QCOMPARE(round.goes(), 11);
        p.play(round.exit());
        QVERIFY(p.closed);
        QVERIFY(!round.blinking());
        QVERIFY(round.blink().empty());
    }

    // The finale refuses cards and Exit in each of its waits; a new round
    // starts from nothing.
    void finaleThenNewRound()
    {
        PairsRound round(Finale::Sums, neighbours);
        Player p(round);
        p.play(round.begin());
        for (int k = 0; k < 7; ++k)
            p.go(2 * k, 2 * k + 1);
        int waits = 0;
        p.during = [&] {
            ++waits;
            QCOMPARE(round.go(), Go::Clearing);
            QVERIFY(!round.exitAllowed());
            QVERIFY(round.exit().empty());
        };
        p.go(14, 15);
        QCOMPARE(waits, 2);
        QCOMPARE(round.goes(), 8);   // the fewest possible
        QCOMPARE(p.now, 2 * PairsRound::kLookMs);
        p.play(round.begin());
        QCOMPARE(round.goes(), 0);
        QVERIFY(!round.blinking());
        for (int c = 0; c < PairsRound::kCards; ++c)
            QVERIFY(!round.up(c) && !round.faceShown(c));
        QVERIFY(round.blink().empty());
    }

    // With sound off the round plays the same, only the board's clearing
    // is heard.
    void soundOff()
    {
        PairsRound round(Finale::Pictures, neighbours);
        Player p(round);
        p.soundOff = true;
        p.play(round.begin());
        p.go(0, 2);
        for (int k = 0; k < 8; ++k)
            p.go(2 * k, 2 * k + 1);
        QCOMPARE(p.log, QStringList({"wait", "9", "wait", "offer 9"}));
        QCOMPARE(cueRecordings(Cue::Win, false), QStringList({"v", "7"}));
        QCOMPARE(cueRecordings(Cue::Clear, true), QStringList({"9"}));
    }

    // Rounds dealt and played at random from a seed: a player who clicks
    // any covered card, and tries cards and Exit in every wait. Each round
    // ends won, with every go counted once, one second per wrong go and the
    // finale's waits.
    void randomRounds()
    {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            std::mt19937 draw(seed);
            std::array<int, PairsRound::kCards> pairOf{};
            for (int c = 0; c < PairsRound::kCards; ++c)
                pairOf[size_t(c)] = c / 2;
            std::shuffle(pairOf.begin(), pairOf.end(), draw);
            const Finale finale = seed % 2 ? Finale::Sums : Finale::Pictures;
            PairsRound round(finale,
                             [&](int a, int b) { return pairOf[size_t(a)] == pairOf[size_t(b)]; });
            Player p(round);
            p.during = [&] {
                QVERIFY(round.cardClicked(int(draw() % 16)).empty());
                QVERIFY(round.exit().empty());
            };
            p.play(round.begin());
            int clicks = 0;
            while (round.go() != Go::Won && clicks < 10000) {
                std::vector<int> covered;
                for (int c = 0; c < PairsRound::kCards; ++c)
                    if (!round.up(c))
                        covered.push_back(c);
                p.click(covered[draw() % covered.size()]);
                ++clicks;
            }
            QCOMPARE(round.go(), Go::Won);
            QCOMPARE(clicks, 2 * round.goes());
            QCOMPARE(p.offered, round.goes());
            const int wrong = int(p.log.count(QStringLiteral("w")));
            QCOMPARE(wrong + 8, round.goes());
            const int finaleWaits = finale == Finale::Sums ? 2 : 1;
            QCOMPARE(p.now, (wrong + finaleWaits) * PairsRound::kLookMs);
        }
    }
};

QTEST_GUILESS_MAIN(tst_pairsround)
#include "tst_pairsround.moc"
