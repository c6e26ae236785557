// The question source with a child's practice: whole games on the core
// alone, a seeded random source, the date as an argument.
#include "core/practisedquestion.h"
#include "core/questionsource.h"

#include <QTest>

#include <random>

using namespace qm;

namespace {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : gen_(seed) {}
    double next() override { return double(gen_() >> 11) * 0x1.0p-53; }
    void randomize() override {}

private:
    std::mt19937_64 gen_;
};

const QDate kMonday(2026, 12, 7);

GameSettings times(int range, bool oneTable = false)
{
    GameSettings g;
    g.family = Family::arithmetic;
    g.operation = Operation::multiply;
    g.oneTable = oneTable;
    g.numberRange.value = range;
    return g;
}

WeakFact weak(const QString& o, int a, int b) { return {{o, a, b, 0}, QString(), {}}; }

// Ten facts of the 7 and 8 times tables.
QList<WeakFact> tenTimes()
{
    QList<WeakFact> out;
    for (int b = 4; b <= 8; ++b)
        out << weak(op::times, 7, b) << weak(op::times, 8, b + 1);
    return out;
}

struct Posed {
    Question q;
    int player = 0;
    Board before;   // the board it was asked on
    Recent memory;  // the operand memory it was asked with
};

// Games of two players taking turns; each answers right four times in five
// and uncovers the first matching cell; a game ends once a grid has four
// covered cells left. Player 1 practises with `practice`.
QList<Posed> play(const GameSettings& g, Practice* practice, int games, quint64 seed, QList<Board>* dealt = nullptr)
{
    SeededRandom rng(seed);
    std::mt19937 child(quint32(seed) + 1);
    QuestionMemory memory;
    QuestionSource source(g, memory, rng);
    QList<Posed> out;
    for (int game = 0; game < games; ++game) {
        Board b;
        source.fill(b, {practice, nullptr});
        if (dealt)
            *dealt << b;
        for (b.turn = 0;; b.turn = 1 - b.turn) {
            const Board before = b;
            const Recent recent = memory.recent;
            const Question q = source.ask(b, b.turn == 0 ? practice : nullptr);
            out << Posed{q, b.turn, before, recent};
            if (b.turn == 0 && practice)
                practice->judged(factOf(q), true);
            if (std::uniform_real_distribution<double>(0, 1)(child) >= 0.8)
                continue;
            int covered = 0;
            bool uncovered = false;
            for (Cell& c : b.grid[b.turn].cells) {
                if (c.covered && !uncovered && q.matches(c)) {
                    c.covered = false;
                    uncovered = true;
                }
                covered += c.covered ? 1 : 0;
            }
            if (covered <= 4)
                break;
        }
    }
    return out;
}

}  // namespace

class tst_practisedquestions : public QObject {
    Q_OBJECT
private slots:
    // About half of the child's questions are weak facts; every question,
    // practised or drawn, keeps the rules of a question: operands in the
    // range the pickers draw from (4..12), the answer on a covered cell of
    // the answering grid, and a practised one no operand the operand memory
    // holds in its place. The other child is never given a weak fact.
    void practisedQuestionsKeepTheRules()
    {
        Practice practice(tenTimes(), kMonday);
        const QList<Posed> asked = play(times(12), &practice, 20, 5);
        int child = 0, practised = 0;
        QSet<int> weakSeen;
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const Question& q = asked[i].q;
            QVERIFY(q.num1 >= 4 && q.num1 <= 12 && q.num2 >= 4 && q.num2 <= 12);
            QCOMPARE(q.answer, double(q.num1 * int(q.num2)));
            bool onGrid = false;
            for (const Cell& c : asked[i].before.grid[asked[i].player].cells)
                onGrid = onGrid || (c.covered && q.matches(c));
            QVERIFY2(onGrid, qPrintable(q.text()));
            if (q.practised) {
                const Recent& m = asked[i].memory;
                QVERIFY(q.num1 != m.last1 && q.num1 != m.last1b);
                QVERIFY(int(q.num2) != m.last2 && int(q.num2) != m.last2b);
            }
            if (asked[i].player == 1) {
                QVERIFY(!q.practised);
                continue;
            }
            ++child;
            if (q.practised) {
                ++practised;
                weakSeen << q.num1 * 100 + int(q.num2);
            }
        }
        QVERIFY2(practised > child * 0.4 && practised < child * 0.6,
                 qPrintable(QStringLiteral("%1 of %2").arg(practised).arg(child)));
        QCOMPARE(weakSeen.size(), 10);
    }

    // A weak fact whose answer no cell shows takes a cell whose value
    // another cell shows too; every value dealt stays on the grid.
    void aWeakFactIsDealtOntoTheGrid()
    {
        for (quint64 seed = 1; seed <= 20; ++seed) {
            QList<Board> plain, practised;
            play(times(12), nullptr, 1, seed, &plain);
            Practice practice({weak(op::times, 12, 12), weak(op::times, 11, 12)}, kMonday);
            play(times(12), &practice, 1, seed, &practised);
            QSet<double> before, after;
            for (const Cell& c : plain[0].grid[0].cells)
                before << c.value;
            for (const Cell& c : practised[0].grid[0].cells)
                after << c.value;
            QVERIFY(after.contains(144) && after.contains(132));
            for (double v : std::as_const(before))
                QVERIFY(after.contains(v));
            QCOMPARE(practised[0].grid[1].cells.size(), plain[0].grid[1].cells.size());
            for (int i = 0; i < kCells; ++i)
                QCOMPARE(practised[0].grid[1].cells[size_t(i)].text, plain[0].grid[1].cells[size_t(i)].text);
        }
    }

    // Facts the game may not ask leave the child playing exactly as without
    // practice: another operation, out of the range, a table not played, a
    // learnt fact.
    void factsThisGameCannotAskChangeNothing()
    {
        const GameSettings table7 = times(7, true);
        for (const GameSettings& g : {times(12), table7}) {
            const QList<Posed> plain = play(g, nullptr, 3, 9);
            QList<WeakFact> facts{weak(op::plus, 7, 8), weak(op::times, 2, 3), weak(op::times, 13, 7)};
            if (g.oneTable)
                facts << weak(op::times, 11, 7) << weak(op::times, 7, 9);
            facts << WeakFact{{op::times, 7, 8, 0}, QString(), {Practice::kLearnt, kMonday}};
            Practice practice(facts, kMonday);
            const QList<Posed> with = play(g, &practice, 3, 9);
            QVERIFY(!practice.active());
            QCOMPARE(with.size(), plain.size());
            for (qsizetype i = 0; i < plain.size(); ++i)
                QCOMPARE(with[i].q.text(), plain[i].q.text());
        }
    }

    // The question a fact makes, for each operation, and where it may not be asked.
    void theQuestionOfAFact()
    {
        QuestionMemory m;
        m.qmin = 0;
        m.qmax = 12;
        GameSettings g = times(12);
        g.operation = Operation::divide;
        const auto div = practisedQuestion({op::divide, 56, 8, 0}, g, m);
        QVERIFY(div);
        QCOMPARE((std::tuple{div->num3, int(div->num2), div->answer}), (std::tuple{56, 8, 7.0}));
        QCOMPARE(factOf(*div), (Fact{op::divide, 56, 8, 0}));
        QVERIFY(!practisedQuestion({op::divide, 57, 8, 0}, g, m));
        g.operation = Operation::subtract;
        QCOMPARE(practisedQuestion({op::minus, 9, 4, 0}, g, m)->answer, 5.0);
        QVERIFY(!practisedQuestion({op::minus, 4, 9, 0}, g, m));
        QVERIFY(!practisedQuestion({op::minus, 9, 1, 0}, g, m));   // never a second operand of 1 above 4
        m.qmax = 7;
        const GameSettings table = times(7, true);
        QCOMPARE(practisedQuestion({op::times, 10, 7, 0}, table, m)->answer, 70.0);
        QVERIFY(!practisedQuestion({op::times, 7, 10, 0}, table, m));
        QVERIFY(!practisedQuestion({op::times, 11, 7, 0}, table, m));
        GameSettings counting;
        counting.family = Family::counting;
        counting.counting = CountingKind::add;
        QVERIFY(!practisedQuestion({op::plus, 3, 4, 0}, counting, m));
    }
};

QTEST_GUILESS_MAIN(tst_practisedquestions)
#include "tst_practisedquestions.moc"
