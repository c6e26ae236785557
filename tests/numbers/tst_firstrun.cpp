// A first run from an empty program folder: the title window's main window
// leads through the real option dialogs, then a game can begin and the
// choices are saved on closing.
#include "dialogs/dialogs.h"
#include "dialogs/names.h"
#include "dialogs/optionn.h"
#include "dialogs/ranges.h"
#include "dialogs/sklchoos.h"
#include "numbers/numberswindow.h"
#include "numbers/questionarea.h"
#include "numbers/timers.h"
#include "numbers/turns.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "support/fakes.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace qm;

namespace
{
// Clicks at the widget's centre with the left button, as a user would.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
}  // namespace

class tst_firstrun : public QObject
{
    Q_OBJECT
private slots:
    void fromEmptyFolderToAGame()
    {
        test::TestServices ts;
        // Timers are not live, so the test calls the ticks itself.
        GameTimer::setLive(false);
        // Resets to a default value, so no question is carried in from an earlier test.
        qs() = {};
        QStringList shown;
        DialogHooks hooks;
        // Each modal dialog is passed here instead of waiting on the user: its object name is
        // recorded, then it is filled in and accepted.
        hooks.modal = [&](QDialog* dlg) {
            shown << dlg->objectName();
            if (auto* s = qobject_cast<SkillDialog*>(dlg)) {
                QVERIFY(s->firstRunTimer->isActive());  // first run: program options follow
                s->firstRunTick();
                click(s->okButton);  // Intermediate, as offered
            } else if (auto* o = qobject_cast<ProgramOptionsDialog*>(dlg)) {
                click(o->okButton);
            } else if (auto* r = qobject_cast<NumberRangeDialog*>(dlg)) {
                click(r->subtractionChoice);  // subtraction
                // The range of 20 is saved as the third line of numgame.opt and bounds both
                // numbers of the first question.
                r->rangeScroll->setValue(20);
                click(r->okButton);
            } else if (auto* n = qobject_cast<PlayersDialog*>(dlg)) {
                QTest::keyClicks(n->name1Box, "Ann");
                click(n->twoPlayers);  // two players
                QTest::keyClicks(n->name2Box, "Ben");
                click(n->fast);  // fast
                click(n->okButton);
            }
        };
        // Every message box raised through the hooks is answered false.
        hooks.message = [](MsgIcon, const QString&) { return false; };
        setDialogHooks(hooks);
        {
            ts.playAtOnce();
            NumbersWindow w;
            w.message = [](QMessageBox::Icon, const QString&, const QString& text,
                           QMessageBox::StandardButtons) {
                // The save question on closing is answered Yes, so numgame.opt is written and can
                // be read back below.
                return text.startsWith(QLatin1String("Do you want to save")) ? QMessageBox::Yes
                                                                             : QMessageBox::Ok;
            };
            w.openWindow = [](const QString&) {};
            w.load();
            // No options could be read from the empty folder, so the dialogs are queued.
            QCOMPARE(state().optsread, 0);
            // The skill dialog comes at the second tick, and the other three follow from it.
            w.dialogsTick();
            w.dialogsTick();
            QCOMPARE(shown, (QStringList{"sklchoos", "optionn", "ranges", "names"}));
            QCOMPARE(ts.readFile("numopt.dat"), QByteArray("0\r\n0\r\n\"\"\r\n0\r\n"));
            QCOMPARE(w.player1Name->text(), QStringLiteral("Ann"));
            QCOMPARE(w.player2Name->text(), QStringLiteral("Ben"));

            // The game can begin: the first question's answer is on a covered
            // cell of the answering player's grid, and the answer timer runs.
            click(w.beginButton);
            QVERIFY(w.game->answerTimer.running());
            // 10 is the winner value while no one has won.
            QCOMPARE(w.game->winner, 10);
            QVERIFY(!questionArea().num1Caption.isEmpty());
            bool found = false;
            for (int i = 0; i < kCells; ++i) {
                const Cell& c = w.game->board.cell(w.game->turn(), i);
                found |= c.covered && cellmatches(c);
            }
            QVERIFY(found);
            QVERIFY(qs().num1 <= 20 && qs().num2 <= 20);
            w.close();
        }
        // Game type 2, subtraction (2), range 20, two players, the two names, 0, speed 3 for fast,
        // then 0 and 0.
        QCOMPARE(ts.readFile("numgame.opt"),
                 QByteArray("2\r\n2\r\n20\r\n2\r\n\"Ann\"\r\n\"Ben\"\r\n0\r\n3\r\n0\r\n0\r\n"));
        // Cleared before returning, as the hook's lambda refers to the local list.
        setDialogHooks({});
        destroyDialogs();
    }

    // A returning user's saved range reaches the questions without the
    // range dialog being shown.
    void savedRangeIsUsed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("value");
        QTest::newRow("addition up to 50")
            << QByteArray("2\r\n1\r\n50\r\n2\r\n\"A\"\r\n\"B\"\r\n0\r\n2\r\n0\r\n0\r\n") << 50;
        QTest::newRow("2 times table")
            << QByteArray("2\r\n3\r\n2\r\n2\r\n\"A\"\r\n\"B\"\r\n1\r\n2\r\n0\r\n0\r\n") << 2;
        QTest::newRow("counting to 12")
            << QByteArray("1\r\n1\r\n12\r\n1\r\n\"A\"\r\n\"C\"\r\n0\r\n1\r\n0\r\n0\r\n") << 12;
        QTest::newRow("fractions level 3")
            << QByteArray("3\r\n2\r\n3\r\n2\r\n\"A\"\r\n\"B\"\r\n0\r\n3\r\n0\r\n0\r\n") << 3;
    }
    void savedRangeIsUsed()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, value);
        test::TestServices ts;
        GameTimer::setLive(false);
        qs() = {};
        // Program options exist, so only numgame.opt decides what is shown.
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        ts.writeFile("numgame.opt", file);
        {
            ts.playAtOnce();
            NumbersWindow w;
            // Every box, the save question included, is answered No.
            w.message = [](auto...) { return QMessageBox::No; };
            w.openWindow = [](const QString&) {};
            w.load();
            QCOMPARE(state().optsread, 1);
            const State& s = state();
            // The saved family's range control holds the saved range.
            QCOMPARE(familyBar(s, s.gamtype)->value, value);
            click(w.beginButton);
            // For the other rows only the stored value is checked.
            if (s.gamtype == 2 && s.onetable == 1)
                QVERIFY(qs().num1 == value || qs().num2 == value);
            w.close();
        }
        destroyDialogs();
    }
};

QTEST_MAIN(tst_firstrun)
#include "tst_firstrun.moc"
