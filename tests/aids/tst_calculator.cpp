// The calculator window: its keys at their places, the keyboard driving the
// same key sequences as the logic test, a readout that shows every result
// whole, and the window opened from the main window's icon and closed by
// Exit.
#include "aids/calculator.h"
#include "aidtest.h"
#include "calccases.h"
#include "shell/forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace qm;

namespace {

// Expected state of one calculator button: its object name, its caption and its geometry in twips.
// Width and height default to 450, so only the wider keys spell out a width.
struct Key {
    const char* name;
    const char* caption;
    int left, top;
    int width = 450;
    int height = 450;
};

// Keys sit on a 495-twip pitch (2310, 2805, 3300), which is a 450-twip key plus a 45-twip gap.
// That is why Cancel's 945 spans two keys (450 + 45 + 450) and Exit's 1440 spans three (3 × 450 +
// 2 × 45).
const Key kKeys[] = {
    {"Operator(1)", "+", 2310, 555},        {"Operator(2)", "X", 2805, 555},
    {"Operator(0)", "\u00F7", 3300, 555},   {"Operator(3)", "-", 2310, 1050},
    {"Cancel", "C", 2805, 1050, 945},       {"Command1", "Exit", 2310, 1545, 1440},
    {"Number(7)", "7", 3810, 60},           {"Number(8)", "8", 4290, 60},
    {"Number(9)", "9", 4770, 60},           {"Number(4)", "4", 3810, 555},
    {"Number(5)", "5", 4290, 555},          {"Number(6)", "6", 4770, 555},
    {"Number(1)", "1", 3810, 1050},         {"Number(2)", "2", 4290, 1050},
    {"Number(3)", "3", 4770, 1050},         {"Number(0)", "0", 3810, 1545},
    {"Decimal", ".", 4290, 1545},           {"Operator(4)", "=", 4770, 1545},
};

// The keyboard key typed for a caption; `n` picks among the keys that
// mean the same, so every one of them is used.
Qt::Key keyFor(const QString& caption, int n)
{
    // Qt's digit key codes are consecutive, so "7" gives Key_0 + 7, which is Key_7.
    if (caption.size() == 1 && caption[0].isDigit())
        return Qt::Key(Qt::Key_0 + caption[0].digitValue());
    if (caption == QLatin1String("."))
        return Qt::Key_Period;
    if (caption == QLatin1String("+"))
        return Qt::Key_Plus;
    if (caption == QLatin1String("-"))
        return Qt::Key_Minus;
    // `n` is the running index of the key within the whole sequence, not a count of "X" presses.
    // Odd positions send Key_X and even ones Key_Asterisk.
    if (caption == QLatin1String("X"))
        return n % 2 ? Qt::Key_X : Qt::Key_Asterisk;
    if (caption == QLatin1String("/"))
        return Qt::Key_Slash;
    // Cycles through three keys. For example, n = 4 gives 4 % 3 = 1, which is Key_Equal.
    if (caption == QLatin1String("="))
        return std::array{Qt::Key_Return, Qt::Key_Equal, Qt::Key_Enter}[n % 3];
    // Every caption not matched above, such as "C", is typed as Escape.
    return Qt::Key_Escape;
}

// Builds the calculator under test services with a chosen screen size, records every message box
// text, then loads and shows the window.
struct Pad : test::TestServices {
    Calculator w;
    QStringList messages;
    Pad(QSize screen = QSize(640, 480))
    {
        // Set before load(), so the window is built for this screen size; readoutFits relies on
        // this to vary it.
        services().screen = screen;
        DialogHooks h;
        // Each message text is kept for later checks. The hook answers true only for the
        // exclamation icon.
        h.message = [this](MsgIcon icon, const QString& text) {
            messages << text;
            return icon == MsgIcon::Exclamation;
        };
        setDialogHooks(h);
        w.load();
        w.show();
    }
    // The installed hook captures `this`, so it is cleared before the fixture goes away.
    ~Pad() { setDialogHooks({}); }
    // Clicks are measured by how often "2.wav" has been played. Callers compare the count before
    // and after an action.
    qsizetype clicks() const { return sound.played.count(QStringLiteral("2.wav")); }
    bool readoutFits() const
    {
        // True when the current text, drawn in the readout's own font, is no wider than the
        // readout's inner area. That is, nothing is clipped.
        return QFontMetrics(w.Readout->font()).horizontalAdvance(w.Readout->text())
               <= w.Readout->contentsRect().width();
    }
};

}  // namespace

class tst_calculator : public QObject {
    Q_OBJECT
private slots:
    void layout()
    {
        Pad c;
        QCOMPARE(c.w.windowTitle(), QStringLiteral("Calculator"));
        QCOMPARE(c.w.palette().color(QPalette::Window), QColor(128, 255, 255));
        for (const Key& k : kKeys) {
            auto* b = c.w.findChild<QPushButton*>(QLatin1String(k.name));
            QVERIFY2(b, k.name);
            QCOMPARE(b->text(), QString::fromUtf8(k.caption));
            // Each twip value is converted separately before the pixel rectangles are compared.
            QCOMPARE(b->geometry(), QRect(twips(k.left), twips(k.top), twips(k.width),
                                          twips(k.height)));
        }
        QCOMPARE(c.w.Readout->geometry(), QRect(twips(2340), twips(120), twips(1350), twips(330)));
        QCOMPARE(c.w.Readout->text(), QStringLiteral("0"));
        QVERIFY(c.w.Readout->alignment() & Qt::AlignRight);
        QVERIFY(c.w.Readout->font().bold());
        QVERIFY(c.w.rect().contains(c.w.abacus->geometry()));
        QVERIFY(!c.w.abacus->accessibleName().isEmpty());
    }

    // Typed on the keyboard with a digit button holding the focus, each
    // sequence shows what clicking the buttons shows.
    void keyboard_data() { test::addCalcRows(); }
    void keyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, readouts);
        QFETCH(QString, clicks);
        QFETCH(int, divideByZero);
        Pad c;
        // Focus starts on a digit button, so keys reach a child of the window rather than the
        // window itself.
        c.w.Number[7]->setFocus();
        QStringList shown;
        QString played;
        int n = 0;
        for (const QString& k : keys) {
            const qsizetype before = c.clicks();
            // Falls back to the window when no widget holds the focus.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &c.w;
            QTest::keyClick(target, keyFor(k, n++));
            shown << c.w.Readout->text();
            // Builds one character per key: 'c' when that key played the click sound, '.' when
            // not. For example, "cc." must equal the row's clicks column.
            played += c.clicks() > before ? QLatin1Char('c') : QLatin1Char('.');
            QVERIFY2(c.readoutFits(), qPrintable(c.w.Readout->text()));
        }
        QCOMPARE(shown, readouts);
        QCOMPARE(played, clicks);
        // The number of messages must equal the row's divide-by-zero count, and each one must
        // carry the divide-by-zero text.
        QCOMPARE(c.messages.size(), divideByZero);
        for (const QString& m : c.messages)
            QCOMPARE(m, QStringLiteral("You can't divide a number by zero"));
        QVERIFY(c.w.isVisible());  // Escape and Enter never close it
    }

    // The longest texts the keys make fit the readout at every screen size.
    void readoutFits_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }
    void readoutFits()
    {
        QFETCH(QSize, screen);
        Pad c(screen);
        // The starting point size is kept, so the test can check that Cancel restores it after any
        // shrinking.
        const double start = c.w.Readout->font().pointSizeF();
        QStringList longest;
        for (const QString& k : QStringLiteral("9 9 9 9 X 9 9 9 9 = X 9 9 9 9 = X - 1 = X 9 9 9 9 =")
                                    .split(QLatin1Char(' '))) {
            // Buttons are found by caption and clicked directly; this test does not use the
            // keyboard.
            c.w.key(k)->click();
            QVERIFY2(c.readoutFits(), qPrintable(c.w.Readout->text()));
            // The readout font may shrink as the text grows, but never below 7 points scaled by
            // state().xscale.
            QVERIFY(c.w.Readout->font().pointSizeF() >= 7 * state().xscale);
            if (c.w.Readout->text().size() >= 12)
                longest << c.w.Readout->text();
        }
        // The run must pass through a 13-character whole number and end in the exponent form, both
        // kept only because they reach 12 or more characters.
        QVERIFY(longest.contains(QStringLiteral("-999700029999")));
        QCOMPARE(longest.last(), QStringLiteral("-9.996001E+15"));
        c.w.Cancel->click();
        QCOMPARE(c.w.Readout->font().pointSizeF(), start);
    }

    // The main window's calculator icon opens it; the mouse works the keys;
    // Exit closes it with the click sound.
    void fromTheMainWindow()
    {
        test::Hub hub;
        QString result;
        // The callback runs while the calculator is open. Everything is done inside it, and the
        // readout is copied out to be checked after the dialog has gone.
        hub.onModal = [&](QDialog* d) {
            auto* calc = qobject_cast<Calculator*>(d);
            QVERIFY(calc);
            // 7 × 6 must leave 42 in the readout, checked after the dialog closes.
            for (const char* k : {"7", "X", "6", "="})
                test::click(calc->key(QString::fromLatin1(k)));
            result = calc->Readout->text();
            const qsizetype before = hub.sound.played.count(QStringLiteral("2.wav"));
            test::click(calc->exitButton);
            // Exit must add exactly one click sound.
            QCOMPARE(hub.sound.played.count(QStringLiteral("2.wav")), before + 1);
        };
        test::click(hub.w->calculatorIcon);
        QCOMPARE(hub.shown, QStringList{"Calculator"});
        QVERIFY(hub.closedByItself);
        QCOMPARE(result, QStringLiteral("42"));
    }
};

QTEST_MAIN(tst_calculator)
#include "tst_calculator.moc"
