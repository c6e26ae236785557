// The operand pickers: their rules with scripted draws, and their invariants
// over many seeded runs.

#include "numbers/questionarea.h"
#include "questions/engine.h"
#include "questions/fixture.h"
#include "support/fakes.h"

#include <QTest>

#include <set>

Q_DECLARE_METATYPE(qm::PairRules)

using namespace qm;

using test::at;

namespace {

// Selects the family through the fixture with its range bar at 0, then writes the level into
// fracRange. For families 1 and 2 the level has no effect and their own bar stays 0, so tests that
// need a number range set numRange afterwards.
void setFamily(int gamtype, int variant, int level = 1)
{
    test::setGame(gamtype, variant, 0);
    state().fracRange.value = level;
}

// Writes the operand limits straight into the question variables. This skips fillgrids, which
// operandRanges shows deriving them from the range bar.
void setOperands(int qmin, int qmax)
{
    qs().qmin = qmin;
    qs().qmax = qmax;
}

}  // namespace

// Each private slot runs as one test, and each *_data slot supplies the rows for the slot of the
// same name. Most tests install TestServices so that the pickers draw from a scripted or seeded
// fake generator.
class TestPickers : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test so that a previous test's memory of recent operands cannot refuse a
    // scripted pair.
    void init() { qs() = QuestionVars{}; }

    void pickpairRedraws_data();
    void pickpairRedraws();
    void pickpairRemembersTwoQuestions();
    void picktableRoundsHalvesToEven_data();
    void picktableRoundsHalvesToEven();
    void picktableDropsZeroAndOne();
    void picksmallRemembersOneQuestion();
    void pickdecLevelRules_data();
    void pickdecLevelRules();
    void pickdecNeverRepeatsTheTwoAnswersBefore();

    void operandRanges_data();
    void operandRanges();
    void timesTableNine();
    void pieLevels();
    void fractionOfNumberLevels();
    void decimalLevels();

    void sumWrittenInOrder_data();
    void sumWrittenInOrder();
    void pairRulesAlone_data();
    void pairRulesAlone();
    void drawsTouchOnlyTheirOwnSource();
};

// `first` is the first pair and the fresh draws it uses: for qmax above 4,
// for counting subtraction, for 0. A rule that refuses the pair ends the
// test, so later fresh draws are not made. A clean pair 4, 2 follows.
void TestPickers::pickpairRedraws_data()
{
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("qmin");
    QTest::addColumn<int>("qmax");
    QTest::addColumn<QList<double>>("first");
    QTest::addColumn<bool>("kept");
    // Turns wanted operands into draws and appends the fresh draws. For example, at(3, 0, 6) = 3.5
    // / 7 = 0.5, and Int(0.5 × 7) + 0 = 3.
    auto p = [](int a, int b, QList<double> fresh, int lo = 0, int hi = 6) {
        return QList<double>{at(a, lo, hi), at(b, lo, hi)} + fresh;
    };
    // Neither operand is 0 or 1, so both fresh draws of 0.9 pass and the pair is kept.
    QTest::newRow("plain pair") << 2 << 3 << 0 << 6 << p(3, 5, {0.9, 0.9}) << true;
    // With qmax 6 a second operand of 1 is refused even after a fresh draw of 0.0, the lowest
    // possible value.
    QTest::newRow("second 1, qmax above 4") << 2 << 3 << 0 << 6 << p(3, 1, {0.0}) << false;
    QTest::newRow("second 0") << 2 << 3 << 0 << 6 << p(3, 0, {0.0}) << false;
    // A first operand of 1 with qmax above 4 survives a fresh draw of 0.6 but not 0.7.
    QTest::newRow("first 1 with 0.7") << 2 << 3 << 0 << 6 << p(1, 3, {0.7}) << false;
    QTest::newRow("first 1 with 0.6") << 2 << 3 << 0 << 6 << p(1, 3, {0.6, 0.9}) << true;
    // A first operand of 0 takes two fresh draws. The first, 0.5, passes the qmax check. The
    // second decides the 0, and 0.4 passes where 0.5 does not.
    QTest::newRow("first 0 with 0.5") << 2 << 3 << 0 << 6 << p(0, 3, {0.5, 0.5}) << false;
    QTest::newRow("first 0 with 0.4") << 2 << 3 << 0 << 6 << p(0, 3, {0.5, 0.4}) << true;
    // qmax 4: no draw for small operands; 1 stays, 0 as second still goes.
    QTest::newRow("qmax 4 keeps 1") << 2 << 4 << 0 << 4 << p(3, 1, {0.9}, 0, 4) << true;
    // A second operand of 0 is refused at qmax 4 as well, so the small-operand exemption covers
    // only 1.
    QTest::newRow("qmax 4, second 0") << 2 << 4 << 0 << 4 << p(3, 0, {0.0}, 0, 4) << false;
    // Counting subtraction: a difference below 2 survives with 0.4 or less.
    QTest::newRow("count sub, 4 - 3 with 0.5") << 1 << 3 << 1 << 6 << p(4, 3, {0.0, 0.5}, 1, 6)
        << false;
    // 4 - 3 leaves a difference of 1. The middle fresh draw decides it: 0.4 keeps the pair, and
    // 0.5 in the row above refuses it.
    QTest::newRow("count sub, 4 - 3 with 0.4") << 1 << 3 << 1 << 6
        << p(4, 3, {0.0, 0.4, 0.0}, 1, 6) << true;
    // A difference of 3 is not below 2, so even 0.9 as the middle draw keeps the pair.
    QTest::newRow("count sub, 6 - 3") << 1 << 3 << 1 << 6 << p(6, 3, {0.0, 0.9, 0.0}, 1, 6) << true;
}

void TestPickers::pickpairRedraws()
{
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    QFETCH(int, qmin);
    QFETCH(int, qmax);
    QFETCH(QList<double>, first);
    QFETCH(bool, kept);
    setFamily(gamtype, variant);
    setOperands(qmin, qmax);
    // 9 lies above every qmax in these rows, so no drawn operand matches the memory.
    qs().recent.last1 = qs().recent.last1b = 9;   // out of the way: an empty memory is 0
    qs().recent.last2 = qs().recent.last2b = 9;
    // Used only when the first pair is refused. 4 and 2 avoid both 0 and 1, and the three zero
    // fresh draws pass every check.
    const QList<double> clean{at(4, qmin, qmax), at(2, qmin, qmax), 0.0, 0.0, 0.0};
    services.rng.script(std::vector<double>(first.begin(), first.end()));
    services.rng.script(std::vector<double>(clean.begin(), clean.end()));
    pickpair();
    // Recomputes each expected operand in single precision as Int(r × count) + qmin. For example,
    // at(5, 0, 6) gives Int(5.5 / 7 × 7) = 5.
    const int n1 = int(float(first[0]) * float(qmax - qmin + 1)) + qmin;
    const int n2 = int(float(first[1]) * float(qmax - qmin + 1)) + qmin;
    QCOMPARE(qs().num1, kept ? n1 : 4);
    QCOMPARE(qs().num2, double(kept ? n2 : 2));
    // A refused first pair shows up as a second randomize call, so this count tells whether the
    // first pair survived.
    QCOMPARE(services.rng.randomizeCount, kept ? 1 : 2);
    // A kept first pair must leave every clean value unread. This proves the picker stopped after
    // the first list.
    if (kept)
        QCOMPARE(services.rng.scriptedLeft(), size_t(clean.size()));
}

void TestPickers::pickpairRemembersTwoQuestions()
{
    test::TestServices services;
    setFamily(2, 1);
    setOperands(0, 20);
    // Two operand draws on 0..20, plus two zero fresh draws that let any pair without 0 or 1 pass.
    auto pair = [&](int a, int b) {
        services.rng.script({at(a, 0, 20), at(b, 0, 20), 0.0, 0.0});
    };
    pair(7, 9);
    pickpair();
    pair(8, 10);
    pickpair();
    // last1 is compared as a double because elsewhere it also holds a difference or a decimal
    // answer. last2 holds only the second operand.
    QCOMPARE(qs().recent.last1, 8.0);
    QCOMPARE(qs().recent.last1b, 7.0);
    QCOMPARE(qs().recent.last2, 10);
    QCOMPARE(qs().recent.last2b, 9);
    // 7 two questions back is refused as first operand; so is 10 as second.
    pair(7, 11);
    pair(12, 10);
    pair(12, 11);
    pickpair();
    QCOMPARE(qs().num1, 12);
    QCOMPARE(qs().num2, 11.0);
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

// With the table fixed at 9 the draw is scaled by 10 and rounded, and ties go to the even
// neighbour. So 0.25 gives 2.5, which becomes 2, and 0.75 gives 7.5, which becomes 8.
void TestPickers::picktableRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("num1");
    QTest::newRow("2.5 to 2") << 0.25 << 2;
    QTest::newRow("7.5 to 8") << 0.75 << 8;
    QTest::newRow("3.1 to 3") << 0.31 << 3;
    QTest::newRow("9.9 to 10") << 0.99 << 10;
    QTest::newRow("5.6 to 6") << 0.56 << 6;
}

// With onetable set, the second operand is the table itself (qmax 9) and only the first is drawn.
void TestPickers::picktableRoundsHalvesToEven()
{
    test::TestServices services;
    setFamily(2, 3);
    state().onetable = 1;
    setOperands(0, 9);
    QFETCH(double, draw);
    QFETCH(int, num1);
    // Neither expected num1 is 0 or 1, yet the queue must end empty. So both fresh draws are taken
    // on every round.
    services.rng.script({draw, 0.0, 0.0});
    pickpair();
    QCOMPARE(qs().num1, num1);
    QCOMPARE(qs().num2, 9.0);
    QCOMPARE(qs().recent.last1, double(num1));
    // The table multiplier does not enter the memory, so last2 keeps its reset value of 0.
    QCOMPARE(qs().recent.last2, 0);   // the table is not remembered
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

void TestPickers::picktableDropsZeroAndOne()
{
    test::TestServices services;
    setFamily(2, 3);
    state().onetable = 1;
    setOperands(0, 9);
    // 5 is placed in both memory slots, away from 0 and 1, so only the fresh draws decide the
    // first call.
    qs().recent.last1 = qs().recent.last1b = 5;
    // Each round: num1, the fresh draw for 1, the fresh draw for 0.
    services.rng.script({0.1, 0.5, 0.0,     // 1 with 0.5: start again
                         0.02, 0.9, 0.5,    // 0 with 0.5: start again
                         0.02, 0.9, 0.4});  // 0 with 0.4 stays
    pickpair();
    QCOMPARE(qs().num1, 0);
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
    // The last two (0 and 5) are refused before any fresh draw.
    services.rng.script({0.01, 0.52, 0.3, 0.0, 0.0});
    pickpair();
    QCOMPARE(qs().num1, 3);
    // The accepted 3 moves the previous 0 down into last1b.
    QCOMPARE(qs().recent.last1b, 0.0);
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

void TestPickers::picksmallRemembersOneQuestion()
{
    test::TestServices services;
    setFamily(1, 2);
    setOperands(1, 3);
    // Counting family, range 1..3. The three scripted values are two operand draws and a single
    // fresh draw.
    services.rng.script({at(2, 1, 3), at(3, 1, 3), 0.9});
    picksmall();
    QCOMPARE(qs().num1, 2);
    QCOMPARE(qs().num2, 3.0);
    // 2 again as first, then 3 again as second: both refused.
    services.rng.script({at(2, 1, 3), at(1, 1, 3), at(1, 1, 3), at(3, 1, 3),
                         at(3, 1, 3), at(1, 1, 3), 0.9});
    picksmall();
    QCOMPARE(qs().num1, 3);
    QCOMPARE(qs().num2, 1.0);
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));

    // Subtraction remembers the difference; 3 - 2 = 1 survives 0.6 or less.
    setFamily(1, 3);
    qs().recent.last1 = 0;
    qs().recent.last2 = 0;
    // The pair 3, 2 is drawn twice. The fresh draw of 0.7 refuses the difference of 1, and the
    // later draw of 0.6 keeps it.
    services.rng.script({at(3, 1, 3), at(2, 1, 3), 0.7, at(3, 1, 3), at(2, 1, 3), 0.6});
    picksmall();
    QCOMPARE(qs().recent.last1, 1.0);
    QCOMPARE(qs().recent.last2, 2);
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

// pickdec: the drawn num1 / num2 (drawn twice below level 3), spin, an
// optional tenths numerator, and the fresh draw for answers of 1 or more.
void TestPickers::pickdecLevelRules_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("num1");
    QTest::addColumn<int>("num2");
    QTest::addColumn<double>("answer");
    // Numerator and denominator draws on 1..qmax. Level 1 uses qmax 4 and the other levels use 5,
    // as the test below sets.
    auto nd = [](int n, int d, int qmax) { return QList<double>{at(n, 1, qmax), at(d, 1, qmax)}; };
    // At level 1 a third becomes quarters: 2/3 turns into 2/4, giving 0.5. 1/3 alone stays, with
    // its answer stored as the float 0.33.
    QTest::newRow("L1 2/3 becomes 2/4") << 1 << nd(2, 3, 4) + nd(2, 3, 4) + QList<double>{0.0, 0.0}
                                        << 2 << 4 << 0.5;
    QTest::newRow("L1 1/3 is 0.33") << 1 << nd(1, 3, 4) + nd(1, 3, 4) + QList<double>{0.0, 0.0}
                                    << 1 << 3 << double(0.33f);
    // At level 2 a third becomes tenths. The draw at(4, 1, 5) supplies the numerator, so the
    // fraction is 4/10 and the answer is 0.4.
    QTest::newRow("L2 2/3 becomes 4/10") << 2 << nd(2, 3, 5) + nd(2, 3, 5)
                                             + QList<double>{0.0, at(4, 1, 5), 0.0}
                                         << 4 << 10 << double(0.4f);
    // At level 2, 3/5 is refused and costs its draws. The next pair, 2/5, gives 0.4.
    QTest::newRow("L2 redraws 3/5") << 2 << nd(1, 1, 5) + nd(3, 5, 5) + nd(2, 5, 5)
                                               + QList<double>{0.0, 0.0}
                                    << 2 << 5 << double(0.4f);
    // At level 3 the spin decides what a whole number becomes. 0.6 turns 3/1 into tenths with
    // numerator 2, giving 0.2. 0.8 turns it into 2/8, giving 0.25. 0.2 leaves it whole.
    QTest::newRow("L3 whole to tenths") << 3 << nd(3, 1, 5) + QList<double>{0.6, at(2, 1, 5), 0.0}
                                        << 2 << 10 << double(0.2f);
    QTest::newRow("L3 whole to 2/8") << 3 << nd(3, 1, 5) + QList<double>{0.8, 0.0} << 2 << 8
        << 0.25;
    // An answer of 1 or more survives a fresh draw of 0.3 but not 0.31. On refusal the next pair,
    // 4/5, with spin 0.2, gives 0.8.
    QTest::newRow("L3 whole kept with 0.3") << 3 << nd(3, 1, 5) + QList<double>{0.2, 0.3} << 3
        << 1 << 3.0;
    QTest::newRow("L3 whole dropped with 0.31") << 3 << nd(3, 1, 5) + QList<double>{0.2, 0.31}
                                                          + nd(4, 5, 5) + QList<double>{0.2, 0.0}
                                                << 4 << 5 << double(0.8f);
    // An improper 4/3 with spin 0.1 becomes tenths with numerator 5, giving 0.5.
    QTest::newRow("L3 4/3 to tenths") << 3 << nd(4, 3, 5) + QList<double>{0.1, at(5, 1, 5), 0.0}
                                      << 5 << 10 << 0.5;
}

void TestPickers::pickdecLevelRules()
{
    test::TestServices services;
    QFETCH(int, level);
    setFamily(3, 3, level);
    setOperands(0, level == 1 ? 4 : 5);
    QFETCH(QList<double>, draws);
    services.rng.script(std::vector<double>(draws.begin(), draws.end()));
    pickdec();
    QFETCH(int, num1);
    QFETCH(int, num2);
    QFETCH(double, answer);
    QCOMPARE(qs().num1, num1);
    QCOMPARE(qs().num2, double(num2));
    // This is an exact comparison, so rows whose values are not exact in binary give the expected
    // answer rounded through float.
    QCOMPARE(state().answer, answer);
    QVERIFY(questionArea().label4Caption.isEmpty());   // the prompt is the pose's, not the pick's
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

void TestPickers::pickdecNeverRepeatsTheTwoAnswersBefore()
{
    test::TestServices services;
    for (int frtype : {3, 4}) {
        for (int level = 1; level <= 3; ++level) {
            // Runs 3000 picks for each of variants 3 and 4 at each level. Each new remembered
            // answer must differ from the two kept before it.
            setFamily(3, frtype, level);
            setOperands(0, level == 1 ? 4 : 5);
            // A marker caption: pickdec must leave it exactly as it was.
            questionArea().label4Caption = "kept";
            // -1 stands for "nothing yet", since no decimal answer here is negative.
            double before1 = -1;
            double before2 = -1;
            for (int i = 0; i < 3000; ++i) {
                pickdec();
                const double a = qs().recent.last1;
                QVERIFY(a != before1 && a != before2);
                before2 = before1;
                before1 = a;
            }
            QCOMPARE(questionArea().label4Caption, QString("kept"));   // a pairs card leaves the prompt
        }
    }
}

// Operands as the fill routine sets the limits from the range.
void TestPickers::operandRanges_data()
{
    QTest::addColumn<int>("optype");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("addition 100") << 1 << 100 << 25 << 100;
    QTest::newRow("addition 30") << 1 << 30 << 7 << 30;
    QTest::newRow("addition 6") << 1 << 6 << 0 << 6;
    QTest::newRow("subtraction 100") << 2 << 100 << 0 << 100;
    QTest::newRow("multiplication 12") << 3 << 12 << 4 << 12;
    QTest::newRow("multiplication 7") << 3 << 7 << 2 << 7;
    QTest::newRow("multiplication 3") << 3 << 3 << 0 << 3;
    QTest::newRow("division 12") << 4 << 12 << 0 << 12;
    QTest::newRow("division 3") << 4 << 3 << 0 << 3;
}

void TestPickers::operandRanges()
{
    test::TestServices services;
    QFETCH(int, optype);
    QFETCH(int, range);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    setFamily(2, optype);
    state().numRange.value = range;
    Board board;
    fillgrids(board);
    QCOMPARE(qs().qmin, lowest);
    QCOMPARE(qs().qmax, highest);
    // Runs 20 seeds of 500 picks each. Every pair must stay inside the limits and avoid the two
    // pairs before it.
    for (int seed = 1; seed <= 20; ++seed) {
        services.rng.seed(seed);
        double p1 = -1, p1b = -1, p2 = -1, p2b = -1;
        for (int i = 0; i < 500; ++i) {
            pickpair();
            const int n1 = qs().num1;
            const int n2 = int(qs().num2);
            QVERIFY(n1 >= lowest && n1 <= highest && n2 >= lowest && n2 <= highest);
            // The second operand is never 0, and when the top limit exceeds 4 it is never 1
            // either.
            QVERIFY(n2 != 0 && !(highest > 4 && n2 < 2));
            QVERIFY(n1 != p1 && n1 != p1b && n2 != p2 && n2 != p2b);
            p1b = p1, p1 = n1, p2b = p2, p2 = n2;
        }
        // sumtext draws and writes the whole question. Subtraction must never go below zero, and
        // division is written as the product over num2.
        for (int i = 0; i < 500; ++i) {
            qm::sumtext();
            QVERIFY(state().answer >= 0);
            if (optype == 2)
                QVERIFY(qs().num1 >= qs().num2);
            if (optype == 4)
                QCOMPARE(qs().sumstr, QString("%1 / %2").arg(qs().num1 * qs().num2).arg(qs().num2));
        }
    }
}

void TestPickers::timesTableNine()
{
    test::TestServices services;
    setFamily(2, 3);
    state().onetable = 1;
    state().numRange.value = 9;
    Board board;
    // numRange 9 with onetable set gives times-nine questions whose first operand runs 0..10. Over
    // 5000 questions all eleven values must appear.
    fillgrids(board);
    std::set<int> ks;
    for (int i = 0; i < 5000; ++i) {
        qm::sumtext();
        QCOMPARE(qs().num2, 9.0);
        QVERIFY(qs().num1 >= 0 && qs().num1 <= 10);
        QCOMPARE(state().answer, 9.0 * qs().num1);
        ks.insert(qs().num1);
    }
    QCOMPARE(int(ks.size()), 11);
}

void TestPickers::pieLevels()
{
    test::TestServices services;
    setFamily(3, 1);
    for (int level = 1; level <= 3; ++level) {
        state().fracRange.value = level;
        std::set<int> denominators;
        for (int i = 0; i < 5000; ++i) {
            // pickfrac sets fracnum over num1. Level 1 gives unit fractions with denominators
            // 1..8. Level 2 allows up to half the denominator, rounded up, with denominators
            // 1..10. Level 3 gives proper fractions with denominators 2..10, and a numerator of 1
            // only for halves.
            pickfrac();
            const int n = qs().fracnum;
            const int d = qs().num1;
            denominators.insert(d);
            QVERIFY(n >= 1 && n <= d);
            if (level == 1)
                QVERIFY(n == 1 && d >= 1 && d <= 8);
            if (level == 2)
                QVERIFY(d >= 1 && d <= 10 && n <= (d + 1) / 2);
            if (level == 3)
                QVERIFY(d >= 2 && d <= 10 && n < d && (n > 1 || d == 2));
        }
        // These are the counts of distinct denominators each level must reach: 8, 10 and 9.
        QCOMPARE(int(denominators.size()), level == 1 ? 8 : level == 2 ? 10 : 9);
    }
}

void TestPickers::fractionOfNumberLevels()
{
    test::TestServices services;
    setFamily(3, 2);
    bool fourQuartersOf12 = false;
    for (int level = 1; level <= 3; ++level) {
        state().fracRange.value = level;
        for (int i = 0; i < 5000; ++i) {
            // pickpart gives num3 over num1 of a number, and the test takes the answer as num3 ×
            // num2. Level 1 is a unit fraction; higher levels keep that answer within 5..36.
            pickpart();
            const int n = qs().num3;
            const int d = qs().num1;
            const int k = int(qs().num2);
            const int answer = n * k;
            if (level == 1) {
                QVERIFY(n == 1 && d >= 2 && d <= 6 && k >= 1 && k <= 8);
            } else {
                QVERIFY(answer >= 5 && answer <= 36);
                QVERIFY(d >= 2 && d <= 4 + level + 1 && k >= level && k <= level + 6);
                QVERIFY(n >= 1 && n <= (level == 2 ? 2 : d));
            }
            // At level 3 the numerator may equal the denominator. This checks that 4/4 with num2 3
            // occurs at least once.
            fourQuartersOf12 = fourQuartersOf12 || (level == 3 && n == 4 && d == 4 && k == 3);
        }
    }
    QVERIFY(fourQuartersOf12);
}

void TestPickers::decimalLevels()
{
    test::TestServices services;
    // These are the thirteen numerator, denominator pairs allowed at level 1.
    const std::set<std::pair<int, int>> levelOne = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
        {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    for (int frtype : {3, 4}) {
        for (int level = 1; level <= 3; ++level) {
            setFamily(3, frtype, level);
            setOperands(0, level == 1 ? 4 : 5);
            for (int i = 0; i < 4000; ++i) {
                pickdec();
                const int n = qs().num1;
                const int d = int(qs().num2);
                if (level == 1)
                    QVERIFY(levelOne.count({n, d}));
                if (level == 2)
                    QVERIFY(n + d != 8 && n + d != 9);   // no 3/5, 4/4, 4/5, 5/4, 5/3
                if (d == 3)
                    QCOMPARE(n, 1);   // other thirds become quarters or tenths
                if (d == 10)
                    QVERIFY(level > 1 && n >= 1 && n <= 5);
                // Variant 4 answers are 100 times the fraction's value and whole numbers. Variant
                // 3 answers are the value itself.
                const double value = frtype == 4 ? state().answer / 100 : state().answer;
                // 1/3 is held as 0.33, not as the true third.
                const double exact = n == 1 && d == 3 ? 0.33 : double(n) / d;
                QCOMPARE(float(value), float(exact));
                if (frtype == 4)
                    QCOMPARE(state().answer, double(qRound(state().answer)));
            }
        }
    }
}

// dosub and dodiv: the question as written and its answer.
void TestPickers::sumWrittenInOrder_data()
{
    QTest::addColumn<bool>("division");
    QTest::addColumn<int>("num1");
    QTest::addColumn<int>("num2");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("answer");
    // dosub writes the larger operand first, so the answer is never negative. dodiv writes num1 ×
    // num2 over num2 with answer num1, so 12, 12 gives 144 / 12 = 12.
    QTest::newRow("3 - 8 shown as 8 - 3") << false << 3 << 8 << 8 << 3 << 5.0;
    QTest::newRow("8 - 3 kept") << false << 8 << 3 << 8 << 3 << 5.0;
    QTest::newRow("5 - 5") << false << 5 << 5 << 5 << 5 << 0.0;
    QTest::newRow("0 - 7 shown as 7 - 0") << false << 0 << 7 << 7 << 0 << 7.0;
    QTest::newRow("4, 3: 12 / 3") << true << 4 << 3 << 12 << 3 << 4.0;
    QTest::newRow("0, 5: 0 / 5") << true << 0 << 5 << 0 << 5 << 0.0;
    QTest::newRow("12, 12: 144 / 12") << true << 12 << 12 << 144 << 12 << 12.0;
}

void TestPickers::sumWrittenInOrder()
{
    QFETCH(bool, division);
    QFETCH(int, num1);
    QFETCH(int, num2);
    const Sum s = division ? dodiv(num1, num2) : dosub(num1, num2);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, answer);
    QCOMPARE(s.first, first);
    QCOMPARE(s.second, second);
    QCOMPARE(s.answer, answer);
}

// The pair pickers from their rules and memory alone, over seeded runs: the
// operands stay in their range, the second is never 0 (nor 1 above 4), and
// neither repeats the values its memory holds.
void TestPickers::pairRulesAlone_data()
{
    QTest::addColumn<int>("picker");   // 0 pickpair, 1 picksmall, 2 pickcount
    // Judging by the rows' use, each PairRules holds the lower and upper limits, the
    // counting-subtraction flag and the table flag.
    QTest::addColumn<PairRules>("rules");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("remembered");   // questions a value is kept from
    QTest::newRow("addition 25..100") << 0 << PairRules{25, 100, false, false} << 25 << 100 << 2;
    QTest::newRow("multiplication 2..7") << 0 << PairRules{2, 7, false, false} << 2 << 7 << 2;
    QTest::newRow("up to 4 keeps 1") << 0 << PairRules{0, 4, false, false} << 0 << 4 << 2;
    QTest::newRow("counting sub 1..6") << 2 << PairRules{1, 6, true, false} << 1 << 6 << 2;
    // pickcount at range 3 and picksmall remember only one question, so their last1b never moves.
    QTest::newRow("counting range 3") << 2 << PairRules{1, 3, false, false} << 1 << 3 << 1;
    QTest::newRow("counting sub range 3") << 1 << PairRules{1, 3, true, false} << 1 << 3 << 1;
    // The table row expects num1 to run up to 10, not 9.
    QTest::newRow("table 9") << 0 << PairRules{0, 9, false, true} << 0 << 10 << 2;
}

void TestPickers::pairRulesAlone()
{
    QFETCH(int, picker);
    QFETCH(PairRules, rules);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, remembered);
    std::set<int> seen1;
    for (quint64 seed = 1; seed <= 10; ++seed) {
        // Each seed gets its own generator and Draw, and the memory starts empty and is fed
        // forward from each result.
        test::FakeRng rng(seed);
        Draw d(rng);
        Recent r;
        for (int i = 0; i < 300; ++i) {
            const Pair p = picker == 0   ? pickpair(rules, r, d)
                           : picker == 1 ? picksmall(rules.qmax, rules.countSub, r, d)
                                         : pickcount(rules, r, d);
            QVERIFY(p.num1 >= lowest && p.num1 <= highest);
            seen1.insert(p.num1);
            if (rules.table) {
                QCOMPARE(p.num2, rules.qmax);
                // A table pick avoids both remembered first operands and leaves last2 as it was.
                QVERIFY(p.num1 != r.last1 && p.num1 != r.last1b);
                QCOMPARE(p.recent.last2, r.last2);
            } else {
                QVERIFY(p.num2 >= lowest && p.num2 <= highest);
                QVERIFY(p.num2 != 0 && !(rules.qmax > 4 && p.num2 < 2));
                QVERIFY(p.num1 != r.last1 && p.num2 != r.last2);
                // Counting subtraction at range 3 remembers the difference.
                const int first = rules.countSub && remembered == 1 ? p.num1 - p.num2 : p.num1;
                if (remembered == 2)
                    QVERIFY(p.num1 != r.last1b && p.num2 != r.last2b);
                QCOMPARE(p.recent.last1, double(first));
                QCOMPARE(p.recent.last2, p.num2);
            }
            // With two questions remembered, the old last1 moves into last1b; with one, last1b is
            // left unchanged.
            QCOMPARE(p.recent.last1b, remembered == 2 ? r.last1 : r.last1b);
            r = p.recent;
        }
    }
    // Across all seeds every value between lowest and highest must appear as a first operand.
    QCOMPARE(int(seen1.size()), highest - lowest + 1);
}

// A draw given its own source neither takes from the program's generator
// nor writes the program's question.
void TestPickers::drawsTouchOnlyTheirOwnSource()
{
    test::TestServices services;
    setFamily(3, 3, 3);
    setOperands(0, 5);
    // These values mark the program's own question, so any write to it by the calls below would be
    // caught.
    qs().num1 = 77;
    qs().recent.last1 = 0.5;
    state().answer = 77;
    test::FakeRng own(3);
    Draw d(own);
    // The remembered answers 0.5 and 0.25 appear as 50 and 25 in this pickdec call's answers, so
    // the loop checks them in that form.
    const Recent r{0.5, 0.25, 0, 0};
    for (int i = 0; i < 200; ++i) {
        pickpair({0, 12, false, false}, r, d);
        picksmall(3, true, r, d);
        pickfrac(3, d);
        pickpart(3, r, d);
        const Decimal dec = pickdec(3, 5, true, r, d);
        QVERIFY(dec.answer != 50 && dec.answer != 25);   // not the two answers remembered
    }
    QCOMPARE(qs().num1, 77);
    QCOMPARE(qs().recent.last1, 0.5);
    QCOMPARE(state().answer, 77.0);
    // Neither draws nor randomize calls reach the program's generator; the draws come only from
    // own.
    QCOMPARE(services.rng.drawCount, 0);
    QCOMPARE(services.rng.randomizeCount, 0);
    QVERIFY(own.drawCount > 0);
}

// Runs every test slot under a console application, without a GUI.
QTEST_GUILESS_MAIN(TestPickers)
#include "tst_pickers.moc"
