/*
 * Works out what a Question shows and what the progress record keeps of it: the variant read as
 * its family's enum, the prompt, the one-line text, the cell and miss texts, and the Asked record.
 * asked() builds on answerText() and shown(), and picks its operands to fit each family's layout,
 * so division and "of" store num3 rather than num1.
 */
#include "core/question.h"

#include "core/numbertext.h"

namespace qm {

namespace {

// "n/d", with " or " and the same fraction reduced by `by` when it divides
// both and the numerator is above by - 1.
bool reduced(int n, int d, int by, QString& out)
{
    // Each reduced part must stay below 100; since n must also be a multiple of by, the last test
    // turns away only a numerator of 0 or below. Example: reduced(4, 6, 2, s) appends " or 2/3".
    if (n % by != 0 || d % by != 0 || n / by >= 100 || d / by >= 100 || n <= by - 1)
        return false;
    out += QStringLiteral(" or %1/%2").arg(n / by).arg(d / by);
    return true;
}

}  // namespace

QString familyCode(Family f)
{
    switch (f) {
    case Family::counting: return family::counting;
    case Family::arithmetic: return family::arithmetic;
    // Every family but counting and arithmetic gets the fractions code.
    default: return family::fractions;
    }
}

QString promptText(Prompt p)
{
    switch (p) {
    case Prompt::howMany: return QStringLiteral("How Many ?");
    case Prompt::whatFraction: return QStringLiteral("What fraction?");
    case Prompt::whatDecimal: return QStringLiteral("What decimal?");
    case Prompt::whatPercent: return QStringLiteral("What %?");
    default: return {};
    }
}

CountingKind Question::counting() const
{
    // The variant number is cast straight to the family's enum; a question of another family gives
    // none.
    return family == Family::counting ? CountingKind(variant) : CountingKind::none;
}

Operation Question::operation() const
{
    return family == Family::arithmetic ? Operation(variant) : Operation::none;
}

FractionKind Question::fraction() const
{
    return family == Family::fractions ? FractionKind(variant) : FractionKind::none;
}

Prompt Question::prompt() const
{
    if (family == Family::counting)
        return counting() == CountingKind::add || counting() == CountingKind::subtract ? Prompt::none
                                                                                        : Prompt::howMany;
    switch (fraction()) {
    case FractionKind::pie: return Prompt::whatFraction;
    case FractionKind::decimal: return Prompt::whatDecimal;
    case FractionKind::percent: return Prompt::whatPercent;
    default: return Prompt::none;
    }
}

bool Question::hasValue(const Cell& c, double value) const
{
    if (!single())
        return c.value == value;
    // Both sides are cast to float, so a double cell value equals a float answer; on the pie, a
    // value that rounds to 0.33f also matches a cell whose text is "1/3", whatever that cell's
    // value.
    const float f = float(value);
    return float(c.value) == f
           || (fraction() == FractionKind::pie && f == 0.33f && c.text == QLatin1String("1/3"));
}

QString Question::text() const
{
    if (family == Family::counting)
        return plaintext(num1) + QLatin1Char(' ') + plaintext(num2);
    if (family == Family::arithmetic) {
        static const char* const ops[] = {" ? ", " + ", " - ", " x ", " / "};
        // A variant outside 1..4 puts " ? " between the operands; division shows the dividend num3
        // first, as in "24 / 4".
        const int op = variant >= 1 && variant <= 4 ? variant : 0;
        const int first = operation() == Operation::divide ? num3 : num1;
        return plaintext(first) + QLatin1String(ops[op]) + plaintext(num2);
    }
    switch (fraction()) {
    case FractionKind::pie: return QStringLiteral("%1/%2").arg(fracnum).arg(num1);
    // The whole is num1 x num2: num3 3, num1 4, num2 5 gives "3/4 of 20".
    case FractionKind::of: return QStringLiteral("%1/%2 of ").arg(num3).arg(num1) + plaintext(num1 * num2);
    default: return plaintext(num1) + QStringLiteral(" / ") + plaintext(num2);
    }
}

QString Question::cellText() const
{
    switch (fraction()) {
    case FractionKind::pie: return QStringLiteral("%1/%2").arg(fracnum).arg(num1);
    case FractionKind::decimal: return dectext(answer);
    default: return plaintext(answer);
    }
}

QString Question::answerText() const
{
    if (fraction() == FractionKind::pie) {
        QString s = QStringLiteral("%1/%2").arg(fracnum).arg(num1);
        // Halves are tried before thirds and at most one reduced form is added: 4/6 gives "4/6 or
        // 2/3", 3/9 gives "3/9 or 1/3", 6/12 gives "6/12 or 3/6".
        if (fracnum == num1)
            s += QStringLiteral(" or 1");
        else if (!reduced(fracnum, num1, 2, s))
            reduced(fracnum, num1, 3, s);
        return s;
    }
    if (fraction() == FractionKind::decimal)
        return dectext(answer);
    return plaintext(answer);
}

QString Question::shown() const
{
    if (family != Family::counting)
        return text();
    if (counting() == CountingKind::add || counting() == CountingKind::subtract)
        return plaintext(num1) + (counting() == CountingKind::add ? QStringLiteral(" + ") : QStringLiteral(" - "))
               + plaintext(num2);
    // The other counting kinds show only the picture total.
    return QStringLiteral("How Many ? %1 pictures").arg(plaintext(answer));
}

Asked Question::asked() const
{
    // Multiplication on one times table is recorded as variant 5; every other question keeps its
    // own variant.
    const int var = operation() == Operation::multiply && oneTable ? 5 : variant;
    Asked a{familyCode(family), var, {}, 0, 0, 0, answerText(), shown()};
    const int n2 = int(num2);
    if (family == Family::counting) {
        // Counting sums record both operands; other counting kinds record only the total in a,
        // with b 0.
        const bool sum = counting() == CountingKind::add || counting() == CountingKind::subtract;
        a.op = counting() == CountingKind::add ? op::plus : counting() == CountingKind::subtract ? op::minus : op::count;
        a.a = sum ? num1 : int(answer);
        a.b = sum ? n2 : 0;
    } else if (family == Family::arithmetic) {
        static const QString* const ops[] = {&op::plus, &op::minus, &op::times, &op::divide};
        // A variant outside 1..4 leaves op empty.
        if (variant >= 1 && variant <= 4)
            a.op = *ops[variant - 1];
        a.a = operation() == Operation::divide ? num3 : num1;
        a.b = n2;
    } else if (fraction() == FractionKind::pie) {
        a.op = op::pie;
        a.a = fracnum;
        a.b = num1;
    } else if (fraction() == FractionKind::of) {
        a.op = op::of;
        a.a = num3;
        a.b = num1;
        // The whole, num1 x num2, goes in c so the record can read "3/4 of 20".
        a.c = num1 * n2;
    } else if (fraction() == FractionKind::decimal || fraction() == FractionKind::percent) {
        a.op = fraction() == FractionKind::decimal ? op::decimal : op::percent;
        a.a = num1;
        a.b = n2;
    }
    return a;
}

}  // namespace qm
