#include "dialogs/dialogs.h"
#include "numbers/numberswindow.h"
#include "pairs/focusring.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "ui/gametimer.h"
#include "ui/picture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace qm;

namespace {

// The fake clock, plus a look at the window during each wait.
struct LookingClock : test::FakeClock {
    LookingClock() { instant = true; }
    std::function<void()> during;
    void after(int ms, QObject* context, std::function<void()> fn) override
    {
        if (during)
            during();
        FakeClock::after(ms, context, std::move(fn));
    }
};

// What one preview showed, read from the window in its wait.
struct Seen {
    bool textHidden = false;
    bool symbolShown = false;
    QString symbol;
    bool operator==(const Seen&) const = default;
};

// An arithmetic game between two people, begun; the controls are found by
// their names, as a user finds them by what they show.
struct Begun {
    test::TestServices ts;
    LookingClock clock;
    std::unique_ptr<NumbersWindow> w;

    Begun()
    {
        services().clock = &clock;
        GameTimer::setLive(false);
        qs() = {};
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
        ts.writeFile("numgame.opt",
                     "2\r\n1\r\n20\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");
        ts.playAtOnce();
        w = std::make_unique<NumbersWindow>();
        w->load();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* begin = w->findChild<QWidget*>(QStringLiteral("Picture2(5)"));
        QVERIFY(begin);
        begin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(begin, Qt::Key_Space);
    }
    ~Begun()
    {
        services().clock = &ts.clock;
        w.reset();
        destroyDialogs();
    }
    // The answering player's grid: the board with the keyboard focus.
    GridFocus* board() const { return qobject_cast<GridFocus*>(QApplication::focusWidget()); }
    int player() const { return board()->objectName() == QLatin1String("board2") ? 1 : 0; }
    QLabel* cell(int i) const
    {
        return w->findChild<QLabel*>(
            QStringLiteral("%1(%2)").arg(player() ? "Label3" : "opponent").arg(i));
    }
    Picture* symbol(int i) const
    {
        return w->findChild<Picture*>(
            QStringLiteral("%1(%2)").arg(player() ? "Image3" : "Image2").arg(i));
    }
    QLabel* stars() const
    {
        return w->findChild<QLabel*>(player() ? QStringLiteral("Label13")
                                              : QStringLiteral("Label11"));
    }
    // Previews cell i the way `how` does; what showed during the wait.
    QList<Seen> preview(int i, const std::function<void()>& how)
    {
        QList<Seen> seen;
        clock.during = [&] {
            seen << Seen{cell(i)->isHidden(), symbol(i)->isVisible(), symbol(i)->picture()};
        };
        how();
        clock.during = nullptr;
        return seen;
    }
};

}  // namespace

class tst_menukey : public QObject {
    Q_OBJECT
private slots:
    // The menu key, and Shift+F10, on the cell under the ring show the same
    // preview a right click on that cell shows: its symbol for a second,
    // one star fewer, the cell covered again, the turn and the ring
    // unchanged. Key and click take turns, so the key's fifth is refused
    // as the click's is.
    void previewFromTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("shift F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void previewFromTheKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Begun g;
        GridFocus* board = g.board();
        QVERIFY(board);
        QVERIFY(board->ringShown());
        const int p = g.player();
        const QString stars[] = {QStringLiteral("* * *"), QStringLiteral("* *"),
                                 QStringLiteral("*"), QString()};
        for (int n = 0; n < 3; ++n) {
            const int i = 3 + 5 * n;
            board->setCurrent(i);
            board->takeFocus(true);
            QVERIFY(g.cell(i)->isVisible() && !g.cell(i)->text().isEmpty());
            const QList<Seen> keyed = g.preview(i, [&] {
                QTest::keyClick(board, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            });
            // Covered again; the same player answers, the ring where it was.
            QVERIFY(g.cell(i)->isVisible() && g.symbol(i)->isHidden());
            QCOMPARE(g.board(), board);
            QCOMPARE(g.player(), p);
            QCOMPARE(board->current(), i);
            QVERIFY(board->ringShown());
            const QList<Seen> clicked =
                g.preview(i, [&] { QTest::mouseClick(g.cell(i), Qt::RightButton); });
            QCOMPARE(keyed, clicked);
            if (n < 2) {
                QCOMPARE(keyed.size(), 1);
                QVERIFY(keyed[0].textHidden && keyed[0].symbolShown);
                QVERIFY(!keyed[0].symbol.isEmpty());
                QCOMPARE(g.stars()->text(), stars[2 * n + 1]);
            } else {
                // Four previews are spent: neither shows a fifth.
                QVERIFY(keyed.isEmpty());
                QCOMPARE(g.stars()->text(), QString());
            }
        }
        QCOMPARE(g.w->game->faults[0] + g.w->game->faults[1], 0);
    }
};

QTEST_MAIN(tst_menukey)
#include "tst_menukey.moc"
