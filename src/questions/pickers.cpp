// The operand pickers of the three families. Every condition that names a
// fresh random number draws it each time the condition is tested, whatever
// the other parts of the condition say, so a run of draws is reproducible.

#include "questions/draws.h"
#include "questions/engine.h"
#include "shell/state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qm {

namespace {

int level() { return state().fracRange.value; }

// A number in qmin..qmax.
int inRange(Draw& d, const QuestionVars& q) { return d.below(q.qmax - q.qmin + 1) + q.qmin; }

// Neither operand repeats either of the two before it in its position.
bool isNew(const QuestionVars& q, int n1, int n2)
{
    return n1 != q.last1 && n1 != q.last1b && n2 != q.last2 && n2 != q.last2b;
}

void remember(QuestionVars& q, double n1, int n2)
{
    q.last1b = q.last1;
    q.last2b = q.last2;
    q.last1 = n1;
    q.last2 = n2;
}

// The pair is drawn again when one of these holds.
bool rejectPair(Draw& d, const State& st, const QuestionVars& q, int n1, int n2)
{
    if (q.qmax > 4) {
        const bool fresh = d.above(0.6f);
        if (n2 < 2 || (n1 < 2 && fresh))
            return true;
    }
    if (st.gamtype == 1 && st.cnttype == 3) {
        const bool fresh = d.above(0.4f);
        if (n1 - n2 < 2 && fresh)
            return true;
    }
    const bool fresh = d.above(0.4f);
    if (n2 == 0 || (n1 == 0 && fresh))
        return true;
    return !isNew(q, n1, n2);
}

// Percent of a single-precision fraction, rounded to seven significant
// digits as its decimal text would be, so 0.33 gives 33 and 3/10 gives 30
// although the single-precision products are not whole. A float times 10^n
// (n <= 12) is exact in double, so rounding here equals printing and reading
// back; outside that span the text does the rounding.
}  // namespace

double percentof(float a)
{
    static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                        1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double p = double(a * 100.0f);
    const double mag = std::fabs(p);
    if (p == 0 || !(mag >= 1e-6 && mag < 1e7)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", p);
        return std::strtod(buf, nullptr);
    }
    int shift = 12;   // 10^shift brings the seventh significant digit to the units
    while (shift > 0 && mag * kPow10[shift] >= 1e7)
        --shift;
    return std::nearbyint(p * kPow10[shift]) / kPow10[shift];
}

namespace {

// One draw of pickdec's steps 2 to 7: num1 / num2 with the level's rules.
void drawDecimal(Draw& d, QuestionVars& q, int lvl)
{
    q.num1 = d.below(q.qmax) + 1;
    q.num2 = d.below(q.qmax) + 1;
    if (lvl < 3) {
        do {
            q.num1 = d.below(q.qmax) + 1;
            q.num2 = d.below(q.qmax) + 1;
        } while (q.num1 + q.num2 == 8 || q.num1 + q.num2 == 9);
    }
    if (q.num1 > 1 && q.num2 == 3 && lvl == 1)
        q.num2 = 4;
    const float spin = d.r();
    q.spin = spin;
    const bool thirds = q.num1 > 1 && q.num2 == 3 && lvl > 1;
    const bool wholeToTenths = q.num2 == 1 && spin > 0.5f && spin < 0.7f && lvl == 3;
    if (thirds || wholeToTenths) {
        q.num2 = 10;
        q.num1 = d.below(5) + 1;
    }
    if (q.num2 == 1 && spin > 0.7f && lvl == 3) {
        q.num1 = 2;
        q.num2 = 8;
    }
}

}  // namespace

void pickpair()
{
    const State& st = state();
    if (st.onetable == 1 && st.gamtype == 2 && st.optype == 3) {
        picktable();
        return;
    }
    QuestionVars& q = qs();
    Draw d;
    int n1 = 0;
    int n2 = 0;
    do {
        d.reseed();
        n1 = inRange(d, q);
        n2 = inRange(d, q);
    } while (rejectPair(d, st, q, n1, n2));
    q.num1 = n1;
    q.num2 = n2;
    remember(q, n1, n2);
}

void picktable()
{
    QuestionVars& q = qs();
    Draw d;
    for (;;) {
        do {
            d.reseed();
            q.num1 = int(std::nearbyint(d.r() * 10.0f));   // halves to even
        } while (q.num1 == q.last1 || q.num1 == q.last1b);
        const bool dropOne = d.above(0.4f);
        const bool dropZero = d.above(0.4f);
        if (!((q.num1 == 1 && dropOne) || (q.num1 == 0 && dropZero)))
            break;
    }
    q.last1b = q.last1;
    q.last1 = q.num1;
    q.num2 = q.qmax;
}

void dosub()
{
    QuestionVars& q = qs();
    if (q.num2 > q.num1) {
        const int n2 = int(q.num2);
        q.num2 = q.num1;
        q.num1 = n2;
    }
    state().answer = q.num1 - q.num2;
}

void dodiv()
{
    QuestionVars& q = qs();
    q.num3 = q.num1 * int(q.num2);
    state().answer = q.num1;   // num3 / num2; num2 is never 0
}

void pickfrac()
{
    QuestionVars& q = qs();
    Draw d;
    q.area.label9Caption.clear();
    const int lvl = level();
    d.reseed();
    if (lvl >= 3)
        q.num1 = d.below(9) + 2;
    else if (lvl == 2)
        q.num1 = d.below(10) + 1;
    else
        q.num1 = d.below(8) + 1;

    if (lvl >= 3) {
        q.fracnum = ip(d.r() * float(q.num1 - 2)) + 2;
        if (q.num1 == 2)
            q.fracnum = 1;
    } else if (lvl == 2) {
        q.fracnum = ip(d.r() * float(q.num1 - 1) / 2.0f) + 1;
    } else {
        q.fracnum = 1;
    }
}

void pickpart()
{
    QuestionVars& q = qs();
    Draw d;
    const int lvl = level();
    d.reseed();
    if (lvl <= 1) {
        q.num3 = 1;
        do {
            q.num1 = d.below(5) + 2;
            q.num2 = d.below(8) + 1;
        } while (!isNew(q, q.num1, int(q.num2)));
        remember(q, q.num1, int(q.num2));
        return;
    }
    do {
        do {
            q.num1 = d.below(4 + lvl) + 2;
            q.num2 = d.below(7) + lvl;
        } while (!isNew(q, q.num1, int(q.num2)));
        remember(q, q.num1, int(q.num2));
        q.num3 = lvl == 2 ? d.below(2) + 1 : ip(float(q.num1) * d.r()) + 1;
    } while (!(4 < q.num3 * q.num2 && q.num3 * q.num2 < 37));
}

void pickdec()
{
    State& st = state();
    QuestionVars& q = qs();
    Draw d;
    const int lvl = level();
    d.reseed();
    for (;;) {
        if (st.pairsmode == 0)
            q.area.label4Caption = st.frtype == 4 ? QStringLiteral("What %?")
                                                  : QStringLiteral("What decimal?");
        drawDecimal(d, q, lvl);
        float a = float(q.num1) / float(q.num2);
        if (a == 1.0f / 3.0f)
            a = 0.33f;
        const bool dropWhole = d.above(0.3f);
        if (a >= 1.0f && dropWhole)
            continue;
        if (a == q.last1 || a == q.last1b)
            continue;
        q.last1b = q.last1;
        q.last1 = a;
        st.answer = st.frtype == 4 ? percentof(a) : double(a);
        return;
    }
}

void picksmall()
{
    const State& st = state();
    QuestionVars& q = qs();
    Draw d;
    for (;;) {
        d.reseed();
        q.num1 = ip(float(q.qmax) * d.r()) + 1;
        d.reseed();
        q.num2 = ip(float(q.qmax) * d.r()) + 1;
        if (q.num1 == q.last1 || q.num2 == q.last2)
            continue;
        const bool fresh = d.above(0.6f);
        if (st.cnttype == 3 && q.num1 - q.num2 == 1 && fresh)
            continue;
        break;
    }
    q.last1 = st.cnttype == 3 ? q.num1 - q.num2 : q.num1;
    q.last2 = int(q.num2);
}

}  // namespace qm
