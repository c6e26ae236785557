// Filling the grids, posing questions until the answer is on a covered cell,
// and what the question area is told to show.

#include "numbers/questionarea.h"
#include "questions/engine.h"
#include "questions/fixture.h"
#include "support/fakes.h"

#include <QRegularExpression>
#include <QTest>

using namespace qm;

using test::at;
using test::setGame;

namespace {

// Adds each cell's covered flag as 0 or 1, so the result is the number of cells still covered;
// play uses it to decide when a grid has run low.
int coveredLeft(const Grid& g)
{
    int n = 0;
    for (const Cell& c : g.cells)
        n += c.covered;
    return n;
}

// True while the question just posed is the first on a freshly filled board
// (filling draws operands too, so the memory of the last question is gone).
bool firstOnBoard = false;

// Poses `count` questions to alternating players as a game does, uncovering
// a matching cell after each; a fresh board when one runs low.
template <typename Check>
void play(int count, Check check)
{
    // Each run starts from its own board, so a check never sees questions left over from another
    // test row.
    Board b;
    fillgrids(b);
    firstOnBoard = true;
    for (int i = 0; i < count; ++i) {
        // The area is held by reference; the next askquestion or clearquestion may overwrite what
        // it shows.
        const QuestionArea& area = askquestion(b);
        // Posing a question must leave its answer on the answering grid, or the game could ask for
        // a value the player has no cell for.
        QVERIFY(ansongrid(b));
        Cell* hit = nullptr;
        // Takes the first covered cell that matches, searching only the grid of the player whose
        // turn it is.
        for (Cell& c : b.grid[b.turn].cells)
            if (!hit && c.covered && cellmatches(c))
                hit = &c;
        QVERIFY2(hit, "the answer is on a covered cell");
        QVERIFY(qs().draws >= 1);
        check(b, area);
        // A failing QVERIFY or QCOMPARE inside the lambda returns only from the lambda, so play
        // has to ask QTest whether the check failed and stop here; otherwise it would keep posing
        // questions after a failure.
        if (QTest::currentTestFailed())
            return;
        // Uncovering the matched cell makes later questions need a different cell, as they would
        // in a game.
        hit->covered = false;
        firstOnBoard = false;
        // Below eight covered cells the grid is replaced with a freshly filled board, and
        // firstOnBoard is set again, so long runs of 2000 or 100000 questions never empty a grid.
        if (coveredLeft(b.grid[b.turn]) < 8) {
            b = Board();
            fillgrids(b);
            firstOnBoard = true;
        }
        // 1 - turn switches between 0 and 1, so the players alternate after every question, also
        // across a refill.
        b.turn = 1 - b.turn;
    }
}

// Every cell of every grid gets the same text without calling fillgrids. A test can then fix
// exactly which value is on the board and change single cells afterwards.
Board filledWith(const QString& text)
{
    Board b;
    for (Grid& g : b.grid)
        for (Cell& c : g.cells)
            setCellText(c, text);
    return b;
}

}  // namespace

class TestPose : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so draws, qmax and the memory of earlier questions never
    // leak from one test into the next.
    void init() { qs() = QuestionVars{}; }

    void fillWritesEveryCell_data();
    void fillWritesEveryCell();
    void arithmeticLayout();
    void ansongridLooksAtCoveredCellsOfTheAnsweringGrid();
    void redrawsUntilTheAnswerIsOnTheGrid();
    void scriptedSums_data();
    void scriptedSums();
    void subtractionIsNeverNegative();
    void divisionShowsTheProduct();
    void timesTableNine();
    void countingQuestions_data();
    void countingQuestions();
    void countingKindNeverRepeats_data();
    void countingKindNeverRepeats();
    void countingSlots();
    void pieQuestions();
    void fractionOfNumberQuestions();
    void decimalQuestions();
    void answeringSide();
};

// Each row gives gamtype, variant and range for setGame, then a pattern that every cell text must
// match and the font size fillgrids must set. For example, addition with range 100 only writes
// values from 50 to 200.
void TestPose::fillWritesEveryCell_data()
{
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("font");
    QTest::newRow("counting") << 1 << 1 << 14 << "^([1-9]|1[0-4])$" << 15.0;
    QTest::newRow("counting subtraction") << 1 << 3 << 7 << "^[0-6]$" << 15.0;
    QTest::newRow("addition 100") << 2 << 1 << 100 << "^([5-9][0-9]|1[0-9][0-9]|200)$" << 12.0;
    QTest::newRow("addition 49") << 2 << 1 << 49 << "^[0-9]+$" << 15.0;
    QTest::newRow("multiplication 10") << 2 << 3 << 10 << "^[0-9]+$" << 12.0;
    QTest::newRow("multiplication 9") << 2 << 3 << 9 << "^[0-9]+$" << 15.0;
    QTest::newRow("pie level 1") << 3 << 1 << 1 << "^1/[1-8]$" << 12.0;
    QTest::newRow("pie level 3") << 3 << 1 << 3 << "^[1-9]/([2-9]|10)$" << 11.0;
    QTest::newRow("of") << 3 << 2 << 2 << "^[0-9]+$" << 15.0;
    QTest::newRow("decimals") << 3 << 3 << 3 << "^[0-9]\\.[0-9][0-9]?$" << 11.0;
    QTest::newRow("percentages") << 3 << 4 << 2 << "^[0-9]+$" << 11.0;
}

void TestPose::fillWritesEveryCell()
{
    // The services object supplies the random source for as long as the test runs; tests that need
    // fixed draws script its rng.
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    QFETCH(int, range);
    QFETCH(QString, pattern);
    QFETCH(double, font);
    setGame(gamtype, variant, range);
    Board b;
    fillgrids(b);
    const QRegularExpression re(pattern);
    // Checks both players' grids: every cell must match the pattern, use the row's font and start
    // covered.
    for (const Grid& g : b.grid) {
        for (const Cell& c : g.cells) {
            QVERIFY2(re.match(c.text).hasMatch(), qPrintable(c.text));
            QCOMPARE(c.font, font);
            QVERIFY(c.covered);
        }
    }
}

void TestPose::arithmeticLayout()
{
    test::TestServices services;
    setGame(2, 1, 100);
    Board b;
    fillgrids(b);
    // Addition with range 100 is laid out as a column, with num2 below num1 and the operator
    // picture to their left, and label9 shows "?".
    QuestionArea a = askquestion(b);
    QVERIFY(a.column);
    QCOMPARE(a.num1At.left, 4000);
    QCOMPARE(a.num2At.top, 4800);
    QCOMPARE(a.math0At.left, 3650);
    QCOMPARE(a.math0, OpPic::plus);
    QVERIFY(a.math0Visible && !a.math1Visible);
    QCOMPARE(a.label9Caption, QString("?"));
    QVERIFY(a.label9Visible && !a.label4Visible && !a.pie.visible && !a.label5Visible);

    // A small range writes the sum on one line; the next fill resets the layout.
    setGame(2, 3, 6);
    b = Board();
    fillgrids(b);
    a = askquestion(b);
    // After the refill, column and the positions differ from the first layout, so fillgrids must
    // set them again and not keep the column layout.
    QVERIFY(!a.column);
    QCOMPARE(a.num1At.left, 3120);
    QCOMPARE(a.num2At.left, 5200);
    QCOMPARE(a.math0At.left, 4590);
    QCOMPARE(a.math0, OpPic::times);
}

void TestPose::ansongridLooksAtCoveredCellsOfTheAnsweringGrid()
{
    test::TestServices services;
    setGame(2, 1, 20);
    // The answer is set directly, without posing a question, so only ansongrid's search is tested.
    state().answer = 7;
    Board b = filledWith("5");
    setCellText(b.grid[1].cells[3], "7");
    QVERIFY(!ansongrid(b));   // only player 2's grid holds it
    b.turn = 1;
    // With turn 1 the search looks at player 2's grid, where covered cell 3 holds "7".
    QVERIFY(ansongrid(b));
    b.grid[1].cells[3].covered = false;
    QVERIFY(!ansongrid(b));   // uncovered cells no longer count

    // Before the grids are filled every answer counts as found.
    Board empty;
    QVERIFY(ansongrid(empty));
}

void TestPose::redrawsUntilTheAnswerIsOnTheGrid()
{
    test::TestServices services;
    setGame(2, 1, 20);
    qs().qmax = 20;
    // All cells hold "12", so only a sum of 12 is on the grid.
    Board b = filledWith("12");
    // 5 + 5 is not on the grid, 6 + 7 neither, 4 + 8 is.
    services.rng.script({at(5, 0, 20), at(5, 0, 20), 0.0, 0.0,
                         at(6, 0, 20), at(7, 0, 20), 0.0, 0.0,
                         at(4, 0, 20), at(8, 0, 20), 0.0, 0.0});
    const QuestionArea& a = askquestion(b);
    // The first two sums are not on the grid, so askquestion draws again until the third pair, 4 +
    // 8, gives 12.
    QCOMPARE(qs().draws, 3);
    QCOMPARE(state().answer, 12.0);
    // Captions carry a leading space, as signtext writes them.
    QCOMPARE(a.num1Caption, QString(" 4"));
    QCOMPARE(a.num2Caption, QString(" 8"));
    // No scripted value is left over, which shows each draw used exactly four values.
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

// One scripted pair on a grid that holds only the answer.
void TestPose::scriptedSums_data()
{
    QTest::addColumn<int>("optype");
    QTest::addColumn<int>("qmax");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("num1");
    QTest::addColumn<QString>("num2");
    QTest::addColumn<double>("answer");
    QTest::newRow("addition") << 1 << 20 << 7 << 5 << " 7" << " 5" << 12.0;
    // Subtraction puts the larger number first, so 3 and 8 are shown as 8 - 3 with the answer 5.
    QTest::newRow("subtraction 3 and 8 shows 8 - 3") << 2 << 20 << 3 << 8 << " 8" << " 3" << 5.0;
    QTest::newRow("multiplication") << 3 << 12 << 6 << 4 << " 6" << " 4" << 24.0;
    // Division shows the product of the pair divided by the second number: 6 and 4 become 24 / 4
    // with the answer 6.
    QTest::newRow("division 6 and 4 is 24 / 4") << 4 << 12 << 6 << 4 << " 24" << " 4" << 6.0;
}

void TestPose::scriptedSums()
{
    test::TestServices services;
    QFETCH(int, optype);
    QFETCH(int, qmax);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, answer);
    setGame(2, optype, qmax);
    qs().qmax = qmax;
    // The grid holds only the expected answer, so the first pair is accepted and exactly one draw
    // is made.
    Board b = filledWith(plaintext(answer));
    services.rng.script({at(first, 0, qmax), at(second, 0, qmax), 0.0, 0.0});
    const QuestionArea& a = askquestion(b);
    QFETCH(QString, num1);
    QFETCH(QString, num2);
    QCOMPARE(a.num1Caption, num1);
    QCOMPARE(a.num2Caption, num2);
    QCOMPARE(state().answer, answer);
    QCOMPARE(qs().draws, 1);
}

void TestPose::subtractionIsNeverNegative()
{
    test::TestServices services;
    setGame(2, 2, 20);
    // Over 2000 questions the first number shown is never smaller than the second, and the answer
    // is never negative.
    play(2000, [](const Board&, const QuestionArea& area) {
        QVERIFY(state().answer >= 0);
        QVERIFY(area.num1Caption.trimmed().toInt() >= area.num2Caption.trimmed().toInt());
        QCOMPARE(area.math0, OpPic::minus);
    });
}

void TestPose::divisionShowsTheProduct()
{
    test::TestServices services;
    setGame(2, 4, 5);
    play(2000, [](const Board&, const QuestionArea& area) {
        // With range 5 the divisor is between 2 and 5, and the dividend shown is the divisor times
        // the answer, so every division comes out whole.
        const int divisor = area.num2Caption.trimmed().toInt();
        QVERIFY(divisor >= 2 && divisor <= 5);
        QCOMPARE(area.num1Caption.trimmed().toInt(), divisor * int(state().answer));
        QCOMPARE(area.math0, OpPic::divide);
    });
}

void TestPose::timesTableNine()
{
    test::TestServices services;
    // With the fourth argument set, the second number is always 9 and the first runs from 0 to 10,
    // so every answer is a multiple of 9.
    setGame(2, 3, 9, 1);
    play(2000, [](const Board&, const QuestionArea& area) {
        QCOMPARE(area.num2Caption, QString(" 9"));
        const int k = area.num1Caption.trimmed().toInt();
        QVERIFY(k >= 0 && k <= 10);
        QCOMPARE(state().answer, 9.0 * k);
    });
}

void TestPose::countingQuestions_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("range");
    QTest::newRow("counting 14") << 1 << 14;
    QTest::newRow("counting 3") << 1 << 3;
    QTest::newRow("addition 7") << 2 << 7;
    QTest::newRow("addition 3") << 2 << 3;
    QTest::newRow("subtraction 7") << 3 << 7;
    QTest::newRow("subtraction 3") << 3 << 3;
}

void TestPose::countingQuestions()
{
    test::TestServices services;
    QFETCH(int, variant);
    QFETCH(int, range);
    setGame(1, variant, range);
    int lastpic = -1;
    int lastLeft = -1;
    int lastRight = -1;
    // In counting, left and right differ by 0 or 1, so 13 can only appear as 7 and 6; range 14
    // must produce that split at least once in 3000 questions.
    bool thirteen = false;
    play(3000, [&](const Board&, const QuestionArea& a) {
        const int left = a.count.left;
        const int right = a.count.right;
        // Four picture kinds, numbered 0 to 3.
        QVERIFY(a.count.picset >= 0 && a.count.picset <= 3);
        // The kind changes with every draw, so a question drawn once never
        // repeats the kind of the question before it.
        if (qs().draws == 1)
            QVERIFY(a.count.picset != lastpic);
        lastpic = a.count.picset;
        QCOMPARE(a.math1Visible, variant > 1);
        QVERIFY(a.math0Visible);
        // Counting shows pictures with "How Many ?" and no operand captions; addition and
        // subtraction show both numbers with a plus or minus picture, and the answer is left plus
        // right or left minus right.
        if (variant == 1) {
            QCOMPARE(state().answer, double(left + right));
            QVERIFY(left - right == 0 || left - right == 1);
            QVERIFY(left + right >= 1 && left + right <= range);
            QCOMPARE(a.label4Caption, QString("How Many ?"));
            QVERIFY(a.label4Visible && !a.label9Visible);
            thirteen = thirteen || (left == 7 && right == 6);
        } else {
            QVERIFY(left >= 1 && right >= 1 && left <= range && right <= range);
            QCOMPARE(a.num1Caption, QString(" %1").arg(left));
            QCOMPARE(a.num2Caption, QString(" %1").arg(right));
            QCOMPARE(state().answer, double(variant == 2 ? left + right : left - right));
            QVERIFY(state().answer >= 0);
            QCOMPARE(a.math1, variant == 2 ? OpPic::plus : OpPic::minus);
            QVERIFY(a.label9Visible && !a.label4Visible);
        }
        // With the range 3 two successive draws never share the first or the
        // second number (counting: the count).
        const bool once = qs().draws == 1 && !firstOnBoard;
        if (range == 3 && once && variant == 2)
            QVERIFY(left != lastLeft && right != lastRight);
        if (range == 3 && once && variant == 1)
            QVERIFY(left + right != lastLeft + lastRight);
        lastLeft = left;
        lastRight = right;
    });
    if (range == 14)
        QVERIFY(thirteen);
}

void TestPose::countingKindNeverRepeats_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("range");
    QTest::newRow("counting 14") << 1 << 14;
    QTest::newRow("addition 7") << 2 << 7;
    QTest::newRow("subtraction 7") << 3 << 7;
}

// Two questions in a row never show the same picture kind, also when the
// second one took several draws.
void TestPose::countingKindNeverRepeats()
{
    test::TestServices services;
    QFETCH(int, variant);
    QFETCH(int, range);
    setGame(1, variant, range);
    // Starts at -1, which no picture kind uses, so the first question cannot count as a repeat.
    int last = -1;
    int repeats = 0;
    constexpr int kQuestions = 100000;
    // Unlike countingQuestions, every question counts here, including those that took several
    // draws and those right after a refill.
    play(kQuestions, [&](const Board&, const QuestionArea& a) {
        repeats += a.count.picset == last;
        last = a.count.picset;
    });
    QCOMPARE(repeats, 0);
}

void TestPose::countingSlots()
{
    test::TestServices services;
    setGame(1, 2, 5);
    Board b;
    fillgrids(b);
    // The slot positions are read straight from the area after fillgrids, with no question posed.
    QuestionArea a = questionArea();
    // Addition places the left pictures 580 apart going left from 3640, and the right ones 580
    // apart going right from 5560. For example, left slot 6 is at 3640 - 3480 = 160.
    QCOMPARE(a.count.leftAt[0].left, 3640);
    QCOMPARE(a.count.leftAt[6].left, 3640 - 6 * 580);
    QCOMPARE(a.count.rightAt[6].left, 5560 + 6 * 580);
    QCOMPARE(a.count.rightAt[0].top, 4960);
    setGame(1, 1, 5);
    // The same board is filled again; counting spaces its slots 600 apart from 4240 and 4840, so
    // the layout depends on the variant.
    fillgrids(b);
    a = questionArea();
    QCOMPARE(a.count.leftAt[1].left, 4240 - 600);
    QCOMPARE(a.count.rightAt[1].left, 4840 + 600);
}

void TestPose::pieQuestions()
{
    test::TestServices services;
    for (int level = 1; level <= 3; ++level) {
        setGame(3, 1, level);
        bool whole = false;
        play(2000, [&](const Board&, const QuestionArea& a) {
            const PieView& pie = a.pie;
            QVERIFY(pie.visible);
            // The pie has num1 slices, num2 is 24 divided by num1, and the answer is fracnum over
            // num1 in single precision.
            QCOMPARE(pie.slices, qs().num1);
            QCOMPARE(qs().num2, 24.0 / qs().num1);
            QCOMPARE(state().answer, double(float(qs().fracnum) / float(qs().num1)));
            QVERIFY(pie.colour >= 2 && pie.colour <= 14);
            // A pie is whole exactly when fracnum equals num1.
            QCOMPARE(pie.whole, qs().fracnum == qs().num1);
            whole = whole || pie.whole;
            // At level 1 one slice is coloured, starting anywhere but the last slice. At higher
            // levels fracnum slices are coloured from slice 0.
            if (!pie.whole && level == 1) {
                QCOMPARE(pie.coloured, 1);
                QVERIFY(pie.from >= 0 && pie.from < pie.slices - 1);   // never the last
            } else if (!pie.whole) {
                QCOMPARE(pie.from, 0);
                QCOMPARE(pie.coloured, qs().fracnum);
            }
            QCOMPARE(a.label4Caption, QString("What fraction?"));
            QVERIFY(a.label4Visible && !a.label9Visible && !a.math0Visible && !a.label5Visible);
            QVERIFY(a.label9Caption.isEmpty());
        });
        QCOMPARE(whole, level < 3);   // 1/1 at levels 1 and 2, never at level 3
    }
}

void TestPose::fractionOfNumberQuestions()
{
    test::TestServices services;
    setGame(3, 2, 3);
    play(2000, [](const Board&, const QuestionArea& a) {
        // For "3/4 of 20", num3 is 3 and num1 is 4. Then num2 is 5, the whole shown is 4 × 5 = 20,
        // and the answer is 3 × 5 = 15.
        QCOMPARE(a.num1Caption, QString::number(qs().num3));
        QCOMPARE(a.num2Caption, QString::number(qs().num1));
        QCOMPARE(a.newNumCaption, QString::number(qs().num1 * int(qs().num2)));
        QCOMPARE(state().answer, double(qs().num3 * qs().num2));
        QVERIFY(a.label5Visible && a.label6Visible && a.newNumVisible && a.label9Visible);
        QCOMPARE(a.label5At.left, 2680);
        QCOMPARE(a.num2At.top, 4860);
    });
}

void TestPose::decimalQuestions()
{
    test::TestServices services;
    // frtype 3 asks for a decimal and frtype 4 for a percentage; both show the two numbers with a
    // leading space.
    for (int frtype : {3, 4}) {
        setGame(3, frtype, 2);
        play(1500, [frtype](const Board&, const QuestionArea& a) {
            QCOMPARE(a.num1Caption, QString(" %1").arg(qs().num1));
            QCOMPARE(a.num2Caption, QString(" %1").arg(qs().num2));
            QCOMPARE(a.label4Caption, frtype == 4 ? QString("What %?") : QString("What decimal?"));
            QVERIFY(a.label4Visible && a.label5Visible && !a.label9Visible && a.newNumVisible);
            QCOMPARE(a.label5At.left, 4040);
            QCOMPARE(a.num1At.top, 3840);
        });
    }
}

void TestPose::answeringSide()
{
    test::TestServices services;
    setGame(3, 2, 2);
    Board b;
    fillgrids(b);
    QuestionArea a = askquestion(b);
    // Player 1's answer labels sit at the left of the area.
    QCOMPARE(a.label9Left, 1920);
    QCOMPARE(a.label4Left, 1150);
    QCOMPARE(a.correctAnsLeft, 1100);
    b.turn = 1;
    a = askquestion(b);
    // For player 2 the same labels sit about 4900 further right.
    QCOMPARE(a.label9Left, 6840);
    QCOMPARE(a.label4Left, 6060);
    QCOMPARE(a.correctAnsLeft, 6030);

    // The area is cleared in place; reading it again must show no pie, no captions and the blank
    // operator picture.
    clearquestion(questionArea());
    a = questionArea();
    QVERIFY(!a.label9Visible && !a.pie.visible && !a.label5Visible && !a.label6Visible);
    QVERIFY(a.num1Caption.isEmpty() && a.newNumCaption.isEmpty());
    QCOMPARE(a.math0, OpPic::blank);
}

// Runs the tests without a GUI; the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestPose)
#include "tst_pose.moc"
