#pragma once
// What the core tests hand the question source and the games: a seeded
// random source that plays a script first, and the settings of a variant.

#include "core/gamesettings.h"
#include "core/random.h"

#include <deque>
#include <random>

namespace qm::test {

class Seeded : public RandomSource {
public:
    explicit Seeded(quint64 seed) : gen_(seed) {}
    double next() override
    {
        if (!script.empty()) {
            const double d = script.front();
            script.pop_front();
            return d;
        }
        return double(gen_() >> 11) * 0x1.0p-53;
    }
    void randomize() override {}
    std::deque<double> script;   // drawn before the generator's numbers

private:
    std::mt19937_64 gen_;
};

inline GameSettings settingsFor(Family family, int variant, int range, bool oneTable = false)
{
    GameSettings g;
    g.family = family;
    g.counting = family == Family::counting ? CountingKind(variant) : CountingKind::none;
    g.operation = family == Family::arithmetic ? Operation(variant) : Operation::none;
    g.fraction = family == Family::fractions ? FractionKind(variant) : FractionKind::none;
    g.oneTable = oneTable;
    g.bar().value = range;
    return g;
}

}  // namespace qm::test
