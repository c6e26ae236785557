// The text form of questions, the number formats and matching cell values.

#include "questions/engine.h"
#include "questions/fixture.h"
#include "support/fakes.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace qm;

using test::at;

class TestText : public QObject {
    Q_OBJECT

private slots:
    // Resets the question variables before each test function, so the values a row sets are the
    // only ones in play.
    void init() { qs() = QuestionVars{}; }

    void sumtext_data();
    void sumtext();
    void sumtextLeavesCountingAndPiesAlone();
    void dectext_data();
    void dectext();
    void numberTexts();
    void percentofReadsBackSevenDigits();
    void correctanstext_data();
    void correctanstext();
    void cellmatches_data();
    void cellmatches();
};

void TestText::sumtext_data()
{
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("qmin");
    QTest::addColumn<int>("qmax");
    // Values fed to the scripted rng, in the order sumtext draws them.
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("sumstr");
    QTest::addColumn<QString>("sumans");
    QTest::addColumn<double>("answer");

    // pickpair: num1, num2, the fresh draw for qmax above 4, the fresh draw for 0.
    auto pair = [](int a, int b, int lo, int hi) {
        return QList<double>{at(a, lo, hi), at(b, lo, hi), 0.0, 0.0};
    };
    QTest::newRow("addition") << 2 << 1 << 1 << 0 << 20 << pair(7, 5, 0, 20) << "7 + 5" << "12"
        << 12.0;
    QTest::newRow("subtraction 3, 9") << 2 << 2 << 1 << 0 << 20 << pair(3, 9, 0, 20) << "9 - 3"
        << "6" << 6.0;
    QTest::newRow("subtraction 3, 8") << 2 << 2 << 1 << 0 << 20 << pair(3, 8, 0, 20) << "8 - 3"
        << "5" << 5.0;
    QTest::newRow("multiplication") << 2 << 3 << 1 << 4 << 12 << pair(6, 4, 4, 12) << "6 x 4"
        << "24" << 24.0;
    QTest::newRow("division 6, 4") << 2 << 4 << 1 << 0 << 12 << pair(6, 4, 0, 12) << "24 / 4"
        << "6" << 6.0;

    // pickdec at level 1 (qmax 4): num1, num2, drawn again below level 3, spin, fresh.
    auto dec = [](int n, int d, double fresh) {
        return QList<double>{at(n, 1, 4), at(d, 1, 4), at(n, 1, 4), at(d, 1, 4), 0.9, fresh};
    };
    QTest::newRow("decimal 3 over 4") << 3 << 3 << 1 << 0 << 4 << dec(3, 4, 0.5) << "3 / 4"
        << "0.75" << 0.75;
    QTest::newRow("decimal 2 over 1") << 3 << 3 << 1 << 0 << 4 << dec(2, 1, 0.1) << "2 / 1"
        << "2.0" << 2.0;
    QTest::newRow("decimal one third") << 3 << 3 << 1 << 0 << 4 << dec(1, 3, 0.5) << "1 / 3"
        << "0.33"
                                       << double(0.33f);
    QTest::newRow("percentage one third") << 3 << 4 << 1 << 0 << 4 << dec(1, 3, 0.5) << "1 / 3"
        << "33" << 33.0;
    QTest::newRow("percentage 3 over 4") << 3 << 4 << 1 << 0 << 4 << dec(3, 4, 0.5) << "3 / 4"
        << "75" << 75.0;
    // pickpart at level 3: denominator 2..8, multiplier 3..9, numerator 1..denominator.
    QTest::newRow("3/4 of 20") << 3 << 2 << 3 << 0 << 0
                               << QList<double>{at(4, 2, 8), at(5, 3, 9), at(3, 1, 4)}
                               << "3/4 of 20"
                               << "15" << 15.0;
}

void TestText::sumtext()
{
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    QFETCH(int, level);
    test::setGame(gamtype, variant, level);
    QFETCH(int, qmin);
    QFETCH(int, qmax);
    // qmin and qmax are set after setGame, so the row's bounds are the ones sumtext uses.
    qs().qmin = qmin;
    qs().qmax = qmax;
    QFETCH(QList<double>, draws);
    services.rng.script(std::vector<double>(draws.begin(), draws.end()));
    qm::sumtext();
    QFETCH(QString, sumstr);
    QFETCH(QString, sumans);
    QFETCH(double, answer);
    QCOMPARE(qs().sumstr, sumstr);
    QCOMPARE(qs().sumans, sumans);
    QCOMPARE(state().answer, answer);
    // Every scripted value must be used up, so the row's list matches exactly what sumtext draws.
    QCOMPARE(services.rng.scriptedLeft(), size_t(0));
}

void TestText::sumtextLeavesCountingAndPiesAlone()
{
    test::TestServices services;
    // Counting and pie games get no text from sumtext: the stored text, the answer and the draw
    // count all stay as they were.
    for (auto [gamtype, variant] : {std::pair{1, 1}, {1, 2}, {1, 3}, {3, 1}}) {
        test::setGame(gamtype, variant, 1);
        qs().qmax = 7;
        qs().sumstr = "kept";
        state().answer = 42;
        qm::sumtext();
        QCOMPARE(qs().sumstr, QString("kept"));
        QCOMPARE(state().answer, 42.0);
        QCOMPARE(services.rng.drawCount, 0);
    }
}

void TestText::dectext_data()
{
    // Prints at least one decimal and at most two. For example, 2/3 rounds to 0.67, 1 prints as
    // 1.0, and single-precision inputs such as 0.33f print as 0.33.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("quarter") << 0.25 << "0.25";
    QTest::newRow("whole") << 1.0 << "1.0";
    QTest::newRow("two") << 2.0 << "2.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("third") << double(0.33f) << "0.33";
    QTest::newRow("single 0.35") << double(0.35f) << "0.35";
    QTest::newRow("single tenth") << double(0.1f) << "0.1";
    QTest::newRow("five quarters") << 1.25 << "1.25";
    QTest::newRow("rounded") << 2.0 / 3.0 << "0.67";
}

void TestText::dectext()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(qm::dectext(value), text);
}

void TestText::numberTexts()
{
    // plaintext has no trailing zeros; signtext puts a space in front of the number.
    QCOMPARE(plaintext(150), QString("150"));
    QCOMPARE(plaintext(0), QString("0"));
    QCOMPARE(plaintext(2.5), QString("2.5"));
    QCOMPARE(signtext(7), QString(" 7"));
    QCOMPARE(signtext(12), QString(" 12"));
}

void TestText::percentofReadsBackSevenDigits()
{
    // Multiplies by 100 in single precision and reads the result back as if printed with seven
    // significant digits. So 0.33f gives exactly 33 and 0.7f gives 70.
    QCOMPARE(percentof(0.33f), 33.0);
    QCOMPARE(percentof(0.3f), 30.0);
    QCOMPARE(percentof(0.75f), 75.0);
    QCOMPARE(percentof(1.25f), 125.0);
    QCOMPARE(percentof(0.7f), 70.0);
    // Against printing with seven digits and reading back, over many fractions.
    auto viaText = [](float a) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", double(a * 100.0f));
        return std::strtod(buf, nullptr);
    };
    // A fixed seed makes the 200000 random cases the same on every run.
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> dist(0.0f, 20.0f);
    // Checks every fraction from 0/1 to 12/12 before the random values.
    for (int n = 0; n <= 12; ++n)
        for (int d = 1; d <= 12; ++d)
            QCOMPARE(percentof(float(n) / float(d)), viaText(float(n) / float(d)));
    for (int i = 0; i < 200000; ++i) {
        const float a = dist(gen);
        QCOMPARE(percentof(a), viaText(a));
    }
    // Also checks a very small and a large value against the reference.
    QCOMPARE(percentof(1e-9f), viaText(1e-9f));
    QCOMPARE(percentof(123456.7f), viaText(123456.7f));
}

void TestText::correctanstext_data()
{
    QTest::addColumn<int>("frtype");
    QTest::addColumn<int>("fracnum");
    QTest::addColumn<int>("num1");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("text");
    // A pie answer that can be reduced is shown as the fraction, then "or" and its lowest terms,
    // or 1 for a whole. Fractions already in lowest terms, such as 3/8, stand alone.
    QTest::newRow("4/6") << 1 << 4 << 6 << 0.0 << "4/6 or 2/3";
    QTest::newRow("2/4") << 1 << 2 << 4 << 0.0 << "2/4 or 1/2";
    QTest::newRow("3/3") << 1 << 3 << 3 << 0.0 << "3/3 or 1";
    QTest::newRow("1/1") << 1 << 1 << 1 << 0.0 << "1/1 or 1";
    QTest::newRow("3/9") << 1 << 3 << 9 << 0.0 << "3/9 or 1/3";
    QTest::newRow("3/6 by three") << 1 << 3 << 6 << 0.0 << "3/6 or 1/2";
    QTest::newRow("1/2 alone") << 1 << 1 << 2 << 0.0 << "1/2";
    QTest::newRow("2/6 halves only") << 1 << 2 << 6 << 0.0 << "2/6 or 1/3";
    QTest::newRow("3/8 alone") << 1 << 3 << 8 << 0.0 << "3/8";
    // Decimals print through dectext, percentages and "of" answers as plain numbers.
    QTest::newRow("decimal") << 3 << 0 << 0 << double(0.33f) << "0.33";
    QTest::newRow("decimal whole") << 3 << 0 << 0 << 1.0 << "1.0";
    QTest::newRow("percentage") << 4 << 0 << 0 << 75.0 << "75";
    QTest::newRow("of") << 2 << 0 << 0 << 15.0 << "15";
}

void TestText::correctanstext()
{
    test::TestServices services;
    QFETCH(int, frtype);
    test::setGame(3, frtype, 1);
    QFETCH(int, fracnum);
    QFETCH(int, num1);
    QFETCH(double, answer);
    qs().fracnum = fracnum;
    qs().num1 = num1;
    state().answer = answer;
    QFETCH(QString, text);
    QCOMPARE(qm::correctanstext(), text);
}

void TestText::cellmatches_data()
{
    QTest::addColumn<int>("gamtype");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("answer");
    QTest::addColumn<bool>("matches");
    // One third in single precision, which is what a pie game's answer holds.
    const double third = double(1.0f / 3.0f);
    QTest::newRow("whole") << 2 << 1 << "12" << 12.0 << true;
    QTest::newRow("whole, other") << 2 << 1 << "12" << 13.0 << false;
    QTest::newRow("pie 2/4 is a half") << 3 << 1 << "2/4" << 0.5 << true;
    QTest::newRow("pie 1/2") << 3 << 1 << "1/2" << 0.5 << true;
    QTest::newRow("pie 2/2 is whole") << 3 << 1 << "2/2" << 1.0 << true;
    QTest::newRow("pie 2/6 is a third") << 3 << 1 << "2/6" << third << true;
    // Only the text "1/3" also matches 0.33; 2/6 and the decimal 0.3 do not.
    QTest::newRow("pie 1/3 against 0.33") << 3 << 1 << "1/3" << double(0.33f) << true;
    QTest::newRow("pie 2/6 not 0.33") << 3 << 1 << "2/6" << double(0.33f) << false;
    QTest::newRow("pie 3/8 not 1/2") << 3 << 1 << "3/8" << 0.5 << false;
    QTest::newRow("decimal 0.33") << 3 << 3 << "0.33" << double(0.33f) << true;
    // The decimal family compares in single precision, so "0.2" matches the float one fifth.
    QTest::newRow("decimal 0.2 is a fifth") << 3 << 3 << "0.2" << double(1.0f / 5.0f) << true;
    QTest::newRow("decimal 0.25 not a fifth") << 3 << 3 << "0.25" << double(0.2f) << false;
    QTest::newRow("decimal 1.0") << 3 << 3 << "1.0" << 1.0 << true;
    QTest::newRow("decimal 1/3 only in pies") << 3 << 3 << "0.3" << double(0.33f) << false;
    QTest::newRow("percentage") << 3 << 4 << "33" << 33.0 << true;
    // A zero denominator never matches.
    QTest::newRow("zero denominator") << 3 << 1 << "1/0" << 0.0 << false;
    // An empty cell reads as 0 and matches an answer of 0.
    QTest::newRow("empty reads 0") << 2 << 2 << "" << 0.0 << true;
}

void TestText::cellmatches()
{
    test::TestServices services;
    QFETCH(int, gamtype);
    QFETCH(int, variant);
    test::setGame(gamtype, variant, 1);
    QFETCH(QString, text);
    QFETCH(double, answer);
    QFETCH(bool, matches);
    Cell c;
    setCellText(c, text);
    // setCellText stores the text unchanged, so matching works on exactly the text given.
    QCOMPARE(c.text, text);
    state().answer = answer;
    QCOMPARE(qm::cellmatches(c), matches);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
