// The operand pickers of the three families. Every condition that names a
// fresh random number draws it each time the condition is tested, whatever
// the other parts of the condition say, so a run of draws is reproducible.

#include "core/pickers.h"

#include "core/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qm {

namespace {

// A number in qmin..qmax.
int inRange(Draw& d, int qmin, int qmax) { return d.below(qmax - qmin + 1) + qmin; }

// Neither operand repeats either of the two before it in its position.
bool isNew(const Recent& r, int n1, int n2)
{
    return n1 != r.last1 && n1 != r.last1b && n2 != r.last2 && n2 != r.last2b;
}

Recent remember(const Recent& r, double n1, int n2) { return {n1, r.last1, n2, r.last2}; }

// The pair is drawn again when one of these holds.
bool rejectPair(Draw& d, const PairRules& rules, const Recent& r, int n1, int n2)
{
    if (rules.qmax > 4) {
        const bool fresh = d.above(0.6f);
        if (n2 < 2 || (n1 < 2 && fresh))
            return true;
    }
    if (rules.countSub) {
        const bool fresh = d.above(0.4f);
        if (n1 - n2 < 2 && fresh)
            return true;
    }
    const bool fresh = d.above(0.4f);
    if (n2 == 0 || (n1 == 0 && fresh))
        return true;
    return !isNew(r, n1, n2);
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
void drawDecimal(Draw& d, Decimal& q, int qmax, int lvl)
{
    q.num1 = d.below(qmax) + 1;
    q.num2 = d.below(qmax) + 1;
    if (lvl < 3) {
        do {
            q.num1 = d.below(qmax) + 1;
            q.num2 = d.below(qmax) + 1;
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

Pair pickpair(const PairRules& rules, const Recent& recent, Draw& d)
{
    if (rules.table)
        return picktable(rules.qmax, recent, d);
    int n1 = 0;
    int n2 = 0;
    do {
        d.reseed();
        n1 = inRange(d, rules.qmin, rules.qmax);
        n2 = inRange(d, rules.qmin, rules.qmax);
    } while (rejectPair(d, rules, recent, n1, n2));
    return {n1, n2, remember(recent, n1, n2)};
}

Pair picktable(int table, const Recent& recent, Draw& d)
{
    int n1 = 0;
    for (;;) {
        do {
            d.reseed();
            n1 = int(std::nearbyint(d.r() * 10.0f));   // halves to even
        } while (n1 == recent.last1 || n1 == recent.last1b);
        const bool dropOne = d.above(0.4f);
        const bool dropZero = d.above(0.4f);
        if (!((n1 == 1 && dropOne) || (n1 == 0 && dropZero)))
            break;
    }
    Recent after = recent;   // the table itself is not remembered
    after.last1b = recent.last1;
    after.last1 = n1;
    return {n1, table, after};
}

Pair picksmall(int qmax, bool countSub, const Recent& recent, Draw& d)
{
    int n1 = 0;
    int n2 = 0;
    for (;;) {
        d.reseed();
        n1 = ip(float(qmax) * d.r()) + 1;
        d.reseed();
        n2 = ip(float(qmax) * d.r()) + 1;
        if (n1 == recent.last1 || n2 == recent.last2)
            continue;
        const bool fresh = d.above(0.6f);
        if (countSub && n1 - n2 == 1 && fresh)
            continue;
        break;
    }
    Recent after = recent;   // one question back only
    after.last1 = countSub ? n1 - n2 : n1;
    after.last2 = n2;
    return {n1, n2, after};
}

Pair pickcount(const PairRules& rules, const Recent& recent, Draw& d)
{
    if (rules.qmax > 3)
        return pickpair(rules, recent, d);
    return picksmall(rules.qmax, rules.countSub, recent, d);
}

Sum dosub(int num1, int num2)
{
    if (num2 > num1)
        std::swap(num1, num2);
    return {num1, num2, double(num1 - num2)};
}

Sum dodiv(int num1, int num2)
{
    return {num1 * num2, num2, double(num1)};   // num2 is never 0
}

Fraction pickfrac(int lvl, Draw& d)
{
    Fraction f;
    d.reseed();
    if (lvl >= 3)
        f.num1 = d.below(9) + 2;
    else if (lvl == 2)
        f.num1 = d.below(10) + 1;
    else
        f.num1 = d.below(8) + 1;

    if (lvl >= 3) {
        f.fracnum = ip(d.r() * float(f.num1 - 2)) + 2;
        if (f.num1 == 2)
            f.fracnum = 1;
    } else if (lvl == 2) {
        f.fracnum = ip(d.r() * float(f.num1 - 1) / 2.0f) + 1;
    } else {
        f.fracnum = 1;
    }
    return f;
}

Part pickpart(int lvl, const Recent& recent, Draw& d)
{
    Part p;
    p.recent = recent;
    d.reseed();
    if (lvl <= 1) {
        p.num3 = 1;
        do {
            p.num1 = d.below(5) + 2;
            p.num2 = d.below(8) + 1;
        } while (!isNew(p.recent, p.num1, p.num2));
        p.recent = remember(p.recent, p.num1, p.num2);
        return p;
    }
    do {
        do {
            p.num1 = d.below(4 + lvl) + 2;
            p.num2 = d.below(7) + lvl;
        } while (!isNew(p.recent, p.num1, p.num2));
        p.recent = remember(p.recent, p.num1, p.num2);
        p.num3 = lvl == 2 ? d.below(2) + 1 : ip(float(p.num1) * d.r()) + 1;
    } while (!(4 < p.num3 * p.num2 && p.num3 * p.num2 < 37));
    return p;
}

Decimal pickdec(int lvl, int qmax, bool percent, const Recent& recent, Draw& d)
{
    Decimal q;
    q.recent = recent;
    d.reseed();
    for (;;) {
        drawDecimal(d, q, qmax, lvl);
        float a = float(q.num1) / float(q.num2);
        if (a == 1.0f / 3.0f)
            a = 0.33f;
        const bool dropWhole = d.above(0.3f);
        if (a >= 1.0f && dropWhole)
            continue;
        if (a == q.recent.last1 || a == q.recent.last1b)
            continue;
        q.recent.last1b = q.recent.last1;
        q.recent.last1 = a;
        q.answer = percent ? percentof(a) : double(a);
        return q;
    }
}

}  // namespace qm
