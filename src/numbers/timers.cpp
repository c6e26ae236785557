#include "numbers/timers.h"

namespace qm {

int startInterval(int speed, bool computer)
{
    if (speed == 1)
        return computer ? 3200 : 4200;
    if (speed == 2)
        return computer ? 2200 : 2700;
    return computer ? 1500 : 1700;
}

int shrinkInterval(int ms, bool computer)
{
    // Exact tenths, so a half is a real half and not a rounding artefact.
    const qint64 n = qint64(ms) * (computer ? 7 : 9);
    qint64 q = n / 10;
    const qint64 r = n % 10;
    if (r > 5 || (r == 5 && (q & 1)))
        ++q;
    return int(q);
}

int allowedTicks(bool computer) { return computer ? 5 : 10; }

QString percentText(int ticks, bool computer)
{
    return QString::number(ticks * (computer ? 20 : 10)) + QStringLiteral(" %");
}

int barTwips(int ticks, bool computer) { return ticks * (computer ? 500 : 250); }

}  // namespace qm
