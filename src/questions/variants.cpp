// Game settings: the variants with their names and range limits, and the
// sentence that describes the current game.

#include "questions/engine.h"
#include "shell/state.h"

#include <algorithm>

namespace qm {

namespace {

// Entries are found by family code, variant code and the times-table flag together; the
// times-table row shares family and code with plain multiplication and differs only in that flag.
const std::array<VariantInfo, 12> kVariants{{
    {1, 1, 0, "counting", 3, 14, 1},
    {1, 2, 0, "addition", 3, 7, 1},
    {1, 3, 0, "subtraction", 3, 7, 1},
    {2, 1, 0, "addition", 6, 100, 2},
    {2, 2, 0, "subtraction", 6, 100, 2},
    {2, 3, 0, "multiplication", 3, 12, 1},
    {2, 3, 1, " multiplication (times tables)", 1, 12, 1},
    {2, 4, 0, "division", 3, 12, 1},
    {3, 1, 0, "recognising fractions", 1, 3, 1},
    {3, 2, 0, "working with fractions", 1, 3, 1},
    {3, 3, 0, "fractions to decimals", 1, 3, 1},
    {3, 4, 0, "fractions to percentages", 1, 3, 1},
}};

// The timer being off outranks any speed; an unknown speed hands back `previous`, so the last
// phrase stored in speedtext stays.
QString speedphrase(const QString& previous)
{
    const State& st = state();
    if (st.timeroff == 1)
        return QStringLiteral(" (timer off).");
    switch (st.speed) {
    case 1: return QStringLiteral(" (speed = slow).");
    case 2: return QStringLiteral(" (speed = medium).");
    case 3: return QStringLiteral(" (speed = fast).");
    default: return previous;
    }
}

}  // namespace

// kVariants has static storage, so the pointers findVariant hands out stay valid for the whole
// run.
const std::array<VariantInfo, 12>& variants() { return kVariants; }

const VariantInfo* findVariant(Family family, int variant, bool oneTable)
{
    // First match wins; only an onetable of exactly 1 counts as the times-table form, and nullptr
    // comes back when no row matches.
    for (const VariantInfo& v : kVariants)
        if (v.gamtype == code(family) && v.code == variant && (v.onetable == 1) == oneTable)
            return &v;
    return nullptr;
}

const VariantInfo* currentVariant(const State& st)
{
    const GameSettings g = gameSettings(st);
    switch (g.family) {
    case Family::counting: return findVariant(g.family, st.cnttype, false);
    case Family::arithmetic:
        // Only multiplication with a nonzero onetable picks the times-table row; other operations
        // ignore onetable.
        return findVariant(g.family, st.optype, g.operation == Operation::multiply && st.onetable != 0);
    case Family::fractions: return findVariant(g.family, st.frtype, false);
    }
    // Reached only when the family holds a value outside its enumerators.
    return nullptr;
}

QString gamename(const State& st)
{
    const VariantInfo* v = currentVariant(st);
    // Codes with no row keep the description already stored in the state.
    return v ? QString::fromLatin1(v->name) : st.gamedesc;
}

// The variant whose limits a range bar takes. Codes outside the table fall
// to the neighbouring variant, as the bar's own rules do ("below 2", "3 or 4").
const VariantInfo* limitsVariant(const State& st)
{
    const GameSettings g = gameSettings(st);
    switch (g.family) {
    // Codes below addition take counting's limits; every code from addition upward takes
    // addition's.
    case Family::counting:
        return findVariant(g.family, code(st.cnttype < code(CountingKind::add) ? CountingKind::count
                                                                              : CountingKind::add),
                           false);
    case Family::arithmetic:
        if (st.optype < code(Operation::multiply))
            return findVariant(g.family, code(Operation::add), false);
        if (g.timesTable())
            return findVariant(g.family, code(Operation::multiply), true);
        // Plain multiplication lands here too; in the table its limits equal division's.
        return findVariant(g.family, code(Operation::divide), false);
    // Every fraction row in the table has the same limits, so one row serves them all.
    case Family::fractions: return findVariant(g.family, code(FractionKind::pie), false);
    }
    return nullptr;
}

RangeBar setlimits(RangeBar bar, const VariantInfo& v)
{
    bar.min = v.min;
    bar.max = v.max;
    bar.smallChange = v.step;
    // Keeps the value inside the new limits: a value of 20 under limits 3 to 12 becomes 12.
    bar.value = std::clamp(bar.value, bar.min, bar.max);
    return bar;
}

void setlimits()
{
    State& st = state();
    const VariantInfo* v = limitsVariant(st);
    RangeBar* bar = familyBar(st, st.gamtype);
    // Nothing changes when no variant matches or the family has no bar.
    if (v && bar)
        *bar = setlimits(*bar, *v);
}

QString makedesc()
{
    State& st = state();
    // gamename may fall back to the old gamedesc, so it is read before being overwritten here.
    st.gamedesc = gamename(st);
    const GameSettings g = gameSettings(st);
    if (code(g.family) < code(Family::fractions))
        st.gamedesc += QStringLiteral(" up to %1, ").arg(st.rngmax);
    else
        st.gamedesc += QStringLiteral(", level %1, ").arg(st.fracRange.value);
    // The times-table text replaces everything before it: rngmax 7 with one player at slow speed
    // gives "You will be playing a game of multiplication (7 times table) with 1 player (speed =
    // slow)."
    if (g.timesTable())
        st.gamedesc = QStringLiteral("multiplication (%1 times table) ").arg(st.rngmax);
    st.gamedesc += st.players == 1 ? QStringLiteral("with 1 player")
                                   : QStringLiteral("with 2 players");
    st.speedtext = speedphrase(st.speedtext);
    return QStringLiteral("You will be playing a game of ") + st.gamedesc + st.speedtext;
}

}  // namespace qm
