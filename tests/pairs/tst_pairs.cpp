#include "halloffame/halloffame.h"
#include "numbers/widgets.h"
#include "pairs/focusring.h"
#include "pairs/pairs.h"
#include "pairs/pairstest.h"
#include "questions/engine.h"
#include "shell/forms.h"
#include "shell/state.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTest>

using namespace qm;
using namespace qm::test;

namespace {

// A game of these settings played, then the sum pairs window opened over it.
struct SumGame : PairsTest {
    std::unique_ptr<SumPairsWindow> w;
    SumGame(int gamtype, int variant, int range, quint64 seed = 7)
    {
        rng.seed(seed);
        startGame(gamtype, variant, 0, range);
        w = std::make_unique<SumPairsWindow>();
        w->load();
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
        SumPairsWindow& w = *g.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Matching Pairs"));
        QCOMPARE(w.instruction->text(), QStringLiteral("Match sums with answers of the same colour."));
        QCOMPARE(w.goesCaption->text(), QStringLiteral("Goes:"));
        QCOMPARE(w.goesLabel->text(), QStringLiteral("0"));
        QCOMPARE(g.names().first(), QStringLiteral("fx1"));
        QVERIFY(w.cardArea->isVisible());
        QCOMPARE(coversShown(w), 16);
        for (int p = 0; p < kPairCards; ++p) {
            QCOMPARE(w.faces[p]->text(), w.board[p].text);
            QCOMPARE(w.faces[p]->colour(), paletteColour(w.board[p].colour));
            QCOMPARE(w.faces[p]->mark(), cardMark(w.board[p].colour));
            QVERIFY(w.faces[p]->mark() != CardMark::None);
            QVERIFY(w.faces[p]->isHidden());   // under its cover
        }
        QVERIFY(!w.blinkTimer->isActive());
        QVERIFY(w.exitButton->isEnabled());
    }

    // A whole game: four wrong goes (two sums) and eight right ones, clicked
    // on the real covers; the score goes to the addition list.
    void playToTheEnd()
    {
        SumGame g(2, 1, 100);
        SumPairsWindow& w = *g.w;
        g.inputs << QStringLiteral("Anna");
        for (int k = 0; k < 8; ++k) {
            const auto [sum, answer] = g.pair(k);
            if (k % 2 == 0) {
                const int other = g.pair(k + 1).first;
                openCard(w, sum);
                QVERIFY(!w.exitButton->isEnabled());
                QVERIFY(w.faces[sum]->isVisible());
                openCard(w, other);
                QVERIFY(!w.covers[sum]->isHidden());
                QVERIFY(!w.covers[other]->isHidden());
                QVERIFY(w.exitButton->isEnabled());
                QCOMPARE(w.round.turned(), 0);
            }
            openCard(w, answer);
            openCard(w, sum);
            QVERIFY(w.covers[sum]->isHidden());
            QVERIFY(w.covers[answer]->isHidden());
        }
        QCOMPARE(w.goesLabel->text(), QStringLiteral("12"));
        QCOMPARE(w.round.goes(), 12);
        QCOMPARE(coversShown(w), 0);
        QCOMPARE(g.names().count(QStringLiteral("2")), 24);
        QCOMPARE(g.names().count(QStringLiteral("w")), 4);
        QCOMPARE(g.names().count(QStringLiteral("r")), 8);
        QCOMPARE(g.names().mid(g.names().size() - 4),
                 QStringList({"r", "9", "v", "7"}));
        QCOMPARE(g.clock.afters, QList<int>({1000, 1000, 1000, 1000, 1000, 1000}));
        QVERIFY(w.blinkTimer->isActive());
        QVERIFY(w.exitButton->isEnabled());
        // The name was asked for and the first list of this variant written.
        QVERIFY(g.inputs.isEmpty());
        QVERIFY(g.readFile(QStringLiteral("pairs2.hsc")).startsWith("12,\"Anna\"\r\n"));
        // The faces blink until Exit.
        w.blink();
        for (CardFace* f : w.faces)
            QVERIFY(f->isHidden());
        w.blink();
        for (CardFace* f : w.faces)
            QVERIFY(f->isVisible());
        QTest::mouseClick(w.exitButton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.blinkTimer->isActive());
    }

    // Percentages carry "%" on the answer cards and still match; eight goes
    // is the fewest possible.
    void fewestGoesWithPercentages()
    {
        SumGame g(3, 4, 2);
        SumPairsWindow& w = *g.w;
        for (int k = 0; k < 8; ++k) {
            const auto [sum, answer] = g.pair(k);
            QVERIFY(w.faces[answer]->text().endsWith(u'%'));
            openCard(w, sum);
            openCard(w, answer);
        }
        QCOMPARE(w.goesLabel->text(), QStringLiteral("8"));
        QCOMPARE(coversShown(w), 0);
        QCOMPARE(g.clock.afters, QList<int>({1000, 1000}));
    }

    // While a wrong pair is shown, clicks open nothing and Exit waits.
    void clicksDuringTheWait()
    {
        SumGame g(2, 3, 12);
        SumPairsWindow& w = *g.w;
        const int a = g.pair(0).first;
        const int b = g.pair(1).first;
        const int c = g.pair(2).first;
        bool exitEnabled = true;
        duringWaits = [&] {
            openCard(w, c);
            QTest::mouseClick(w.exitButton, Qt::LeftButton);
            w.close();
            exitEnabled = w.exitButton->isEnabled();
        };
        openCard(w, a);
        openCard(w, b);
        QVERIFY(!exitEnabled);
        QVERIFY(w.isVisible());
        QVERIFY(!w.covers[c]->isHidden());
        QCOMPARE(coversShown(w), 16);
        QCOMPARE(w.goesLabel->text(), QStringLiteral("1"));
        // The same cover twice is not a pair.
        duringWaits = nullptr;
        openCard(w, a);
        openCard(w, a);
        QCOMPARE(w.round.turned(), 1);
    }

    // A double click is one click: one whose first click came while a wrong
    // pair was shown opens nothing when its second press comes after.
    void doubleClickIsOneClick()
    {
        SumGame g(2, 3, 12);
        SumPairsWindow& w = *g.w;
        const int c = g.pair(2).first;
        QWidget* cover = w.covers[c];
        duringWaits = [&] {
            QTest::mousePress(cover, Qt::LeftButton, {}, cover->rect().center());
            QTest::mouseRelease(cover, Qt::LeftButton, {}, cover->rect().center());
        };
        openCard(w, g.pair(0).first);
        openCard(w, g.pair(1).first);
        duringWaits = nullptr;
        QTest::mouseDClick(cover, Qt::LeftButton, {}, cover->rect().center());
        QTest::mouseRelease(cover, Qt::LeftButton, {}, cover->rect().center());
        played();
        QVERIFY(!cover->isHidden());
        QCOMPARE(w.round.turned(), 0);
    }

    // The board takes the focus; Tab goes between it and Exit only. Space
    // and Enter turn the card under the ring as a click does, and are
    // refused while a wrong pair is shown.
    void keysTurnCards()
    {
        SumGame g(2, 1, 20);
        SumPairsWindow& w = *g.w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.focusWidget(), w.cards);
        QVERIFY(!w.cards->ringShown());   // not before a key
        QTest::keyClick(w.cards, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.exitButton);
        QTest::keyClick(w.exitButton, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.cards);
        QVERIFY(w.cards->ringShown());
        for (QPushButton* b : w.covers)
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);

        // Walk the ring to a place with the keys, then turn that card.
        auto turnAt = [&](int card) {
            QTest::keyClick(w.cards, Qt::Key_Home);
            for (int i = 0; i < card % 4; ++i)
                QTest::keyClick(w.cards, Qt::Key_Right);
            for (int i = 0; i < card / 4; ++i)
                QTest::keyClick(w.cards, Qt::Key_Down);
            QCOMPARE(w.cards->current(), card);
            QTest::keyClick(w.cards, card % 2 ? Qt::Key_Return : Qt::Key_Space);
            played();
        };
        const auto [sum0, answer0] = g.pair(0);
        const int other = g.pair(1).first;   // two sums never match
        int refused = 0;
        while (refused == sum0 || refused == other)
            ++refused;
        duringWaits = [&] {
            turnAt(refused);
            QTest::keyClick(w.cards, Qt::Key_Escape);
        };
        turnAt(sum0);
        QVERIFY(w.covers[sum0]->isHidden());
        QVERIFY(w.faces[sum0]->isVisible());
        QVERIFY(!w.exitButton->isEnabled());
        QCOMPARE(w.cards->accessibleName(), cardName(w.board[sum0]));
        turnAt(other);
        QCOMPARE(g.clock.afters.size(), 1);
        QVERIFY(w.isVisible());
        QCOMPARE(w.goesLabel->text(), QStringLiteral("1"));
        QCOMPARE(coversShown(w), 16);
        QCOMPARE(w.cards->current(), refused);
        QCOMPARE(w.cards->accessibleName(), QStringLiteral("Covered card %1").arg(refused + 1));
        duringWaits = nullptr;
        turnAt(answer0);
        turnAt(sum0);
        QCOMPARE(coversShown(w), 14);
        QCOMPARE(g.names().count(QStringLiteral("2")), 4);
        QCOMPARE(g.names().count(QStringLiteral("r")), 1);
        // A turned card stays up; Escape leaves like Exit, so the feedback
        // sounds count faults again.
        QTest::keyClick(w.cards, Qt::Key_Space);
        played();
        QCOMPARE(w.round.turned(), 0);
        QTest::keyClick(w.cards, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // A click moves the keyboard's place to the card, without a ring.
    void clickMovesTheRing()
    {
        SumGame g(2, 1, 20);
        SumPairsWindow& w = *g.w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.cards, Qt::Key_Right);
        QVERIFY(w.cards->ringShown());
        openCard(w, 9);
        QCOMPARE(w.focusWidget(), w.cards);
        QCOMPARE(w.cards->current(), 9);
        QVERIFY(!w.cards->ringShown());
        QTest::keyClick(w.cards, Qt::Key_Left);
        QCOMPARE(w.cards->current(), 8);
        QVERIFY(w.cards->ringShown());
    }

    // A covered face says nothing to a screen reader, not even to one that
    // walks the window's whole tree; a turned face says its text.
    void coveredFacesAreNameless()
    {
        SumGame g(2, 1, 20);
        SumPairsWindow& w = *g.w;
        QSet<QString> faces;
        for (const SumCard& c : w.board)
            faces << c.text << cardName(c);
        QStringList heard;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            if (a->object() == w.goesLabel)
                return;
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
                if (faces.contains(a->text(t)))
                    heard << a->text(t);
            for (int i = 0; i < a->childCount(); ++i)
                walk(a->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&w));
        QCOMPARE(heard, QStringList());

        const auto [sum, answer] = g.pair(3);
        openCard(w, sum);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.faces[sum]);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), cardName(w.board[sum]));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.faces[answer])->text(QAccessible::Name),
                 QString());
        openCard(w, answer);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.faces[answer])->text(QAccessible::Name),
                 cardName(w.board[answer]));
    }

    // A red and a green "40" differ in shape too, for a child who cannot
    // tell the colours apart: the seven colours have seven marks, each drawn
    // in the card's corner, clear of the text.
    void shapeMarksTellColoursApart()
    {
        QSet<CardMark> marks;
        for (int colour = 9; colour <= 15; ++colour)
            marks.insert(cardMark(colour));
        QCOMPARE(marks.size(), 7);
        QVERIFY(!marks.contains(CardMark::None));
        QCOMPARE(cardMark(0), CardMark::None);

        // The corner's drawing, as a mask: which pixels are not the card.
        auto corner = [](int colour, CardMark mark) {
            CardFace f;
            f.resize(twips(1215), twips(600));
            f.setCard(QStringLiteral("40"), paletteColour(colour), 16.5, mark);
            const QImage img = f.grab().toImage();
            QList<bool> mask;
            for (int y = 0; y < img.height() / 2; ++y)
                for (int x = 0; x < img.width() / 4; ++x)
                    mask << (img.pixelColor(x, y) != QColor(255, 255, 224));
            return mask;
        };
        const QList<bool> bare = corner(12, CardMark::None);
        QVERIFY(!bare.contains(true));   // the text leaves the corner free
        QList<QList<bool>> seen;
        for (int colour = 9; colour <= 15; ++colour) {
            const QList<bool> m = corner(colour, cardMark(colour));
            QVERIFY(m.count(true) > 10);
            QVERIFY2(!seen.contains(m), qPrintable(QString::number(colour)));
            seen << m;
            QCOMPARE(corner(colour, cardMark(colour)), m);
        }
    }

    // Every card text fits its card; long "of" texts sit lower and smaller.
    void textsFitTheCards()
    {
        for (int level = 1; level <= 3; ++level) {
            SumGame g(3, 2, level, quint64(level));
            SumPairsWindow& w = *g.w;
            for (int p = 0; p < kPairCards; ++p) {
                CardFace* f = w.faces[p];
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
        SumPairsWindow& w = *g.w;
        QCOMPARE(w.helpMenu->title(), QStringLiteral("&Help"));
        QCOMPARE(w.howToPlay->text(), QStringLiteral("How to Play"));
        QCOMPARE(w.hallOfFameMenu->title(), QStringLiteral("&Hall of Fame"));
        QCOMPARE(w.viewHallOfFame->text(), QStringLiteral("&View Hall of Fame"));
        QCOMPARE(w.clearHallOfFame->text(), QStringLiteral("&Clear Hall of Fame"));
        state().colsuf = QStringLiteral("o");
        w.howToPlay->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Click on pairs of boxes to match sums with answers of the same "
                                "color. The game finishes when all the sums and answers have "
                                "been paired up. If you get a best (lowest) score you will be "
                                "invited to enter your name in the 'Hall of Fame' list."));
        // Clearing asks first and removes this variant's list on Yes.
        g.writeFile(QStringLiteral("pairs3.hsc"), "9,\"Bo\"\r\n");
        g.answers << false;
        w.clearHallOfFame->trigger();
        QCOMPARE(g.messages.takeFirst(),
                 QStringLiteral("Are you sure you want to completely erase the list of previous "
                                "best scores?"));
        QVERIFY(QFile::exists(g.path(QStringLiteral("pairs3.hsc"))));
        g.answers << true;
        w.clearHallOfFame->trigger();
        QVERIFY(!QFile::exists(g.path(QStringLiteral("pairs3.hsc"))));
        g.messages.clear();
        w.viewHallOfFame->trigger();
        QCOMPARE(g.messages, QStringList({QStringLiteral("There are no High Scores.")}));
    }
};

QTEST_MAIN(tst_pairs)
#include "tst_pairs.moc"
