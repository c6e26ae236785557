#include "core/grid.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

// The number a text starts with, read leniently: blanks, a sign, digits and
// one decimal point; anything else ends it. Empty or no digits is 0.
double leadingNumber(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    bool point = false;
    while (i < s.size() && (s[i].isDigit() || (s[i] == u'.' && !point))) {
        point = point || s[i] == u'.';
        ++i;
    }
    bool ok = false;
    const double v = s.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

// Digits with at most one point, at least one digit; NaN otherwise.
double decimalValue(QStringView s)
{
    int digits = 0;
    int points = 0;
    for (QChar ch : s) {
        if (ch.isDigit() && ch.unicode() < 128)
            ++digits;
        else if (ch == u'.')
            ++points;
        else
            return std::numeric_limits<double>::quiet_NaN();
    }
    if (digits == 0 || points > 1)
        return std::numeric_limits<double>::quiet_NaN();
    return s.toDouble();
}

}  // namespace

double typedValue(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return decimalValue(text);
    const double num = decimalValue(text.left(slash));
    const double den = decimalValue(text.mid(slash + 1));
    // A fraction is of whole numbers, as the cells write them.
    if (text.left(slash).contains(u'.') || text.mid(slash + 1).contains(u'.') || den == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return num / den;
}

void setCellText(Cell& c, const QString& text)
{
    c.text = text;
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        c.value = leadingNumber(text);
        return;
    }
    const double num = leadingNumber(QStringView(text).left(slash));
    const double den = leadingNumber(QStringView(text).mid(slash + 1));
    c.value = den != 0 ? num / den : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace qm
