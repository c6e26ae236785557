// The notice that the progress record waits to be written, on X11 where a
// window that does not ask for the keyboard keeps from taking it. Runs on a
// virtual X server.

#include "progress/record.h"
#include "progress/recorder.h"
#include "support/fakes.h"
#include "../progress/history.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace qm;

class tst_progressnotice : public QObject {
    Q_OBJECT
private slots:
    void theNoticeLeavesTheKeyboardToTheGame()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        {
            // Opened in its own scope, so the record file exists and is closed again before its
            // permissions change.
            ProgressStore s;
            QVERIFY(s.open(path));
        }
        // With only owner read permission left, the flush below cannot write the record, which
        // should bring up the notice.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QLineEdit answer;
        answer.show();
        answer.activateWindow();
        answer.setFocus();
        // The answer field holds the active window and focus first, so the later focus check shows
        // that the notice did not take it.
        QVERIFY(QTest::qWaitForWindowActive(&answer));
        {
            Recorder rec(path, 0, 600000);
            const QDateTime t = QDateTime::currentDateTime();
            rec.answer(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, t));
            rec.game(GameNote{QStringLiteral("Anna"), t, family::arithmetic, 1, true, 0});
            rec.flush();
            // Lets the notice be shown before the top-level widgets are searched.
            QCoreApplication::processEvents();
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                    box = b;
            QVERIFY(box);
            QVERIFY(!box->isModal());
            QCOMPARE(QApplication::focusWidget(), &answer);
            // Typing into the focused widget shows that keys reach the answer field rather than
            // the notice.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
            QCOMPARE(answer.text(), QStringLiteral("42"));
            box->close();
        }
        // Write permission is given back before the test's services are torn down.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

};

QTEST_MAIN(tst_progressnotice)
#include "tst_progressnotice.moc"
