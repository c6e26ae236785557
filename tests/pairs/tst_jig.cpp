/*
 * Plays PicturePairsWindow, the picture matching game, through whole games with the mouse and the
 * keyboard, and checks the goes count, sounds, one-second waits, end-of-game blinking, the Hall of
 * Fame file and the menus. PictureGame seeds the random generator, sets the game type and loads
 * and shows the window. Its pairs() reads the board to find each picture's two places, so a test
 * can make right or wrong goes on purpose. openCard clicks a cover and then settles the sounds and
 * waits it started, so each check sees the state after the go has finished.
 */
#include "halloffame/halloffame.h"
#include "numbers/widgets.h"
#include "pairs/focusring.h"
#include "pairs/jig.h"
#include "pairs/pairstest.h"
#include "shell/state.h"

#include <QTimer>
#include <QTest>

#include <algorithm>
#include <map>

using namespace qm;
using namespace qm::test;

namespace {

struct PictureGame : PairsTest {
    std::unique_ptr<PicturePairsWindow> w;
    // The fixed seed gives the same board on each run; optype is set to 1 whatever the game type.
    explicit PictureGame(int gamtype = 1, quint64 seed = 3)
    {
        rng.seed(seed);
        state().gamtype = gamtype;
        state().optype = 1;
        w = std::make_unique<PicturePairsWindow>();
        w->load();
        w->show();
    }
    // The two places of each picture, in picture order.
    std::vector<std::pair<int, int>> pairs() const
    {
        // The map is keyed by picture number, so pairs come out in ascending picture order.
        // Because places are visited in ascending order, first is always the lower place. at(1)
        // throws if a picture is on only one card.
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
    // Each face holds its card's picture, named for a screen reader only once
    // it is turned; eight pictures, each twice.
    void opens()
    {
        PictureGame g;
        PicturePairsWindow& w = *g.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Matching Pairs"));
        QCOMPARE(w.instruction->text(), QStringLiteral("Match pairs of pictures"));
        QCOMPARE(w.goesLabel->text(), QStringLiteral("0"));
        // The first sound played after load is fx1.
        QCOMPARE(g.names().first(), QStringLiteral("fx1"));
        QCOMPARE(int(g.pairs().size()), 8);
        for (int p = 0; p < kPairCards; ++p) {
            QCOMPARE(w.faces[p]->picture(), pairPicturePath(w.board[p]));
            // A covered face has no accessible name, so a screen reader cannot give the card away.
            QCOMPARE(w.faces[p]->accessibleName(), QString());
        }
        QCOMPARE(coversShown(w), 16);
        const auto [a, b] = g.pairs().front();
        openCard(w, a);
        QCOMPARE(w.faces[a]->accessibleName(), pairPictureName(w.board[a]));
        // Turning one card of a pair does not name its still-covered partner.
        QCOMPARE(w.faces[b]->accessibleName(), QString());
        openCard(w, b);
        QCOMPARE(w.faces[b]->accessibleName(), pairPictureName(w.board[b]));
    }

    // A whole game with two wrong goes, clicked on the real covers; the
    // score goes to the picture list.
    void playToTheEnd()
    {
        PictureGame g;
        PicturePairsWindow& w = *g.w;
        g.inputs << QStringLiteral("Sam");
        const auto pairs = g.pairs();
        for (int k = 0; k < 8; ++k) {
            // At k 2 and 5 a wrong go opens the first cards of two different pairs. Both covers
            // come back and the face is hidden again, which adds two goes to the eight right ones,
            // for 10.
            if (k == 2 || k == 5) {
                openCard(w, pairs[k].first);
                openCard(w, pairs[k + 1].first);
                QVERIFY(!w.covers[pairs[k].first]->isHidden());
                QVERIFY(!w.covers[pairs[k + 1].first]->isHidden());
                QVERIFY(w.faces[pairs[k].first]->isHidden());
            }
            // The second place is opened first, showing that order does not matter. Exit stays
            // disabled until the game is over.
            openCard(w, pairs[k].second);
            QVERIFY(!w.exitButton->isEnabled());
            openCard(w, pairs[k].first);
            QVERIFY(w.covers[pairs[k].second]->isHidden());
        }
        QCOMPARE(w.goesLabel->text(), QStringLiteral("10"));
        QCOMPARE(coversShown(w), 0);
        // The last four sounds, compared by name without extension, are the ones heard at the end
        // of the game.
        QCOMPARE(g.names().mid(g.names().size() - 4), QStringList({"r", "9", "v", "7"}));
        // Three one-second waits: fewestGoes shows one with no wrong go, and each wrong go adds
        // one.
        QCOMPARE(g.clock.afters, QList<int>({1000, 1000, 1000}));
        QVERIFY(w.blinkTimer->isActive());
        QVERIFY(w.exitButton->isEnabled());
        QVERIFY(g.inputs.isEmpty());
        // The score and the queued name are written as the first CSV line of pairs1.hsc, ending in
        // CRLF.
        QVERIFY(g.readFile(QStringLiteral("pairs1.hsc")).startsWith("10,\"Sam\"\r\n"));
        // The pictures blink until Exit.
        w.blink();
        for (Picture* img : w.faces)
            QVERIFY(img->isHidden());
        w.blink();
        for (Picture* img : w.faces)
            QVERIFY(img->isVisible());
        QTest::mouseClick(w.exitButton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // Eight goes is the fewest; an arithmetic game with the picture game
    // chosen uses the picture list too.
    void fewestGoes()
    {
        PictureGame g(2);
        // With alwayspic set, an arithmetic game type still plays and scores as the picture game
        // in pairs1.hsc.
        state().alwayspic = 1;
        PicturePairsWindow& w = *g.w;
        g.inputs << QStringLiteral("Max");
        for (const auto& [a, b] : g.pairs()) {
            openCard(w, a);
            openCard(w, b);
        }
        QCOMPARE(w.goesLabel->text(), QStringLiteral("8"));
        // With no wrong go, only one one-second wait is scheduled.
        QCOMPARE(g.clock.afters, QList<int>({1000}));
        QVERIFY(g.readFile(QStringLiteral("pairs1.hsc")).startsWith("8,\"Max\"\r\n"));
    }

    // A whole game from the keyboard alone, by a player who remembers every
    // card: the ring goes the short way round, wrapping at the edges.
    void keyboardGame()
    {
        PictureGame g;
        PicturePairsWindow& w = *g.w;
        g.inputs << QStringLiteral("Kim");
        // Keys go to focusWidget(), so the window must be active before any press.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int presses = 0;
        auto press = [&](Qt::Key key) {
            QTest::keyClick(w.focusWidget(), key);
            played();
            ++presses;
        };
        auto turn = [&](int card) {
            const int from = w.cards->current();
            // right and down are the forward distances modulo 4. From 1 to 14: right = (2 - 1 + 4)
            // % 4 = 1 and down = (3 - 0 + 4) % 4 = 3, so one Right to 2 and then min(3, 1) = 1 Up,
            // which wraps from row 0 to 14.
            const int right = (card % 4 - from % 4 + 4) % 4;
            const int down = (card / 4 - from / 4 + 4) % 4;
            // A distance of 2 costs two presses either way, and Right or Down is chosen.
            for (int i = 0; i < std::min(right, 4 - right); ++i)
                press(right <= 2 ? Qt::Key_Right : Qt::Key_Left);
            for (int i = 0; i < std::min(down, 4 - down); ++i)
                press(down <= 2 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(w.cards->current(), card);
            press(Qt::Key_Space);
        };
        for (const auto& [a, b] : g.pairs()) {
            turn(a);
            turn(b);
        }
        QCOMPARE(w.goesLabel->text(), QStringLiteral("8"));
        QCOMPARE(coversShown(w), 0);
        QVERIFY(w.blinkTimer->isActive());
        QVERIFY(g.readFile(QStringLiteral("pairs1.hsc")).startsWith("8,\"Kim\"\r\n"));
        // Tab takes focus from the card ring to Exit.
        press(Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.exitButton);
        press(Qt::Key_Space);
        QVERIFY(!w.isVisible());
        qInfo("key presses for the whole game: %d", presses);
    }

    void menus()
    {
        PictureGame g;
        PicturePairsWindow& w = *g.w;
        w.howToPlay->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("The aim is to make all the boxes disappear by clicking on pairs "
                                "of identical pictures.The problem is finding the pairs of "
                                "identical pictures! This is a traditional memory game and you "
                                "can enter best (lowest) scores into the Hall of Fame."));
        // A score file is written first so that its removal can be seen.
        g.writeFile(QStringLiteral("pairs1.hsc"), "9,\"Bo\"\r\n");
        // The queued true answers yes to the erase confirmation.
        g.answers << true;
        w.clearHallOfFame->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Are you sure you want to completely erase previous high scores?"));
        QVERIFY(!QFile::exists(g.path(QStringLiteral("pairs1.hsc"))));
    }
};

QTEST_MAIN(tst_jig)
#include "tst_jig.moc"
