// The program options dialog and its uninstall password.
#include "dialogs/optionn.h"
#include "dialogs/rules.h"

#include "dialogtest.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace qm;
using test::click;

namespace {
// The message expected each time an entry has anything but letters and digits.
const QString kBadChars = "Please use letters and numbers only and leave no spaces.";
}

class tst_optionn : public QObject {
    Q_OBJECT
private slots:
    // The password goes through the box until it is accepted; only OK
    // writes it, as line 3 of "numopt.dat" in its stored form.
    void password_data()
    {
        // inputs are the answers given to the input boxes in order; ts.inputs shrinks as they are
        // taken. The rows named for cancelling give an empty answer at that point.
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("unpass");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("unasked");  // inputs never asked for
        const QString differ = "The two passwords are not the same. Please try again.";
        // Both entries match, so "abc" is stored as "BDF" with no message.
        QTest::newRow("abc") << QStringList {"abc", "abc"} << "BDF" << QStringList {} << 0;
        QTest::newRow("blanks around are dropped")
            << QStringList {"  abc ", "abc "} << "BDF" << QStringList {} << 0;
        // "a b" and "ab!" are each refused with the same message and asked again, before "Ab1" is
        // entered twice and stored as "BD4".
        QTest::newRow("blank inside, then punctuation, then good")
            << QStringList {"a b", "ab!", "Ab1", "Ab1"} << "BD4"
            << QStringList {kBadChars, kBadChars} << 0;
        // A second entry unlike the first gives one message and restarts from the first entry, so
        // "xy" twice is what is stored.
        QTest::newRow("different second entry asks again")
            << QStringList {"abc", "abd", "xy", "xy"} << "Y[" << QStringList {differ} << 0;
        QTest::newRow("cancel") << QStringList {""} << "" << QStringList {} << 0;
        // Cancel in the second box leaves everything as it was.
        QTest::newRow("cancel the second entry")
            << QStringList {"abc", "", "xyz", "xyz"} << "" << QStringList {} << 2;
        // 33 characters are refused before the confirmation is asked. Then 32 characters twice are
        // taken, and the stored form comes from pwscramble itself.
        QTest::newRow("too long")
            << QStringList {QString(33, 'a'), QString(32, 'a'), QString(32, 'a')}
            << pwscramble(QString(32, 'a'))
            << QStringList {"Please use no more than 32 letters and numbers."} << 0;
    }
    // Clicking the password button runs the whole asking loop before click() returns. The test
    // then checks the messages, the unused answers, the stored form, and the file, which is
    // written only on OK.
    void password()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, unpass);
        QFETCH(QStringList, messages);
        QFETCH(int, unasked);
        test::DialogTest ts;
        ts.inputs = inputs;
        test::Shown<ProgramOptionsDialog> d;
        click(d.passwordButton);
        QCOMPARE(ts.messages, messages);
        QCOMPARE(ts.inputs.size(), unasked);
        QVERIFY(state().unpass == unpass);  // never printed, even on failure
        // Once a password is stored the button is disabled. After a cancel it stays enabled.
        QCOMPARE(d.passwordButton->isEnabled(), unpass.isEmpty());
        QVERIFY(ts.readFile("numopt.dat").isEmpty());  // not before OK
        click(d.okButton);
        QVERIFY(!d.isVisible());
        // Lines are split on '\n' only, so each keeps its trailing '\r'. The third line holds the
        // stored form in quotes.
        const QList<QByteArray> lines = ts.readFile("numopt.dat").split('\n');
        QVERIFY(lines.size() >= 4);
        QVERIFY(lines[2] == "\"" + unpass.toLatin1() + "\"\r");
    }

    // The real box takes more than a password may have: a longer one is
    // told so, instead of being cut short unseen.
    void longPasswordIsTold()
    {
        test::DialogTest ts;
        DialogHooks h;  // the real input box: no input hook
        // Records every message text and returns true so the dialog code goes on.
        h.message = [&ts](MsgIcon, const QString& text) {
            ts.messages << text;
            return true;
        };
        setDialogHooks(h);
        test::Shown<ProgramOptionsDialog> d;
        int boxes = 0;
        // A std::function lets the callback schedule itself again. It looks for the visible
        // QInputDialog among the top-level windows and does nothing if none is open yet.
        std::function<void()> answer = [&] {
            QInputDialog* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QInputDialog*>(w); b && b->isVisible())
                    box = b;
            if (!box)
                return;
            // First box: type 40 letters and schedule the next answer before accepting. The
            // too-long message then reopens a box, which the second call rejects, ending the loop.
            if (++boxes == 1) {
                QTest::keyClicks(box->findChild<QLineEdit*>(), QString(40, QLatin1Char('a')));
                QTimer::singleShot(0, answer);
                box->accept();
            } else {
                box->reject();
            }
        };
        // Scheduled before the click because the click does not return until the modal boxes
        // close.
        QTimer::singleShot(0, answer);
        click(d.passwordButton);
        QCOMPARE(ts.messages, QStringList {"Please use no more than 32 letters and numbers."});
        QCOMPARE(boxes, 2);
        // The loop ended in a cancel, so nothing is stored.
        QVERIFY(state().unpass.isEmpty());
    }

    void savedPasswordCannotChange()
    {
        test::DialogTest ts;
        // "BDF" is the stored form of "abc", as in the password rows.
        state().unpass = "BDF";
        ProgramOptionsDialog d;
        d.load();
        QVERIFY(!d.passwordButton->isEnabled());
    }

    // The note about doing this later shows when numopt.dat is missing or holds only one byte, and
    // hides when a full saved file is there.
    void hintLineOnFirstRun_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("visible");
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("1 byte") << QByteArray("x") << true << true;
        QTest::newRow("saved") << QByteArray("0\r\n0\r\n\"\"\r\n0\r\n") << true << false;
    }
    void hintLineOnFirstRun()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(bool, visible);
        test::DialogTest ts;
        if (create)
            ts.writeFile("numopt.dat", content);
        test::Shown<ProgramOptionsDialog> d;
        QCOMPARE(d.laterNote->isVisible(), visible);
    }

    // A new run defaults to UK spelling with colsuf "ou". Choosing US sets usspell 1 and colsuf
    // "o" at once. OK then writes four CRLF lines: usspell first, the quoted empty password third
    // and soundoff last.
    void spelling()
    {
        test::DialogTest ts;
        ProgramOptionsDialog d;
        d.load();
        QVERIFY(d.ukChoice->isChecked());
        QVERIFY(!d.usChoice->isChecked());
        QCOMPARE(state().colsuf, "ou");
        click(d.usChoice);
        QVERIFY(d.usChoice->isChecked());
        QVERIFY(!d.ukChoice->isChecked());
        QCOMPARE(state().usspell, 1);
        QCOMPARE(state().colsuf, "o");
        state().soundoff = 1;
        click(d.okButton);
        QCOMPARE(ts.readFile("numopt.dat"), "1\r\n0\r\n\"\"\r\n1\r\n");
        // With soundoff set nothing is recorded as played.
        QCOMPARE(ts.sound.played.size(), 0);

        // A second dialog reads the file just written: US spelling is restored, and the later note
        // stays hidden because the file is now full.
        ProgramOptionsDialog again;
        again.load();
        QVERIFY(again.usChoice->isChecked());
        QVERIFY(!again.laterNote->isVisibleTo(&again));
    }

    void writeFailure()
    {
        test::DialogTest ts;
        // A folder with the file's name makes the write fail. The error is reported, yet OK still
        // closes the dialog.
        QDir(ts.dir.path()).mkdir("numopt.dat");  // a folder in the way
        test::Shown<ProgramOptionsDialog> d;
        click(d.okButton);
        QCOMPARE(ts.messages, QStringList {"Error writing data to disc."});
        QVERIFY(!d.isVisible());
    }

    // The help button shows one message, the password explanation.
    void help()
    {
        test::DialogTest ts;
        ProgramOptionsDialog d;
        d.load();
        click(d.helpButton);
        QCOMPARE(ts.messages.size(), 1);
        QVERIFY(ts.messages[0].startsWith("If you want, you can enter a password here, so that "
                                          "your child can't 'accidentally' uninstall"));
    }
};

// Builds the application object and runs each private slot as a test with its _data rows.
QTEST_MAIN(tst_optionn)
#include "tst_optionn.moc"
