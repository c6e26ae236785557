#include "halloffame/halloffame.h"
#include "numbers/widgets.h"
#include "pairs/jig.h"
#include "pairs/pairstest.h"
#include "shell/state.h"

#include <QTimer>
#include <QtTest>

#include <map>

using namespace qm;
using namespace qm::test;

namespace {

struct PictureGame : PairsTest {
    std::unique_ptr<jig> w;
    explicit PictureGame(int gamtype = 1, quint64 seed = 3)
    {
        hof() = HallOfFame{};
        rng.seed(seed);
        state().gamtype = gamtype;
        state().optype = 1;
        w = std::make_unique<jig>();
        w->Form_Load();
        w->show();
    }
    // The two places of each picture, in picture order.
    std::vector<std::pair<int, int>> pairs() const
    {
        std::map<int, std::vector<int>> at;
        for (int p = 0; p < kPairCards; ++p)
            at[w->board[p]].push_back(p);
        std::vector<std::pair<int, int>> out;
        for (const auto& [k, places] : at)
            out.push_back({places.at(0), places.at(1)});
        return out;
    }
};

}  // namespace

class tst_jig : public QObject {
    Q_OBJECT
private slots:
    // Each face shows its card's picture, named for a screen reader; eight
    // pictures, each twice.
    void opens()
    {
        PictureGame g;
        jig& w = *g.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Matching Pairs"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Match pairs of pictures"));
        QCOMPARE(w.Label3->text(), QStringLiteral("0"));
        QCOMPARE(g.names().first(), QStringLiteral("fx1"));
        QCOMPARE(int(g.pairs().size()), 8);
        for (int p = 0; p < kPairCards; ++p) {
            QCOMPARE(w.Image1[p]->picture(), pairPicturePath(w.board[p]));
            QCOMPARE(w.Image1[p]->accessibleName(), pairPictureName(w.board[p]));
        }
        QCOMPARE(coversShown(w), 16);
    }

    // A whole game with two wrong goes, clicked on the real covers; the
    // score goes to the picture list.
    void playToTheEnd()
    {
        PictureGame g;
        jig& w = *g.w;
        g.inputs << QStringLiteral("Sam");
        const auto pairs = g.pairs();
        for (int k = 0; k < 8; ++k) {
            if (k == 2 || k == 5) {
                openCard(w, pairs[k].first);
                openCard(w, pairs[k + 1].first);
                QVERIFY(!w.Command1[pairs[k].first]->isHidden());
                QVERIFY(!w.Command1[pairs[k + 1].first]->isHidden());
                QVERIFY(w.Image1[pairs[k].first]->isHidden());
            }
            openCard(w, pairs[k].second);
            QVERIFY(!w.Command2->isEnabled());
            openCard(w, pairs[k].first);
            QVERIFY(w.Command1[pairs[k].second]->isHidden());
        }
        QCOMPARE(w.Label3->text(), QStringLiteral("10"));
        QCOMPARE(coversShown(w), 0);
        QCOMPARE(g.names().mid(g.names().size() - 4), QStringList({"r", "9", "v", "7"}));
        QCOMPARE(g.acting.pauses, QList<int>({0, 0, 0}));
        QVERIFY(w.Timer1->isActive());
        QVERIFY(w.Command2->isEnabled());
        QVERIFY(g.inputs.isEmpty());
        QCOMPARE(hof().hsfile, QStringLiteral("pairs1.hsc"));
        QVERIFY(g.readFile(QStringLiteral("pairs1.hsc")).startsWith("10,\"Sam\"\r\n"));
        // The pictures blink until Exit.
        w.Timer1_Timer();
        for (Picture* img : w.Image1)
            QVERIFY(img->isHidden());
        w.Timer1_Timer();
        for (Picture* img : w.Image1)
            QVERIFY(img->isVisible());
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(state().pairsmode, 0);
    }

    // Eight goes is the fewest; an arithmetic game with the picture game
    // chosen uses the picture list too.
    void fewestGoes()
    {
        PictureGame g(2);
        state().alwayspic = 1;
        jig& w = *g.w;
        g.inputs << QStringLiteral("Max");
        for (const auto& [a, b] : g.pairs()) {
            openCard(w, a);
            openCard(w, b);
        }
        QCOMPARE(w.Label3->text(), QStringLiteral("8"));
        QCOMPARE(g.acting.pauses, QList<int>({0}));
        QVERIFY(g.readFile(QStringLiteral("pairs1.hsc")).startsWith("8,\"Max\"\r\n"));
    }

    void keyboardOpensNothing()
    {
        PictureGame g;
        jig& w = *g.w;
        w.Form_Activate();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.Command1[16], key);
        QCOMPARE(coversShown(w), 16);
        QCOMPARE(w.turned, 0);
    }

    void menus()
    {
        PictureGame g;
        jig& w = *g.w;
        w.hlpply->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("The aim is to make all the boxes disappear by clicking on pairs "
                                "of identical pictures.The problem is finding the pairs of "
                                "identical pictures! This is a traditional memory game and you "
                                "can enter best (lowest) scores into the Hall of Fame."));
        g.writeFile(QStringLiteral("pairs1.hsc"), "9,\"Bo\"\r\n");
        g.answers << true;
        w.delhs->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Are you sure you want to completely erase previous high scores?"));
        QVERIFY(!QFile::exists(g.path(QStringLiteral("pairs1.hsc"))));
    }
};

QTEST_MAIN(tst_jig)
#include "tst_jig.moc"
