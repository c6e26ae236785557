/*
 * Tests the pairs game's board builders and card rules. These are buildSumBoard for arithmetic and
 * fraction sums, cardFont sizing, cardsMatch, cardName, sumInstruction, buildPictureBoard and the
 * picture files. startGame writes the game settings into state() and resets and primes the
 * question engine before each build, so qs() shows the range that build used. The board tests loop
 * over many seeds of the TestServices random generator to cover the draws, while pictureRedraws
 * scripts exact draws to follow the redraw path.
 */
#include "pairs/board.h"
#include "pairs/pairstest.h"
#include "questions/engine.h"
#include "core/grid.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QSvgRenderer>
#include <QTest>

#include <set>

using namespace qm;
using qm::test::startGame;

class tst_pairboard : public QObject {
    Q_OBJECT
private slots:
    void sumBoard_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("onetable");
        QTest::addColumn<int>("range");
        // For gamtype 2, variant is optype and range is the number range. For gamtype 3, variant
        // is frtype and range is the level, as startGame splits them.
        QTest::newRow("addition 100") << 2 << 1 << 0 << 100;
        QTest::newRow("addition 10") << 2 << 1 << 0 << 10;
        QTest::newRow("subtraction 50") << 2 << 2 << 0 << 50;
        QTest::newRow("multiplication 12") << 2 << 3 << 0 << 12;
        QTest::newRow("times table 7") << 2 << 3 << 1 << 7;
        QTest::newRow("division 10") << 2 << 4 << 0 << 10;
        QTest::newRow("of, level 1") << 3 << 2 << 0 << 1;
        QTest::newRow("of, level 3") << 3 << 2 << 0 << 3;
        QTest::newRow("decimals, level 3") << 3 << 3 << 0 << 3;
        QTest::newRow("percentages, level 2") << 3 << 4 << 0 << 2;
    }
    // Eight sums and eight answers; the cards made as a pair share a colour
    // and match, every place holds one card, and where the engine's operand
    // memory holds no sum repeats either of the two made before it.
    void sumBoard()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, onetable);
        QFETCH(int, range);
        test::TestServices ts;
        for (int seed = 1; seed <= 40; ++seed) {
            ts.rng.seed(seed);
            startGame(gamtype, variant, onetable, range);
            const SumBoard board = buildSumBoard();
            // byMade indexes the cards by creation order, so a repeated or out-of-range made value
            // fails the checks below.
            std::array<const SumCard*, kPairCards> byMade{};
            for (const SumCard& c : board) {
                QVERIFY(c.made >= 0 && c.made < kPairCards);
                QVERIFY(!byMade[c.made]);
                byMade[c.made] = &c;
                // Colours stay within 9 to 15, the seven colours that cardNames names.
                QVERIFY(c.colour >= 9 && c.colour <= 15);
                QVERIFY(!c.text.isEmpty());
            }
            for (int k = 0; k < 8; ++k) {
                // Each even creation slot holds a sum, and the odd slot after it holds that sum's
                // answer.
                const SumCard& sum = *byMade[2 * k];
                const SumCard& answer = *byMade[2 * k + 1];
                QCOMPARE(sum.issum, 1);
                QCOMPARE(answer.issum, 0);
                // An answer card carries kAnswerCard as its cardval instead of a number.
                QCOMPARE(answer.cardval, kAnswerCard);
                QCOMPARE(answer.colour, sum.colour);
                QVERIFY2(cardsMatch(sum, answer), qPrintable(sum.text + " / " + answer.text));
                QVERIFY2(cardsMatch(answer, sum), qPrintable(sum.text + " / " + answer.text));
                // Only percentages (gamtype 3, variant 4) put % on the answer.
                QCOMPARE(answer.text.endsWith(u'%'), gamtype == 3 && variant == 4);
                // Subtraction swaps its operands after the check, and the "of"
                // picker checks before its last redraw, so repeats pass there.
                const bool remembered = (gamtype == 2 && variant != 2) || variant >= 3;
                // Each sum is compared with up to two sums made just before it.
                for (int back = 1; remembered && back <= 2 && k - back >= 0; ++back)
                    QVERIFY2(byMade[2 * (k - back)]->text != sum.text, qPrintable(sum.text));
            }
        }
    }

    void cardTexts_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("sumPattern");
        QTest::addColumn<QString>("answerPattern");
        QTest::newRow("addition") << 2 << 1 << R"(^\d+ \+ \d+$)" << R"(^\d+$)";
        QTest::newRow("subtraction") << 2 << 2 << R"(^\d+ - \d+$)" << R"(^\d+$)";
        QTest::newRow("multiplication") << 2 << 3 << R"(^\d+ x \d+$)" << R"(^\d+$)";
        QTest::newRow("division") << 2 << 4 << R"(^\d+ / \d+$)" << R"(^\d+$)";
        QTest::newRow("of") << 3 << 2 << R"(^\d+/\d+ of \d+$)" << R"(^\d+$)";
        QTest::newRow("decimals") << 3 << 3 << R"(^\d+ / \d+$)" << R"(^\d+\.\d\d?$)";
        QTest::newRow("percentages") << 3 << 4 << R"(^\d+ / \d+$)" << R"(^\d+(\.\d+)?%$)";
    }
    void cardTexts()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(QString, sumPattern);
        QFETCH(QString, answerPattern);
        test::TestServices ts;
        // The range is 12 for arithmetic and level 3 for fractions.
        startGame(gamtype, variant, 0, gamtype == 2 ? 12 : 3);
        for (const SumCard& c : buildSumBoard()) {
            // The pattern is chosen by the card's issum flag.
            const QRegularExpression re(c.issum ? sumPattern : answerPattern);
            QVERIFY2(re.match(c.text).hasMatch(), qPrintable(c.text));
        }
    }

    // The easier range of arithmetic sums, and the numbers it lets through.
    void range_data()
    {
        QTest::addColumn<int>("optype");
        QTest::addColumn<int>("onetable");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("qmax");
        // For example, addition range 100 is cut to 60, 21 to 20, and 20 is kept. Multiplication
        // 12 becomes 10, and a times table keeps its range.
        QTest::newRow("addition 100 uses 60") << 1 << 0 << 100 << 60;
        QTest::newRow("addition 21 uses 20") << 1 << 0 << 21 << 20;
        QTest::newRow("addition 20 unchanged") << 1 << 0 << 20 << 20;
        QTest::newRow("subtraction 50 uses 35") << 2 << 0 << 50 << 35;
        QTest::newRow("multiplication 12 uses 10") << 3 << 0 << 12 << 10;
        QTest::newRow("multiplication 7 uses 6") << 3 << 0 << 7 << 6;
        QTest::newRow("multiplication 6 unchanged") << 3 << 0 << 6 << 6;
        QTest::newRow("division 10 uses 9") << 4 << 0 << 10 << 9;
        QTest::newRow("times table 12 unchanged") << 3 << 1 << 12 << 12;
    }
    void range()
    {
        QFETCH(int, optype);
        QFETCH(int, onetable);
        QFETCH(int, range);
        QFETCH(int, qmax);
        test::TestServices ts;
        startGame(2, optype, onetable, range);
        const SumBoard board = buildSumBoard();
        QCOMPARE(qs().qmax, qmax);
        // Operands are checked only for plain addition, by splitting the sum on " + ".
        if (optype != 1 || onetable == 1)
            return;
        for (const SumCard& c : board)
            if (c.issum)
                for (const QString& n : c.text.split(QStringLiteral(" + ")))
                    QVERIFY2(n.toInt() <= qmax, qPrintable(c.text));
    }

    void fractionRangeUnchanged()
    {
        test::TestServices ts;
        startGame(3, 3, 0, 2);
        // A fraction game leaves qmax as startGame's engine priming set it.
        const int before = qs().qmax;
        buildSumBoard();
        QCOMPARE(qs().qmax, before);
    }

    void font_data()
    {
        QTest::addColumn<int>("frtype");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("pt");
        QTest::addColumn<bool>("lowered");
        // For frtype 3, up to four characters give 16.5pt, five or six give 15 and seven give
        // 13.5. For "of" cards (frtype 2), five characters or more give 12.75 and are lowered.
        QTest::newRow("short") << 3 << "12" << 16.5 << false;
        QTest::newRow("four") << 3 << "0.25" << 16.5 << false;
        QTest::newRow("five") << 3 << "3 / 4" << 15.0 << false;
        QTest::newRow("six") << 3 << "12 + 9" << 15.0 << false;
        QTest::newRow("seven") << 3 << "12 + 34" << 13.5 << false;
        QTest::newRow("of, four") << 2 << "1/20" << 16.5 << false;
        QTest::newRow("of, five") << 2 << "1/2 4" << 12.75 << true;
        QTest::newRow("of, long") << 2 << "3/7 of 35" << 12.75 << true;
    }
    void font()
    {
        QFETCH(int, frtype);
        QFETCH(QString, text);
        QFETCH(double, pt);
        QFETCH(bool, lowered);
        test::TestServices ts;
        state().gamtype = 3;
        state().frtype = frtype;
        SumCard c;
        c.text = text;
        cardFont(c);
        QCOMPARE(c.pt, pt);
        QCOMPARE(c.lowered, lowered);
    }

    void match_data()
    {
        QTest::addColumn<int>("issumA");
        QTest::addColumn<int>("colourA");
        QTest::addColumn<double>("valA");
        QTest::addColumn<QString>("textA");
        QTest::addColumn<int>("issumB");
        QTest::addColumn<int>("colourB");
        QTest::addColumn<QString>("textB");
        QTest::addColumn<bool>("match");
        // A match needs one sum and one answer of the same colour, with the answer text equal to
        // the sum's value as the card shows it. Examples are 25.0 as 25%, 0.33, and 2.0 written
        // with its decimal.
        QTest::newRow("sum then answer") << 1 << 12 << 7.0 << "3 + 4" << 0 << 12 << "7" << true;
        QTest::newRow("other colour") << 1 << 12 << 7.0 << "3 + 4" << 0 << 13 << "7" << false;
        QTest::newRow("other number") << 1 << 12 << 7.0 << "3 + 4" << 0 << 12 << "8" << false;
        QTest::newRow("two answers") << 0 << 12 << kAnswerCard << "7" << 0 << 12 << "7" << false;
        QTest::newRow("two sums") << 1 << 12 << 7.0 << "3 + 4" << 1 << 12 << "2 + 5" << false;
        QTest::newRow("percent") << 1 << 9 << 25.0 << "1 / 4" << 0 << 9 << "25%" << true;
        QTest::newRow("decimal") << 1 << 15 << 0.33 << "1 / 3" << 0 << 15 << "0.33" << true;
        QTest::newRow("decimal whole") << 1 << 14 << 2.0 << "2 / 1" << 0 << 14 << "2.0" << true;
    }
    void match()
    {
        QFETCH(int, issumA);
        QFETCH(int, colourA);
        QFETCH(double, valA);
        QFETCH(QString, textA);
        QFETCH(int, issumB);
        QFETCH(int, colourB);
        QFETCH(QString, textB);
        QFETCH(bool, match);
        SumCard a;
        a.issum = issumA;
        a.colour = colourA;
        a.cardval = valA;
        a.text = textA;
        SumCard b;
        b.issum = issumB;
        b.colour = colourB;
        // B's cardval is 7 for a sum and kAnswerCard for an answer, so only A's value and text
        // vary.
        b.cardval = issumB ? 7.0 : kAnswerCard;
        b.text = textB;
        QCOMPARE(cardsMatch(a, b), match);
        // Both argument orders must give the same result.
        QCOMPARE(cardsMatch(b, a), match);
    }

    // Two pairs of the same answer and colour: either sum takes either answer.
    void equalPairsCrossMatch()
    {
        // Fields in order are text, colour, issum and cardval.
        SumCard s1{QStringLiteral("3 + 4"), 10, 1, 7};
        SumCard s2{QStringLiteral("5 + 2"), 10, 1, 7};
        SumCard a{QStringLiteral("7"), 10, 0, kAnswerCard};
        QVERIFY(cardsMatch(s1, a));
        // Matching goes by value and colour, not by which pair a card was made in.
        QVERIFY(cardsMatch(a, s2));
    }

    // The colour is half of a match, so it is heard with the text; two
    // sums of the same answer in different colours sound different.
    void cardNames_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("name");
        QTest::newRow("9") << 9 << "3 + 4, blue";
        QTest::newRow("10") << 10 << "3 + 4, green";
        QTest::newRow("11") << 11 << "3 + 4, light blue";
        QTest::newRow("12") << 12 << "3 + 4, red";
        QTest::newRow("13") << 13 << "3 + 4, pink";
        QTest::newRow("14") << 14 << "3 + 4, yellow";
        QTest::newRow("15") << 15 << "3 + 4, white";
    }
    void cardNames()
    {
        QFETCH(int, colour);
        QFETCH(QString, name);
        // The name is the card text, then a comma and the colour's name.
        QCOMPARE(cardName(SumCard{QStringLiteral("3 + 4"), colour, true, 7}), name);
    }

    void instruction()
    {
        test::TestServices ts;
        // usspell 1 selects "color", and 0 selects "colour".
        state().usspell = 1;
        QCOMPARE(sumInstruction(), QStringLiteral("Match sums with answers of the same color."));
        state().usspell = 0;
        QCOMPARE(sumInstruction(), QStringLiteral("Match sums with answers of the same colour."));
    }

    // Eight different pictures, each on exactly two cards.
    void pictureBoard()
    {
        test::TestServices ts;
        std::set<int> everUsed;
        // Over 200 seeds, everUsed checks that every one of the kPictures pictures is drawn by
        // some seed.
        for (int seed = 1; seed <= 200; ++seed) {
            ts.rng.seed(seed);
            const PictureBoard board = buildPictureBoard();
            std::map<int, int> count;
            for (int k : board) {
                QVERIFY(k >= 0 && k < kPictures);
                ++count[k];
                everUsed.insert(k);
            }
            QCOMPARE(int(count.size()), 8);
            for (const auto& [k, n] : count)
                QCOMPARE(n, 2);
        }
        QCOMPARE(int(everUsed.size()), kPictures);
    }

    // A picture already used and a place already taken are drawn again;
    // pending events run between the place draws.
    void pictureRedraws()
    {
        test::TestServices ts;
        // Pair 1: picture 5 at places 0 and 0 (taken: again) then 1.
        // Pair 2: picture 5 (used: again), then picture 6 at 2 and 3.
        auto pic = [](int k) { return (k + 0.5) / kPictures; };
        auto place = [](int p) { return (p + 0.5) / kPairCards; };
        ts.rng.script({pic(5), place(0), place(0), place(1), pic(5), pic(6), place(2), place(3)});
        // Eight values are scripted, so 5 left means three were taken: the picture and place 0
        // twice.
        size_t leftAtFirstWait = 0;
        // The callback runs during the builder's waits, and only its first call records the count.
        const PictureBoard board = buildPictureBoard([&] {
            if (leftAtFirstWait == 0)
                leftAtFirstWait = ts.rng.scriptedLeft();
        });
        QCOMPARE(board[0], 5);
        QCOMPARE(board[1], 5);
        QCOMPARE(board[2], 6);
        QCOMPARE(board[3], 6);
        QCOMPARE(leftAtFirstWait, size_t(5));   // right after place 0 came up twice
    }

    // The 24 pictures: all there, all different, each named for a reader.
    void pictureStore()
    {
        std::set<QString> names;
        std::set<QByteArray> contents;
        for (int k = 0; k < kPictures; ++k) {
            // Each file must load as a valid SVG.
            QSvgRenderer r(pairPicturePath(k));
            QVERIFY2(r.isValid(), qPrintable(pairPicturePath(k)));
            names.insert(pairPictureName(k));
            QFile f(pairPicturePath(k));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Contents are compared by raw bytes, so two identical files count as one.
            contents.insert(f.readAll());
        }
        QCOMPARE(int(names.size()), kPictures);
        QCOMPARE(int(contents.size()), kPictures);
    }
};

QTEST_MAIN(tst_pairboard)
#include "tst_pairboard.moc"
