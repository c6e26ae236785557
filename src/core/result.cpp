/*
 * Decides whether a finished game earns a bonus game and whether that game is picture matching;
 * bonusFor joins both rules into one Bonus value.
 */
#include "core/result.h"

namespace qm {

bool pictureBonus(Family family, FractionKind fraction, bool alwaysPictures)
{
    return alwaysPictures || family == Family::counting
           || (family == Family::fractions && fraction == FractionKind::pie);
}

bool earnsBonus(int players, bool player1Won, int faults1, int faults2)
{
    // With two players only the winner's own faults count: player 2 winning with faults2 = 0 earns
    // one whatever faults1 is.
    if (players == 2)
        return (player1Won ? faults1 : faults2) == 0;
    return players == 1 && player1Won && faults1 == 0;
}

Bonus bonusFor(const GameResult& r, bool alwaysPictures)
{
    return {earnsBonus(r.players, r.player1Won, r.faults1, r.faults2),
            pictureBonus(Family(r.gamtype), FractionKind(r.frtype), alwaysPictures)};
}

}  // namespace qm
