#include "dialogs/dialogs.h"
#include "numbers/board.h"
#include "numbers/numberswindow.h"
#include "numbers/timers.h"
#include "numbers/widgets.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace qm;

namespace {

// The rooms a full screen gives, one screen each, beside the platform's own.
const QList<QSize> kRooms{{1024, 768}, {1280, 800}, {1920, 1080}, {1366, 768}};

QVariant remembered()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillomath"),
                     QStringLiteral("Quillomath"))
        .value(QStringLiteral("window/fullScreen"));
}

// The main window with a two-player game of addition to 20 read, its
// messages answered No, made for an 800 x 600 screen.
struct Window {
    test::TestServices ts;
    std::unique_ptr<NumbersWindow> w;
    Window()
    {
        GameTimer::setLive(false);
        qs() = {};
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        ts.writeFile("numgame.opt", "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");
        services().screen = QSize(800, 600);
        ts.playAtOnce();
        w = std::make_unique<NumbersWindow>();
        w->message = [](auto...) { return QMessageBox::No; };
        w->openWindow = [](const QString&) {};
    }
    ~Window()
    {
        w.reset();
        destroyDialogs();
    }
    // Onto the screen of `room`: a full screen fills that one.
    void moveTo(const QSize& room)
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->size() == room)
                w->move(s->geometry().topLeft() + QPoint(10, 10));
        QCoreApplication::processEvents();
    }
};

}  // namespace

class tst_fullscreen : public QObject {
    Q_OBJECT
private slots:
    // Full screen in rooms of four sizes, from a window made for an 800 x
    // 600 screen: the board grows until it fills the room below the menu bar
    // in one direction, centred, its fonts with it; the menus keep the
    // screen's size. Back in the window, everything is where it was, and the
    // window in the middle of the screen. The choice is kept for this user.
    void fullScreen_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::newRow("1024 x 768") << kRooms[0];
        QTest::newRow("1280 x 800, wide") << kRooms[1];
        QTest::newRow("1920 x 1080, wide") << kRooms[2];
        QTest::newRow("1366 x 768, wide") << kRooms[3];
    }
    void fullScreen()
    {
        QFETCH(QSize, room);
        Window t;
        NumbersWindow& w = *t.w;
        w.load();
        t.moveTo(room);
        auto* board = w.findChild<QWidget*>(QStringLiteral("board"));
        auto* backdrop = w.findChild<QWidget*>(QStringLiteral("backdrop"));
        QVERIFY(board && backdrop);
        const QRect cellBefore = w.player1Cells[7]->geometry();
        const QRect faceBefore = w.face->geometry();
        const double menuPt = QApplication::font(w.menuBar()).pointSizeF();
        QCOMPARE(w.menuBar()->font().pointSizeF(), menuPt * 1.25);
        QVERIFY(!remembered().isValid());

        w.fullscr->trigger();
        QVERIFY(w.isFullScreen() && w.fullscr->isChecked());
        QCOMPARE(remembered(), QVariant(true));
        QTRY_COMPARE(w.size(), room);
        const double scale = std::min(backdrop->width() / 640.0, backdrop->height() / 424.0);
        QCOMPARE(state().xscale, scale);
        QCOMPARE(state().yscale, scale);
        QCOMPARE(board->size(), QSize(twips(9600 * scale), twips(6360 * scale)));
        QVERIFY(board->y() >= 0 && board->geometry().bottom() < backdrop->height());
        QVERIFY2(board->width() >= backdrop->width() - 1 || board->height() >= backdrop->height() - 1,
                 qPrintable(QStringLiteral("board %1 x %2 in a room of %3 x %4")
                                .arg(board->width()).arg(board->height())
                                .arg(backdrop->width()).arg(backdrop->height())));
        QVERIFY(qAbs(2 * board->x() + board->width() - backdrop->width()) <= 1);
        QVERIFY(qAbs(2 * board->y() + board->height() - backdrop->height()) <= 1);
        const QPoint at = cellTwipsPos(0, 7);
        const QRect design(twips(at.x()), twips(at.y()), twips(kCellTwips), twips(kCellTwips));
        QCOMPARE(w.player1Cells[7]->geometry(),
                 QRect(qRound(design.x() * scale), qRound(design.y() * scale),
                       qRound(design.width() * scale), qRound(design.height() * scale)));
        QCOMPARE(w.player1Name->font().pointSizeF(), 15 * scale);
        QCOMPARE(w.face->geometry(), QRect(twips(4335 * scale), twips(1260 * scale),
                                           twips(840 * scale), twips(960 * scale)));
        QCOMPARE(w.menuBar()->font().pointSizeF(), menuPt * 1.25);
        QCOMPARE(w.optmnu->font().pointSizeF(), menuPt * 1.25);
        // A game drawn in the room: the cells take their scaled font.
        QTest::mouseClick(w.beginButton, Qt::LeftButton);
        QCOMPARE(w.player1Cells[0]->font().pointSizeF(), 15 * scale);

        w.fullscr->trigger();
        QVERIFY(!w.isFullScreen() && !w.fullscr->isChecked());
        QCOMPARE(remembered(), QVariant(false));
        QTRY_COMPARE(state().xscale, 1.25);
        QCOMPARE(w.player1Cells[7]->geometry(), cellBefore);
        QCOMPARE(w.face->geometry(), faceBefore);
        QCOMPARE(board->pos(), QPoint(0, 0));
        QCOMPARE(w.menuBar()->font().pointSizeF(), menuPt * 1.25);
        QCOMPARE(w.pos(), QPoint((800 - w.width()) / 2, (600 - w.height()) / 2));
    }

    // A remembered full screen opens so; F11 leaves it and comes back,
    // even while the "&Options" menu is off for a question.
    void remembered_F11()
    {
        Window t;
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillomath"),
                  QStringLiteral("Quillomath"))
            .setValue(QStringLiteral("window/fullScreen"), true);
        NumbersWindow& w = *t.w;
        w.load();
        QVERIFY(w.isFullScreen() && w.fullscr->isChecked());
        QCOMPARE(w.fullscr->shortcut(), QKeySequence(Qt::Key_F11));
        w.optmnu->menuAction()->setEnabled(false);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(!w.isFullScreen());
        QCOMPARE(remembered(), QVariant(false));
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(w.isFullScreen());
        QCOMPARE(remembered(), QVariant(true));
    }
};

// The offscreen platform takes its screens from a file: the platform's own
// first, then one per room. So this test makes its application itself.
static int runFullScreen(int argc, char* argv[])
{
    QTemporaryDir dir;
    QString screens;
    int x = 0;
    for (const QSize& s : QList<QSize>{{800, 800}} + kRooms) {
        screens += QStringLiteral("%1{\"name\": \"S%2\", \"x\": %3, \"y\": 0, \"width\": %4, "
                                  "\"height\": %5, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
                                  "\"dpr\": 1}")
                       .arg(screens.isEmpty() ? "" : ", ")
                       .arg(x)
                       .arg(x)
                       .arg(s.width())
                       .arg(s.height());
        x += s.width();
    }
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(QStringLiteral("{\"screens\": [%1]}").arg(screens).toUtf8());
    config.close();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    tst_fullscreen t;
    return QTest::qExec(&t, argc, argv);
}
[[maybe_unused]] static const bool registered = qm::test::registerTest(__FILE__, runFullScreen);

#include "tst_fullscreen.moc"
