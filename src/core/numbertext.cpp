#include "core/numbertext.h"

#include <charconv>
#include <cmath>

namespace qm {

namespace {

// Whole numbers written straight from their digits: these texts are made for
// every question, and the general number formatting is slow in comparison.
QString wholetext(qint64 n, bool signBlank)
{
    char buf[24];
    char* p = buf;
    if (signBlank && n >= 0)
        *p++ = ' ';
    p = std::to_chars(p, buf + sizeof buf, n).ptr;
    return QString::fromLatin1(buf, p - buf);
}

bool whole(double v) { return v == std::trunc(v) && std::fabs(v) < 1e15; }

}  // namespace

QString plaintext(double v)
{
    if (whole(v))
        return wholetext(qint64(v), false);
    return QString::number(v, 'g', 15);
}

QString signtext(double v)
{
    if (whole(v))
        return wholetext(qint64(v), true);
    return v < 0 ? plaintext(v) : QLatin1Char(' ') + plaintext(v);
}

QString dectext(double v)
{
    // Whole hundredths; the second decimal only when it is not 0.
    const qint64 h = std::llround(std::fabs(v) * 100.0);
    QString s = v < 0 && h != 0 ? QStringLiteral("-") : QString();
    s += QString::number(h / 100) + QLatin1Char('.') + QString::number(h % 100 / 10);
    if (h % 10 != 0)
        s += QString::number(h % 10);
    return s;
}

}  // namespace qm
