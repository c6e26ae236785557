// Blinks on X11, where the server shows them: what the screen shows after
// each blink and after the label or what lies under it changes, and that a
// blink repaints nothing. Runs on a virtual X server.

#include "ui/blinklabel.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace qm;

namespace {

struct Backdrop : QWidget {
    Backdrop()
    {
        resize(300, 120);
        setColour(QColor(232, 236, 246));
        setAutoFillBackground(true);
    }
    void setColour(const QColor& c)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, c);
        setPalette(pal);
    }
};

// Counts the paints a widget gets.
struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void style(QLabel* l)
{
    l->setGeometry(20, 30, 160, 50);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(24);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(220, 0, 0));
    l->setPalette(p);
}

// What the X server shows of a window's box.
QImage onScreen(QWidget* window, const QRect& box)
{
    return window->screen()
        ->grabWindow(window->winId(), box.x(), box.y(), box.width(), box.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same, once Qt has painted the box now.
QImage painted(QWidget* window, const QRect& box)
{
    window->repaint(box);
    return onScreen(window, box);
}

}  // namespace

class tst_x11blink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void blinksAreShownByTheServer();
};

void tst_x11blink::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void tst_x11blink::blinksAreShownByTheServer()
{
    Backdrop back;
    BlinkLabel mark(QStringLiteral("Bonus !"), &back);
    QLabel plain(QStringLiteral("Bonus !"), &back);
    style(&mark);
    style(&plain);
    const QRect box = mark.geometry();
    back.show();
    QVERIFY(QTest::qWaitForWindowExposed(&back));

    // The two looks as Qt paints them: a plain label, and nothing.
    mark.hide();
    const QImage label = painted(&back, box);
    plain.hide();
    const QImage nothing = painted(&back, box);
    QVERIFY(label != nothing);
    mark.show();
    QTRY_COMPARE(onScreen(&back, box), label);

    Paints paints;
    mark.installEventFilter(&paints);
    for (int blink = 0; blink < 6; ++blink) {
        const int before = paints.count;
        mark.setLit(blink % 2 == 1);
        QCOMPARE(onScreen(&back, box), mark.lit() ? label : nothing);
        if (blink > 0)
            QCOMPARE(paints.count, before);   // the server showed it
    }

    // The same looks with another text, and on another colour.
    Backdrop other;
    other.move(back.width() + 40, 0);
    QLabel top(QStringLiteral("Top !"), &other);
    style(&top);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QImage topLabel = painted(&other, box);
    other.setColour(QColor(255, 250, 200));
    top.hide();
    const QImage yellow = painted(&other, box);
    QVERIFY(yellow != nothing);

    // A new text shows as Qt paints it, and the blinks show it from then on.
    QVERIFY(mark.lit());
    mark.setText(QStringLiteral("Top !"));
    QTRY_COMPARE(onScreen(&back, box), topLabel);
    for (int blink = 0; blink < 3; ++blink) {
        mark.setLit(!mark.lit());
        QCOMPARE(onScreen(&back, box), mark.lit() ? topLabel : nothing);
    }

    // So does a change under it, while it is dark.
    QVERIFY(!mark.lit());
    back.setColour(QColor(255, 250, 200));
    QTRY_COMPARE(onScreen(&back, box), yellow);
    mark.setLit(true);
    mark.setLit(false);
    QCOMPARE(onScreen(&back, box), yellow);

    // Hidden, it leaves nothing on the screen.
    mark.setLit(true);
    QVERIFY(onScreen(&back, box) != yellow);
    mark.hide();
    QTRY_COMPARE(onScreen(&back, box), yellow);
}

QTEST_MAIN(tst_x11blink)
#include "tst_x11blink.moc"
