#pragma once
// The calculator's rules, without a widget: entries of at most four
// characters, operations chained from left to right, results shortened to
// a few decimals, division by zero refused. The window feeds it the
// captions of the keys pressed and shows `readout`.

#include <QString>

namespace qm {

class Calc {
public:
    // What a key did: whether it played the click (an ignored key is
    // silent) and whether it refused a division by zero.
    struct Effect {
        bool click = true;
        bool divideByZero = false;
    };

    Calc() { initcalc(); }

    // A digit key, "0" .. "9".
    Effect digit(const QString& c);
    // The point key.
    Effect point();
    // An operator key: "÷", "+", "X", "-" or "=".
    Effect op(const QString& o);
    // "C": back to the start.
    Effect cancel();
    // Any key by its caption: a digit, ".", an operator or "C".
    Effect press(const QString& caption);

    QString readout = QStringLiteral("0");
    QString accum = QStringLiteral("0");
    QString operand2 = QStringLiteral("0");
    int opnds = 0;
    QString lastkey;
    QString pendop;
    QString heldtext;

private:
    void initcalc();
    // Applies the pending operator to accum and operand2; false when a
    // value was not a number or the result overflowed (accum unchanged).
    bool apply(bool& divideByZero);
};

// The number of characters the readout must be able to show: every text the
// keys can make fits in it.
constexpr int kReadoutChars = 13;

// The text of a result as the readout holds it: up to 15 significant
// digits, never an exponent for small values, and no "-0".
QString numtext(double v);
// Shortens a result's text: whole numbers above 100000, two decimals above
// 1000, four decimals otherwise, and an exponent form when it would still
// be longer than kReadoutChars. A text that is not a number is kept.
QString shorten(const QString& text);

// The caption of the calculator key a keyboard key stands for, or an empty
// string: digits, "." (or ","), "+", "-", "*" or "x" for "X", "/" for "÷",
// "=" or Enter for "=", Escape for "C".
QString calcKeyFor(int key);

}  // namespace qm
