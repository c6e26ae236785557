/*
 * Maps the family to its variant code and range bar; any family other than counting or arithmetic
 * gets the fraction ones.
 */
#include "core/gamesettings.h"

namespace qm {

int GameSettings::variant() const
{
    switch (family) {
    case Family::counting: return code(counting);
    case Family::arithmetic: return code(operation);
    default: return code(fraction);
    }
}

RangeBar& GameSettings::bar()
{
    switch (family) {
    case Family::counting: return countRange;
    case Family::arithmetic: return numberRange;
    default: return fractionRange;
    }
}

// The non-const bar() only picks a member, so both overloads share one switch.
const RangeBar& GameSettings::bar() const { return const_cast<GameSettings&>(*this).bar(); }

}  // namespace qm
