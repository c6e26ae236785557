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
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}  // namespace

class tst_names : public QObject {
    Q_OBJECT
private slots:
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
    void defaultNames()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        test::DialogTest ts;
        test::Shown<names> d;
        if (twoPlayers)
            click(d.Image7);
        type(d.Text1, typed1);
        type(d.Text2, typed2);
        click(d.Picture5);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().name1, name1);
        QCOMPARE(state().name2, name2);
        QCOMPARE(state().players, twoPlayers ? 2 : 1);
        QCOMPARE(d.Text1->text(), name1);
    }

    void load_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("timeroff");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("speedSelected");
        QTest::addColumn<int>("speedAfter");
        QTest::newRow("first run") << 0 << 0 << 0 << "Computer  name?"
                                   << "Image4" << 2;
        QTest::newRow("saved two, slow") << 2 << 1 << 0 << "Player 2  name?"
                                         << "Image3" << 1;
        QTest::newRow("saved fast, no timer") << 1 << 3 << 1 << "Computer  name?"
                                              << "Image8" << 3;
    }
    void load()
    {
        QFETCH(int, players);
        QFETCH(int, speed);
        QFETCH(int, timeroff);
        QFETCH(QString, label4);
        QFETCH(QString, speedSelected);
        QFETCH(int, speedAfter);
        test::DialogTest ts;
        State& s = state();
        s.players = players;
        s.speed = speed;
        s.timeroff = timeroff;
        names d;
        d.Form_Load();
        QCOMPARE(d.Image7->isChecked(), players == 2);
        QCOMPARE(d.Image6->isChecked(), players != 2);
        // "Computer  name?" only before a player selector ran.
        if (players == 2)
            QCOMPARE(d.Label4->text(), label4);
        for (Selector* sel : {d.Image8, d.Image3, d.Image4, d.Image5})
            QCOMPARE(sel->isChecked(), sel->objectName() == speedSelected);
        QCOMPARE(s.speed, speedAfter);
        QCOMPARE(s.players, players == 2 ? 2 : 1);
        QCOMPARE(clicks(ts), 0);
    }

    void timerChoice()
    {
        test::DialogTest ts;
        test::Shown<names> d;
        click(d.Image8);
        click(d.Image5);
        click(d.Picture5);
        QCOMPARE(state().timeroff, 0);
        QCOMPARE(state().speed, 3);
        d.show();
        click(d.Image8);
        click(d.Picture5);
        QCOMPARE(state().timeroff, 1);
        QCOMPARE(state().speed, 3);
        QCOMPARE(clicks(ts), 3 + 2);  // three changes, two OKs
    }

    void playerLabels()
    {
        test::DialogTest ts;
        test::Shown<names> d;
        click(d.Image7);
        QCOMPARE(d.Label4->text(), "Player 2  name?");
        click(d.Image6);
        QCOMPARE(d.Label4->text(), "Computer name?");
        QCOMPARE(state().players, 1);
        QCOMPARE(clicks(ts), 2);
        click(d.Image6);
        QCOMPARE(clicks(ts), 2);
        click(d.Label2);
        QCOMPARE(d.Label2->text(), "Type in your name.");
    }

    // Enter moves on from the first box; from the second it goes back only
    // when the first is empty. The key itself is swallowed.
    void enterKey()
    {
        test::DialogTest ts;
        test::Shown<names> d;
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.Text1);
        QTest::keyClick(d.Text2, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.Text1);
        QTest::keyClicks(d.Text1, "Ann");
        QTest::keyClick(d.Text1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.Text2);
        QTest::keyClicks(d.Text2, "Bo");
        QTest::keyClick(d.Text2, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), d.Text2);
        QVERIFY(d.isVisible());
        QCOMPARE(d.Text1->text(), "Ann");
        QCOMPARE(d.Text2->text(), "Bo");
    }

    // A name box takes a name that fits its place on the board, and no more.
    void longNamesAreCut()
    {
        test::DialogTest ts;
        test::Shown<names> d;
        for (QLineEdit* box : {d.Text1, d.Text2}) {
            type(box, QString(40, QLatin1Char('"')));
            QCOMPARE(box->text(), QString(14, QLatin1Char('"')));
        }
        click(d.Picture5);
        QCOMPARE(state().name1.size(), 14);
    }

    // Names come from the main window's labels, the focus lands after them.
    void namesFromMainWindow()
    {
        test::DialogTest ts;
        state().name1 = "Ann";
        state().name2 = "Teddy";
        bool seen = false;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<names*>(dlg);
            seen = d->Text1->text() == "Ann" && d->Text2->text() == "Teddy";
            d->Form_Activate();
            QCOMPARE(d->Text1->cursorPosition(), 3);
            d->Text2->clear();
            click(d->Picture5);
        };
        showPlayersDialog(nullptr);
        QVERIFY(seen);
        QCOMPARE(state().name2, "Computer");
    }

    void hints()
    {
        test::DialogTest ts;
        test::Shown<names> d;
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseMove(d.Label4);
        QVERIFY(!d.hint->isVisible());
        state().pophelp = 1;
        QTest::mouseMove(d.Label5);
        QCOMPARE(d.hint->text(), " Choose a speed to suit your child. ");
        QTest::mouseMove(d.Label4);
        QCOMPARE(d.hint->text(), " Give the computer a name - maybe a friend or a toy. ");
        QVERIFY(d.hint->geometry().right() < d.width());
        click(d.Image7);
        QTest::mouseMove(d.Label5);
        QTest::mouseMove(d.Label4);
        QCOMPARE(d.hint->text(), " Type in the name of player 2. ");
        QTest::mouseMove(&d, QPoint(3, 3));
        QVERIFY(!d.hint->isVisible());
    }
};

QTEST_MAIN(tst_names)
#include "tst_names.moc"
