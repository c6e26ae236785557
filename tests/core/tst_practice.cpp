// Practice of a child's weak facts on the core alone: seeded draws, dates
// as arguments.
#include "core/practice.h"

#include <QTest>

#include <random>

using namespace qm;

Q_DECLARE_METATYPE(qm::FactBox)

namespace {

const QDate kMonday(2026, 12, 7);

Fact times(int a, int b) { return {QStringLiteral("x"), a, b, 0}; }

// The ten weak facts of a child who misses the 7 and 8 times tables.
QList<WeakFact> tenWeak(int box = 1)
{
    QList<WeakFact> out;
    for (int b = 3; b <= 12; ++b)
        out << WeakFact{times(b < 8 ? 7 : 8, b), QString::number((b < 8 ? 7 : 8) * b), {box, {}}};
    return out;
}

struct Draws {
    explicit Draws(quint32 seed) : gen(seed) {}
    std::mt19937 gen;
    int calls = 0;
    std::function<double()> fn()
    {
        return [this] {
            ++calls;
            return std::uniform_real_distribution<double>(0, 1)(gen);
        };
    }
};

}  // namespace

class tst_practice : public QObject {
    Q_OBJECT
private slots:
    void aJudgedAnswerMovesTheBox_data()
    {
        QTest::addColumn<FactBox>("before");
        QTest::addColumn<bool>("right");
        QTest::addColumn<FactBox>("after");
        const QDate tue = kMonday.addDays(1);
        QTest::newRow("first right moves up") << FactBox{1, {}} << true << FactBox{2, tue};
        QTest::newRow("right the same day stays") << FactBox{2, tue} << true << FactBox{2, tue};
        QTest::newRow("right a later day moves up") << FactBox{2, kMonday} << true << FactBox{3, tue};
        QTest::newRow("third day learns") << FactBox{3, kMonday} << true << FactBox{Practice::kLearnt, tue};
        QTest::newRow("learnt stays learnt") << FactBox{Practice::kLearnt, kMonday} << true
                                             << FactBox{Practice::kLearnt, kMonday};
        QTest::newRow("a miss sends back") << FactBox{3, kMonday} << false << FactBox{1, {}};
        QTest::newRow("a miss unlearns") << FactBox{Practice::kLearnt, kMonday} << false << FactBox{1, {}};
        // A record's box may hold anything.
        QTest::newRow("box out of range") << FactBox{-5, {}} << true << FactBox{2, tue};
        QTest::newRow("box above learnt") << FactBox{99, kMonday} << true << FactBox{Practice::kLearnt, kMonday};
    }
    void aJudgedAnswerMovesTheBox()
    {
        QFETCH(FactBox, before);
        QFETCH(bool, right);
        QFETCH(FactBox, after);
        const FactBox got = Practice::moved(before, right, kMonday.addDays(1));
        QCOMPARE(got.box, after.box);
        QCOMPARE(got.day, after.day);
    }

    // Three rights on one day move a fact one box; on three separate days
    // it is learnt and leaves the mix. A miss in between starts it again.
    void learntOnThreeSeparateDays()
    {
        const Fact f = times(7, 8);
        QList<BoxMove> seen;
        FactBox b;
        for (const auto& [day, right] : std::vector<std::pair<int, bool>>{
                 {0, true}, {0, true}, {0, true}, {1, true}, {2, false}, {2, true}, {3, true}, {5, true}}) {
            const FactBox was = b;
            b = Practice::moved(b, right, kMonday.addDays(day));
            seen << BoxMove{f, was.box, b.box};
        }
        QList<int> boxes;
        for (const BoxMove& m : seen)
            boxes << m.to;
        QCOMPARE(boxes, (QList<int>{2, 2, 2, 3, 1, 2, 3, Practice::kLearnt}));
        QCOMPARE(moveText(seen.back()), QStringLiteral("7 x 8: right first time 3 days running, learnt!"));
        QCOMPARE(moveText(seen[3]), QStringLiteral("7 x 8: right first time, up to box 3"));
        QCOMPARE(moveText(seen[4]), QStringLiteral("7 x 8: missed, back to box 1"));

        Practice p({WeakFact{f, "56", b}, WeakFact{times(6, 7), "42", {}}}, kMonday);
        QCOMPARE(p.mix().size(), 1);   // the learnt one is left out
        QCOMPARE(p.mix()[0].fact, times(6, 7));
    }

    // About half of a child's questions practise a fact, never the same
    // twice in a row nor before its gap, and every weak fact comes.
    void aboutHalfAndSpacedOut()
    {
        Practice p(tenWeak(), kMonday);
        Draws d(7);
        std::mt19937 usual(11);
        std::optional<Fact> last;
        QHash<Fact, int> at, count;
        int practised = 0, shortest = 1000;
        const int questions = 4000;
        for (int q = 0; q < questions; ++q) {
            const std::optional<WeakFact> w = p.choose(d.fn(), last);
            // An ordinary draw: some other fact of the times tables.
            const Fact f = w ? w->fact : times(int(usual() % 13), 13 + int(usual() % 5));
            if (w) {
                ++practised;
                ++count[f];
                if (at.contains(f))
                    shortest = qMin(shortest, q - at[f]);
                at[f] = q;
            }
            p.asked(f);
            last = f;
            QCOMPARE(p.lastAsked(), last);
        }
        QVERIFY2(practised > questions * 0.45 && practised < questions * 0.55, qPrintable(QString::number(practised)));
        QCOMPARE(count.size(), 10);
        QCOMPARE(shortest, Practice::gap(1));
        QVERIFY(shortest >= 2);
    }

    // Lower boxes come more often; a fact the question may not be, or the
    // fact asked last, never comes.
    void lowBoxesComeMoreOften()
    {
        QList<WeakFact> weak = {WeakFact{times(7, 8), "56", {1, {}}}, WeakFact{times(6, 9), "54", {3, kMonday}},
                                WeakFact{times(4, 4), "16", {1, {}}}};
        Practice p(weak, kMonday.addDays(1));
        Draws d(3);
        QHash<Fact, int> count;
        for (int q = 0; q < 3000; ++q) {
            const auto w = p.choose(d.fn(), times(7, 8), [](const Fact& f) { return f != times(4, 4); });
            const Fact f = w ? w->fact : times(0, 13);
            if (w)
                ++count[f];
            p.asked(f);
        }
        QCOMPARE(count.value(times(7, 8)), 0);   // asked last every time
        QCOMPARE(count.value(times(4, 4)), 0);   // does not fit
        QVERIFY(count.value(times(6, 9)) > 0);

        Practice q(weak, kMonday.addDays(1));
        QHash<Fact, int> both;
        for (int i = 0; i < 3000; ++i) {
            const auto w = q.choose(d.fn(), std::nullopt, [](const Fact& f) { return f != times(4, 4); });
            const Fact f = w ? w->fact : times(0, 13);
            if (w)
                ++both[f];
            q.asked(f);
        }
        QVERIFY2(both.value(times(7, 8)) > 2 * both.value(times(6, 9)),
                 qPrintable(QStringLiteral("%1 %2").arg(both.value(times(7, 8))).arg(both.value(times(6, 9)))));
    }

    // With nothing to practise no number is drawn, so the usual draws are
    // exactly those of a game without practice.
    void nothingToPractiseDrawsNothing()
    {
        Draws d(1);
        Practice none;
        Practice allLearnt(tenWeak(Practice::kLearnt), kMonday);
        Practice otherGame(tenWeak(), kMonday);
        otherGame.keepOnly([](const Fact& f) { return f.op == QLatin1String("+"); });
        for (Practice* p : {&none, &allLearnt, &otherGame}) {
            QVERIFY(!p->active());
            QVERIFY(!p->choose(d.fn(), std::nullopt));
        }
        QCOMPARE(d.calls, 0);
    }

    // A game's moves: one line per fact from its box at the start to its
    // box at the end; facts not in the mix and boxes that came back are not news.
    void aGamesMoves()
    {
        QList<WeakFact> weak = tenWeak();
        weak[1].box = {3, kMonday.addDays(-1)};
        Practice p(weak, kMonday);
        QVERIFY(p.judged(weak[0].fact, true));
        QVERIFY(!p.judged(weak[0].fact, true));        // once a day
        QVERIFY(p.judged(weak[1].fact, true));         // learnt
        QVERIFY(p.judged(weak[2].fact, true));
        QVERIFY(p.judged(weak[2].fact, false));        // back where it was
        QVERIFY(!p.judged(weak[3].fact, false));       // in box 1 already
        QVERIFY(!p.judged(times(2, 2), false));        // not practised
        const QList<BoxMove> m = p.moves();
        QCOMPARE(m.size(), 2);
        QCOMPARE(moveText(m[0]), QStringLiteral("7 x 3: right first time, up to box 2"));
        QCOMPARE(moveText(m[1]), QStringLiteral("7 x 4: right first time 3 days running, learnt!"));
        // The learnt fact is not chosen again.
        Draws d(5);
        for (int q = 0; q < 200; ++q) {
            const auto w = p.choose(d.fn(), std::nullopt);
            QVERIFY(!w || w->fact != weak[1].fact);
            p.asked(w ? w->fact : times(0, 13));
        }
    }
};

QTEST_GUILESS_MAIN(tst_practice)
#include "tst_practice.moc"
