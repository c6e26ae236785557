#include "questions/grid.h"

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

}  // namespace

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
