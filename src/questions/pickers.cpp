// The program's picks: the core's pickers with the settings from state() and
// the memory and results in qs().

#include "questions/engine.h"
#include "shell/services.h"
#include "shell/state.h"

namespace qm {

// ------------------------------------------------------ the program's picks

namespace {

// The fraction range bar's current value is the level for pickfrac, pickpart and pickdec.
int level() { return state().fracRange.value; }

// Pickers take the recent-picks memory by value and return an updated copy. keep() writes it back,
// so it lasts between picks only through qs().
Recent recentOf(const QuestionVars& q) { return q.recent; }

void keep(QuestionVars& q, const Recent& r)
{
    q.recent = r;
}

PairRules pairRules(const State& st, const QuestionVars& q)
{
    const GameSettings g = gameSettings(st);
    // The subtract flag is set only for the counting family's subtract kind.
    return {q.qmin, q.qmax, g.family == Family::counting && g.counting == CountingKind::subtract,
            g.timesTable()};
}

void store(QuestionVars& q, const Pair& p)
{
    q.num1 = p.num1;
    q.num2 = p.num2;
    keep(q, p.recent);
}

// Draws a pair with the program's generator and keeps it in qs().
template <typename Pick>
void pairInto(Pick pick)
{
    QuestionVars& q = qs();
    Draw d(*services().rng);
    // Each call draws from the shared random service and overwrites num1 and num2.
    store(q, pick(q, d));
}

}  // namespace

void pickpair()
{
    pairInto([](const QuestionVars& q, Draw& d) {
        return pickpair(pairRules(state(), q), recentOf(q), d);
    });
}

void picksmall()
{
    pairInto([](const QuestionVars& q, Draw& d) {
        // Reads cnttype directly rather than through gameSettings, unlike pickpair and pickcount.
        return picksmall(q.qmax, CountingKind(state().cnttype) == CountingKind::subtract, recentOf(q), d);
    });
}

void pickcount()
{
    pairInto([](const QuestionVars& q, Draw& d) {
        return pickcount(pairRules(state(), q), recentOf(q), d);
    });
}

void pickfrac()
{
    QuestionVars& q = qs();
    Draw d(*services().rng);
    // Fractions keep no recent memory; only num1 and fracnum change.
    const Fraction f = pickfrac(level(), d);
    q.num1 = f.num1;
    q.fracnum = f.fracnum;
}

void pickpart()
{
    QuestionVars& q = qs();
    Draw d(*services().rng);
    const Part p = pickpart(level(), recentOf(q), d);
    q.num1 = p.num1;
    q.num2 = p.num2;
    q.num3 = p.num3;
    keep(q, p.recent);
}

void pickdec()
{
    State& st = state();
    QuestionVars& q = qs();
    Draw d(*services().rng);
    const Decimal dec = pickdec(level(), q.qmax, FractionKind(st.frtype) == FractionKind::percent, recentOf(q), d);
    q.num1 = dec.num1;
    q.num2 = dec.num2;
    q.spin = dec.spin;
    keep(q, dec.recent);
    // The decimal pick alone also sets the answer; its percent flag comes from frtype.
    st.answer = dec.answer;
}

}  // namespace qm
