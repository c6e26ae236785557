#include "clock/clockgame.h"

#include "shell/services.h"

#include <cmath>

namespace qm {

namespace {

// num / den to a whole number, a half going to the even neighbour.
int roundHalfEven(qint64 num, qint64 den)
{
    qint64 q = num / den;
    const qint64 r2 = 2 * (num % den);
    if (r2 > den || (r2 == den && (q & 1)))
        ++q;
    return int(q);
}

}  // namespace

int rightPoints(int level, bool bonusShown)
{
    return (level + 2) * (bonusShown ? 2 : 1);
}

int fasterInterval(int ms)
{
    return roundHalfEven(qint64(ms) * 10, 11);
}

int slowerInterval(int ms)
{
    return ms < 6000 ? roundHalfEven(qint64(ms) * 11, 10) : ms;
}

BonusDraw drawBonus(int level, int gamescore, int gameticks)
{
    BonusDraw d;
    randomize();
    const int r = int(6 * rnd());
    if (r > (gamescore * rnd()) / (gameticks + 1) * (6 - level)) {
        randomize();
        d.shown = true;
        d.life = int(double(gameticks + 1) / (gamescore + gameticks + 1) * rnd() * 90) + 25;
    }
    return d;
}

QString gameOverText(int gamescore)
{
    return (gamescore > 19 ? QStringLiteral("Well done!") : QString()) + QLatin1Char('\n')
        + QStringLiteral("You have scored ") + QString::number(gamescore)
        + QStringLiteral(" points.");
}

}  // namespace qm
