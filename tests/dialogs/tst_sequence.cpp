// The option dialogs in the order the main window shows them, driven
// through the test seam: a first run from an empty program folder, and a
// change of options that keeps what the dialogs remember.
#include "dialogs/names.h"
#include "dialogs/optionn.h"
#include "dialogs/rngcount.h"
#include "dialogs/sklchoos.h"

#include "dialogtest.h"
#include "questions/engine.h"
#include "shell/buttons.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qm;
using test::click;

// Each slot builds its own test::DialogTest and answers the modal dialogs through its onModal
// hook, so the show functions return without anyone at the keyboard.
class tst_sequence : public QObject {
    Q_OBJECT
private slots:
    void firstRun()
    {
        test::DialogTest ts;
        QStringList shown;
        // The hook gets each modal dialog as it opens: its type picks the answer, and its
        // objectName is kept so the order can be checked after the three show calls.
        ts.onModal = [&](QDialog* dlg) {
            shown << dlg->objectName();
            if (auto* s = qobject_cast<SkillDialog*>(dlg)) {
                // Calling firstRunTick directly takes the place of the one-second timer; it has to
                // come before OK, because on a first run OK does nothing until the program options
                // have opened.
                s->firstRunTick();  // one second later: the program options
                click(s->lowerChoice);
                click(s->okButton);
            } else if (auto* o = qobject_cast<ProgramOptionsDialog*>(dlg)) {
                click(o->usChoice);
                click(o->okButton);
            } else if (auto* c = qobject_cast<CountingRangeDialog*>(dlg)) {
                click(c->additionChoice);
                c->rangeScroll->setValue(5);
                click(c->okButton);
            } else if (auto* n = qobject_cast<PlayersDialog*>(dlg)) {
                QTest::keyClicks(n->name1Box, "Ann");
                click(n->fast);
                click(n->okButton);
            }
        };
        showSkillDialog(nullptr);
        // Only the clock choice sets clockchosen; the lower choice leaves it at 0.
        QCOMPARE(state().clockchosen, 0);
        showRangeDialog(nullptr);
        showPlayersDialog(nullptr);
        // optionn sits between sklchoos and rngcount because firstRunTick opened it from inside
        // the skill dialog, before that dialog's OK.
        QCOMPARE(shown, (QStringList {"sklchoos", "optionn", "rngcount", "names"}));

        const State& s = state();
        QCOMPARE(s.gamtype, 1);
        QCOMPARE(s.cnttype, 2);
        QCOMPARE(s.rngmax, 5);
        QCOMPARE(s.cntRange.value, 5);
        QCOMPARE(s.name1, "Ann");
        QCOMPARE(s.name2, "Computer");
        QCOMPARE(s.usspell, 1);
        // The program options dialog wrote numopt.dat on OK, which the empty folder lacked; its
        // fourth line reads 1 after usChoice, where the file written in changeOptions has 0.
        QCOMPARE(ts.readFile("numopt.dat"), "0\r\n0\r\n\"\"\r\n1\r\n");
        QCOMPARE(makedesc(),
                 "You will be playing a game of addition up to 5, with 1 player (speed = fast).");
    }

    // "Change Game Options": the dialogs come back as they were left.
    void changeOptions()
    {
        test::DialogTest ts;
        // With numopt.dat present this is not a first run, so no program options dialog opens and
        // the hook sees only three dialogs.
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        ts.onModal = [&](QDialog* dlg) {
            if (auto* n = qobject_cast<PlayersDialog*>(dlg)) {
                click(n->twoPlayers);
                QTest::keyClicks(n->name2Box, "Bo");
                click(n->okButton);
            } else {
                // Every other dialog is closed by its first PaintedButton, leaving its choices as
                // loaded; for the range dialog that gives rngmax 6.
                click(dlg->findChild<PaintedButton*>());
            }
        };
        showSkillDialog(nullptr);
        showRangeDialog(nullptr);
        showPlayersDialog(nullptr);
        QCOMPARE(state().rngmax, 6);

        QStringList seen;
        // The second round changes nothing and only reads what the players dialog shows, so "Bo"
        // and a ticked twoPlayers can only come from what the dialog kept.
        ts.onModal = [&](QDialog* dlg) {
            if (auto* n = qobject_cast<PlayersDialog*>(dlg))
                seen << n->name2Box->text() << QString::number(n->twoPlayers->isChecked());
            click(dlg->findChild<PaintedButton*>());
        };
        showSkillDialog(nullptr);
        showRangeDialog(nullptr);
        showPlayersDialog(nullptr);
        QCOMPARE(seen, (QStringList {"Bo", "1"}));
        // Two players come from the kept twoPlayers tick; the speed, never touched in either
        // round, reads medium.
        QCOMPARE(state().players, 2);
        QCOMPARE(
            makedesc(),
            "You will be playing a game of addition up to 6, with 2 players (speed = medium).");
    }
};

QTEST_MAIN(tst_sequence)
#include "tst_sequence.moc"
