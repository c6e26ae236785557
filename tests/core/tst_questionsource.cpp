// The question source on the core alone: settings, a board and a seeded
// random source in, questions out. No services, no program-wide state.
#include "core/numbertext.h"
#include "core/questionsource.h"
#include "core/seeded.h"

#include <QTest>

#include <functional>

using namespace qm;

namespace {

using SeededRandom = test::Seeded;
using test::settingsFor;

// Every cell of both grids shows `text`.
Board filledWith(const QString& text)
{
    Board b;
    for (Grid& g : b.grid)
        for (Cell& c : g.cells)
            setCellText(c, text);
    return b;
}

using Rule = std::function<bool(const Question&)>;

}  // namespace

class tst_questionsource : public QObject {
    Q_OBJECT

private slots:
    void eachFamilyKeepsItsRules_data();
    void eachFamilyKeepsItsRules();
    void theAnswerIsOnACoveredCellOfTheAnsweringGrid();
    void theMemoryHandedInKeepsOperandsFromRepeating();
    void pairsCardsOnlyForSumsAndDecimals();
    void whatTheRecordKeeps();
};

void tst_questionsource::eachFamilyKeepsItsRules_data()
{
    QTest::addColumn<GameSettings>("settings");
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("op");

    const auto row = [](const char* tag, GameSettings g, Rule rule, const QString& op) {
        QTest::newRow(tag) << g << rule << op;
    };
    // The settingsFor arguments are family, variant and range. In this first counting row the
    // answer is the sum of two operands with the larger first, so 14 may come as 9 + 5 or 7 + 7.
    // The picture set must fall in 0 to 3.
    row("count to 14", settingsFor(Family::counting, 1, 14), [](const Question& q) {
        return q.answer >= 1 && q.answer <= 14 && q.num1 + q.num2 == q.answer && q.num1 >= q.num2
               && q.prompt() == Prompt::howMany && q.picset >= 0 && q.picset <= 3;
    }, op::count);
    // A range of 3 checks that the bounds hold at the small end too, where only the answers 1, 2
    // and 3 are allowed.
    row("count to 3", settingsFor(Family::counting, 1, 3), [](const Question& q) {
        return q.answer >= 1 && q.answer <= 3;
    }, op::count);
    row("counting addition to 7", settingsFor(Family::counting, 2, 7), [](const Question& q) {
        return q.num1 >= 1 && q.num1 <= 7 && q.num2 >= 1 && q.num2 <= 7 && q.answer == q.num1 + q.num2
               && q.prompt() == Prompt::none;
    }, op::plus);
    row("counting subtraction to 7", settingsFor(Family::counting, 3, 7), [](const Question& q) {
        return q.num1 >= q.num2 && q.num1 <= 7 && q.answer == q.num1 - q.num2;
    }, op::minus);
    // Both operands must lie between 25 and 100. The answer can therefore pass the range: 100 +
    // 100 gives 200.
    row("addition to 100", settingsFor(Family::arithmetic, 1, 100), [](const Question& q) {
        return q.num1 >= 25 && q.num1 <= 100 && q.num2 >= 25 && q.num2 <= 100 && q.answer == q.num1 + q.num2;
    }, op::plus);
    row("subtraction to 20", settingsFor(Family::arithmetic, 2, 20), [](const Question& q) {
        return q.num1 >= q.num2 && q.num1 <= 20 && q.num2 >= 1 && q.answer == q.num1 - q.num2;
    }, op::minus);
    row("multiplication to 12", settingsFor(Family::arithmetic, 3, 12), [](const Question& q) {
        return q.num1 >= 4 && q.num1 <= 12 && q.num2 >= 4 && q.num2 <= 12 && q.answer == q.num1 * q.num2;
    }, op::times);
    // The fourth argument of true asks for one table. Here num2 stays at 7 and num1 runs from 0 to
    // 10, so 10 × 7 = 70 is the largest answer.
    row("seven times table", settingsFor(Family::arithmetic, 3, 7, true), [](const Question& q) {
        return q.num2 == 7 && q.num1 >= 0 && q.num1 <= 10 && q.answer == q.num1 * 7;
    }, op::times);
    // num3 is the dividend, num2 the divisor and the answer the quotient. For example, 24 / 4 has
    // num3 24, num2 4 and answer 6.
    row("division to 12", settingsFor(Family::arithmetic, 4, 12), [](const Question& q) {
        return q.num2 >= 1 && q.num3 == q.answer * q.num2 && q.answer <= 12;
    }, op::divide);
    // The answer is compared exactly with a float quotient widened to double. For num1 = 3 the
    // source must therefore yield double(1.0f / 3.0f), not 1.0 / 3.0. The spin picks one of the
    // num1 slices, from 0 to num1 - 1.
    row("pie, level 1", settingsFor(Family::fractions, 1, 1), [](const Question& q) {
        return q.fracnum == 1 && q.num1 >= 1 && q.num1 <= 8 && q.answer == double(1.0f / float(q.num1))
               && q.pieColour >= 2 && q.pieColour <= 14 && q.spin >= 0 && q.spin <= q.num1 - 1;
    }, op::pie);
    row("pie, level 3", settingsFor(Family::fractions, 1, 3), [](const Question& q) {
        return q.fracnum >= 1 && q.fracnum < q.num1 && q.num1 <= 10
               && q.answer == double(float(q.fracnum) / float(q.num1));
    }, op::pie);
    // The answer is num3 × num2. With num1 = 4, num2 = 5 and num3 = 3 that is 15, shown as "3/4 of
    // 20". It must lie from 5 to 36.
    row("of, level 3", settingsFor(Family::fractions, 2, 3), [](const Question& q) {
        return q.num3 >= 1 && q.num3 <= q.num1 && q.answer == q.num3 * q.num2 && q.answer > 4 && q.answer < 37;
    }, op::of);
    // A quotient equal to one third in float is expected as 0.33, and any other quotient as
    // computed. The comparison is made in float.
    row("decimals, level 2", settingsFor(Family::fractions, 3, 2), [](const Question& q) {
        const float a = float(q.num1) / float(q.num2);
        return float(q.answer) == (a == 1.0f / 3.0f ? 0.33f : a) && q.prompt() == Prompt::whatDecimal;
    }, op::decimal);
    // The same one-third rule applies before percentof, and at level 1 no denominator is above 4.
    row("percentages, level 1", settingsFor(Family::fractions, 4, 1), [](const Question& q) {
        const float a = float(q.num1) / float(q.num2);
        return q.answer == percentof(a == 1.0f / 3.0f ? 0.33f : a) && q.num2 <= 4
               && q.prompt() == Prompt::whatPercent;
    }, op::percent);
}

// A game's worth of questions on the core alone: both grids filled, the
// players taking turns and uncovering the answer each time.
void tst_questionsource::eachFamilyKeepsItsRules()
{
    // QFETCH types must match the addColumn types of the data function, in the same order.
    QFETCH(GameSettings, settings);
    QFETCH(Rule, rule);
    QFETCH(QString, op);

    // The fixed seed makes a failing row fail the same way on every run.
    SeededRandom rng(11);
    QuestionMemory memory;
    QuestionSource source(settings, memory, rng);
    Board board;
    // Filling must succeed and leave text on every cell of both grids.
    QVERIFY(source.fill(board));
    for (const Grid& g : board.grid)
        for (const Cell& c : g.cells)
            QVERIFY(!c.text.isEmpty());

    // Starting at -1 lets the first counting question have any picture set. After that, each
    // picture set must differ from the one just before it.
    int lastpic = -1;
    for (int i = 0; i < 20; ++i) {
        const Question q = source.ask(board);
        QVERIFY2(rule(q), qPrintable(QStringLiteral("question %1: %2 = %3").arg(i).arg(q.text(), q.answerText())));
        // The recorded operation must be the row's op, whatever variant produced the question.
        QCOMPARE(q.asked().op, op);
        if (settings.family == Family::counting) {
            QVERIFY(q.picset != lastpic);
            lastpic = q.picset;
        }
        // The test takes the first covered cell of the answering player's grid that matches the
        // question, and stops there.
        Cell* hit = nullptr;
        for (Cell& c : board.grid[board.turn].cells)
            if (!hit && c.covered && q.matches(c))
                hit = &c;
        QVERIFY2(hit, "the answer is on a covered cell");
        // Uncovering the cell and swapping turns between 0 and 1 plays a right answer. Later
        // questions must then find a cell that is still covered.
        hit->covered = false;
        board.turn = 1 - board.turn;
    }
}

void tst_questionsource::theAnswerIsOnACoveredCellOfTheAnsweringGrid()
{
    const GameSettings g = settingsFor(Family::arithmetic, 1, 6);
    SeededRandom rng(3);
    QuestionMemory memory;
    QuestionSource source(g, memory, rng);
    // qmax is set only after the source has been constructed.
    memory.qmax = 6;
    // In grid 0, cell 4 (8) is uncovered, and 9 sits only in grid 1. Cell 5 (7) is therefore the
    // only covered non-100 cell the answering grid 0 shows, and every question must come out as 7.
    Board b = filledWith("100");
    setCellText(b.grid[0].cells[4], "8");
    b.grid[0].cells[4].covered = false;   // shown: no longer an answer
    setCellText(b.grid[0].cells[5], "7");
    setCellText(b.grid[1].cells[6], "9"); // the other player's
    bool redrawn = false;
    for (int i = 0; i < 30; ++i) {
        const Question q = source.ask(b);
        QCOMPARE(q.answer, 7.0);
        // draws above 1 means a question was drawn again. Across 30 questions this must happen at
        // least once.
        redrawn = redrawn || q.draws > 1;
    }
    QVERIFY(redrawn);

    // Before the grids are filled, the first draw stands.
    QCOMPARE(source.ask(Board{}).draws, 1);
}

// The memory lives with the caller: a source made afresh for each question
// still never repeats an operand of the two questions before.
void tst_questionsource::theMemoryHandedInKeepsOperandsFromRepeating()
{
    // Each loop pass builds a new source on the same memory and random source. The no-repeat rule
    // can only come from the shared memory.
    const GameSettings g = settingsFor(Family::arithmetic, 1, 20);
    SeededRandom rng(5);
    QuestionMemory memory;
    memory.qmax = 20;
    QList<Question> asked;
    for (int i = 0; i < 300; ++i) {
        QuestionSource source(g, memory, rng);
        asked << source.ask(Board{});
    }
    // The loop starts at 2 so that both i - 1 and i - 2 exist. Each operand must differ from the
    // same operand of the two questions before.
    for (qsizetype i = 2; i < asked.size(); ++i) {
        for (qsizetype back : {1, 2}) {
            QVERIFY(asked[i].num1 != asked[i - back].num1);
            QVERIFY(asked[i].num2 != asked[i - back].num2);
        }
    }
    // recent.last1 must hold the last question's num1 as a double. recent.last2b must hold num2 of
    // the question before it.
    QCOMPARE(memory.recent.last1, double(asked.last().num1));
    QCOMPARE(memory.recent.last2b, int(asked[asked.size() - 2].num2));
}

void tst_questionsource::pairsCardsOnlyForSumsAndDecimals()
{
    SeededRandom rng(9);
    QuestionMemory memory;
    memory.qmax = 5;
    const struct {
        GameSettings g;
        bool card;
    } rows[] = {
        {settingsFor(Family::arithmetic, 2, 20), true},
        {settingsFor(Family::fractions, 2, 2), true},
        {settingsFor(Family::fractions, 3, 2), true},
        {settingsFor(Family::fractions, 1, 2), false},
        {settingsFor(Family::counting, 2, 5), false},
    };
    for (const auto& r : rows) {
        QuestionSource source(r.g, memory, rng);
        // sum() is expected to yield a question only for the rows marked true: subtraction, "of"
        // and decimals. For pies and counting it must be empty.
        const std::optional<Question> q = source.sum();
        QCOMPARE(q.has_value(), r.card);
        // A decimal card must show the same text that dectext makes of the answer.
        if (q && r.g.fraction == FractionKind::decimal)
            QCOMPARE(q->cellText(), dectext(q->answer));
    }
}

void tst_questionsource::whatTheRecordKeeps()
{
    // The lambda fills the fields of a Question directly, with no source, so asked() is tested on
    // its own.
    const auto make = [](Family f, int variant, int n1, double n2, int n3, int frac, double answer) {
        Question q;
        q.family = f;
        q.variant = variant;
        q.num1 = n1;
        q.num2 = n2;
        q.num3 = n3;
        q.fracnum = frac;
        q.answer = answer;
        return q;
    };
    const struct {
        Question q;
        Asked asked;
    } rows[] = {
        {make(Family::arithmetic, 4, 6, 4, 24, 0, 6), {family::arithmetic, 4, op::divide, 24, 4, 0, "6", "24 / 4"}},
        {make(Family::counting, 1, 4, 3, 0, 0, 7), {family::counting, 1, op::count, 7, 0, 0, "7", "How Many ? 7 pictures"}},
        {make(Family::counting, 3, 5, 2, 0, 0, 3), {family::counting, 3, op::minus, 5, 2, 0, "3", "5 - 2"}},
        {make(Family::fractions, 1, 6, 4, 0, 4, double(4.0f / 6.0f)), {family::fractions, 1, op::pie, 4, 6, 0, "4/6 or 2/3", "4/6"}},
        {make(Family::fractions, 2, 4, 5, 3, 0, 15), {family::fractions, 2, op::of, 3, 4, 20, "15", "3/4 of 20"}},
        {make(Family::fractions, 3, 3, 4, 0, 0, double(0.75f)), {family::fractions, 3, op::decimal, 3, 4, 0, "0.75", "3 / 4"}},
    };
    for (const auto& r : rows) {
        // Each row traces how the fields map into the record. Division stores num3 24 and num2 4
        // as a = 24, b = 4 with answer 6. A pie of fracnum 4 over num1 6 gives a = 4, b = 6 and
        // the answer text "4/6 or 2/3".
        const Asked a = r.q.asked();
        QCOMPARE(a.family, r.asked.family);
        QCOMPARE(a.variant, r.asked.variant);
        QCOMPARE(a.op, r.asked.op);
        // The three operands are compared as lists, so a failure shows all three at once.
        QCOMPARE(QList<int>({a.a, a.b, a.c}), QList<int>({r.asked.a, r.asked.b, r.asked.c}));
        QCOMPARE(a.answer, r.asked.answer);
        QCOMPARE(a.shown, r.asked.shown);
    }
    Question table = make(Family::arithmetic, 3, 4, 7, 0, 0, 28);
    table.oneTable = true;
    // A one-table multiplication (variant 3 with oneTable set) must be recorded as variant 5.
    QCOMPARE(table.asked().variant, 5);
}

// The test runs with a core application only, so the source is exercised without any GUI.
QTEST_GUILESS_MAIN(tst_questionsource)
#include "tst_questionsource.moc"
