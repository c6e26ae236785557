/*
 * Runs the calculator's rules on strings. `readout` is the entry on show, `accum` the running
 * result and `operand2` the right-hand value. `opnds` counts the operands entered, `lastkey` the
 * kind of the last key, and `pendop` the operator waiting. When an operator key arrives with two
 * operands, the pending operator is applied left to right. The result is then formatted by
 * `numtext`, cut down by `shorten` and `fit`, and shown as the new left operand.
 */
#include "aids/calc.h"

#include <cmath>

namespace qm {

namespace {

// These values tell `lastkey` what came last: nothing yet, a digit or point, an operator, or a
// minus sign starting a negative entry.
const QString kNone = QStringLiteral("NONE");
const QString kNums = QStringLiteral("NUMS");
const QString kOps = QStringLiteral("OPS");
const QString kNeg = QStringLiteral("NEG");
const QString kDivide = QStringLiteral("\u00F7");

// The value of a readout text; false for a text that is no number, such
// as a lone "-".
bool value(const QString& text, double& v)
{
    bool ok = false;
    v = text.toDouble(&ok);
    // A parse that succeeds but gives an infinite or NaN value also counts as no number.
    return ok && std::isfinite(v);
}

// A rounded zero keeps no sign: "-0.00" reads "0.00".
QString unsignedZero(QString t)
{
    if (t.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        // Worked example: "-0.00" has only zeros and points after the sign, so it becomes "0.00";
        // "-0.01" keeps its sign.
        for (QChar c : QStringView(t).mid(1))
            zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
        if (zero)
            t.remove(0, 1);
    }
    return t;
}

int decimals(const QString& t)
{
    const int dot = t.indexOf(QLatin1Char('.'));
    // Worked example: "12.345" has its point at index 2 and size 6, giving 3 decimals.
    return dot < 0 ? 0 : int(t.size()) - dot - 1;
}

QString stripZeros(QString t)
{
    // Without a point, trailing zeros are significant, so "100" stays. Otherwise "2.500" becomes
    // "2.5" and "3.000" becomes "3".
    if (!t.contains(QLatin1Char('.')))
        return t;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// A text too long for the readout: fewer decimals while the whole part
// fits, else a mantissa and exponent.
QString fit(const QString& t, double v)
{
    if (t.size() <= kReadoutChars)
        return t;
    // Decimals are tried from most to fewest, at most 15. Worked example: a 17-character
    // "0.123456789012345" first fits at 11 decimals as "0.12345678901", which is 13 characters.
    for (int d = std::min(decimals(t), 15); d >= 0; --d) {
        const QString f = unsignedZero(QString::number(v, 'f', d));
        if (f.size() <= kReadoutChars)
            return f;
    }
    // The exponent form comes next, mantissa precision 12 down to 0, with zeros stripped. Worked
    // example: 1e20 in fixed form is 21 characters, while "1.000000000000E+20" strips to "1E+20".
    for (int p = 12; p >= 0; --p) {
        QString e = QString::number(v, 'E', p);
        const int at = int(e.indexOf(QLatin1Char('E')));
        e = stripZeros(e.left(at)) + e.mid(at);
        if (e.size() <= kReadoutChars)
            return e;
    }
    // If no form fits, the text is returned unchanged.
    return t;
}

}  // namespace

QString numtext(double v)
{
    // `v == 0` is also true for -0.0, so a negative zero reads "0".
    if (v == 0)
        return QStringLiteral("0");
    // The 'g' form switches to an exponent for small values. Worked example: 0.00001 gives
    // "1e-05", which is redone with 20 fixed decimals and stripped to "0.00001". Large values keep
    // "e+", which `toUpper` makes "E+".
    QString t = QString::number(v, 'g', 15);
    if (t.contains(QLatin1String("e-")))
        t = stripZeros(QString::number(v, 'f', 20));
    return unsignedZero(t.toUpper());
}

QString shorten(const QString& text)
{
    double v;
    if (!value(text, v))
        return text;
    const int d = decimals(text);
    QString t = text;
    // Worked examples: 123456.78 becomes "123457", 1234.5678 becomes "1234.57", and 3.14159265
    // becomes "3.1416". Short texts are kept as they are.
    if (v > 100000 && d > 0)
        t = QString::number(v, 'f', 0);
    else if (v > 1000 && d > 2)
        t = QString::number(v, 'f', 2);
    else if (d > 4)
        t = QString::number(v, 'f', 4);
    // Rounding can leave "-0.0000", for example from -0.00001, so the sign is dropped before
    // fitting.
    return fit(unsignedZero(t), v);
}

void Calc::initcalc()
{
    opnds = 0;
    lastkey = kNone;
    // A space matches none of the operators, so `apply` fails if it is reached before any operator
    // is pending.
    pendop = QStringLiteral(" ");
}

Calc::Effect Calc::digit(const QString& c)
{
    // An entry can grow to at most four characters, and a leading "-" counts, so "-123" takes no
    // more digits. The refused key returns a silent effect.
    if (lastkey == kNums && readout.size() > 3)
        return {false};
    // The first digit after start, an operator or a pending minus replaces the text, such as the
    // "0" or the lone "-".
    if (lastkey != kNums)
        readout.clear();
    readout += c;
    // After a pending minus the digit is prefixed again: "-" is cleared, then "5" becomes "-5".
    if (lastkey == kNeg)
        readout.prepend(QLatin1Char('-'));
    lastkey = kNums;
    return {};
}

Calc::Effect Calc::point()
{
    // A second point in the same entry is ignored, and no click plays.
    if (lastkey == kNums && readout.contains(QLatin1Char('.')))
        return {false};
    if (lastkey == kNums)
        readout += QLatin1Char('.');
    else if (lastkey == kNeg)
        readout = QStringLiteral("-0.");
    else
        readout = QStringLiteral("0.");
    lastkey = kNums;
    return {};
}

// The `divideByZero` flag is only ever set here, never cleared; the caller's `Effect` starts it
// false.
bool Calc::apply(bool& divideByZero)
{
    double a, b;
    // With "=" pending, the new operand simply becomes the result. For example, after "3 =",
    // typing "4 +" starts again from 4.
    if (pendop == QLatin1String("=")) {
        accum = operand2;
        return true;
    }
    if (!value(accum, a) || !value(operand2, b))
        return false;
    double r;
    if (pendop == QLatin1String("+"))
        r = a + b;
    else if (pendop == QLatin1String("-"))
        r = a - b;
    else if (pendop == QLatin1String("X"))
        r = a * b;
    else if (pendop == kDivide) {
        // A zero divisor leaves `accum` unchanged and only raises the flag, so the window can show
        // its message.
        if (b == 0) {
            divideByZero = true;
            return false;
        }
        r = a / b;
    } else {
        return false;
    }
    // An overflowing result is refused, and `accum` keeps its old value.
    if (!std::isfinite(r))
        return false;
    accum = numtext(r);
    return true;
}

Calc::Effect Calc::op(const QString& o)
{
    const QString minus = QStringLiteral("-");
    // A second "-" straight after the "-" operator is ignored; after a
    // number it subtracts, so 5 - 3 - 1 chains like the other operators.
    if (o == minus && pendop == minus && lastkey != kNums)
        return {false};
    Effect e;
    // The entry is saved before this method rewrites `readout`, because the two-operand case takes
    // `operand2` from it.
    heldtext = readout;
    // Only a number just typed counts as a new operand, so pressing several operators in a row
    // adds none.
    if (lastkey == kNums)
        ++opnds;
    switch (opnds) {
    case 0:
        // With no operand yet, "-" starts a negative entry, and the starting "0" turns into a lone
        // "-".
        if (o == minus && lastkey != kNeg) {
            readout = readout != QLatin1String("0") ? minus + readout : minus;
            lastkey = kNeg;
        }
        break;
    case 1:
        accum = readout;
        // After one operand, "-" in place of a number starts a negative second operand. Worked
        // example: for "6 X - 2 =", the "-" leaves X pending, "2" makes "-2", and "=" gives -12.
        // After "=", the "-" subtracts from the result instead.
        if (o == minus && lastkey != kNums && pendop != QLatin1String("=")) {
            readout = minus;
            lastkey = kNeg;
        }
        break;
    default:
        // With two operands the pending operator is applied, and the result is shortened, shown
        // and kept as the sole operand. For example, "5 + 3 X" shows 8 with X pending. If `apply`
        // fails, the left value stays.
        operand2 = heldtext;
        apply(e.divideByZero);
        accum = shorten(accum);
        readout = accum;
        opnds = 1;
        break;
    }
    // A pending minus sign keeps the earlier operator pending rather than replacing it.
    if (lastkey != kNeg) {
        lastkey = kOps;
        pendop = o;
    }
    return e;
}

Calc::Effect Calc::cancel()
{
    readout = QStringLiteral("0");
    accum = QStringLiteral("0");
    operand2 = QStringLiteral("0");
    initcalc();
    return {};
}

Calc::Effect Calc::press(const QString& caption)
{
    // Only a single-character digit caption counts as a digit; every other caption falls through
    // to the checks below.
    if (caption.size() == 1 && caption[0].isDigit())
        return digit(caption);
    if (caption == QLatin1String("."))
        return point();
    if (caption == QLatin1String("C"))
        return cancel();
    // Any caption not matched above, including an unknown one, is handed to `op`.
    return op(caption);
}

QString calcKeyFor(int key)
{
    // Qt's codes for the digit keys are the character codes of "0" to "9", so the key code
    // converts straight to its digit.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return QStringLiteral(".");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_Asterisk:
    case Qt::Key_X:
    case Qt::Key_multiply:
        return QStringLiteral("X");
    case Qt::Key_Slash:
    case Qt::Key_division:
        return kDivide;
    case Qt::Key_Equal:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("=");
    case Qt::Key_Escape:
        return QStringLiteral("C");
    default:
        // The empty string is returned for any key not mapped to a calculator key.
        return QString();
    }
}

}  // namespace qm
