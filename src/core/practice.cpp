/*
 * Keeps a child's weak facts in boxes and mixes them into the questions. The constructor takes a
 * capped mix with no repeats. choose decides for each question whether practice is owed and which
 * ready fact to give, weighting lower boxes more. asked must be called as each fact is posed so
 * that its spacing counts. judged moves a fact's box and keeps one net move per fact, which moves
 * reports and moveText words.
 */
#include "core/practice.h"

#include "core/asked.h"

#include <algorithm>

namespace qm {

size_t qHash(const Fact& f, size_t seed) { return qHashMulti(seed, f.op, f.a, f.b, f.c); }

QString factText(const QString& o, int a, int b, int c)
{
    if (o == op::plus || o == op::minus || o == op::times || o == op::divide)
        return QStringLiteral("%1 %2 %3").arg(a).arg(o).arg(b);
    if (o == op::of)
        return QStringLiteral("%1/%2 of %3").arg(a).arg(b).arg(c);
    if (o == op::pie)
        return QStringLiteral("the pie showing %1/%2").arg(a).arg(b);
    if (o == op::decimal)
        return QStringLiteral("%1 / %2 as a decimal").arg(a).arg(b);
    if (o == op::percent)
        return QStringLiteral("%1 / %2 as a percentage").arg(a).arg(b);
    if (o == op::count)
        return QStringLiteral("%1 pictures").arg(a);
    if (o == op::time)
        return QStringLiteral("%1:%2").arg(a).arg(b, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2 %3").arg(a).arg(o.left(8)).arg(b);
}

QString moveText(const BoxMove& m)
{
    const QString fact = factText(m.fact);
    if (m.to >= Practice::kLearnt)
        return QStringLiteral("%1: right first time 3 days running, learnt!").arg(fact);
    if (m.to > m.from)
        return QStringLiteral("%1: right first time, up to box %2").arg(fact).arg(m.to);
    return QStringLiteral("%1: missed, back to box 1").arg(fact);
}

FactBox Practice::moved(FactBox b, bool rightFirstTime, const QDate& today)
{
    // A miss sends the fact to box 1 with no day, so its next right answer on any day moves it up
    // again.
    if (!rightFirstTime)
        return {1, QDate()};
    // A record's box may hold anything: read it as the nearest box.
    b.box = std::clamp(b.box, 1, kLearnt);
    // At most one step up per day: a fact already moved today, or dated later, keeps its box.
    if (b.box == kLearnt || (b.day.isValid() && b.day >= today))
        return b;
    return {b.box + 1, today};
}

int Practice::gap(int box)
{
    // 3, 6, 12: a fact in box 1 may come back after two other questions.
    return 3 << (std::clamp(box, 1, kLearnt - 1) - 1);
}

Practice::Practice(const QList<WeakFact>& weak, const QDate& today) : today_(today)
{
    for (const WeakFact& w : weak) {
        if (mix_.size() == kMix)
            break;
        // Learnt facts and repeats of a fact already taken are skipped, and a box below 1 is read
        // as box 1.
        if (w.box.box >= kLearnt || std::any_of(mix_.cbegin(), mix_.cend(), [&w](const WeakFact& m) {
                return m.fact == w.fact;
            }))
            continue;
        WeakFact in = w;
        in.box.box = std::max(in.box.box, 1);
        mix_ << in;
    }
}

std::optional<WeakFact> Practice::choose(const std::function<double()>& draw, const std::optional<Fact>& last,
                                         const std::function<bool(const Fact&)>& fits)
{
    if (mix_.isEmpty())
        return std::nullopt;
    // A turn for practice that no fact may take now (the operand memory
    // holds its numbers, its answer is uncovered) is kept for the next
    // questions, so that the share stays about one half.
    if (draw() < kShare)
        owed_ = std::min(owed_ + 1, kMostOwed);
    if (owed_ == 0)
        return std::nullopt;
    // Box 1 weighs 4, box 2 weighs 2, box 3 weighs 1.
    QList<int> ready;
    int total = 0;
    for (int i = 0; i < mix_.size(); ++i) {
        const WeakFact& w = mix_[i];
        const auto at = askedAt_.constFind(w.fact);
        // A fact is ready when it is not learnt, was not posed last, has waited its gap and fits
        // now: asked as question 5 in box 1 (gap 3), it is ready again once questions_ reaches 8.
        if (w.box.box >= kLearnt || (last && *last == w.fact) || (at != askedAt_.cend() && questions_ - *at < gap(w.box.box)) ||
            (fits && !fits(w.fact)))
            continue;
        ready << i;
        total += 1 << (kLearnt - 1 - w.box.box);
    }
    if (ready.isEmpty())
        return std::nullopt;
    --owed_;
    // With weights 4 and 1 (total 5), a draw of 0.85 gives pick 4; that is 0 after the first
    // weight and negative after the second, so the second fact is chosen. The min keeps a draw of
    // 1.0 inside the total.
    int pick = std::min(int(draw() * total), total - 1);
    for (int i : std::as_const(ready)) {
        pick -= 1 << (kLearnt - 1 - mix_[i].box.box);
        if (pick < 0)
            return mix_[i];
    }
    return mix_[ready.back()];
}

void Practice::keepOnly(const std::function<bool(const Fact&)>& askable)
{
    mix_.removeIf([&askable](const WeakFact& w) { return !askable(w.fact); });
}

void Practice::asked(const Fact& fact)
{
    askedAt_[fact] = questions_++;
    last_ = fact;
}

std::optional<BoxMove> Practice::judged(const Fact& fact, bool rightFirstTime)
{
    for (WeakFact& w : mix_) {
        if (!(w.fact == fact))
            continue;
        const int from = w.box.box;
        w.box = moved(w.box, rightFirstTime, today_);
        // No box change, such as a second right answer on the same day or a miss in box 1, is
        // reported as no move.
        if (w.box.box == from)
            return std::nullopt;
        const BoxMove m{fact, from, w.box.box};
        auto it = std::find_if(moves_.begin(), moves_.end(), [&fact](const BoxMove& x) { return x.fact == fact; });
        // One entry per fact: the first move's from is kept and later moves change only to, so up
        // from box 2 to 3 and then a miss reads as 2 to 1.
        if (it == moves_.end())
            moves_ << m;
        else
            it->to = m.to;
        return m;
    }
    return std::nullopt;
}

QList<BoxMove> Practice::moves() const
{
    QList<BoxMove> out;
    for (const BoxMove& m : moves_)
        if (m.from != m.to)
            out << m;
    return out;
}

}  // namespace qm
