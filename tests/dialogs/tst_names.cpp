// The players and speed dialog.
#include "dialogs/names.h"

#include "dialogtest.h"
#include "shell/buttons.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace qm;
using test::click;
using test::clicks;

namespace {
// Types any character, also those outside Latin-1 (keyClicks cannot).
void type(QWidget* w, const QString& text)
{
    // Each character goes as one press and release with no key code, only its text, so the box
    // inserts exactly that character whatever the keyboard layout.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}  // namespace

class tst_names : public QObject {
    Q_OBJECT
private slots:
    // Each row says whether two players are picked, what is typed into each box, and which names
    // state must hold after OK. An empty first box becomes "Player 1". An empty second box becomes
    // "Computer" with one player and "Player 2" with two.
    void defaultNames_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::newRow("one player, empty") << false << ""
                                           << ""
                                           << "Player 1"
                                           << "Computer";
        QTest::newRow("two players, empty") << true << ""
                                            << ""
                                            << "Player 1"
                                            << "Player 2";
        QTest::newRow("typed") << true << "Ann"
                               << "Bo"
                               << "Ann"
                               << "Bo";
        // A name typed only into the second box is kept with one player, while the empty first box
        // still falls back to "Player 1".
        QTest::newRow("computer named") << false << ""
                                        << "Teddy"
                                        << "Player 1"
                                        << "Teddy";
        // The options file holds single bytes: Latin-1 letters are typed,
        // others refused instead of being saved as "?".
        QTest::newRow("letters the file cannot hold") << true << "\u0141ucja"
                                                      << "Zo\u00eb\u03a9"
                                                      << "ucja"
                                                      << "Zo\u00eb";
    }
    // Picks the player count, types both names, then accepts. The dialog must close, and state
    // must hold the resolved names and a player count of 1 or 2.
    void defaultNames()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        test::DialogTest ts;
        test::Shown<PlayersDialog> d;
        // One player is the default, so only the two-player rows click a selector.
        if (twoPlayers)
            click(d.twoPlayers);
        type(d.name1Box, typed1);
        type(d.name2Box, typed2);
        click(d.okButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().name1, name1);
        QCOMPARE(state().name2, name2);
        QCOMPARE(state().players, twoPlayers ? 2 : 1);
        // The first box is rewritten with the name that was saved, so an empty box now reads
        // "Player 1" and the refused-letter row reads "ucja".
        QCOMPARE(d.name1Box->text(), name1);
    }

    // Rows give the saved players, speed and timeroff, then the second name label expected, the
    // objectName of the one speed selector expected checked, and the speed state must hold after
    // load.
    void load_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("timeroff");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("speedSelected");
        QTest::addColumn<int>("speedAfter");
        // Nothing saved yet: players 0 is shown as one player, and speed 0 is replaced by 2 with
        // the selector named "Image4" checked.
        QTest::newRow("first run") << 0 << 0 << 0 << "Computer  name?"
                                   << "Image4" << 2;
        QTest::newRow("saved two, slow") << 2 << 1 << 0 << "Player 2  name?"
                                         << "Image3" << 1;
        // With timeroff set, the selector named "Image8" is checked while the saved speed 3 stays
        // in state unchanged.
        QTest::newRow("saved fast, no timer") << 1 << 3 << 1 << "Computer  name?"
                                              << "Image8" << 3;
    }
    // Calls load() on a dialog that is never shown, so only the settings taken from state are
    // checked and no window events are involved.
    void load()
    {
        QFETCH(int, players);
        QFETCH(int, speed);
        QFETCH(int, timeroff);
        QFETCH(QString, label4);
        QFETCH(QString, speedSelected);
        QFETCH(int, speedAfter);
        test::DialogTest ts;
        // State is filled before the dialog is built so that load() reads these values.
        State& s = state();
        s.players = players;
        s.speed = speed;
        s.timeroff = timeroff;
        PlayersDialog d;
        d.load();
        QCOMPARE(d.twoPlayers->isChecked(), players == 2);
        QCOMPARE(d.onePlayer->isChecked(), players != 2);
        // "Computer  name?" only before a player selector ran.
        if (players == 2)
            QCOMPARE(d.name2Label->text(), label4);
        // Exactly one of the four speed selectors may be checked, found by comparing object names
        // with the row's expectation.
        for (Selector* sel : {d.noTimer, d.slow, d.medium, d.fast})
            QCOMPARE(sel->isChecked(), sel->objectName() == speedSelected);
        // load() writes the normalised speed and player count back into state, e.g. players 0
        // becomes 1.
        QCOMPARE(s.speed, speedAfter);
        QCOMPARE(s.players, players == 2 ? 2 : 1);
        // Loading must not count as a user change: no clicks are recorded.
        QCOMPARE(clicks(ts), 0);
    }

    // The timer switch and the speed are kept apart. Choosing no timer and then fast stores
    // timeroff 0 and speed 3. A later no-timer choice sets timeroff 1 but leaves speed 3.
    void timerChoice()
    {
        test::DialogTest ts;
        test::Shown<PlayersDialog> d;
        click(d.noTimer);
        click(d.fast);
        click(d.okButton);
        QCOMPARE(state().timeroff, 0);
        QCOMPARE(state().speed, 3);
        // OK hid the dialog, so it is shown again for the second round.
        d.show();
        click(d.noTimer);
        click(d.okButton);
        QCOMPARE(state().timeroff, 1);
        QCOMPARE(state().speed, 3);
        QCOMPARE(clicks(ts), 3 + 2);  // three changes, two OKs
    }

    // The second name label follows the player selectors, and the count goes back to state at
    // once. Picking one player here gives "Computer name?" with one space, unlike the two spaces
    // load() sets.
    void playerLabels()
    {
        test::DialogTest ts;
        test::Shown<PlayersDialog> d;
        click(d.twoPlayers);
        QCOMPARE(d.name2Label->text(), "Player 2  name?");
        click(d.onePlayer);
        QCOMPARE(d.name2Label->text(), "Computer name?");
        QCOMPARE(state().players, 1);
        QCOMPARE(clicks(ts), 2);
        // Clicking the selector that is already chosen is not a change: the click count stays 2.
        click(d.onePlayer);
        QCOMPARE(clicks(ts), 2);
        // Clicking the names label swaps its text for an instruction.
        click(d.namesLabel);
        QCOMPARE(d.namesLabel->text(), "Type in your name.");
    }

    // Enter moves on from the first box; from the second it goes back only
    // when the first is empty. The key itself is swallowed.
    void enterKey()
    {
        test::DialogTest ts;
        test::Shown<PlayersDialog> d;
        // The focus widget is only meaningful once the window is active, so the checks wait for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.name1Box);
        // Return in the second box while the first is empty sends focus back to the first.
        QTest::keyClick(d.name2Box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.name1Box);
        QTest::keyClicks(d.name1Box, "Ann");
        QTest::keyClick(d.name1Box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.name2Box);
        QTest::keyClicks(d.name2Box, "Bo");
        // Key_Enter, from the keypad, acts like Return. With the first box filled, focus stays in
        // the second box and the dialog is not accepted.
        QTest::keyClick(d.name2Box, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), d.name2Box);
        QVERIFY(d.isVisible());
        QCOMPARE(d.name1Box->text(), "Ann");
        QCOMPARE(d.name2Box->text(), "Bo");
    }

    // Long names are kept whole: a saved one comes into its box unchanged
    // and is saved so again, and typing does not stop.
    void longNamesAreKeptWhole()
    {
        test::DialogTest ts;
        const QString saved = QStringLiteral("Maximilian-Alexander");
        state().name1 = saved;
        test::Shown<PlayersDialog> d;
        QCOMPARE(d.name1Box->text(), saved);
        // Forty double-quote characters must come back unchanged both in the box and in state, so
        // no length cap or quote filtering applies.
        const QString typed(40, QLatin1Char('"'));
        type(d.name2Box, typed);
        QCOMPARE(d.name2Box->text(), typed);
        click(d.okButton);
        QCOMPARE(state().name1, saved);
        QCOMPARE(state().name2, typed);
    }

    // Names come from the main window's labels, the focus lands after them.
    void namesFromMainWindow()
    {
        // Runs the dialog through showPlayersDialog, the way the main window does. The onModal
        // hook gets control while the dialog is modal and must click OK itself for the call to
        // return.
        test::DialogTest ts;
        state().name1 = "Ann";
        state().name2 = "Teddy";
        bool seen = false;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<PlayersDialog*>(dlg);
            seen = d->name1Box->text() == "Ann" && d->name2Box->text() == "Teddy";
            // activate() puts the cursor after the text of the first box, at 3 for "Ann".
            d->activate();
            QCOMPARE(d->name1Box->cursorPosition(), 3);
            // The computer's name is cleared before OK, so the default for one player, "Computer",
            // is stored.
            d->name2Box->clear();
            click(d->okButton);
        };
        showPlayersDialog(nullptr);
        QVERIFY(seen);
        QCOMPARE(state().name2, "Computer");
    }

    // Hints only appear while pophelp is set. They change with the label under the mouse and with
    // the player count, must fit inside the dialog, and hide on the bare background.
    void hints()
    {
        test::DialogTest ts;
        test::Shown<PlayersDialog> d;
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseMove(d.name2Label);
        QVERIFY(!d.hint->isVisible());
        // pophelp is read when the mouse moves, so setting it after showing the dialog is enough.
        state().pophelp = 1;
        QTest::mouseMove(d.speedLabel);
        QCOMPARE(d.hint->text(), " Choose a speed to suit your child. ");
        QTest::mouseMove(d.name2Label);
        QCOMPARE(d.hint->text(), " Give the computer a name - maybe a friend or a toy. ");
        QVERIFY(d.hint->geometry().right() < d.width());
        click(d.twoPlayers);
        // Moving to another label and back makes the second label's hint appear again, now with
        // the two-player text.
        QTest::mouseMove(d.speedLabel);
        QTest::mouseMove(d.name2Label);
        QCOMPARE(d.hint->text(), " Type in the name of player 2. ");
        QTest::mouseMove(&d, QPoint(3, 3));
        QVERIFY(!d.hint->isVisible());
    }
};

// Builds the application object and runs each private slot as a test, feeding every row of a
// matching _data slot to it.
QTEST_MAIN(tst_names)
#include "tst_names.moc"
