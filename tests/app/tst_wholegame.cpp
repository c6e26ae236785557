#include "app/windows.h"
#include "certificate/win.h"
#include "dialogs/dialogs.h"
#include "dialogs/modal.h"
#include "halloffame/halloffame.h"
#include "halloffame/hiscorpair.h"
#include "numbers/numberswindow.h"
#include "numbers/widgets.h"
#include "pairs/pairs.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <memory>

using namespace qm;

// One whole Numbers Game, won without a fault, through every window that
// follows it: the win window, the sum pairs bonus game, the name box, the
// Hall of Fame and "Play again?".
// The real windows open through the router; the dialog hooks stand for the
// child at the keyboard.
class tst_wholegame : public QObject {
    Q_OBJECT
private slots:
    void faultlessWinToPlayAgain()
    {
        test::TestServices ts;
        GameTimer::setLive(false);
        qs() = {};
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        // Addition to 20, Anna against Ben, medium speed.
        ts.writeFile("numgame.opt", "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");

        QStringList seen;   // the windows, in the order they showed
        QStringList titles; // main's message boxes
        setDialogHooks(
            {[&](QDialog* d) {
                 if (auto* w = qobject_cast<WinWindow*>(d)) {
                     seen << QStringLiteral("win: %1 %2 / %3").arg(w->titleLabel->text(), w->nameLabel->text(),
                                                                   w->gameLabel->text());
                     QVERIFY(w->bonusBlinker->running());   // "Bonus !" blinks
                     QVERIFY(!w->printButton->isHidden());
                     QTest::mousePress(w->okButton, Qt::LeftButton);
                     QTest::mouseRelease(w->okButton, Qt::LeftButton);
                 } else if (auto* p = qobject_cast<SumPairsWindow*>(d)) {
                     seen << QStringLiteral("sum pairs: ") + p->instruction->text();
                     playPairs(*p);
                 } else if (auto* h = qobject_cast<HallOfFameWindow*>(d)) {
                     QStringList rows;
                     for (int i = 0; i < h->rankList->count(); ++i)
                         rows << h->rankList->item(i)->text() + QStringLiteral(" | ") + h->scoreList->item(i)->text();
                     seen << QStringLiteral("hall of fame: ") + rows.join(QStringLiteral("; "));
                     QTest::mouseClick(h->okButton, Qt::LeftButton);
                 } else {
                     seen << d->objectName();
                 }
             },
             [&](MsgIcon, const QString& text) {
                 seen << QStringLiteral("message: ") + text;
                 return true;
             },
             [&](const QString& prompt, const QString& title) {
                 seen << QStringLiteral("ask: %1 (%2)").arg(prompt, title);
                 return QStringLiteral("Anna");
             }});

        ts.playAtOnce();
        auto w = std::make_unique<NumbersWindow>();
        w->message = [&](QMessageBox::Icon, const QString& title, const QString& text,
                         QMessageBox::StandardButtons) {
            titles << title;
            seen << QStringLiteral("main: ") + text;
            return QMessageBox::Yes;
        };
        connectWindows(w.get());
        // Every window goes through the router; the test notes the names.
        const auto route = w->openWindow;
        w->openWindow = [&](const QString& name) {
            seen << QStringLiteral("open ") + name;
            route(name);
        };
        w->load();
        w->printcert->setChecked(true);
        NumbersGame& g = *w->game;

        ts.rng.script({0.1});   // Anna answers first
        QTest::mousePress(w->beginButton, Qt::LeftButton);
        QTest::mouseRelease(w->beginButton, Qt::LeftButton);
        QVERIFY(g.answerTimer.running());
        for (int turn = 0; turn < 200 && g.winner == 10; ++turn) {
            if (g.turn() == 1) {
                // Ben passes every time: passes are no faults.
                ts.clock.advance(2);
                QTest::mousePress(w->passButton, Qt::LeftButton);
                QTest::mouseRelease(w->passButton, Qt::LeftButton);
                continue;
            }
            int right = -1;
            for (int i = 0; i < kCells && right < 0; ++i)
                if (g.board.cell(0, i).covered && cellmatches(g.board.cell(0, i)))
                    right = i;
            QVERIFY(right >= 0);
            QTest::mouseClick(w->player1Cells[right], Qt::LeftButton);
        }
        QCOMPARE(g.winner, 0);
        QCOMPARE(g.faults[0], 0);

        for (int tick = 0; tick < 12; ++tick)
            emit w->celebrationTimer->timeout();

        const QStringList expected{
            QStringLiteral("open winwindow"),
            QStringLiteral("win: Well done Anna ! / You won a game of addition up to 20"),
            QStringLiteral("open sumpairs"),
            QStringLiteral("sum pairs: Match sums with answers of the same colour."),
            QStringLiteral("ask: Type in your first name (High Score)"),
            QStringLiteral("hall of fame:  1.  Anna | 8;  2.  **** | ****;  3.  **** | ****;  "
                           "4.  **** | ****;  5.  **** | ****;  6.  **** | ****"),
            QStringLiteral("main: Do you want to play another game?"),
        };
        QCOMPARE(seen, expected);
        QCOMPARE(titles, QStringList{QStringLiteral("Play again?")});
        QVERIFY(ts.sound.played.contains(QStringLiteral("a.wav")));
        QCOMPARE(ts.readFile("pairs2.hsc").left(10), QByteArray("8,\"Anna\"\r\n"));
        // An empty board, ready for Begin.
        for (int i = 0; i < kCells; ++i)
            QVERIFY(w->player1Cells[i]->text().isEmpty() && w->player1Symbols[i]->isHidden());
        QVERIFY(w->multtable->menuAction()->isEnabled());
        QVERIFY(w->isVisible());

        w->message = [](auto...) { return QMessageBox::No; };
        w.reset();
        destroyDialogs();
        setDialogHooks({});
    }

    // The win window and "Play again?" open over the main window without a
    // nested event loop: the tick that wins returns with the win window
    // open, and the game goes on once it is closed. A zero timer fired
    // before the tick returned would show a loop inside it.
    void theEndDoesNotWait()
    {
        test::TestServices ts;
        GameTimer::setLive(false);
        qs() = {};
        setDialogHooks({});
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        ts.writeFile("numgame.opt", "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");
        ts.playAtOnce();
        auto w = std::make_unique<NumbersWindow>();
        w->message = nullptr;
        connectWindows(w.get());
        w->load();
        w->show();
        NumbersGame& g = *w->game;
        ts.rng.script({0.1});
        QTest::mousePress(w->beginButton, Qt::LeftButton);
        QTest::mouseRelease(w->beginButton, Qt::LeftButton);
        bool wrongOnce = false;
        for (int turn = 0; turn < 200 && g.winner == kGameRunning; ++turn) {
            ts.clock.advance(2);
            if (g.turn() == 1) {
                QTest::mousePress(w->passButton, Qt::LeftButton);
                QTest::mouseRelease(w->passButton, Qt::LeftButton);
                continue;
            }
            int cell = -1;
            for (int i = 0; i < kCells && cell < 0; ++i)
                if (g.board.cell(0, i).covered && cellmatches(g.board.cell(0, i)) != !wrongOnce)
                    cell = i;
            wrongOnce = true;   // one fault: no bonus game
            QTest::mouseClick(w->player1Cells[cell], Qt::LeftButton);
        }
        QCOMPARE(g.winner, kPlayer1Won);

        bool nested = false;
        const auto watch = [&nested] {
            QTimer::singleShot(0, qApp, [&nested] {
                nested = true;
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->done(QMessageBox::Yes);
            });
        };
        for (int tick = 0; tick < 11; ++tick)
            emit w->celebrationTimer->timeout();
        watch();
        emit w->celebrationTimer->timeout();
        QVERIFY(!nested);
        WinWindow* shown = w->findChild<WinWindow*>();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::WindowModal);

        watch();
        QTest::mousePress(shown->okButton, Qt::LeftButton);
        QTest::mouseRelease(shown->okButton, Qt::LeftButton);
        QVERIFY(!nested);
        QMessageBox* box = nullptr;
        for (QMessageBox* b : w->findChildren<QMessageBox*>())
            if (b->isVisible())
                box = b;
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Do you want to play another game?"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(!g.board.cell(0, 1).text.isEmpty());   // the board waits for the answer
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        test::settle();
        QVERIFY(g.board.cell(0, 1).text.isEmpty());
        QVERIFY(w->isVisible());

        w->message = [](auto...) { return QMessageBox::No; };
        w.reset();
        destroyDialogs();
    }

private:
    // Turns the pairs over one pair a go by clicking their covers, each
    // click's sounds and waits played out: eight goes. Then Exit.
    static void playPairs(SumPairsWindow& p)
    {
        for (int i = 0; i < kPairCards; ++i) {
            if (p.covers[i]->isHidden())
                continue;
            int j = i + 1;
            while (j < kPairCards && !cardsMatch(p.board[i], p.board[j]))
                ++j;
            QVERIFY(j < kPairCards);
            QTest::mouseClick(p.covers[i], Qt::LeftButton);
            test::settle();   // the click's sound plays out
            QTest::mouseClick(p.covers[j], Qt::LeftButton);
            test::settle();
        }
        QVERIFY(p.exitButton->isEnabled());
        QTest::mouseClick(p.exitButton, Qt::LeftButton);
    }
};

QTEST_MAIN(tst_wholegame)
#include "tst_wholegame.moc"
