#include "halloffame/halloffame.h"
#include "numbers/widgets.h"
#include "pairs/pairs.h"
#include "pairs/pairstest.h"
#include "questions/engine.h"
#include "shell/forms.h"
#include "shell/state.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

using namespace qm;
using namespace qm::test;

namespace {

// A game of these settings played, then the sum pairs window opened over it.
struct SumGame : PairsTest {
    std::unique_ptr<pairs> w;
    SumGame(int gamtype, int variant, int range, quint64 seed = 7)
    {
        hof() = HallOfFame{};
        rng.seed(seed);
        startGame(gamtype, variant, 0, range);
        w = std::make_unique<pairs>();
        w->Form_Load();
        w->show();
    }
    // Places of the sum and of the answer made as pair k.
    std::pair<int, int> pair(int k) const
    {
        int sum = -1, answer = -1;
        for (int p = 0; p < kPairCards; ++p) {
            if (w->board[p].made == 2 * k)
                sum = p;
            if (w->board[p].made == 2 * k + 1)
                answer = p;
        }
        return {sum, answer};
    }
};

}  // namespace

class tst_pairs : public QObject {
    Q_OBJECT
private slots:
    void opens()
    {
        SumGame g(2, 1, 100);
        pairs& w = *g.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Matching Pairs"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Match sums with answers of the same colour."));
        QCOMPARE(w.Label2->text(), QStringLiteral("Goes:"));
        QCOMPARE(w.Label3->text(), QStringLiteral("0"));
        QCOMPARE(state().pairsmode, 1);
        QCOMPARE(g.names().first(), QStringLiteral("fx1"));
        QVERIFY(w.Picture1->isVisible());
        QCOMPARE(coversShown(w), 16);
        for (int p = 0; p < kPairCards; ++p) {
            QCOMPARE(w.Label1[p]->text(), w.board[p].text);
            QCOMPARE(w.Label1[p]->colour(), paletteColour(w.board[p].colour));
            QVERIFY(w.Label1[p]->isHidden());   // under its cover
        }
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(w.Command2->isEnabled());
    }

    // A whole game: four wrong goes (two sums) and eight right ones, clicked
    // on the real covers; the score goes to the addition list.
    void playToTheEnd()
    {
        SumGame g(2, 1, 100);
        pairs& w = *g.w;
        g.inputs << QStringLiteral("Anna");
        for (int k = 0; k < 8; ++k) {
            const auto [sum, answer] = g.pair(k);
            if (k % 2 == 0) {
                const int other = g.pair(k + 1).first;
                openCard(w, sum);
                QVERIFY(!w.Command2->isEnabled());
                QVERIFY(w.Label1[sum]->isVisible());
                openCard(w, other);
                QVERIFY(!w.Command1[sum]->isHidden());
                QVERIFY(!w.Command1[other]->isHidden());
                QVERIFY(w.Command2->isEnabled());
                QCOMPARE(w.turned, 0);
            }
            openCard(w, answer);
            openCard(w, sum);
            QVERIFY(w.Command1[sum]->isHidden());
            QVERIFY(w.Command1[answer]->isHidden());
        }
        QCOMPARE(w.Label3->text(), QStringLiteral("12"));
        QCOMPARE(hof().gamescore, 12.0);
        QCOMPARE(coversShown(w), 0);
        QCOMPARE(g.names().count(QStringLiteral("2")), 24);
        QCOMPARE(g.names().count(QStringLiteral("w")), 4);
        QCOMPARE(g.names().count(QStringLiteral("r")), 8);
        QCOMPARE(g.names().mid(g.names().size() - 4),
                 QStringList({"r", "9", "v", "7"}));
        QCOMPARE(g.acting.pauses, QList<int>({0, 0, 0, 0, 0, 0}));
        QVERIFY(w.Timer1->isActive());
        QVERIFY(w.Command2->isEnabled());
        // The name was asked for and the first list of this variant written.
        QVERIFY(g.inputs.isEmpty());
        QCOMPARE(hof().hsfile, QStringLiteral("pairs2.hsc"));
        QVERIFY(g.readFile(QStringLiteral("pairs2.hsc")).startsWith("12,\"Anna\"\r\n"));
        // The faces blink until Exit.
        w.Timer1_Timer();
        for (CardFace* f : w.Label1)
            QVERIFY(f->isHidden());
        w.Timer1_Timer();
        for (CardFace* f : w.Label1)
            QVERIFY(f->isVisible());
        openCard(w, 16);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(state().pairsmode, 0);
    }

    // Percentages carry "%" on the answer cards and still match; eight goes
    // is the fewest possible.
    void fewestGoesWithPercentages()
    {
        SumGame g(3, 4, 2);
        pairs& w = *g.w;
        for (int k = 0; k < 8; ++k) {
            const auto [sum, answer] = g.pair(k);
            QVERIFY(w.Label1[answer]->text().endsWith(u'%'));
            openCard(w, sum);
            openCard(w, answer);
        }
        QCOMPARE(w.Label3->text(), QStringLiteral("8"));
        QCOMPARE(coversShown(w), 0);
        QCOMPARE(g.acting.pauses, QList<int>({0, 0}));
    }

    // While a wrong pair is shown, clicks open nothing and Exit waits.
    void clicksDuringTheWait()
    {
        SumGame g(2, 3, 12);
        pairs& w = *g.w;
        const int a = g.pair(0).first;
        const int b = g.pair(1).first;
        const int c = g.pair(2).first;
        bool exitEnabled = true;
        g.acting.during = [&] {
            openCard(w, c);
            QTest::mouseClick(w.Command2, Qt::LeftButton);
            w.close();
            exitEnabled = w.Command2->isEnabled();
        };
        openCard(w, a);
        openCard(w, b);
        QVERIFY(!exitEnabled);
        QVERIFY(w.isVisible());
        QVERIFY(!w.Command1[c]->isHidden());
        QCOMPARE(coversShown(w), 16);
        QCOMPARE(w.Label3->text(), QStringLiteral("1"));
        // The same cover twice is not a pair.
        g.acting.during = nullptr;
        openCard(w, a);
        openCard(w, a);
        QCOMPARE(w.turned, 1);
    }

    // Enter and Space open no card: the focus rests on the hidden button.
    void keyboardOpensNothing()
    {
        SumGame g(2, 1, 20);
        pairs& w = *g.w;
        w.Form_Activate();
        QCOMPARE(w.focusWidget(), w.Command1[16]);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.Command1[16], key);
        QCOMPARE(coversShown(w), 16);
        QCOMPARE(w.turned, 0);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(w.Command1[i]->focusPolicy(), Qt::NoFocus);
        // Escape leaves like Exit, so the feedback sounds count faults again.
        QTest::keyClick(w.Command1[16], Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(state().pairsmode, 0);
    }

    // Every card text fits its card; long "of" texts sit lower and smaller.
    void textsFitTheCards()
    {
        for (int level = 1; level <= 3; ++level) {
            SumGame g(3, 2, level, quint64(level));
            pairs& w = *g.w;
            for (int p = 0; p < kPairCards; ++p) {
                CardFace* f = w.Label1[p];
                QFont font = f->font();
                font.setPointSizeF(f->fittedSize());
                QVERIFY2(QFontMetrics(font).horizontalAdvance(f->text()) <= f->width(),
                         qPrintable(f->text()));
                const int row = p / 4;
                const int designTop = twips(std::array{195, 1035, 1875, 2670}[row]);
                QCOMPARE(f->y(), designTop + (w.board[p].lowered ? twips(40) : 0));
            }
        }
    }

    void menus()
    {
        SumGame g(2, 2, 30);
        pairs& w = *g.w;
        QCOMPARE(w.hlpmnu->title(), QStringLiteral("&Help"));
        QCOMPARE(w.hlpply->text(), QStringLiteral("How to Play"));
        QCOMPARE(w.hiscor->title(), QStringLiteral("&Hall of Fame"));
        QCOMPARE(w.viewhs->text(), QStringLiteral("&View Hall of Fame"));
        QCOMPARE(w.delhs->text(), QStringLiteral("&Clear Hall of Fame"));
        state().colsuf = QStringLiteral("o");
        w.hlpply->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Click on pairs of boxes to match sums with answers of the same "
                                "color. The game finishes when all the sums and answers have "
                                "been paired up. If you get a best (lowest) score you will be "
                                "invited to enter your name in the 'Hall of Fame' list."));
        // Clearing asks first and removes this variant's list on Yes.
        g.writeFile(QStringLiteral("pairs3.hsc"), "9,\"Bo\"\r\n");
        g.answers << false;
        w.delhs->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Are you sure you want to completely erase the list of previous "
                                "best scores?"));
        QVERIFY(QFile::exists(g.path(QStringLiteral("pairs3.hsc"))));
        g.answers << true;
        w.delhs->trigger();
        QVERIFY(!QFile::exists(g.path(QStringLiteral("pairs3.hsc"))));
        g.messages.clear();
        w.viewhs->trigger();
        QCOMPARE(g.messages, QStringList({QStringLiteral("There are no High Scores.")}));
    }
};

QTEST_MAIN(tst_pairs)
#include "tst_pairs.moc"
