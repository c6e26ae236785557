#include "core/result.h"

namespace qm {

bool pictureBonus(int gamtype, int frtype, bool alwaysPictures)
{
    return alwaysPictures || gamtype == 1 || (gamtype == 3 && frtype == 1);
}

bool earnsBonus(int players, bool player1Won, int faults1, int faults2)
{
    if (players == 2)
        return (player1Won ? faults1 : faults2) == 0;
    return players == 1 && player1Won && faults1 == 0;
}

Bonus bonusFor(const GameResult& r, bool alwaysPictures)
{
    return {earnsBonus(r.players, r.player1Won, r.faults1, r.faults2),
            pictureBonus(r.gamtype, r.frtype, alwaysPictures)};
}

}  // namespace qm
