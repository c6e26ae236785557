#pragma once
// The operand pickers of the three families. Each takes its limits, the
// operand memory and a draw, and returns what it drew with the memory after.

#include "core/random.h"

namespace qm {

// The operands of the questions before, which a pick does not repeat.
struct Recent {
    double last1 = 0;   // first operand (decimals: the answer), one and two back
    double last1b = 0;
    int last2 = 0;      // second operand, one and two back
    int last2b = 0;
};

// What pickpair, picktable, picksmall and pickcount draw.
struct Pair {
    int num1 = 0;
    int num2 = 0;
    Recent recent;   // the memory after the pick
};

struct PairRules {
    int qmin = 0;
    int qmax = 0;
    bool countSub = false;   // counting subtraction: small differences are drawn again
    bool table = false;      // one times table, qmax: picktable
};

// A question as it is written: first, operator, second; and its answer.
struct Sum {
    int first = 0;
    int second = 0;
    double answer = 0;
};

struct Fraction {   // fracnum / num1
    int num1 = 0;
    int fracnum = 0;
};

struct Part {   // num3 / num1 of (num1 x num2)
    int num1 = 0;
    int num2 = 0;
    int num3 = 0;
    Recent recent;
};

struct Decimal {   // num1 / num2 as a decimal or a percentage
    int num1 = 0;
    int num2 = 0;
    double spin = 0;     // the draw that may turn the question into tenths
    double answer = 0;
    Recent recent;
};

Pair pickpair(const PairRules& rules, const Recent& recent, Draw& d);  // num1, num2 in qmin..qmax
Pair picktable(int table, const Recent& recent, Draw& d);   // num1 0..10, num2 = the table
Pair picksmall(int qmax, bool countSub, const Recent& recent, Draw& d);  // counting, range 3
Pair pickcount(const PairRules& rules, const Recent& recent, Draw& d);   // pickpair or picksmall
Sum dosub(int num1, int num2);       // larger operand first; answer = difference
Sum dodiv(int num1, int num2);       // (num1 x num2) / num2; answer = num1
Fraction pickfrac(int level, Draw& d);                        // the pie
Part pickpart(int level, const Recent& recent, Draw& d);      // "of"
Decimal pickdec(int level, int qmax, bool percent, const Recent& recent, Draw& d);

}  // namespace qm
