// Number formats shared by cells, questions, shown answers and card texts.

#include "questions/engine.h"
#include "shell/state.h"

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

namespace {

// "n/d", with " or " and the same fraction reduced by `by` when it divides
// both and the numerator is above by - 1.
bool reduced(int n, int d, int by, QString& out)
{
    if (n % by != 0 || d % by != 0 || n / by >= 100 || d / by >= 100 || n <= by - 1)
        return false;
    out += QStringLiteral(" or %1/%2").arg(n / by).arg(d / by);
    return true;
}

}  // namespace

QString correctanstext()
{
    const State& st = state();
    if (st.gamtype == 3 && st.frtype == 1) {
        const int n = qs().fracnum;
        const int d = qs().num1;
        QString s = QStringLiteral("%1/%2").arg(n).arg(d);
        if (n == d)
            s += QStringLiteral(" or 1");
        else if (!reduced(n, d, 2, s))
            reduced(n, d, 3, s);
        return s;
    }
    if (st.gamtype == 3 && st.frtype == 3)
        return dectext(st.answer);
    return plaintext(st.answer);
}

}  // namespace qm
