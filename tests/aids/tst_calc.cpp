// The calculator's key algorithm, its result shortening and the keyboard
// mapping, without a window.
#include "aids/calc.h"
#include "calccases.h"

#include <QTest>

using namespace qm;

class tst_calc : public QObject {
    Q_OBJECT
private slots:
    // Start state: readout "0", no operands, no last key and a blank pending operator.
    void start()
    {
        Calc c;
        QCOMPARE(c.readout, QStringLiteral("0"));
        QCOMPARE(c.opnds, 0);
        QCOMPARE(c.lastkey, QStringLiteral("NONE"));
        QCOMPARE(c.pendop, QStringLiteral(" "));
    }

    // The rows come from the shared table, so this and the window test check the same cases.
    void sequences_data() { test::addCalcRows(); }
    void sequences()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, readouts);
        QFETCH(QString, clicks);
        QFETCH(int, divideByZero);
        // A table entry whose lists differ in length fails here, before the comparisons.
        QCOMPARE(readouts.size(), keys.size());
        QCOMPARE(clicks.size(), keys.size());
        Calc c;
        QStringList shown;
        QString played;
        int refused = 0;
        for (const QString& k : keys) {
            // calcCaption turns "/" into the division sign before the press.
            const Calc::Effect e = c.press(test::calcCaption(k));
            shown << c.readout;
            // Builds a string of the same shape as the clicks column, one letter per key.
            played += e.click ? QLatin1Char('c') : QLatin1Char('.');
            // Each press adds its divide-by-zero count to the total.
            refused += e.divideByZero;
        }
        // Whole lists are compared, so a failure shows every readout at once.
        QCOMPARE(shown, readouts);
        QCOMPARE(played, clicks);
        QCOMPARE(refused, divideByZero);
    }

    // "C" is the start state again, whatever came before.
    void cancelRestarts()
    {
        Calc c;
        // Leaves a pending operator, a minus and a number half typed before the cancel.
        for (const char* k : {"5", "+", "-", "3", "X"})
            c.press(QString::fromLatin1(k));
        // cancel() is called directly, not by pressing "C".
        c.cancel();
        QCOMPARE(c.readout, QStringLiteral("0"));
        QCOMPARE(c.accum, QStringLiteral("0"));
        QCOMPARE(c.operand2, QStringLiteral("0"));
        QCOMPARE(c.opnds, 0);
        QCOMPARE(c.lastkey, QStringLiteral("NONE"));
        QCOMPARE(c.pendop, QStringLiteral(" "));
    }

    // Multiplying on and on: every readout fits and reads back as a number;
    // a result too large to hold leaves the last one standing.
    void resultsStayReadable()
    {
        // Starts at 9999 and multiplies by 9999 a hundred times: 9999 to the power 101 is near 10
        // to the 404, beyond the largest double, near 1.8 times 10 to the 308.
        Calc c;
        for (const char* k : {"9", "9", "9", "9"})
            c.press(QString::fromLatin1(k));
        QString last;
        int overflows = 0;
        for (int i = 0; i < 100; ++i) {
            c.press(QStringLiteral("X"));
            for (const char* k : {"9", "9", "9", "9"})
                c.press(QString::fromLatin1(k));
            c.press(QStringLiteral("="));
            // Every readout must fit in kReadoutChars characters and parse as a number.
            QVERIFY2(c.readout.size() <= kReadoutChars, qPrintable(c.readout));
            bool ok = false;
            c.readout.toDouble(&ok);
            QVERIFY2(ok, qPrintable(c.readout));
            // A readout that did not change counts as an overflow.
            overflows += c.readout == last;
            last = c.readout;
        }
        QVERIFY(overflows > 0);
        QVERIFY(last.contains(QLatin1String("E+")));
    }

    void shortening_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The rows pin each shortening rule and its boundaries: whole numbers above 100000, two
        // decimals above 1000, four decimals below, with 1000 and 100000 themselves on the lower
        // side.
        QTest::newRow("whole above 100000") << "141414.428571429" << "141414";
        QTest::newRow("100000 itself keeps decimals") << "100000.0" << "100000.0";
        QTest::newRow("two decimals above 1000") << "1666.66666666667" << "1666.67";
        QTest::newRow("1000 itself gets four") << "1000.00000" << "1000.0000";
        QTest::newRow("two decimals kept above 1000") << "1234.56" << "1234.56";
        QTest::newRow("four decimals") << "3.33333333333333" << "3.3333";
        QTest::newRow("four decimals kept") << "3.1416" << "3.1416";
        // A negative value of this size gets four decimals, not two.
        QTest::newRow("negative gets four decimals") << "-1666.66666666667" << "-1666.6667";
        // A value that rounds to zero shows without a minus sign.
        QTest::newRow("negative rounding to zero") << "-0.00001" << "0.0000";
        QTest::newRow("whole number") << "989901" << "989901";
        // A readout that is only a minus passes through unchanged.
        QTest::newRow("no number") << "-" << "-";
        QTest::newRow("too long negative") << "-142814289999.857" << "-142814290000";
        // An exponent result keeps eight significant digits in its mantissa.
        QTest::newRow("exponent") << "1.23456789012345E+20" << "1.2345679E+20";
    }
    void shortening()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(shorten(text), shown);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 0.1 + 0.2 is 0.30000000000000004 as a double; numtext shows "0.3", and the third row
        // shows its limit of 15 significant digits.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.3";
        // Negative zero shows without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        // A small value stays in fixed notation, while 1e16 turns to exponent form.
        QTest::newRow("small") << 1e-8 << "0.00000001";
        QTest::newRow("large") << 1e16 << "1E+16";
        QTest::newRow("third") << 10.0 / 3 << "3.33333333333333";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numtext(value), text);
    }

    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        // Qt's key codes for the digits follow each other, so Key_0 + d is the key for digit d.
        for (int d = 0; d <= 9; ++d)
            QTest::addRow("digit %d", d) << int(Qt::Key_0) + d << QString::number(d);
        QTest::newRow("point") << int(Qt::Key_Period) << ".";
        // A comma counts as the point as well.
        QTest::newRow("comma") << int(Qt::Key_Comma) << ".";
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-";
        QTest::newRow("star") << int(Qt::Key_Asterisk) << "X";
        QTest::newRow("x") << int(Qt::Key_X) << "X";
        QTest::newRow("times sign") << int(Qt::Key_multiply) << "X";
        QTest::newRow("slash") << int(Qt::Key_Slash) << "\u00F7";
        QTest::newRow("division sign") << int(Qt::Key_division) << "\u00F7";
        QTest::newRow("equals") << int(Qt::Key_Equal) << "=";
        QTest::newRow("return") << int(Qt::Key_Return) << "=";
        QTest::newRow("enter") << int(Qt::Key_Enter) << "=";
        QTest::newRow("escape") << int(Qt::Key_Escape) << "C";
        // Keys the calculator does not use give an empty caption.
        QTest::newRow("a letter") << int(Qt::Key_A) << "";
        QTest::newRow("space") << int(Qt::Key_Space) << "";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "";
    }
    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(QString, caption);
        QCOMPARE(calcKeyFor(key), caption);
    }
};

// No window is needed, so a core application is enough.
QTEST_GUILESS_MAIN(tst_calc)
#include "tst_calc.moc"
