// The settings model: variant names, range limits and the game description.

#include "questions/engine.h"
#include "support/fakes.h"

#include <QTest>

using namespace qm;

// A Qt Test class whose private slots run as test functions; each slot ending in _data fills a
// table that the slot of the same name reads one row at a time through QFETCH.
class TestVariants : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so assigning a default-built QuestionVars to
    // qs() keeps one test from seeing values an earlier one left behind.
    void init() { qs() = QuestionVars{}; }

    void makedesc_data();
    void makedesc();
    void gamenameKeepsTextWhenNothingMatches();
    void setlimits_data();
    void setlimits();
    void everyVariantHasItsLimits();
};

// family, variant, onetable, rngmax, level, players, speed, timeroff, sentence
void TestVariants::makedesc_data()
{
    // The gamtype column decides which family's variant field makedesc sets: 1 sets cnttype, 2
    // sets optype, and anything else sets frtype. Sentence is the whole description that is
    // expected back.
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("onetable");
    QTest::addColumn<int>("rngmax");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("timeroff");
    QTest::addColumn<QString>("sentence");
    const QString you = "You will be playing a game of ";
    QTest::newRow("addition") << 2 << 1 << 0 << 20 << 1 << 2 << 2 << 0
        << you + "addition up to 20, with 2 players (speed = medium).";
    // With timeroff 1 the speed clause becomes "(timer off)", and with 1 player the noun is
    // singular.
    QTest::newRow("pie, timer off") << 3 << 1 << 0 << 2 << 2 << 1 << 2 << 1
        << you + "recognising fractions, level 2, with 1 player (timer off).";
    // With onetable 1, rngmax is read as the table number ("7 times table") and not as an upper
    // limit ("up to 7").
    QTest::newRow("times table") << 2 << 3 << 1 << 7 << 1 << 1 << 3 << 0
        << you + "multiplication (7 times table) with 1 player (speed = fast).";
    // Table 1 is still written as "1 times table", and speed 1 gives "slow".
    QTest::newRow("table 1, slow") << 2 << 3 << 1 << 1 << 1 << 2 << 1 << 0
        << you + "multiplication (1 times table) with 2 players (speed = slow).";
    QTest::newRow("counting addition") << 1 << 2 << 0 << 5 << 1 << 1 << 1 << 0
        << you + "addition up to 5, with 1 player (speed = slow).";
    QTest::newRow("counting") << 1 << 1 << 0 << 14 << 1 << 2 << 3 << 0
        << you + "counting up to 14, with 2 players (speed = fast).";
    QTest::newRow("multiplication") << 2 << 3 << 0 << 12 << 1 << 2 << 2 << 0
        << you + "multiplication up to 12, with 2 players (speed = medium).";
    QTest::newRow("division") << 2 << 4 << 0 << 9 << 1 << 2 << 2 << 0
        << you + "division up to 9, with 2 players (speed = medium).";
    QTest::newRow("subtraction") << 1 << 3 << 0 << 7 << 1 << 2 << 2 << 0
        << you + "subtraction up to 7, with 2 players (speed = medium).";
    // Rows of the fraction family describe a level, taken from the level column, where the other
    // families give an "up to" limit.
    QTest::newRow("fractions of numbers") << 3 << 2 << 0 << 3 << 3 << 2 << 1 << 0
        << you + "working with fractions, level 3, with 2 players (speed = slow).";
    QTest::newRow("decimals") << 3 << 3 << 0 << 1 << 1 << 2 << 1 << 0
        << you + "fractions to decimals, level 1, with 2 players (speed = slow).";
    QTest::newRow("percentages") << 3 << 4 << 0 << 1 << 1 << 2 << 1 << 0
        << you + "fractions to percentages, level 1, with 2 players (speed = slow).";
}

// The row is written straight into the shared state(), and makedesc() is then called with no
// arguments, so it reads everything from there.
void TestVariants::makedesc()
{
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    State& st = state();
    // Only the chosen family's variant field is set. The other two keep the defaults left by init.
    st.gamtype = gamtype;
    (gamtype == 1 ? st.cnttype : gamtype == 2 ? st.optype : st.frtype) = variant;
    QFETCH(int, onetable);
    QFETCH(int, rngmax);
    QFETCH(int, level);
    QFETCH(int, players);
    QFETCH(int, speed);
    QFETCH(int, timeroff);
    st.onetable = onetable;
    st.rngmax = rngmax;
    // The level is stored as the value of fracRange.
    st.fracRange.value = level;
    st.players = players;
    st.speed = speed;
    st.timeroff = timeroff;
    QFETCH(QString, sentence);
    QCOMPARE(qm::makedesc(), sentence);
}

// When no name matches (optype 9), gamename is expected to return the gamedesc it was given, here
// "before". optype 3 with onetable 1 gives the times-tables label, which starts with a blank.
void TestVariants::gamenameKeepsTextWhenNothingMatches()
{
    test::TestServices services;
    state().gamedesc = "before";
    state().gamtype = 2;
    state().optype = 9;
    state().gamedesc = gamename(state());
    QCOMPARE(state().gamedesc, QString("before"));
    state().optype = 3;
    state().onetable = 1;
    state().gamedesc = gamename(state());
    QCOMPARE(state().gamedesc, QString(" multiplication (times tables)"));

    // An unknown speed keeps the speed text of the last description.
    state().speed = 3;
    // The result is thrown away. The call is there only so that "fast" is the remembered speed
    // text before the unknown speed 7 is tried.
    qm::makedesc();
    state().speed = 7;
    QVERIFY(qm::makedesc().endsWith(" (speed = fast)."));
}

// The before column is the bar value ahead of setlimits, and after is the value once it is held
// inside min..max. For example, addition has min 6, so 4 is raised to 6; multiplication has max
// 12, so 50 drops to 12; division has min 3, so 2 becomes 3.
void TestVariants::setlimits_data()
{
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("onetable");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("after");
    QTest::newRow("counting allows 14") << 1 << 1 << 0 << 14 << 3 << 14 << 1 << 14;
    QTest::newRow("counting addition: 12 becomes 7") << 1 << 2 << 0 << 12 << 3 << 7 << 1 << 7;
    QTest::newRow("counting subtraction") << 1 << 3 << 0 << 5 << 3 << 7 << 1 << 5;
    QTest::newRow("addition") << 2 << 1 << 0 << 4 << 6 << 100 << 2 << 6;
    QTest::newRow("subtraction") << 2 << 2 << 0 << 50 << 6 << 100 << 2 << 50;
    QTest::newRow("multiplication: 50 becomes 12") << 2 << 3 << 0 << 50 << 3 << 12 << 1 << 12;
    // In times-table mode the range is 1 to 12, so table 2 is kept as it is.
    QTest::newRow("times table keeps table 2") << 2 << 3 << 1 << 2 << 1 << 12 << 1 << 2;
    QTest::newRow("division") << 2 << 4 << 0 << 2 << 3 << 12 << 1 << 3;
    QTest::newRow("fractions") << 3 << 4 << 0 << 3 << 1 << 3 << 1 << 3;
}

// The bar is picked the same way as the variant field: cntRange for family 1, numRange for 2,
// fracRange otherwise.
void TestVariants::setlimits()
{
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    QFETCH(int, onetable);
    QFETCH(int, before);
    State& st = state();
    st.gamtype = gamtype;
    (gamtype == 1 ? st.cnttype : gamtype == 2 ? st.optype : st.frtype) = variant;
    st.onetable = onetable;
    RangeBar& bar = gamtype == 1 ? st.cntRange : gamtype == 2 ? st.numRange : st.fracRange;
    // The bar starts with limits of its own, so each compare below shows a value that setlimits
    // wrote.
    bar = RangeBar{before, 0, 1000, 5};
    qm::setlimits();
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, step);
    QFETCH(int, after);
    QCOMPARE(bar.min, min);
    QCOMPARE(bar.max, max);
    QCOMPARE(bar.smallChange, step);
    QCOMPARE(bar.value, after);
    // Every row expects largeChange to be 10, whatever the family.
    QCOMPARE(bar.largeChange, 10);
}

// findVariant is looked up by family, variant number and the times-table flag. It returns null for
// a combination that has no entry, such as arithmetic variant 4 with the flag set.
void TestVariants::everyVariantHasItsLimits()
{
    // The table the dialogs, the saved options and the simulator check against.
    QCOMPARE(findVariant(Family::arithmetic, 3, true)->min, 1);
    QCOMPARE(findVariant(Family::counting, 1, false)->max, 14);
    QCOMPARE(findVariant(Family::arithmetic, 1, false)->step, 2);
    QVERIFY(findVariant(Family::arithmetic, 4, true) == nullptr);
    QVERIFY(findVariant(Family::counting, 4, false) == nullptr);
    // Each entry must have min no greater than max and a step of at least 1. A failure reports the
    // entry's name.
    for (const VariantInfo& v : variants())
        QVERIFY2(v.min <= v.max && v.step >= 1, v.name);
}

QTEST_GUILESS_MAIN(TestVariants)
#include "tst_variants.moc"
