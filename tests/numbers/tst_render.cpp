// What a blink of the "?" repaints on the main window: the question mark and
// what overlaps it, and no cell, symbol or counter. Controls are found by
// their object names.

#include "numbers/numberswindow.h"
#include "questions/engine.h"
#include "dialogs/dialogs.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "ui/blinklabel.h"
#include "ui/gametimer.h"
#include "ui/make.h"

#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <functional>

using namespace qm;

namespace {

// Counts paint events per widget.
struct PaintCounter : QObject {
    QMap<QWidget*, int> painted;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++painted[static_cast<QWidget*>(o)];
        return false;
    }
};

QRect onWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Paints whatever is waiting, as the event loop would.
void paintNow(QWidget* w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    w->repaint(QRect());
}

// A filled window for a mark and a label to lie on.
struct Backdrop : QWidget {
    Backdrop()
    {
        resize(300, 120);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(232, 236, 246));
        setPalette(pal);
        setAutoFillBackground(true);
    }
};

}  // namespace

class tst_render : public QObject {
    Q_OBJECT
private slots:
    void questionMarkBlinkRepaintsOnlyItself();
    void litMarkLooksLikeALabel();
    void markFollowsItsLabelsChanges();
};

void tst_render::questionMarkBlinkRepaintsOnlyItself()
{
    test::TestServices ts;
    GameTimer::setLive(false);
    qs() = {};
    ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
    // Subtraction up to 10, two people: a "?" stands for the answer.
    ts.writeFile("numgame.opt", "2\r\n1\r\n10\r\n2\r\n\"Anna\"\r\n\"Ben\"\r\n0\r\n2\r\n0\r\n0\r\n");
    ts.playAtOnce();
    NumbersWindow w;
    w.message = [](auto...) { return QMessageBox::No; };
    w.openWindow = [](const QString&) {};
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Picture2(5)")), Qt::LeftButton);
    auto* mark = w.findChild<BlinkLabel*>(QStringLiteral("Label9"));
    QVERIFY(mark && mark->isVisible() && mark->lit() && mark->text() == QStringLiteral("?"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(mark);
    // The blink timer as the window hears it.
    GameTimer* blinker = w.findChild<GameTimer*>(QStringLiteral("Timer4State"));
    QVERIFY(blinker && blinker->running());
    emit blinker->timeout();   // the first tick leaves the mark still
    QCoreApplication::processEvents();

    PaintCounter counter;
    const QList<QWidget*> all = w.findChildren<QWidget*>();
    for (QWidget* c : all)
        c->installEventFilter(&counter);
    for (int blink = 0; blink < 4; ++blink) {
        const bool before = mark->lit();
        emit blinker->timeout();
        // It keeps its place; a screen reader finds it only while it shows.
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->lit(), !before);
        QCOMPARE(spoken->state().invisible, before);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("question"));
        QCoreApplication::processEvents();
    }
    paintNow(&w);
    // Only what lies under or over the mark may be painted again: no cell,
    // symbol or counter elsewhere on the board.
    QStringList elsewhere;
    for (auto it = counter.painted.cbegin(); it != counter.painted.cend(); ++it) {
        if (!onWindow(it.key()).intersects(onWindow(mark)))
            elsewhere << QStringLiteral("%1 x%2").arg(it.key()->objectName()).arg(it.value());
    }
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QStringLiteral(", "))));
    QVERIFY2(counter.painted.value(mark) > 0, "the mark never painted");
    destroyDialogs();
}

// Lit, the mark looks exactly as a label with the same text, font, colour
// and place; dark, only what lies behind it shows.
void tst_render::litMarkLooksLikeALabel()
{
    Backdrop back;
    const QList<std::pair<QString, Qt::Alignment>> cases{
        {QStringLiteral("?"), Qt::AlignCenter},
        {QStringLiteral("Bonus !"), Qt::AlignCenter},
        {QStringLiteral("12"), Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto& [text, align] : cases) {
        BlinkLabel mark(text, &back);
        QLabel plain(text, &back);
        for (QLabel* l : {static_cast<QLabel*>(&mark), &plain}) {
            l->setGeometry(10, 10, 140, 60);
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(28);
            f.setBold(true);
            l->setFont(f);
            l->setAlignment(align);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(200, 0, 0));
            l->setPalette(p);
        }
        plain.hide();
        const QImage lit = back.grab().toImage();
        mark.setLit(false);
        const QImage dark = back.grab().toImage();
        mark.hide();
        plain.show();
        QCOMPARE(lit, back.grab().toImage());
        plain.hide();
        QVERIFY(lit != dark);
        QCOMPARE(dark, back.grab().toImage());
    }
}

// The mark lays its text out once: after each change to its text, font,
// colour, alignment, size or look it still paints as a plain label would
// (the change applied to both).
void tst_render::markFollowsItsLabelsChanges()
{
    Backdrop back;
    BlinkLabel mark(QStringLiteral("?"), &back);
    QLabel plain(QStringLiteral("?"), &back);
    const std::function<void(QLabel*)> changes[] = {
        [](QLabel* l) { l->setGeometry(10, 10, 140, 60); },
        [](QLabel* l) { l->setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold)); },
        [](QLabel* l) { l->setText(QStringLiteral("Bonus !")); },
        [](QLabel* l) { setTextColour(l, QColor(200, 0, 0), false); },
        [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignBottom); },
        [](QLabel* l) { l->resize(100, 40); },   // now wider than its box
        [](QLabel* l) { l->setText(QStringLiteral("XII")); },
        [](QLabel* l) { l->setFont(QFont(QStringLiteral("Times New Roman"), 15)); },
        [](QLabel* l) { l->setAlignment(Qt::AlignCenter); },
        [](QLabel* l) { l->setContentsMargins(6, 3, 0, 0); },
        // Drawn as a label draws it, not laid out here.
        [](QLabel* l) { l->setText(QStringLiteral("<b>12</b>")); },
        [](QLabel* l) { l->setFrameShape(QFrame::Box); },
        [](QLabel* l) { l->setEnabled(false); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change(&mark);
        change(&plain);
        plain.hide();
        mark.show();
        const QImage drawn = back.grab().toImage();
        mark.hide();
        plain.show();
        QVERIFY2(drawn == back.grab().toImage(), qPrintable(QStringLiteral("after change %1").arg(step)));
        ++step;
    }
}

QTEST_MAIN(tst_render)
#include "tst_render.moc"
