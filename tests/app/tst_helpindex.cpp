// The help index, reached from every place that offers it.
#include "aids/ezhelp.h"
#include "app/windows.h"
#include "dialogs/dialogtest.h"
#include "dialogs/sklchoos.h"
#include "numbers/numberswindow.h"
#include "numbers/timers.h"
#include "questions/engine.h"
#include "shell/state.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qm;

namespace {

// Each help file with a topic named after it, and a record of the help
// index windows shown.
struct Help : test::DialogTest {
    struct Seen {
        QString topic;
        QString title;  // Label5 at load
        QWidget* parent;
    };
    QList<Seen> seen;

    Help()
    {
        for (const char* f : {"numbers", "bonus", "clock"})
            writeFile(QStringLiteral("%1.hyp").arg(f), QByteArray(f) + "\r\ntext\r\n\"\r\n");
        writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        onModal = [this](QDialog* dlg) {
            auto* d = qobject_cast<HelpIndex*>(dlg);
            if (!d)
                return;
            seen << Seen {d->topics->item(0)->text(), d->topicTitle->text(), d->parentWidget()};
            d->okButton->click();
        };
    }
    ~Help() { setHelpOpener({}); }
};

}  // namespace

class tst_helpindex : public QObject {
    Q_OBJECT
private slots:
    // The main window's two help items: the Numbers Game's help, and the
    // bonus games'.
    void mainWindow()
    {
        Help h;
        GameTimer::setLive(false);
        qs() = {};
        auto w = std::make_unique<NumbersWindow>();
        connectWindows(w.get());
        w->findChild<QAction*>("numbergamhelp")->trigger();
        w->findChild<QAction*>("bonushlp")->trigger();
        QCOMPARE(h.seen.size(), 2);
        QCOMPARE(h.seen[0].topic, "numbers");
        QCOMPARE(h.seen[1].topic, "bonus");
        QCOMPARE(h.seen[0].parent, w.get());
        QVERIFY(h.messages.isEmpty());
    }

    // F1 in the skill dialog, and the clock window's help through the same
    // seam, reach the real help index once the router has installed it.
    void dialogsThroughTheSeam()
    {
        Help h;
        GameTimer::setLive(false);
        auto w = std::make_unique<NumbersWindow>();
        connectWindows(w.get());
        SkillDialog d;
        d.load();
        d.show();
        QTest::keyClick(&d, Qt::Key_F1);
        QWidget clockWindow;
        openHelp(&clockWindow, "clock.hyp");
        QCOMPARE(h.seen.size(), 2);
        QCOMPARE(h.seen[0].topic, "numbers");
        QCOMPARE(h.seen[0].parent, &d);
        QCOMPARE(h.seen[1].topic, "clock");
        QCOMPARE(h.seen[1].title, "Tell the Time");
        QCOMPARE(h.seen[1].parent, &clockWindow);
    }
};

QTEST_MAIN(tst_helpindex)
#include "tst_helpindex.moc"
