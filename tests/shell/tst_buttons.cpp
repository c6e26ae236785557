/*
 * Tests the caption layout functions and the PaintedButton widget. breakCaption and layoutCaption
 * are measured with tenPerChar, so every width is ten times a character count and each expected
 * position can be worked out by hand. The drawing is checked by grabbing the button into an image
 * and reading single pixels: the bevel, the pressed shift, the focus ring and a grey caption. The
 * input tests send mouse, key and accessibility events, use QSignalSpy to count pressed and
 * clicked, and follow isDown.
 */
#include "shell/buttons.h"
#include "shell/caption.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qm;

namespace {

// Every character is 10 wide, so widths are counted in characters.
double tenPerChar(const QString& s) { return 10.0 * s.size(); }

// kFace and kInk are set as each Box's back and fore colours. The tests expect kWhite for the
// raised highlight and the inner focus ring, kDark for the lower and right shadow, and kBlack for
// the outer edge and the outer focus ring.
const QColor kFace(255, 255, 128);
const QColor kInk(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kDark(92, 92, 92);
const QColor kBlack(0, 0, 0);

// The caption's pixels: only the ink is more blue than red on this face.
QRect inkBox(const QImage& img)
{
    // Starts as a null QRect, so the first matching pixel begins the box. If no pixel matches, an
    // empty rect is returned, which greyCaption relies on.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The face (255,255,128) has less blue than red, and white, grey and black have equal
            // channels, so only ink pixels and their blends pass a margin of 40.
            if (c.blue() > c.red() + 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// A fixture holding one sized PaintedButton in the test colours. Each image() call grabs the
// widget again, so it shows the state at the time of the call.
struct Box {
    explicit Box(QSize size)
    {
        button.resize(size);
        button.setBackColor(kFace);
        button.setForeColor(kInk);
    }
    QImage image() { return button.grab().toImage(); }
    // Grabs a whole new image for every pixel read.
    QColor at(int x, int y) { return image().pixelColor(x, y); }
    PaintedButton button;
};

}  // namespace

class tst_buttons : public QObject {
    Q_OBJECT
private slots:
    // Ten per character: "Random Time" is 110 wide, so at 70 it breaks into "Random" (60) and
    // "Time" (40).
    void lineBreaking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("avail");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "Random Time" << 200.0 << QStringList{"Random Time"};
        QTest::newRow("too narrow for both words") << "Random Time" << 70.0
                                                   << QStringList{"Random", "Time"};
        QTest::newRow("tilde breaks, trailing blanks stay")
            << "Say  ~Again  " << 1000.0 << QStringList{"Say  ", "Again  "};
        // "ab cd" would fit in 50 < 55, but words are not split while they fit on a line of their
        // own, so "cdef" (40) moves whole.
        QTest::newRow("word moves whole") << "ab cdef" << 55.0 << QStringList{"ab", "cdef"};
        QTest::newRow("blank at the break dropped") << "ab cd" << 30.0 << QStringList{"ab", "cd"};
        QTest::newRow("second blank starts a line") << "ab  cd" << 30.0
                                                    << QStringList{"ab", "", "cd"};
        // A word longer than the line is cut where the next character would overflow: "ABC" is 30
        // < 35, "ABCD" is 40.
        QTest::newRow("long word split where it overflows")
            << "ABCDEFGH" << 35.0 << QStringList{"ABC", "DEF", "GH"};
        // A line must be strictly narrower than avail: "ABC" is 30, which is not below 30, so it
        // splits after "AB".
        QTest::newRow("width must be less than avail") << "ABC" << 30.0
                                                       << QStringList{"AB", "C"};
        // A tilde is a forced break and is not kept, so a lone tilde gives two empty lines.
        QTest::newRow("tilde alone") << "~" << 100.0 << QStringList{"", ""};
        QTest::newRow("empty") << "" << 100.0 << QStringList{""};
        // Each line keeps at least one character, even when that character does not fit, so
        // breaking still ends when avail is small or negative.
        QTest::newRow("box narrower than a character") << "OK" << 5.0 << QStringList{"O", "K"};
        QTest::newRow("no room at all") << "O K" << -8.0 << QStringList{"O", "K"};
    }
    void lineBreaking()
    {
        QFETCH(QString, text);
        QFETCH(double, avail);
        QFETCH(QStringList, lines);
        QCOMPARE(breakCaption(text, avail, tenPerChar), lines);
    }

    // Rectangle width 92 and height 26. "OK" is 20 wide, so it centres at x = 4 + (92 − 20) / 2 =
    // 40, and one 16-high line leaves 10 free, of which 0.6 goes above.
    void placing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("halign");
        QTest::addColumn<QString>("valign");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<QList<QPointF>>("tops");
        // Rectangle (4, 2)-(96, 28), lines 16 high.
        QTest::newRow("centre: 0.6 of the free height")
            << "OK" << "center" << "center" << 0 << QList<QPointF>{{40, 2 + 0.6 * 10}};
        QTest::newRow("any other word centres")
            << "OK" << "middle" << "middle" << 0 << QList<QPointF>{{40, 2 + 0.6 * 10}};
        // The alignment words are matched regardless of case: "TOP" acts as "top".
        QTest::newRow("top left") << "OK" << "left" << "TOP" << 0 << QList<QPointF>{{4, 2}};
        // "OK  " counts as 40 wide, so its right edge lands on 96: x = 96 − 40 = 56. Bottom
        // alignment gives y = 28 − 16 = 12.
        QTest::newRow("right, trailing blanks count")
            << "OK  " << "right" << "bottom" << 0 << QList<QPointF>{{56, 12}};
        QTest::newRow("one line keeps its tilde")
            << "a~b" << "left" << "top" << 0 << QList<QPointF>{{4, 2}};
        // "Say  " (50) and "Again  " (70) are right-aligned at 46 and 26. Two lines need 32, more
        // than 26, so centring starts them at the top (y 2 and 18).
        QTest::newRow("two lines taller than the box start at the top")
            << "Say  ~Again  " << "right" << "center" << -1
            << QList<QPointF>{{46, 2}, {26, 18}};
    }
    // Wrap −1 turns breaking on, and these rows expect two lines. Wrap 0 keeps one line whose text
    // is the caption unchanged.
    void placing()
    {
        QFETCH(QString, text);
        QFETCH(QString, halign);
        QFETCH(QString, valign);
        QFETCH(int, wrap);
        QFETCH(QList<QPointF>, tops);
        const auto lines =
            layoutCaption({4, 2, 96, 28}, text, {halign, valign, wrap}, tenPerChar, 16);
        QList<QPointF> got;
        for (const CaptionLine& l : lines)
            got << l.topLeft;
        QCOMPARE(got, tops);
        QCOMPARE(lines.size(), wrap == -1 ? 2 : 1);
        if (wrap == 0)
            QCOMPARE(lines.first().text, text);
    }

    void totalHeightIsKeptWhole()
    {
        // 16.4 + 16.4 + 16.4 rounds to 16, 32, 48 on the way, not 49.
        const auto lines =
            layoutCaption({0, 0, 100, 100}, "a~b~c", {"left", "bottom", -1}, tenPerChar, 16.4);
        QCOMPARE(lines.size(), 3);
        // Three lines total 48 after rounding, so bottom alignment in a 100-high box puts the
        // first top at 100 − 48 = 52. Later lines step by the unrounded 16.4.
        QCOMPARE(lines[0].topLeft.y(), 52.0);
        QCOMPARE(lines[2].topLeft.y(), 52.0 + 2 * 16.4);
    }

    // Points are given in image coordinates. Bevel 2 adds a second highlight and shadow ring
    // inside the first, so (2,2) turns white and (57,21) turns dark.
    void raisedBevel_data()
    {
        QTest::addColumn<int>("bevel");
        QTest::addColumn<QList<QPoint>>("white");
        QTest::addColumn<QList<QPoint>>("dark");
        QTest::addColumn<QList<QPoint>>("face");
        // Box 60 × 24: right edge x 59, bottom edge y 23.
        QTest::newRow("bevel 1") << 1 << QList<QPoint>{{1, 1}, {57, 1}, {1, 21}}
                                 << QList<QPoint>{{58, 1}, {58, 22}, {1, 22}, {30, 22}}
                                 << QList<QPoint>{{0, 0}, {0, 22}, {58, 0}, {2, 2}, {57, 21}};
        QTest::newRow("bevel 2") << 2 << QList<QPoint>{{1, 1}, {2, 2}, {56, 2}, {2, 20}}
                                 << QList<QPoint>{{58, 22}, {57, 21}, {57, 2}, {2, 21}}
                                 << QList<QPoint>{{0, 0}, {3, 3}, {56, 20}};
    }
    // An empty caption leaves only the frame to check. For both bevel widths, the right column (x
    // 59) and the bottom row (y 23) are expected to be black.
    void raisedBevel()
    {
        QFETCH(int, bevel);
        QFETCH(QList<QPoint>, white);
        QFETCH(QList<QPoint>, dark);
        QFETCH(QList<QPoint>, face);
        Box b({60, 24});
        // The designated initialiser sets only bevel. The other look fields keep their defaults,
        // which setCaptionRaises shows are "center" and 0.
        b.button.setCaption(QString(), {.bevel = bevel});
        const QImage img = b.image();
        for (const QPoint& p : white)
            QCOMPARE(img.pixelColor(p), kWhite);
        for (const QPoint& p : dark)
            QCOMPARE(img.pixelColor(p), kDark);
        for (const QPoint& p : face)
            QCOMPARE(img.pixelColor(p), kFace);
        for (const QPoint& p : {QPoint(59, 0), QPoint(59, 23), QPoint(0, 23), QPoint(30, 23)})
            QCOMPARE(img.pixelColor(p), kBlack);
    }

    // When down, the bevel rings are drawn as face colour while the black edge stays. The caption
    // moves exactly 2 right and 1 down, and the nested loop checks it pixel for pixel.
    void pressedShowsNoBevelAndShiftsTheCaption()
    {
        Box b({200, 30});
        b.button.setCaption(QStringLiteral("Print Certificate"));
        const QImage raised = b.image();
        b.button.setDown(true);
        const QImage pressed = b.image();
        QCOMPARE(pressed.pixelColor(1, 1), kFace);
        QCOMPARE(pressed.pixelColor(197, 27), kFace);
        QCOMPARE(pressed.pixelColor(199, 29), kBlack);
        const QRect ink = inkBox(raised);
        // Makes sure the caption actually drew, so that the shifted-box compare cannot pass with
        // two empty rects.
        QVERIFY(ink.width() > 40);
        QCOMPARE(inkBox(pressed), ink.translated(2, 1));
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                QCOMPARE(pressed.pixelColor(x + 2, y + 1), raised.pixelColor(x, y));
    }

    // A new caption comes raised, in its own look, and names the button.
    void setCaptionRaises()
    {
        // setCaption clears a press that is in progress, and look fields that are not named return
        // to their defaults. The accessible name drops the trailing blanks of "OK  ".
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("Pass"));
        b.button.press();
        QVERIFY(b.button.isDown());
        b.button.setCaption(QStringLiteral("OK  "), {.bevel = 1, .halign = QStringLiteral("right")});
        QVERIFY(!b.button.isDown());
        QCOMPARE(b.button.caption(), QStringLiteral("OK  "));
        QCOMPARE(b.button.look().bevel, 1);
        QCOMPARE(b.button.look().halign, QStringLiteral("right"));
        QCOMPARE(b.button.look().valign, QStringLiteral("center"));
        QCOMPARE(b.button.look().wrap, 0);
        QCOMPARE(b.button.accessibleName(), QStringLiteral("OK"));
        // A white pixel at (1,1) shows that the raised bevel is drawn again.
        QCOMPARE(b.at(1, 1), kWhite);
    }

    // Two buttons with the same caption are pressed one at a time.
    void eachButtonHasItsOwnState()
    {
        // Two buttons with equal captions still keep separate down states.
        Box a({60, 24});
        Box b({60, 24});
        a.button.setCaption(QStringLiteral("OK"));
        b.button.setCaption(QStringLiteral("OK"));
        QTest::mousePress(&a.button, Qt::LeftButton);
        QVERIFY(a.button.isDown() && !b.button.isDown());
        QCOMPARE(a.at(1, 1), kFace);
        QCOMPARE(b.at(1, 1), kWhite);
        QTest::mouseRelease(&a.button, Qt::LeftButton);
        QVERIFY(!a.button.isDown());
    }

    void pressAndRelease_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    // Left, right and middle presses each emit pressed, and clicked comes only on release.
    void pressAndRelease()
    {
        QFETCH(Qt::MouseButton, button);
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("Pass"));
        QSignalSpy pressed(&b.button, &PaintedButton::pressed);
        QSignalSpy clicked(&b.button, &PaintedButton::clicked);
        QTest::mousePress(&b.button, button);
        QVERIFY(b.button.isDown());
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(b.at(1, 1), kFace);
        QCOMPARE(clicked.size(), 0);
        // The face is raised again before the action runs, and nothing else
        // that waits for the event loop runs in between.
        QObject later;
        bool ranBefore = false;
        QTimer::singleShot(0, &later, [&] { ranBefore = true; });
        connect(&b.button, &PaintedButton::clicked, this, [&] {
            QCOMPARE(b.at(1, 1), kWhite);
            QVERIFY(!b.button.isDown());
            QVERIFY(!ranBefore);
        });
        QTest::mouseRelease(&b.button, button);
        QCOMPARE(clicked.size(), 1);
    }

    // Releases without a press earlier on this button emit nothing.
    void onlyAPressOnItLetsAReleaseAct()
    {
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("Pass"));
        QSignalSpy clicked(&b.button, &PaintedButton::clicked);
        QTest::mouseRelease(&b.button, Qt::LeftButton);
        QTest::mouseRelease(&b.button, Qt::RightButton);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!b.button.isDown());

        // A double click acts once: its second press is no new press.
        // Sent as a window system sends it: press, release, double click, release.
        QTest::mouseClick(&b.button, Qt::LeftButton);
        // The double-click event is built by hand at the button's centre, in both local and global
        // coordinates, because it must arrive between the two releases.
        const QPointF mid = b.button.rect().center();
        QMouseEvent dbl(QEvent::MouseButtonDblClick, mid, b.button.mapToGlobal(mid),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b.button, &dbl);
        QTest::mouseRelease(&b.button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);

        // A window that refuses the press (the clock, in some states).
        b.button.setPressGuard([] { return false; });
        // When the press guard returns false, the click is refused and the face stays raised
        // (white at (1,1)).
        QTest::mouseClick(&b.button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(b.at(1, 1), kWhite);

        // Marked pressed by its window (the clock's Enter key), it releases.
        b.button.setDown(true);
        // release() clicks because setDown marked the button as down, with no mouse press
        // involved.
        b.button.release();
        QCOMPARE(clicked.size(), 2);
    }

    // Space presses on key-down and clicks on key-up. Return and Enter each click once. Other keys
    // such as A do nothing. Tab focus has to be in the policy for the ring to be reachable.
    void keyboard()
    {
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("OK"));
        QSignalSpy clicked(&b.button, &PaintedButton::clicked);
        QTest::keyPress(&b.button, Qt::Key_Space);
        QVERIFY(b.button.isDown());
        QCOMPARE(clicked.size(), 0);
        QTest::keyRelease(&b.button, Qt::Key_Space);
        QCOMPARE(clicked.size(), 1);
        QTest::keyClick(&b.button, Qt::Key_Return);
        QTest::keyClick(&b.button, Qt::Key_Enter);
        QCOMPARE(clicked.size(), 3);
        QTest::keyClick(&b.button, Qt::Key_A);
        QCOMPARE(clicked.size(), 3);
        QVERIFY(b.button.focusPolicy() & Qt::TabFocus);
    }

    // The focus shows the board's ring: dark outside, light inside, round
    // the whole button, and goes with the focus.
    void focusRing()
    {
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("OK"));
        b.button.show();
        b.button.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.button));
        // The expected ring is black on the outer edge (0,0), (30,0) and (0,12), and white just
        // inside it at (30,3) and (3,12). The whole-image compare at the end shows that losing the
        // focus restores every pixel.
        b.button.clearFocus();  // the window gave it the focus
        const QImage off = b.image();
        b.button.setFocus(Qt::TabFocusReason);
        QVERIFY(b.button.hasFocus());
        const QImage on = b.image();
        QCOMPARE(on.pixelColor(0, 0), kBlack);
        QCOMPARE(on.pixelColor(30, 0), kBlack);
        QCOMPARE(on.pixelColor(0, 12), kBlack);
        QCOMPARE(on.pixelColor(30, 3), kWhite);
        QCOMPARE(on.pixelColor(3, 12), kWhite);
        QCOMPARE(off.pixelColor(0, 0), kFace);
        QCOMPARE(off.pixelColor(30, 3), kFace);
        b.button.clearFocus();
        QCOMPARE(b.image(), off);
    }

    // The accessible name comes from the caption: the tilde is read as a space and runs of blanks
    // are collapsed and trimmed. The press action emits clicked and leaves the button raised, and
    // the pressed state follows press and release.
    void screenReadersSeeAPushButton()
    {
        Box b({90, 40});
        b.button.setCaption(QStringLiteral("Say  ~Again  "), {.halign = QStringLiteral("right"), .wrap = -1});
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&b.button);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Say Again"));
        b.button.setCaption(QStringLiteral("Begin"), {.wrap = -1});
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Begin"));

        QSignalSpy clicked(&b.button, &PaintedButton::clicked);
        QAccessibleActionInterface* act = a->actionInterface();
        QVERIFY(act);
        QVERIFY(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        act->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        QVERIFY(!b.button.isDown());
        b.button.press();
        QVERIFY(a->state().pressed);
        b.button.release();
        QVERIFY(!a->state().pressed);
        b.button.setEnabled(false);
        act->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 2);
    }

    // Grey (192,192,192) has equal channels, so inkBox finds nothing. A pixel with blue above 160
    // and red below 240 can only be the face blended toward grey, which shows the caption was
    // drawn in the fore colour.
    void greyCaption()
    {
        Box b({60, 24});
        b.button.setCaption(QStringLiteral("OK"));
        b.button.setForeColor(QColor(192, 192, 192));
        QVERIFY(inkBox(b.image()).isEmpty());
        bool sawGrey = false;
        const QImage img = b.image();
        for (int x = 3; x < 57 && !sawGrey; ++x)
            for (int y = 3; y < 20 && !sawGrey; ++y)
                sawGrey = img.pixelColor(x, y).blue() > 160 && img.pixelColor(x, y).red() < 240;
        QVERIFY(sawGrey);
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(tst_buttons)
#include "tst_buttons.moc"
