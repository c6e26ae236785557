/*
 * Turns a weak fact back into a Numbers Game question and mirrors the operand memory a picker
 * keeps. practisedQuestion rebuilds operands and answer from the fact, factOf maps a question to
 * its fact through Question::asked, and memoryAllows and remembered check and update Recent the
 * same way for practised questions as for drawn ones.
 */
#include "core/practisedquestion.h"

namespace qm {

Fact factOf(const Question& q)
{
    const Asked a = q.asked();
    return {a.op, a.a, a.b, a.c};
}

std::optional<Question> practisedQuestion(const Fact& f, const GameSettings& s, const QuestionMemory& m)
{
    if (s.family != Family::arithmetic)
        return std::nullopt;
    Question q;
    q.family = s.family;
    q.variant = s.variant();
    q.oneTable = s.oneTable;
    q.practised = true;
    // The drawn operands: num1 and num2 as the pickers give them.
    int n1 = f.a;
    const int n2 = f.b;
    switch (s.operation) {
    case Operation::add:
        if (f.op != op::plus)
            return std::nullopt;
        q.answer = n1 + n2;
        break;
    case Operation::subtract:
        if (f.op != op::minus || n1 < n2)
            return std::nullopt;
        q.answer = n1 - n2;
        break;
    case Operation::multiply:
        if (f.op != op::times)
            return std::nullopt;
        q.answer = n1 * n2;
        break;
    case Operation::divide:
        // The fact keeps the dividend in a, as asked() records num3, so num1 becomes the quotient:
        // the fact 24 / 4 gives num1 6, num3 24 and answer 6; a dividend that b does not divide is
        // refused.
        if (f.op != op::divide || n2 == 0 || f.a % n2 != 0)
            return std::nullopt;
        n1 = f.a / n2;
        q.num3 = f.a;
        q.answer = n1;
        break;
    default: return std::nullopt;
    }
    q.num1 = n1;
    q.num2 = n2;
    if (s.timesTable()) {
        // k x table, k from 0 to 10.
        if (n2 != m.qmax || n1 < 0 || n1 > 10)
            return std::nullopt;
        return q;
    }
    const auto inRange = [&m](int n) { return n >= m.qmin && n <= m.qmax; };
    // The pickers never draw a second operand of 0, nor of 1 above the smallest ranges.
    if (!inRange(n1) || !inRange(n2) || n2 == 0 || (m.qmax > 4 && n2 < 2))
        return std::nullopt;
    return q;
}

bool memoryAllows(const Question& q, const GameSettings& s, const Recent& r)
{
    // The first operand may match neither of the two remembered ones; the second is checked only
    // outside the times table, where it never changes.
    if (q.num1 == r.last1 || q.num1 == r.last1b)
        return false;
    return s.timesTable() || (int(q.num2) != r.last2 && int(q.num2) != r.last2b);
}

Recent remembered(const Question& q, const GameSettings& s, Recent r)
{
    r.last1b = r.last1;
    r.last1 = q.num1;
    if (!s.timesTable()) {
        r.last2b = r.last2;
        r.last2 = int(q.num2);
    }
    return r;
}

}  // namespace qm
