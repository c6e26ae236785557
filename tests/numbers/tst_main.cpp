/*
 * Drives the Numbers Game main window offscreen through whole games, single turns, menus, dialogs,
 * closing and the title window. The Window fixture writes the option files into the fake services'
 * folder, builds a NumbersWindow and routes its message boxes and secondary windows into lists the
 * tests read, answering "Play again?" and the save question from its own fields. The private
 * helpers answerRight, computerPlays and playWholeGame play one turn, one computer turn and a
 * whole game for wholeGames. Timers are not live, so each test fires them itself by emitting
 * timeout() or calling tick(). Tests that set dialog hooks clear them before returning, since the
 * hooks' lambdas capture locals.
 */
#include "dialogs/dialogs.h"
#include "dialogs/rules.h"
#include "numbers/board.h"
#include "numbers/numberswindow.h"
#include "numbers/questionarea.h"
#include "numbers/widgets.h"
#include "pairs/focusring.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/form1.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/answers.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "support/mouse.h"
#include "ui/blinklabel.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include <memory>

using namespace qm;

namespace {

// The start of a 22050 Hz mono wave of `ms` milliseconds, up to its data.
QByteArray waveHeader(int ms)
{
    // The literal holds null bytes, so its length, 16, is passed; without it the array would end
    // after "RIFF".
    QByteArray w("RIFF\0\0\0\0WAVEfmt ", 16);
    // Appends the four bytes of v as they lie in memory.
    auto u32 = [&w](quint32 v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    u32(16);
    w.append("\1\0\1\0", 4);
    u32(22050);
    u32(44100);
    w.append("\2\0\x10\0", 4);
    w.append("data");
    // The data size is 44100 bytes a second times the length: 1620 ms gives 44100 * 1620 / 1000 =
    // 71442. The 64-bit product keeps 44100 * ms from overflowing an int once ms passes about
    // 48700.
    u32(quint32(44100LL * ms / 1000));
    return w;
}

// Builds numgame.opt's ten CRLF lines: game type, variant, range, players, the two quoted names,
// 0, speed, 0, 0. With one player the second name is "Computer". For example, gameOpt(2, 1, 20, 2)
// gives "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n".
QByteArray gameOpt(int gamtype, int variant, int range, int players, int speed = 2)
{
    return QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n\"Anna\"\r\n\"%5\"\r\n0\r\n%6\r\n0\r\n0\r\n")
        .arg(gamtype)
        .arg(variant)
        .arg(range)
        .arg(players)
        .arg(players == 1 ? "Computer" : "Ben")
        .arg(speed)
        .toLatin1();
}

// The main window, loaded offscreen with scripted time, draws, sound,
// message boxes and other windows.
struct Window {
    // Made first, so the option files below go into its folder before the window reads them.
    test::TestServices ts;
    std::unique_ptr<NumbersWindow> w;
    struct Msg {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    // Every box the window raises, in order; tests read the last one or all of them.
    QList<Msg> messages;
    // Returned to "Do you want to save..." on closing; the closing tests set it per row.
    QMessageBox::StandardButton saveAnswer = QMessageBox::No;
    QMessageBox::StandardButton playAgain = QMessageBox::Yes;
    // The names handed to openWindow, in order, in place of opening anything.
    QStringList opened;

    // Empty options leave numgame.opt unwritten, which is how a test gets the first-run dialogs.
    // Passing load = false lets a test change files, state or filters before calling load()
    // itself.
    explicit Window(const QByteArray& options = QByteArray(), bool load = true)
    {
        GameTimer::setLive(false);
        qs() = {};
        // With numopt.dat present the program options dialog is not shown: three first-run dialogs
        // come here, against four from an empty folder.
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        if (!options.isEmpty())
            ts.writeFile("numgame.opt", options);
        ts.playAtOnce();
        w = std::make_unique<NumbersWindow>();
        w->message = [this](QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons) {
            messages << Msg{icon, title, text, buttons};
            // The title is checked before the text, so "Play again?" never gets the save answer.
            if (title == QLatin1String("Play again?"))
                return playAgain;
            if (text.startsWith(QLatin1String("Do you want to save")))
                return saveAnswer;
            // Any other box, such as a help text or a warning, is answered Ok.
            return QMessageBox::Ok;
        };
        w->openWindow = [this](const QString& name) { opened << name; };
        if (load)
            w->load();
    }
    ~Window()
    {
        // From here on every box raised while the window is torn down gets No and is not added to
        // messages.
        w->message = [](auto...) { return QMessageBox::No; };
        w.reset();
        // Runs after the window is gone, so no dialog outlives the test.
        destroyDialogs();
    }
    NumbersGame& game() { return *w->game; }
    // Any nonzero g picks player 2's labels.
    CellLabel* cell(int g, int i) { return (g ? w->player2Cells : w->player1Cells)[i]; }
    Picture* symbol(int g, int i) { return (g ? w->player2Symbols : w->player1Symbols)[i]; }
    // Returns the first covered cell on grid g whose match equals right, or -1 when there is none.
    // find(p, true) is the cell to click for a right answer and find(p, false) one for a wrong
    // answer.
    int find(int g, bool right)
    {
        for (int i = 0; i < kCells; ++i) {
            const Cell& c = game().board.cell(g, i);
            if (c.covered && cellmatches(c) == right)
                return i;
        }
        return -1;
    }
    // QTest clicks at the widget's centre when no position is given.
    void click(QWidget* wdg, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(wdg, b); }
    void moveOver(QWidget* wdg, QPoint pos = QPoint(2, 2))
    {
        // A move with no button held, at pos in the widget's own coordinates; the global point is
        // mapped from it.
        QMouseEvent e(QEvent::MouseMove, pos, wdg->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        // sendEvent delivers the move at once, so a hint or eye picture can be checked on the next
        // line.
        QCoreApplication::sendEvent(wdg, &e);
    }
    // Both players' faults together, so a check does not depend on whose turn it was.
    int faults() { return game().faults[0] + game().faults[1]; }
};

// A progress record that keeps the game's questions for weak facts, to be
// answered by the test.
struct AskedRecord : ProgressSink {
    // Answer and game notes are dropped; only the weak-facts requests matter here.
    void answer(const AnswerNote&) override {}
    void game(const GameNote&) override {}
    // Keeps each player's name with the callback, which the test calls later with that player's
    // facts.
    void weakFacts(const QString& player, WeakFacts done) override { asks << std::pair{player, done}; }
    QList<std::pair<QString, WeakFacts>> asks;
};

// Swallows the activation changes, as a desktop without a window manager
// never sends them.
struct NoActivation : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true drops only activation changes; every other event reaches the window.
        return e->type() == QEvent::ActivationChange;
    }
};

}  // namespace

class tst_main : public QObject {
    Q_OBJECT

    // One person's turn, answered by clicking the right cell; checks what
    // the window shows afterwards.
    void answerRight(Window& t)
    {
        NumbersGame& g = t.game();
        // Read before the click, since a right answer passes the turn.
        const int p = g.turn();
        const int i = t.find(p, true);
        QVERIFY(i >= 0);
        QVERIFY(t.cell(p, i)->isVisible() && t.cell(p, i)->isEnabled());
        // Only the answering player's grid takes clicks.
        QVERIFY(!t.cell(1 - p, 0)->isEnabled());
        t.click(t.cell(p, i));
        // A right answer hides the cell's label and shows its symbol picture in its place.
        QVERIFY(t.cell(p, i)->isHidden());
        QVERIFY(t.symbol(p, i)->isVisible());
        QCOMPARE(t.symbol(p, i)->picture(), symbolPath(g.board.cell(p, i).sym));
    }

    // The computer's turn: ticks until it has answered or run out of time.
    void computerPlays(Window& t)
    {
        NumbersGame& g = t.game();
        int before = 0;
        for (int i = 0; i < kCells; ++i)
            before += !g.board.cell(1, i).covered;
        // computerWait is rounded up to whole ticks; for example 3.2 gives 4.
        const int wait = qCeil(g.computerWait);
        const int faults2 = g.faults[1];
        // At most six ticks, stopping as soon as the turn comes back to player 0 or a win ends the
        // game.
        for (int n = 0; n < 6 && g.turn() == 1 && g.winner == 10; ++n)
            emit t.w->answerTimer->timeout();
        QVERIFY(g.turn() == 0 || g.winner == 1);
        int after = 0;
        for (int i = 0; i < kCells; ++i)
            after += !g.board.cell(1, i).covered;
        // A wait of five ticks or fewer is expected to end in an answer within the loop: one more
        // cell uncovered and no new fault.
        if (wait <= 5) {
            QCOMPARE(after, before + 1);
            QCOMPARE(g.faults[1], faults2);
        } else {
            // A longer wait runs the time out: nothing is uncovered and player 2 gets a fault.
            QCOMPARE(after, before);  // out of time: the answer was shown
            QCOMPARE(g.faults[1], faults2 + 1);
        }
    }

    // A whole game from Begin to five of a kind, with one wrong click, one
    // preview, one pass and one time-out on the way; then the blinking and
    // "Play again?".
    void playWholeGame(Window& t)
    {
        NumbersWindow& w = *t.w;
        NumbersGame& g = t.game();
        const State& s = state();
        t.click(w.beginButton);
        // Begin starts the first question's answer timer at once.
        QVERIFY(g.answerTimer.running());
        // The tools are hidden while a game runs.
        QVERIFY(w.calculatorIcon->isHidden() && w.tablesIcon->isHidden() &&
                w.clockIcon->isHidden());
        QVERIFY(!w.multtable->menuAction()->isEnabled());
        QVERIFY(w.beginagain->isEnabled());
        QVERIFY(w.eyes->isVisible());
        bool wrong = false, preview = false, passed = false, timedOut = false;
        // The 200-turn cap only stops a game that never ends; each pass of the loop handles one
        // question.
        for (int turn = 0; turn < 200 && g.winner == 10; ++turn) {
            // The computer's turns are ticked through and are not counted among the scripted
            // events below.
            if (g.computerTurn()) {
                computerPlays(t);
                continue;
            }
            const int p = g.turn();
            // The first human turn gives a wrong answer: one fault, the same player's timer still
            // runs, and the face turns sad.
            if (!wrong) {
                wrong = true;
                t.click(t.cell(p, t.find(p, false)));
                QCOMPARE(t.faults(), 1);
                QVERIFY(g.answerTimer.running());
                QCOMPARE(w.face->picture(), QStringLiteral(":/pictures/face_sad.svg"));
            } else if (!preview && s.gamtype != 1) {
                preview = true;
                QLabel* stars = p ? w.player2Stars : w.player1Stars;
                QVERIFY(stars->isVisible());
                // A right click on a wrong covered cell uses one preview; "* * *" is what the
                // counter shows afterwards.
                t.click(t.cell(p, t.find(p, false)), Qt::RightButton);
                QCOMPARE(stars->text(), QStringLiteral("* * *"));
            } else if (!passed && turn > 2) {
                passed = true;
                // The fake clock moves on two seconds before the pass, as it does before each pass
                // in these tests.
                t.ts.clock.advance(2);
                const int faults = t.faults();
                t.click(w.passButton);
                QCOMPARE(t.faults(), faults);
                // A pass costs no fault, plays p.wav and gives the turn to the other player.
                QVERIFY(t.ts.sound.played.contains("p.wav"));
                QCOMPARE(g.turn(), 1 - p);
                continue;
            } else if (!timedOut && turn > 4) {
                timedOut = true;
                const int faults = t.faults();
                // Ten timeouts are enough to use up the answer time: one fault and the turn
                // passes.
                for (int n = 0; n < 10; ++n)
                    emit t.w->answerTimer->timeout();
                QCOMPARE(t.faults(), faults + 1);
                QCOMPARE(g.turn(), 1 - p);
                continue;
            }
            // Every other turn is a right answer.
            answerRight(t);
            if (g.winner == 10) {
                QCOMPARE(w.face->picture(), QStringLiteral(":/pictures/face_happy.svg"));
                // Counting games say the numbers: some recording with "number" in its name has
                // played.
                if (s.gamtype == 1)
                    QVERIFY(t.ts.sound.played.filter(QStringLiteral("number")).size() > 0);
            }
        }
        QVERIFY(wrong && passed && timedOut);
        // The loop has left only through a win, by player 1 or 2.
        QVERIFY(g.winner == 0 || g.winner == 1);
        // While the five blink, Start New Game and the Game Options menu stay off.
        QVERIFY(g.celebrationTimer.running());
        QVERIFY(!w.beginagain->isEnabled());
        QVERIFY(!w.gamopt->menuAction()->isEnabled());

        // The five blink twelve times.
        const int wg = g.winner;
        // Counts a visible symbol as 1 and a visible cell label as 10, so 5 means five symbols and
        // no label; one label showing would make 15.
        auto showing = [&] {
            int n = 0;
            for (int i = 0; i < kCells; ++i)
                n += t.symbol(wg, i)->isVisible() + 10 * t.cell(wg, i)->isVisible();
            return n;
        };
        QCOMPARE(showing(), 5);
        // Ticks 1 to 11 alternate: odd ticks hide the five (0), even ticks show them (5).
        for (int tick = 1; tick < 12; ++tick) {
            emit w.celebrationTimer->timeout();
            QCOMPARE(showing(), tick % 2 ? 0 : 5);
        }
        // "Play again?" has not been asked before the twelfth tick.
        QVERIFY(t.messages.isEmpty() || t.messages.last().title != QLatin1String("Play again?"));
        // The twelfth tick ends the blinking and asks "Play again?", which the fixture answers
        // Yes.
        emit w.celebrationTimer->timeout();
        QCOMPARE(t.messages.last().title, QStringLiteral("Play again?"));
        QCOMPARE(t.messages.last().text, QStringLiteral("Do you want to play another game?"));
        QCOMPARE(t.messages.last().icon, QMessageBox::Question);
        // The win window was opened on the way.
        QVERIFY(t.opened.contains(QStringLiteral("winwindow")));
        // After Yes the board is empty: every cell label shows with no text and every symbol is
        // hidden.
        for (int gr = 0; gr < 2; ++gr)
            for (int i = 0; i < kCells; ++i) {
                QVERIFY(t.cell(gr, i)->isVisible());
                QVERIFY(t.cell(gr, i)->text().isEmpty());
                QVERIFY(t.symbol(gr, i)->isHidden());
            }
        QVERIFY(w.multtable->menuAction()->isEnabled());
        QVERIFY(w.clockIcon->isVisible());
        // The calculator is offered only for game types above 1, not for counting.
        QCOMPARE(w.calculatorIcon->isVisible(), s.gamtype > 1);
    }

private slots:
    void wholeGames_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("players");
        // The columns are gameOpt's first four arguments; "division, computer" is gameOpt(2, 4,
        // 12, 1), whose second player is "Computer".
        QTest::newRow("counting, two players") << 1 << 2 << 7 << 2;
        QTest::newRow("counting, computer") << 1 << 1 << 14 << 1;
        QTest::newRow("addition to 100, two players") << 2 << 1 << 100 << 2;
        QTest::newRow("division, computer") << 2 << 4 << 12 << 1;
        QTest::newRow("pies, two players") << 3 << 1 << 2 << 2;
        QTest::newRow("decimals, computer") << 3 << 3 << 3 << 1;
    }
    void wholeGames()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, range);
        QFETCH(int, players);
        Window t(gameOpt(gamtype, variant, range, players));
        QCOMPARE(state().optsread, 1);
        // The options were read, so no first-run dialogs are queued.
        QVERIFY(!t.w->dialogsTimer->running());
        QCOMPARE(t.w->player1Name->text(), QStringLiteral("Anna"));
        playWholeGame(t);
        // And the next game can begin at once.
        t.click(t.w->beginButton);
        QVERIFY(t.game().answerTimer.running());
        QVERIFY(!t.cell(0, 1)->text().isEmpty());
    }

    void questionAreaShowsTheQuestion()
    {
        Window t(gameOpt(2, 1, 100, 2));
        NumbersWindow& w = *t.w;
        t.click(w.beginButton);
        const QuestionArea& a = questionArea();
        // Addition to 100 sets the question out in a column.
        QVERIFY(a.column);
        QCOMPARE(w.firstNumber->text(), a.num1Caption);
        QCOMPARE(w.firstNumber->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // The first number is right-aligned at (4000, 4000) twips.
        QCOMPARE(w.firstNumber->pos(), QPoint(twips(4000), twips(4000)));
        QCOMPARE(w.operatorPictures[0]->picture(), QStringLiteral(":/pictures/plus.svg"));
        QCOMPARE(w.operatorPictures[0]->accessibleName(), QStringLiteral("plus"));
        // The operator picture is announced to screen readers as a graphic named "plus".
        QAccessibleInterface* pic = QAccessible::queryAccessibleInterface(w.operatorPictures[0]);
        QCOMPARE(pic->role(), QAccessible::Graphic);
        QCOMPARE(pic->text(QAccessible::Name), QStringLiteral("plus"));
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.player1Cells[0]);
        // A cell's accessible name is its own text.
        QCOMPARE(cell->text(QAccessible::Name), w.player1Cells[0]->text());
        QVERIFY(w.operatorPictures[0]->isVisible());
        QVERIFY(w.questionMark->isVisible() && w.questionMark->lit());
        QCOMPARE(w.questionMark->text(), QStringLiteral("?"));
        // The cells' font is 15 pt times the board's scale (15 × 1.6 = 24 in scaledWindow), so 12
        // pt means a scale of 0.8 here.
        QCOMPARE(w.player1Cells[0]->font().pointSizeF(), 12.0);
    }

    void pieAndCountingPictures()
    {
        {
            Window t(gameOpt(3, 1, 3, 2));
            t.click(t.w->beginButton);
            QVERIFY(t.w->pieBox->isVisible());
            // A pie question draws as many slices as its first number.
            QCOMPARE(t.w->pieBox->pie().slices, qs().num1);
            QCOMPARE(t.w->prompt->text(), QStringLiteral("What fraction?"));
            QVERIFY(!t.w->questionMark->lit());
            // The question mark is unlit and hidden from accessibility too.
            QVERIFY(QAccessible::queryAccessibleInterface(t.w->questionMark)->state().invisible);
        }
        {
            Window t(gameOpt(1, 1, 14, 2));
            t.click(t.w->beginButton);
            const CountView& c = questionArea().count;
            // Each side has seven counter places; the first c.left on the left and c.right on the
            // right show the set's picture, and the rest do not.
            for (int k = 0; k < 7; ++k) {
                QCOMPARE(t.w->leftCounters[k]->picture() == symbolPath(c.picset), k < c.left);
                QCOMPARE(t.w->rightCounters[k]->picture() == symbolPath(c.picset), k < c.right);
            }
            // The two groups together make the answer.
            QCOMPARE(c.left + c.right, int(state().answer));
            QCOMPARE(t.w->prompt->text(), QStringLiteral("How Many ?"));
        }
    }

    // A right answer returns at once. While its sound plays and during the
    // second before the next question, the menus stay off and no cell,
    // Pass or key answers; then the other player is asked.
    void nothingAnswersDuringTheWait()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        t.click(w.beginButton);
        // Sound and clock stop finishing at once, so the right answer's sound and the second after
        // it can be held open by the test.
        t.ts.clock.instant = t.ts.sound.instant = false;
        const int p = t.game().turn();
        t.ts.sound.played.clear();
        t.click(t.cell(p, t.find(p, true)));
        // Only the right answer's r.wav has played; the next question has not begun.
        QCOMPARE(t.ts.sound.played, QStringList{"r.wav"});
        QVERIFY(t.ts.sound.playing());
        // True only when all five menus are off.
        auto menusOff = [&] {
            for (QMenu* m : {w.filemnu, w.optmnu, w.gamopt, w.multtable, w.helpmnu})
                if (m->menuAction()->isEnabled())
                    return false;
            return true;
        };
        QVERIFY(menusOff());
        t.ts.sound.finish();
        // After the sound ends a timer is still pending for the one-second wait.
        QVERIFY(t.ts.clock.timerPending());   // the second's wait
        QVERIFY(menusOff());
        const int faults = t.faults();
        // A copy of what the board shows, to prove the clicks below change nothing.
        const auto before = t.game().board.shown;
        // A wrong click, a pass five seconds later and a typed key, all during the wait: none
        // counts.
        t.click(t.cell(p, t.find(p, false)));
        t.ts.clock.tod += 5;
        t.click(w.passButton);
        QTest::keyClick(&w, Qt::Key_1);
        QCOMPARE(t.faults(), faults);
        QVERIFY(t.game().board.shown == before);
        QVERIFY(t.game().view.typed.isEmpty());
        QCOMPARE(t.ts.sound.played, QStringList{"r.wav"});
        test::settle();
        // Once the wait ends the next question starts with 2.wav and the other player answers,
        // with the menus back on.
        QCOMPARE(t.ts.sound.played, (QStringList{"r.wav", "2.wav"}));
        QCOMPARE(t.game().turn(), 1 - p);
        QVERIFY(t.game().answering());
        QVERIFY(w.filemnu->menuAction()->isEnabled());
    }

    void shownAnswerAndPreviewInTheWindow()
    {
        Window t(gameOpt(3, 1, 2, 2));
        NumbersWindow& w = *t.w;
        t.click(w.beginButton);
        const int p = t.game().turn();
        // While a preview shows, the cell's symbol is visible and its text hidden.
        const int i = t.find(p, false);
        bool seen = false;
        // The init-capture keeps a copy of the old show, which runs first; calling runner.show
        // here would call this lambda itself. The state is looked at while previewLock runs, since
        // the preview is over by the time the click returns.
        t.w->runner.show = [&, show = t.w->runner.show](const Effect& e) {
            show(e);
            if (t.game().previewLock.running())
                seen = t.cell(p, i)->isHidden() && t.symbol(p, i)->isVisible();
        };
        t.click(t.cell(p, i), Qt::RightButton);
        QVERIFY(seen);
        // After the preview the cell's text is back and its symbol hidden.
        QVERIFY(t.cell(p, i)->isVisible() && t.symbol(p, i)->isHidden());
        // Two wrong clicks: "The answer is" on the answering side.
        const QString answer = correctanstext();
        QString shown;
        int left = 0;
        t.w->runner.show = [&, show = t.w->runner.show](const Effect& e) {
            show(e);
            // Records the answer's text and left edge while "The answer is" is on screen, since it
            // may be gone by the time the clicks return.
            if (w.prompt->isVisible() && w.prompt->text() == QLatin1String("The answer is")) {
                shown = w.correctAnswer->text();
                left = w.correctAnswer->x();
            }
        };
        // A second wrong click on the same question shows the answer.
        t.click(t.cell(p, i));
        t.click(t.cell(p, i));
        QCOMPARE(shown, answer);
        // The answer shows at 1100 twips for player 1 and at 6030 for player 2.
        QCOMPARE(left, twips(p == 0 ? 1100 : 6030));
    }

    // A double click is one click: on a wrong cell one wrong answer, not
    // two with the answer shown; with the right button one preview. A
    // second press whose first went to another cell is a click of its own.
    void doubleClickIsOneClick_data()
    {
        QTest::addColumn<bool>("sameCell");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<int>("faults");
        QTest::addColumn<int>("previews");
        QTest::newRow("wrong cell") << true << int(Qt::LeftButton) << QStringList{"w.wav"} << 1 << 0;
        // Two presses on different wrong cells are two answers: two w.wav, then 4a.wav and 4b.wav,
        // and three faults in all.
        QTest::newRow("first press on another cell")
            << false << int(Qt::LeftButton) << QStringList{"w.wav", "w.wav", "4a.wav", "4b.wav"}
            << 3 << 0;
        QTest::newRow("right button") << true << int(Qt::RightButton) << QStringList{} << 0 << 1;
    }
    void doubleClickIsOneClick()
    {
        QFETCH(bool, sameCell);
        QFETCH(int, button);
        QFETCH(QStringList, sounds);
        QFETCH(int, faults);
        QFETCH(int, previews);
        Window t(gameOpt(2, 1, 20, 2));
        t.click(t.w->beginButton);
        const int p = t.game().turn();
        QList<int> wrong;
        // At the start every cell is covered, so this lists each wrong cell.
        for (int i = 0; i < kCells; ++i)
            if (!cellmatches(t.game().board.cell(p, i)))
                wrong << i;
        QVERIFY(wrong.size() >= 2);
        t.ts.sound.played.clear();
        test::doubleClick(t.cell(p, wrong[0]), t.cell(p, wrong[sameCell ? 0 : 1]),
                          Qt::MouseButton(button));
        // The sounds of this turn: the next question starts with a click.
        const QStringList played = t.ts.sound.played.mid(0, t.ts.sound.played.indexOf("2.wav"));
        QCOMPARE(played, sounds);
        QCOMPARE(t.faults(), faults);
        QCOMPARE(t.game().previewsUsed[p], previews);
        // With fewer than two faults the same player still has the question.
        if (faults < 2)
            QVERIFY(t.game().answerTimer.running() && t.game().turn() == p);
    }

    void loadWithoutOptionsRunsTheDialogs()
    {
        QStringList shown;
        // Only the modal hook is set; it records each dialog's object name.
        setDialogHooks({[&](QDialog* d) { shown << d->objectName(); }, {}, {}});
        {
            Window t;
            QCOMPARE(state().optsread, 0);
            QVERIFY(t.w->dialogsTimer->running());
            // The window's five timers, looked up by object name, with their intervals in ms.
            for (auto [name, ms] : {std::pair{"Timer1", 2000}, {"Timer2", 300}, {"Timer3", 350},
                                    {"Timer4", 800}, {"Timer5", 100}}) {
                auto* timer = t.w->findChild<QTimer*>(QLatin1String(name));
                QVERIFY(timer);
                QCOMPARE(timer->interval(), ms);
            }
            t.w->dialogsTick();
            QVERIFY(shown.isEmpty());  // the skill dialog comes at the second tick
            t.w->dialogsTick();
            // Three dialogs, skills first and names last; the program options dialog does not
            // come, as numopt.dat exists.
            QCOMPARE(shown.size(), 3);
            QCOMPARE(shown.first(), QStringLiteral("sklchoos"));
            QCOMPARE(shown.last(), QStringLiteral("names"));
            // The dialogs timer stops once the dialogs are done.
            QVERIFY(!t.w->dialogsTimer->running());
        }
        setDialogHooks({});
    }

    void changeGameOptions()
    {
        QStringList shown;
        setDialogHooks({[&](QDialog* d) { shown << d->objectName(); }, {}, {}});
        {
            Window t(gameOpt(2, 1, 20, 2));
            t.click(t.w->beginButton);
            // Change Game Options in the middle of a game runs the same three dialogs.
            t.w->chlevel->trigger();
            QCOMPARE(shown.size(), 3);
            QCOMPARE(shown.first(), QStringLiteral("sklchoos"));
            // The board is cleared and the game stopped, as by Start New Game.
            QVERIFY(t.w->player1Cells[1]->text().isEmpty());
            QVERIFY(!t.game().answerTimer.running());
            // restarting is back at 0 once the dialogs have closed.
            QCOMPARE(state().restarting, 0);
            QVERIFY(t.w->multtable->menuAction()->isEnabled());
            QVERIFY(t.w->currgam->isEnabled());
        }
        setDialogHooks({});
    }

    // "Change Game Options" to the clock: the board is cleared as by "Start
    // New Game", and the program ends when the clock asks for it.
    void changeGameOptionsToTheClock_data()
    {
        QTest::addColumn<int>("quitall");
        QTest::newRow("back to the board") << 0;
        QTest::newRow("end the program") << 1;
    }
    void changeGameOptionsToTheClock()
    {
        QFETCH(int, quitall);
        bool stoppedMeanwhile = false;
        int restarting = 0;
        // Declared before the hooks because their lambda reads it; it is made just after.
        std::unique_ptr<Window> t;
        // Inside the dialog: notes whether the game was already stopped and what restarting was,
        // then chooses the clock.
        setDialogHooks({[&](QDialog*) {
                            stoppedMeanwhile = !t->game().answerTimer.running();
                            restarting = state().restarting;
                            state().clockchosen = 1;
                        },
                        {},
                        {}});
        t = std::make_unique<Window>(gameOpt(2, 1, 20, 2));
        // Stands in for the clock window: it covers the board and sets quitall as the clock would.
        t->w->openWindow = [&](const QString& name) {
            t->opened << name;
            t->w->clockCover->show();
            state().quitall = quitall;
        };
        t->click(t->w->beginButton);
        t->w->chlevel->trigger();
        QVERIFY(stoppedMeanwhile);
        QCOMPARE(restarting, 1);
        QCOMPARE(t->opened, QStringList{"clock"});
        // The cover is gone once the clock returns.
        QVERIFY(t->w->clockCover->isHidden());
        QCOMPARE(state().restarting, 0);
        QVERIFY(t->w->player1Cells[1]->text().isEmpty());
        QVERIFY(!t->w->beginagain->isEnabled());
        QVERIFY(t->w->multtable->menuAction()->isEnabled() && t->w->currgam->isEnabled());
        // With quitall set the main window closes.
        QCOMPARE(t->w->isHidden(), quitall == 1);
        // The window goes before the hooks that point at it are cleared.
        t.reset();
        setDialogHooks({});
    }

    // Choosing the clock at start-up opens it, then the skill dialog comes
    // back one tick later, unless the clock asked to end the program.
    void clockChosenAtStartUp_data()
    {
        QTest::addColumn<int>("quitall");
        QTest::newRow("back to the skills") << 0;
        QTest::newRow("end the program") << 1;
    }
    void clockChosenAtStartUp()
    {
        QFETCH(int, quitall);
        // Every dialog chooses the clock.
        setDialogHooks({[](QDialog*) { state().clockchosen = 1; }, {}, {}});
        {
            Window t;
            t.w->openWindow = [&](const QString& name) {
                t.opened << name;
                t.w->clockCover->show();  // the clock window covers the board
                state().quitall = quitall;
            };
            t.w->dialogsTick();
            t.w->dialogsTick();
            QCOMPARE(t.opened, QStringList{"clock"});
            QVERIFY(t.w->clockCover->isHidden());
            QCOMPARE(t.w->isHidden(), quitall == 1);
            // Back to the skills, the dialogs timer keeps running, with one tick left to count
            // instead of two.
            QCOMPARE(t.w->dialogsTimer->running(), quitall == 0);
            QCOMPARE(t.w->dialogTicks(), quitall == 1 ? 2 : 1);
        }
        setDialogHooks({});
    }

    void timerOffHidesTheDisplay()
    {
        QByteArray opt = gameOpt(2, 1, 20, 2);
        // Replaces the tail "speed, 0, 0, 0" with "speed, 1, 0": the ninth line becomes 1, which
        // the check below reads as timeroff.
        opt.replace("\r\n2\r\n0\r\n0\r\n", "\r\n2\r\n1\r\n0\r\n");
        Window t(opt);
        QCOMPARE(state().timeroff, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 t.w->timerLabel, t.w->timeLeft, t.w->barFrame, t.w->timeBar, t.w->barBacking})
            QVERIFY(w->isHidden());
        // showtimer brings the text and frame back.
        t.w->showtimer();
        QVERIFY(t.w->timeLeft->isVisible() && t.w->barFrame->isVisible());
        QVERIFY(t.w->timeBar->isHidden());  // the bar comes back at the first tick
    }

    void closing_data()
    {
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("kept");
        // Yes saves, No deletes the saved game options, Cancel keeps the window open, and with no
        // options read no question is asked.
        QTest::newRow("yes") << true << int(QMessageBox::Yes) << true << true << true;
        QTest::newRow("no") << true << int(QMessageBox::No) << true << true << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << true << false << true;
        QTest::newRow("no speed chosen") << false << 0 << false << true << false;
    }
    void closing()
    {
        QFETCH(bool, options);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(bool, kept);
        // One player, game type 2, variant 3, range 7, speed 3.
        Window t(options ? gameOpt(2, 3, 7, 1, 3) : QByteArray());
        t.ts.writeFile("clock.opt", "1\r\n");
        // Removed, so its presence after closing shows that closing wrote it.
        QFile::remove(t.ts.path("numopt.dat"));
        t.saveAnswer = QMessageBox::StandardButton(answer);
        if (options) {
            t.click(t.w->beginButton);
            // Replaced by "old", so a closing that saves must write it again; finding "Anna" in it
            // proves it did.
            QFile::remove(t.ts.path("numgame.opt"));
            t.ts.writeFile("numgame.opt", "old");
        }
        t.w->close();
        QCOMPARE(!t.messages.isEmpty(), asked);
        if (asked) {
            QCOMPARE(t.messages.last().text,
                     QStringLiteral("Do you want to save the current game options for next time?"));
            QCOMPARE(t.messages.last().title, QStringLiteral("Quillomath"));
            QCOMPARE(t.messages.last().icon, QMessageBox::NoIcon);
            QCOMPARE(t.messages.last().buttons,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        QCOMPARE(t.w->isHidden(), closed);
        QCOMPARE(QFile::exists(t.ts.path("numgame.opt")), kept);
        // numopt.dat is written whenever the window closes, whatever the answer.
        QCOMPARE(QFile::exists(t.ts.path("numopt.dat")), closed);
        // clock.opt goes only when the window closes without saving.
        QCOMPARE(QFile::exists(t.ts.path("clock.opt")), kept || !closed);
        if (closed && kept)
            QVERIFY(t.ts.readFile("numgame.opt").contains("\"Anna\""));
        if (!closed)
            QVERIFY(t.game().answerTimer.running());  // the game goes on
    }

    void soundMenus()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        QVERIFY(w.soundon->isChecked() && w.timersnd->isChecked());
        w.timersnd->trigger();
        QCOMPARE(state().tsoundoff, 1);
        w.timersnd->trigger();
        QCOMPARE(state().tsoundoff, 0);
        // Turning all sound off also turns the timer sound off and greys its item.
        w.soundon->trigger();
        QCOMPARE(state().soundoff, 1);
        QVERIFY(!w.timersnd->isChecked() && !w.timersnd->isEnabled());
        QCOMPARE(state().tsoundoff, 1);
        w.soundon->trigger();
        QCOMPARE(state().soundoff, 0);
        // Sound back on enables the timer sound item but leaves it unticked.
        QVERIFY(w.timersnd->isEnabled() && !w.timersnd->isChecked());
        w.jigsw->trigger();
        QCOMPARE(state().alwayspic, 1);
    }

    void menusFollowTheGame()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        QVERIFY(!w.beginagain->isEnabled());
        QVERIFY(w.multtable->menuAction()->isEnabled() && w.currgam->isEnabled());
        QVERIFY(w.progressItem->isEnabled());
        // The progress window can open only while no game runs.
        w.progressItem->trigger();
        QCOMPARE(t.opened, QStringList{"progress"});
        t.click(w.beginButton);
        QVERIFY(!w.currgam->isEnabled());
        QVERIFY(!w.teltim->menuAction()->isEnabled());
        // The parents' window waits for the game's end, between answers too.
        QVERIFY(!w.progressItem->isEnabled());
        // Between answers the Options menu is back, but the progress window still waits for the
        // game's end.
        t.click(w.passButton);
        QVERIFY(w.optmnu->menuAction()->isEnabled());
        QVERIFY(!w.progressItem->isEnabled());
        // Start New Game empties the board.
        w.beginagain->trigger();
        QVERIFY(w.progressItem->isEnabled());
        QVERIFY(w.player1Cells[1]->text().isEmpty());
        QVERIFY(!t.game().answerTimer.running());
        QVERIFY(w.multtable->menuAction()->isEnabled() && w.tablesIcon->isVisible());
    }

    // Secondary windows open with the answer timer paused, and it runs
    // again after; the bonus games' help is a window name of its own.
    void secondaryWindowsPauseTheTimer_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("help index") << "numbergamhelp" << "help";
        QTest::newRow("bonus game help") << "bonushlp" << "bonushelp";
        QTest::newRow("other programs") << "otherprog" << "otherprog";
        QTest::newRow("about") << "AboutItem" << "about";
    }
    void secondaryWindowsPauseTheTimer()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        Window t(gameOpt(2, 1, 20, 2));
        t.click(t.w->beginButton);
        bool paused = false;
        // Records whether the timer was stopped at the moment the window opened.
        t.w->openWindow = [&](const QString& name) {
            t.opened << name;
            paused = !t.game().answerTimer.running();
        };
        t.w->findChild<QAction*>(item)->trigger();
        QCOMPARE(t.opened, QStringList{window});
        QVERIFY(paused);
        // Running again once openWindow has returned.
        QVERIFY(t.game().answerTimer.running());
    }

    // Captions, ticks and enabled states before the window loads.
    void menusAtDesignTime()
    {
        // Not loaded, so the actions show the state they are built with.
        Window t(QByteArray(), false);
        struct Item {
            const char* name;
            const char* caption;
            bool checkable;
            bool checked;
            bool enabled;
        };
        // name, caption, checkable, checked, enabled; "&Sound on " keeps its trailing space, and
        // Start New Game alone starts off.
        static const Item items[] = {
            {"otherprog", "&Other Programs by the Same Author", false, false, true},
            {"ExitItem", "E&xit", false, false, true},
            {"timersnd", "&Timer sound on", true, true, true},
            {"soundon", "&Sound on ", true, true, true},
            {"printcert", "&Certificate", true, false, true},
            {"sppref", "Spelling / &Uninstall password", false, false, true},
            {"progressItem", "&Progress...", false, false, true},
            {"currgam", "C&urrent Game Options", false, false, true},
            {"chlevel", "&Change Game Options", false, false, true},
            {"beginagain", "&Start New Game", false, false, false},
            {"practiseItem", "&Practise my weak facts", true, false, true},
            {"whencanplay", "&When can I play?", false, false, true},
            {"jigsw", "&Always use Picture Matching", true, false, true},
            {"startim", "&Start clock module", false, false, true},
            {"numbergamhelp", "&Help Index", false, false, true},
            {"playgame", "Playing the Numbers Ga&me", false, false, true},
            {"bonushlp", "&Bonus Game Help", false, false, true},
            {"timhlp", "&Using the Clock Module", false, false, true},
            {"hlp", "&Pop up help on", true, false, true},
            {"AboutItem", "&About", false, false, true},
        };
        for (const Item& it : items) {
            auto* act = t.w->findChild<QAction*>(QLatin1String(it.name));
            QVERIFY2(act, it.name);
            QCOMPARE(act->text(), QLatin1String(it.caption));
            QCOMPARE(act->isCheckable(), it.checkable);
            QCOMPARE(act->isChecked(), it.checked);
            QCOMPARE(act->isEnabled(), it.enabled);
        }
        QStringList bar;
        // Seven menus, in order, all enabled.
        for (QAction* m : t.w->menuBar()->actions()) {
            bar << m->text();
            QVERIFY(m->isEnabled());
        }
        QCOMPARE(bar, (QStringList{"&File", "&Options", "&Game Options", "T&utorials",
                                   "&Bonus Game", "&Tell the Time", "&Help"}));
        QStringList tutorials;
        for (QAction* a : t.w->multtable->actions())
            tutorials << a->text();
        QCOMPARE(tutorials,
                 (QStringList{"Multiplication &Chart", "&Simplified Multiplication Chart",
                              "M&ultiplication Shortcuts", "&Division", "&Fractions", "D&ecimals",
                              "&Percentages"}));
    }

    // The load takes its ticks from "numopt.dat" and from pophelp.
    void loadTicks_data()
    {
        QTest::addColumn<QByteArray>("numopt");
        QTest::addColumn<int>("pophelp");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("timerTicked");
        QTest::addColumn<bool>("timerEnabled");
        QTest::newRow("all on")
            << QByteArray("0\r\n0\r\n\"\"\r\n0\r\n") << 0 << true << true << true;
        QTest::newRow("timer sound off")
            << QByteArray("0\r\n1\r\n\"\"\r\n0\r\n") << 1 << true << false << true;
        QTest::newRow("sound off")
            << QByteArray("1\r\n0\r\n\"\"\r\n0\r\n") << 0 << false << false << false;
        QTest::newRow("both off")
            << QByteArray("1\r\n1\r\n\"\"\r\n0\r\n") << 1 << false << false << false;
    }
    void loadTicks()
    {
        QFETCH(QByteArray, numopt);
        QFETCH(int, pophelp);
        QFETCH(bool, sound);
        QFETCH(bool, timerTicked);
        QFETCH(bool, timerEnabled);
        // Not loaded yet, so this test's numopt.dat is the one read.
        Window t(gameOpt(2, 1, 20, 2), false);
        t.ts.writeFile("numopt.dat", numopt);
        // The first line turns all sound off and the second the timer sound; pophelp is set by
        // hand before load.
        readopts();
        state().pophelp = pophelp;
        t.w->load();
        QCOMPARE(t.w->soundon->isChecked(), sound);
        QCOMPARE(t.w->timersnd->isChecked(), timerTicked);
        // The timer sound item is greyed when all sound is off, whatever its own line says.
        QCOMPARE(t.w->timersnd->isEnabled(), timerEnabled);
        QCOMPARE(t.w->hlp->isChecked(), pophelp == 1);
        QCOMPARE(state().pophelp, pophelp);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("start");
        QTest::newRow("when can I play") << "whencanplay"
                                         << "The bonus game is available when a player (other than ther computer)";
        QTest::newRow("playing") << "playgame"
                                 << "Play against another person or the computer. To give";
        QTest::newRow("clock") << "timhlp" << "The clock module will teach your child";
    }
    void messages()
    {
        QFETCH(QString, item);
        QFETCH(QString, start);
        Window t(gameOpt(2, 1, 20, 2));
        t.w->findChild<QAction*>(item)->trigger();
        QCOMPARE(t.messages.size(), 1);
        QCOMPARE(t.messages[0].icon, QMessageBox::Information);
        QCOMPARE(t.messages[0].buttons, QMessageBox::Ok);
        QCOMPARE(t.messages[0].title, QStringLiteral("Quillomath"));
        QVERIFY2(t.messages[0].text.startsWith(start), qPrintable(t.messages[0].text));
        // The playing text is in three paragraphs, with two blank-line breaks.
        if (item == "playgame")
            QCOMPARE(t.messages[0].text.count(QStringLiteral("\n\n")), 2);
    }

    void popUpHelp()
    {
        // One player, so player 2's grid is the computer's and is disabled.
        Window t(gameOpt(2, 1, 20, 1));
        NumbersWindow& w = *t.w;
        t.moveOver(w.calculatorIcon);
        // Pop-up help starts off here, so hovering shows nothing.
        QVERIFY(w.hintLabel->isHidden());  // help off
        w.hlp->trigger();
        QCOMPARE(state().pophelp, 1);
        t.moveOver(w.calculatorIcon);
        QVERIFY(w.hintLabel->isVisible());
        QCOMPARE(
            w.hintLabel->text(),
            QStringLiteral(" Click here to use a simple calculator - BEFORE you begin a game! "));
        // The hint is kept inside the central widget's width.
        QVERIFY(w.hintLabel->geometry().right() <= w.centralWidget()->width());
        // Moving onto bare window hides the hint and empties its text.
        t.moveOver(w.centralWidget(), QPoint(5, 5));
        QVERIFY(w.hintLabel->isHidden());
        QVERIFY(w.hintLabel->text().isEmpty());
        // Player 2's grid is disabled, so the move falls to the window and no hint shows.
        t.moveOver(w.player2Cells[0]);  // player 2's grid is disabled: bare window
        QVERIFY(w.hintLabel->isHidden());
        t.moveOver(w.player1Cells[0]);
        QVERIFY(w.hintLabel->text().startsWith(QStringLiteral(" Grid for player1.")));
        t.moveOver(w.passButton);
        QVERIFY(w.hintLabel->text().startsWith(QStringLiteral(" Click here if you don't know")));
        // No previews left: the counter gives no hint.
        t.moveOver(w.centralWidget(), QPoint(5, 5));
        // With player 1's stars emptied and drawn again, the counter gives no hint.
        t.game().view.stars[0].clear();
        w.render();
        t.moveOver(w.player1Stars);
        QVERIFY(w.hintLabel->isHidden());
    }

    void popUpHelpTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("text");
        const QString tables = " Click here to view times tables - BEFORE you begin a game! ";
        const QString clock = " Click here to learn to tell the time with a speaking clock. ";
        const QString calc = " Click here to use a simple calculator - BEFORE you begin a game! ";
        const QString timer = " The timer shows the time left for you to answer. The correct "
                              "answer will then be shown. ";
        const QString grid1 = " Grid for player1. Click on the correct answer. Win by getting 5 "
                              "identical symbols on the grid. ";
        const QString computer = " Grid controlled by computer (1 player game). Select 'Game "
                                 "Options' to change to a 2 player game. ";
        const QString grid2 = " Grid for player2. Click on the correct answer. Win by getting 5 "
                              "identical symbols on the grid. ";
        const QString pass = " Click here if you don't know the answer - but still want a chance "
                             "to play a bonus game. ";
        const QString begin = " Click here to begin a game; to start a new game or change your "
                              "current options, select 'Game Options'. ";
        const QString stars = " Number of previews left - when it is your turn, right click on "
                              "your board to preview hidden symbols. ";
        // Each row names a control by its object name and the exact hint text, spaces included.
        QTest::newRow("times tables") << "Image5" << 2 << tables;
        QTest::newRow("clock") << "Image6" << 2 << clock;
        QTest::newRow("calculator") << "Image4" << 2 << calc;
        QTest::newRow("timer text") << "Text1" << 2 << timer;
        QTest::newRow("timer caption") << "Label7" << 2 << timer;
        QTest::newRow("player 1's grid") << "opponent(3)" << 2 << grid1;
        QTest::newRow("computer's grid") << "Label3(3)" << 1 << computer;
        QTest::newRow("player 2's grid") << "Label3(3)" << 2 << grid2;
        QTest::newRow("pass") << "Picture2(0)" << 2 << pass;
        QTest::newRow("begin") << "Picture2(5)" << 2 << begin;
        QTest::newRow("previews") << "Label11" << 2 << stars;
    }
    void popUpHelpTexts()
    {
        QFETCH(QString, control);
        QFETCH(int, players);
        QFETCH(QString, text);
        Window t(gameOpt(2, 1, 20, players));
        t.w->hlp->trigger();
        if (control.startsWith(QLatin1String("Label3"))) {
            // Player 2's grid takes the turn and is drawn again so it is enabled; its hint then
            // depends on whether the computer plays it.
            t.game().board.board.turn = 1;  // player 2's grid answers
            t.w->render();
        }
        t.moveOver(t.w->findChild<QWidget*>(control));
        QVERIFY(t.w->hintLabel->isVisible());
        QCOMPARE(t.w->hintLabel->text(), text);
    }

    void eyesFollowTheMouse_data()
    {
        // The nine rows give the pictures 1 to 9, reading left to right and top to bottom; "ahead"
        // is inside the borders.
        QTest::addColumn<QPoint>("offset");  // from the eyes' top-left, in pixels
        QTest::addColumn<int>("picture");
        QTest::newRow("up-left") << QPoint(-20, -20) << 1;
        QTest::newRow("up") << QPoint(0, -20) << 2;
        QTest::newRow("up-right") << QPoint(40, -20) << 3;
        QTest::newRow("left") << QPoint(-20, 0) << 4;
        QTest::newRow("ahead") << QPoint(10, 10) << 5;
        QTest::newRow("right") << QPoint(40, 10) << 6;
        QTest::newRow("down-left") << QPoint(-20, 40) << 7;
        QTest::newRow("down") << QPoint(0, 40) << 8;
        QTest::newRow("down-right") << QPoint(40, 40) << 9;
        // The borders: 200 twips left of and above the eyes, 400 right, 300 below.
        QTest::newRow("left border, outside") << QPoint(-14, 0) << 4;
        QTest::newRow("left border, inside") << QPoint(-13, 0) << 5;
        QTest::newRow("right border, inside") << QPoint(26, 0) << 5;
        QTest::newRow("right border, outside") << QPoint(27, 0) << 6;
        QTest::newRow("top border, outside") << QPoint(0, -14) << 2;
        QTest::newRow("top border, inside") << QPoint(0, -13) << 5;
        QTest::newRow("bottom border, inside") << QPoint(0, 19) << 5;
        QTest::newRow("bottom border, outside") << QPoint(0, 20) << 8;
    }
    void eyesFollowTheMouse()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, picture);
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        // The point is in central widget coordinates, offset from the eyes' top-left.
        t.moveOver(w.centralWidget(), w.eyes->pos() + offset);
        QCOMPARE(w.eyePicture, picture);
        QCOMPARE(w.eyes->picture(), QStringLiteral(":/pictures/eyes%1.svg").arg(picture));
        // eyeFor can also be called without a window; these arguments give picture 1.
        QCOMPARE(eyeFor(0, 0, 300, 300, 1.0, 1.0), 1);
    }

    // On activation the window shows the tools a family can use, and only
    // while no answer is awaited; the help tick follows pophelp.
    void activation()
    {
        Window t(gameOpt(1, 1, 14, 2));
        NumbersWindow& w = *t.w;
        // Once the events of its showing have run.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A counting game: neither the calculator nor the tables, but the clock and Tell the Time.
        QVERIFY(w.calculatorIcon->isHidden() && w.tablesIcon->isHidden());
        QVERIFY(w.clockIcon->isVisible() && w.teltim->menuAction()->isEnabled());
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(!w.isActiveWindow());
        // Changed while another window is active; the next activation applies both.
        state().pophelp = 1;  // as the skill dialog's check box sets it
        state().gamtype = 2;
        w.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(w.isActiveWindow());
        QVERIFY(w.hlp->isChecked());
        // Game type 2 now offers the calculator and tables, and the help item is ticked.
        QVERIFY(w.calculatorIcon->isVisible() && w.tablesIcon->isVisible());
    }

    // Without a window manager no activation comes: the icons and "Tell the
    // Time" follow the game when the window shows and after the dialogs.
    void iconsFollowTheGameWithoutActivation()
    {
        QStringList shown;
        setDialogHooks({[&](QDialog* d) {
                            shown << d->objectName();
                            if (d->objectName() == QLatin1String("sklchoos"))
                                state().gamtype = 2;
                        },
                        {}, {}});
        {
            Window t(gameOpt(1, 1, 14, 2), false);
            NumbersWindow& w = *t.w;
            // Filters out the activation changes, so only load and the dialogs can update the
            // icons.
            NoActivation none;
            w.installEventFilter(&none);
            w.load();
            QVERIFY(w.calculatorIcon->isHidden() && w.tablesIcon->isHidden());
            QVERIFY(w.clockIcon->isVisible() && w.teltim->menuAction()->isEnabled());
            // The skill dialog's hook switched to game type 2, and the icons follow once the
            // dialogs close.
            w.chlevel->trigger();
            QCOMPARE(shown.size(), 3);
            QVERIFY(w.calculatorIcon->isVisible() && w.tablesIcon->isVisible() &&
                    w.clockIcon->isVisible());
            QVERIFY(w.teltim->menuAction()->isEnabled());
        }
        setDialogHooks({});
    }

    // A file that cannot be saved does not stop the other; the user is
    // told once, and the program still ends.
    void savingFailsOnClose()
    {
        Window t(gameOpt(2, 3, 7, 1, 3));
        QFile::remove(t.ts.path("numgame.opt"));
        // A folder in its place makes saving numgame.opt fail.
        QDir(t.ts.dir.path()).mkdir(QStringLiteral("numgame.opt"));
        QFile::remove(t.ts.path("numopt.dat"));
        t.saveAnswer = QMessageBox::Yes;
        t.w->close();
        QVERIFY(t.w->isHidden());
        // numopt.dat is still written.
        QVERIFY(QFile::exists(t.ts.path("numopt.dat")));
        // The save question, then one warning.
        QCOMPARE(t.messages.size(), 2);
        QCOMPARE(t.messages[1].text,
                 QStringLiteral("Your choices could not be saved, so they will not be kept for "
                                "next time."));
        QCOMPARE(t.messages[1].icon, QMessageBox::Warning);
        QCOMPARE(t.messages[1].title, QStringLiteral("Quillomath"));
    }

    // Answering No deletes the old choices. A folder of that name holds
    // none, so nothing more is said; choices that will be read again are
    // named.
    void forgettingOnClose_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a folder named clock.opt") << true << QStringList{};
        QTest::newRow("choices that stay")
            << false
            << QStringList{"Your choices could not be saved, so they will not be kept for next "
                           "time.",
                           "The old choices in numgame.opt could not be removed, so they will be "
                           "used again next time.",
                           "The old choices in clock.opt could not be removed, so they will be "
                           "used again next time."};
    }
    void forgettingOnClose()
    {
        QFETCH(bool, folder);
        QFETCH(QStringList, told);
        Window t(gameOpt(2, 3, 7, 1, 3));
        if (folder) {
            // A folder named clock.opt holds no choices, so removing it says nothing.
            QDir(t.ts.dir.path()).mkdir(QStringLiteral("clock.opt"));
        } else {
            // The program folder's choices, and no data folder to blank them in.
            t.ts.writeFile("clock.opt", "2\r\n1\r\n1\r\n1\r\n");
            // clock.opt is left in the program folder and the data folder points at a folder that
            // does not exist.
            services().dataDir = t.ts.path("gone");
        }
        t.saveAnswer = QMessageBox::No;
        t.w->close();
        QVERIFY(t.w->isHidden());
        QStringList texts;
        // Skips the first box, the save question.
        for (const Window::Msg& m : std::as_const(t.messages).mid(1))
            texts << m.text;
        QCOMPARE(texts, told);
    }

    // An installed copy's folder is read-only: the files saved there before
    // are still read, and no first-run dialogs come.
    void readOnlyProgramFolderKeepsChoices()
    {
        Window t(gameOpt(2, 1, 20, 2), false);
        QDir(t.ts.dir.path()).mkdir(QStringLiteral("user"));
        // Set before load; the program folder's numgame.opt is still read from there.
        services().dataDir = t.ts.path("user");
        t.w->load();
        QCOMPARE(state().optsread, 1);
        QVERIFY(!t.w->dialogsTimer->running());
        // The program options are found, so no first-run dialogs are started.
        QVERIFY(!noProgramOptions());
    }

    void toolIcons()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        t.click(w.calculatorIcon);
        t.click(w.tablesIcon);
        t.click(w.clockIcon);
        // Before a game each tool opens its window.
        QCOMPARE(t.opened, (QStringList{"calculator", "timestables", "clock"}));
        t.click(w.beginButton);
        t.opened.clear();
        // During a game the calculator and tables stay shut.
        emit w.calculatorIcon->clicked();
        QVERIFY(t.opened.isEmpty());
    }

    // A click or any key on the title opens the main window at once, before
    // or during the tune, which stops; the title's ticks then do nothing.
    void titleSkipped_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("key");
        QTest::newRow("click at once") << 0 << false;
        QTest::newRow("key at once") << 0 << true;
        QTest::newRow("click during the tune") << 3 << false;
        QTest::newRow("key during the tune") << 4 << true;
    }
    void titleSkipped()
    {
        QFETCH(int, ticks);
        QFETCH(bool, key);
        test::TestServices ts;
        int loads = 0;
        // The callback counts how often the main window is loaded.
        TitleWindow f([&] { ++loads; });
        for (int i = 0; i < ticks; ++i)
            f.tick();
        if (key)
            QTest::keyClick(&f, Qt::Key_Space);
        else
            QTest::mouseClick(f.subtitleCaption, Qt::LeftButton);
        QCOMPARE(loads, 1);
        QVERIFY(!f.tickTimer->isActive());
        // The tune has started only from the third tick on, so only then is it stopped.
        QCOMPARE(ts.sound.stops, ticks >= 3 ? 1 : 0);
        // Nine more ticks and another click do not load the window again.
        for (int i = 0; i < 9; ++i)
            f.tick();
        QTest::mouseClick(&f, Qt::LeftButton);
        QCOMPARE(loads, 1);
        QCOMPARE(ts.sound.played.size(), ticks >= 3 ? 1 : 0);
    }

    // The title window reads the program options, plays its tune at the
    // third tick unless all sounds are off, as they are here, and loads the
    // main window at the ninth.
    void titleWindow()
    {
        test::TestServices ts;
        // Both sounds off and the password "BDF".
        ts.writeFile("numopt.dat", "1\r\n1\r\n\"BDF\"\r\n1\r\n");
        int loads = 0;
        TitleWindow f([&] { ++loads; });
        QCOMPARE(state().soundoff, 1);
        QCOMPARE(state().tsoundoff, 1);
        QCOMPARE(state().unpass, QStringLiteral("BDF"));
        QCOMPARE(state().colsuf, QStringLiteral("o"));
        // 5880 × 2940 twips, with no window title.
        QCOMPARE(f.size(), QSize(twips(5880), twips(2940)));
        QVERIFY(f.windowTitle().isEmpty());
        QCOMPARE(f.titleCaption->text(), QStringLiteral("Quillomath"));
        QCOMPARE(f.titleCaption->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(f.titleCaption->font().pointSizeF(), 15.75);
        QVERIFY(f.titleCaption->font().bold() && f.titleCaption->font().italic());
        QCOMPARE(f.subtitleCaption->text(), QStringLiteral("Incorporating 'Tavo's Numbers Game'"));
        QVERIFY(f.tickTimer->isActive());
        QCOMPARE(f.tickTimer->interval(), 480);
        // The tune does not hold the window; the tick after it waits for its
        // end (1620 ms) as after a waiting play.
        ts.writeFile("numbers1.wav", waveHeader(1620));
        for (int tick = 1; tick <= 9; ++tick) {
            f.tick();
            QCOMPARE(ts.sound.played, QStringList());
            QCOMPARE(f.tickTimer->interval(), 480);
            // The main window loads at the ninth tick and the timer stops.
            QCOMPARE(loads, tick < 9 ? 0 : 1);
        }
        QVERIFY(!f.tickTimer->isActive());
        // Red at the top to black at the bottom.
        const QImage img = f.grab().toImage();
        QCOMPARE(img.pixelColor(0, 0), QColor(255, 0, 0));
        const QColor middle = img.pixelColor(0, img.height() / 2);
        QVERIFY2(qAbs(middle.red() - 128) <= 4 && middle.green() == 0 && middle.blue() == 0,
                 qPrintable(middle.name()));
        const QColor bottom = img.pixelColor(0, img.height() - 1);
        QVERIFY(bottom.red() <= 6 && bottom.green() == 0 && bottom.blue() == 0);

        // The artwork and captions come with the frame after the first, the
        // captions drawn from their outlines in their own colours.
        QVERIFY(!f.artwork->isVisibleTo(&f) && !f.titleCaption->isVisibleTo(&f));
        // Brings in the artwork and captions; their pixels are counted in a new grab.
        f.showArtwork();
        const QImage full = f.grab().toImage();
        // Counts the pixels inside w's rectangle that pass colourIs.
        auto pixels = [&](QWidget* w, auto colourIs) {
            int n = 0;
            const QRect r = w->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += colourIs(full.pixelColor(x, y));
            return n;
        };
        auto navy = [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() > 100; };
        auto white = [](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; };
        QVERIFY2(pixels(f.titleCaption, navy) > 100, "no navy title");
        QVERIFY2(pixels(f.subtitleCaption, white) > 50, "no white caption");
        // The artwork's centre has changed from the frame without it.
        QVERIFY(full.pixelColor(f.artwork->geometry().center()) != img.pixelColor(f.artwork->geometry().center()));

        // With sound on, the tune plays at the third tick.
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        // A second title window, now reading sound on.
        TitleWindow loud([] {});
        for (int tick = 1; tick <= 3; ++tick)
            loud.tick();
        QCOMPARE(ts.sound.played, QStringList{"numbers1.wav"});
        QCOMPARE(ts.sound.waited, QList<bool>{false});
        // The tune plays without waiting, and the next tick is put off by its 1620 ms on top of
        // the usual 480.
        QCOMPARE(loud.tickTimer->interval(), 1620 + 480);
    }

    void scaledWindow()
    {
        test::TestServices ts;
        // 1024 / 640 = 1.6, the scale checked below.
        services().screen = QSize(1024, 768);
        ts.writeFile("numgame.opt", gameOpt(2, 1, 20, 2));
        {
            GameTimer::setLive(false);
            ts.playAtOnce();
            NumbersWindow w;
            w.message = [](auto...) { return QMessageBox::No; };
            w.load();
            QCOMPARE(state().xscale, 1.6);
            // Cell 0 scaled by 1.6, with names at 15 × 1.6 = 24 pt.
            QCOMPARE(w.player1Cells[0]->geometry(), QRect(64, 45, 53, 53));
            QCOMPARE(w.player1Name->font().pointSizeF(), 24.0);
            // The menus grow with the board, the pop-ups as the bar.
            QCOMPARE(w.menuBar()->font().pointSizeF(),
                     QApplication::font(w.menuBar()).pointSizeF() * 1.6);
            QCOMPARE(w.optmnu->font().pointSizeF(), QApplication::font(w.optmnu).pointSizeF() * 1.6);
            // The eyes stay 165 twips, scaled, right of the face.
            QCOMPARE(w.eyes->x() - w.face->x(), twips(165 * 1.6));
            QTest::mouseClick(w.beginButton, Qt::LeftButton);
            QCOMPARE(w.player1Cells[0]->font().pointSizeF(), 24.0);
            w.close();
        }
        destroyDialogs();
    }
    // The board from the keyboard: Tab goes round the board, Begin, Pass
    // and the tools; Begin from the keys brings the ring to the answering
    // grid; the arrows move it in reading order; a typed answer shows in its
    // box and Enter gives it; the focus follows the turn to the other grid.
    void keyboardPlay()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        NumbersGame& g = t.game();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Tab from the first board goes round Begin, Pass and the three tools back to it.
        w.boards[0]->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> order{w.beginButton, w.passButton,     w.clockIcon,
                                    w.tablesIcon,  w.calculatorIcon, w.boards[0]};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Player 2's board takes no focus before a game.
        QVERIFY(w.boards[1]->isHidden());

        w.beginButton->setFocus(Qt::TabFocusReason);
        // Space on Begin starts the game and sends the focus, with its ring, to the answering
        // board.
        QTest::keyClick(w.beginButton, Qt::Key_Space);
        QVERIFY(g.answerTimer.running());
        for (int turn = 0; turn < 2; ++turn) {
            const int p = g.turn();
            GridFocus* board = w.boards[p];
            QCOMPARE(QApplication::focusWidget(), board);
            QVERIFY(board->ringShown());
            QVERIFY(w.boards[1 - p]->isHidden());
            QVERIFY(w.typedBox->isVisible() && w.typedBox->text().isEmpty());
            // Home goes to (0, 0); Down to (0, 1); Right crosses the gap to (6, 1).
            QTest::keyClick(board, Qt::Key_Home);
            QCOMPARE(cellColRow(p, board->current()), QPoint(0, 0));
            QTest::keyClick(board, Qt::Key_Down);
            QTest::keyClick(board, Qt::Key_Right);
            QCOMPARE(cellColRow(p, board->current()), QPoint(6, 1));
            // A screen reader hears the cell under the ring.
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(board);
            QCOMPARE(acc->text(QAccessible::Name), g.board.cell(p, board->current()).text);
            // And finds it where it is, so a magnifier shows that cell.
            const CellLabel* under = t.cell(p, board->current());
            // The accessible rectangle is the label's on-screen rectangle.
            QCOMPARE(acc->rect(), QRect(under->mapToGlobal(QPoint(0, 0)), under->size()));

            const int i = t.find(p, true);
            const QString answer = g.board.cell(p, i).text;
            // The trailing "x" is not taken into the typed answer.
            QTest::keyClicks(board, answer + QStringLiteral("x"));
            QCOMPARE(w.typedBox->text(), answer);
            // The cell Enter should uncover is looked up by the typed text, not taken as i.
            const int picked = g.cellShowing(answer);
            QTest::keyClick(board, Qt::Key_Return);
            QVERIFY(!g.board.cell(p, picked).covered);
            QVERIFY(t.symbol(p, picked)->isVisible());
            QCOMPARE(t.faults(), 0);
            QCOMPARE(g.turn(), 1 - p);
            // The ring keeps its place on the other grid.
            QCOMPARE(cellColRow(1 - p, w.boards[1 - p]->current()), QPoint(6, 1));
        }
        // Space answers with the cell under the ring, as a click would.
        const int p = g.turn();
        GridFocus* board = w.boards[p];
        // Space answers with the wrong cell under the ring: a fault, and the turn stays.
        board->setCurrent(t.find(p, false));
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(t.faults(), 1);
        QCOMPARE(g.turn(), p);
        // A click on a cell brings the focus without the ring.
        t.click(t.cell(p, t.find(p, true)));
        QCOMPARE(g.turn(), 1 - p);
        QVERIFY(!w.boards[1 - p]->ringShown());
    }

    // During a question Enter gives a typed answer whichever control has
    // the focus; with nothing typed, Enter or Space on Pass passes. After an
    // answer or a pass the focus is back on the answering player's board.
    // "Practise my weak facts" ticked: kept, the window asks the record for
    // each child's weak facts, and a practised question shows its mark while
    // it is asked.
    void practiseMyWeakFacts()
    {
        // Game type 2, variant 3, range 12, two players.
        Window t(gameOpt(2, 3, 12, 2));
        AskedRecord record;
        services().progress = &record;
        // Clears the pointer when the test ends, so services never keeps the local record.
        auto done = qScopeGuard([] { services().progress = nullptr; });
        QVERIFY(!t.w->practiseItem->isChecked());
        t.w->practiseItem->trigger();
        QVERIFY(readPractise());
        // One request per player, Anna then Ben.
        QCOMPARE(record.asks.size(), 2);
        QCOMPARE(record.asks[0].first, QStringLiteral("Anna"));
        QCOMPARE(record.asks[1].first, QStringLiteral("Ben"));
        QList<WeakFact> weak;
        // Nine facts a × (16 − a), a from 4 to 12; every pair adds up to 16.
        for (int a = 4; a <= 12; ++a)
            weak << WeakFact{{op::times, a, 16 - a, 0}, QString(), {}};
        // Anna gets the facts and Ben none, so a marked question can only come on Anna's turn.
        record.asks[0].second(weak);
        record.asks[1].second({});
        NumbersGame& g = t.game();
        t.click(t.w->beginButton);
        int marked = 0;
        // Up to 30 questions, each answered right, while the game runs.
        for (int q = 0; q < 30 && g.winner == kGameRunning; ++q) {
            t.w->render();
            QCOMPARE(!t.w->practiceMark->isHidden(), g.view.practised);
            if (g.view.practised) {
                ++marked;
                QCOMPARE(g.turn(), 0);
                // A practised question is one of the given facts, so its numbers add up to 16.
                QCOMPARE(int(qs().num1 + qs().num2), 16);
            }
            const int turn = g.turn();
            t.click(t.cell(turn, t.find(turn, true)));
        }
        QVERIFY(marked > 0);
        // Off again: written, and the next game practises nothing.
        t.w->practiseItem->trigger();
        QVERIFY(!readPractise());
        // Turned off, the setting is written again and the game practises nothing.
        QVERIFY(!g.practise);
    }

    void enterFromEveryControl()
    {
        Window t(gameOpt(2, 1, 20, 2));
        NumbersWindow& w = *t.w;
        NumbersGame& g = t.game();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        t.click(w.beginButton);
        QVERIFY(g.answerTimer.running());
        // A typed answer given with Enter from Pass, then from Begin.
        for (PaintedButton* b : {w.passButton, w.beginButton}) {
            const int p = g.turn();
            b->setFocus(Qt::TabFocusReason);
            const int i = t.find(p, true);
            QTest::keyClicks(b, g.board.cell(p, i).text);
            QCOMPARE(w.typedBox->text(), g.board.cell(p, i).text);
            QTest::keyClick(b, Qt::Key_Return);
            QVERIFY2(!g.board.cell(p, i).covered, qPrintable(b->objectName()));
            QCOMPARE(t.faults(), 0);
            // After the answer the focus, with its ring, is on the board keyboardGrid names.
            QCOMPARE(QApplication::focusWidget(), w.boards[g.keyboardGrid()]);
            QVERIFY(w.boards[g.keyboardGrid()]->ringShown());
        }
        // With nothing typed, Return and then Space on Pass each pass the turn.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            const int p = g.turn();
            t.ts.clock.advance(2);
            w.passButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.passButton, key);
            QCOMPARE(g.turn(), 1 - p);
            QCOMPARE(QApplication::focusWidget(), w.boards[g.keyboardGrid()]);
        }
        // Backspace reaches the box from a button too.
        w.beginButton->setFocus(Qt::TabFocusReason);
        // "12" then Backspace leaves "1".
        QTest::keyClicks(w.beginButton, QStringLiteral("12"));
        QTest::keyClick(w.beginButton, Qt::Key_Backspace);
        QCOMPARE(w.typedBox->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_main)
#include "tst_main.moc"
