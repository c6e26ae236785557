/*
 * Draws Numbers Game questions from the settings through the pickers, handing memory_.recent in
 * and storing the picker's updated copy after each draw. fill() sets the range in memory_, writes
 * a fresh answer into every cell, then makes room for each child's practised facts; ask() first
 * offers the turn to practice, then redraws until the answer stands on a covered cell of the
 * answering grid. Because memory_ is held by reference, the range fill() sets is the one later
 * ask() and practisedQuestion calls test against, so fill() comes first.
 */
#include "core/questionsource.h"

#include "core/practisedquestion.h"

#include <cstdlib>

namespace qm {

namespace {

// The units a pie stands for: num2 is the units per slice.
constexpr int kPieUnits = 24;

// The larger operand first; the answer is the difference.
void subtract(Question& q)
{
    const Sum s = dosub(q.num1, int(q.num2));
    q.num1 = s.first;
    q.num2 = s.second;
    q.answer = s.answer;
}

}  // namespace

Question QuestionSource::blank() const
{
    Question q;
    q.family = settings_.family;
    q.variant = settings_.variant();
    q.oneTable = settings_.oneTable;
    return q;
}

PairRules QuestionSource::pairRules() const
{
    const bool countSub = settings_.family == Family::counting
                          && settings_.counting == CountingKind::subtract;
    return {memory_.qmin, memory_.qmax, countSub, settings_.timesTable()};
}

void QuestionSource::arithmetic(Question& q, Draw& d)
{
    const Pair p = pickpair(pairRules(), memory_.recent, d);
    memory_.recent = p.recent;
    q.num1 = p.num1;
    q.num2 = p.num2;
    switch (settings_.operation) {
    case Operation::add: q.answer = q.num1 + q.num2; break;
    case Operation::subtract: subtract(q); break;
    case Operation::multiply: q.answer = q.num1 * q.num2; break;
    case Operation::divide: {
        // dodiv's first becomes num3, the dividend shown, while num1 and num2 stay as drawn;
        // asked() records num3 / num2.
        const Sum s = dodiv(q.num1, p.num2);
        q.num3 = s.first;
        q.answer = s.answer;
        break;
    }
    default: break;
    }
}

void QuestionSource::counting(Question& q, Draw& d)
{
    const Pair p = pickcount(pairRules(), memory_.recent, d);
    memory_.recent = p.recent;
    q.num1 = p.num1;
    q.num2 = p.num2;
    switch (settings_.counting) {
    case CountingKind::add: q.answer = q.num1 + q.num2; break;
    case CountingKind::subtract: subtract(q); break;
    default:
        // One number of pictures, shown as two groups.
        q.num2 = q.num1 / 2;
        q.num1 -= int(q.num2);
        q.answer = q.num1 + q.num2;
        break;
    }
}

void QuestionSource::fractions(Question& q, Draw& d)
{
    const int level = settings_.fractionRange.value;
    switch (settings_.fraction) {
    case FractionKind::decimal:
    case FractionKind::percent: {
        const Decimal dec = pickdec(level, memory_.qmax, settings_.fraction == FractionKind::percent,
                                    memory_.recent, d);
        memory_.recent = dec.recent;
        q.num1 = dec.num1;
        q.num2 = dec.num2;
        q.spin = dec.spin;
        q.answer = dec.answer;
        break;
    }
    case FractionKind::of: {
        const Part p = pickpart(level, memory_.recent, d);
        memory_.recent = p.recent;
        q.num1 = p.num1;
        q.num2 = p.num2;
        q.num3 = p.num3;
        q.answer = q.num3 * q.num2;
        break;
    }
    case FractionKind::pie: {
        const Fraction f = pickfrac(level, d);
        q.num1 = f.num1;
        q.fracnum = f.fracnum;
        // With 6 slices each stands for 4 units; the answer is worked in float, so 2 of 6 gives
        // 0.33333f.
        q.num2 = double(kPieUnits) / q.num1;
        q.answer = float(q.fracnum) / float(q.num1);
        break;
    }
    default: break;
    }
}

// One question of the family, its answer worked out; no other draws.
Question QuestionSource::draw()
{
    Question q = blank();
    Draw d(rng_);
    switch (settings_.family) {
    case Family::counting: counting(q, d); break;
    case Family::arithmetic: arithmetic(q, d); break;
    default: fractions(q, d); break;
    }
    return q;
}

std::optional<Question> QuestionSource::fill(Board& b, const std::array<Practice*, 2>& practice)
{
    double font = 15;
    const int qmax = settings_.bar().value;
    switch (settings_.family) {
    case Family::counting:
        memory_.qmax = qmax;
        memory_.qmin = 1;
        break;
    case Family::arithmetic: {
        const Operation op = settings_.operation;
        memory_.qmax = qmax;
        memory_.qmin = 0;
        // Multiplication at qmax 10 gives qmin 10 - int(7) = 3; addition at qmax 40 gives qmin 10.
        if (op == Operation::multiply && qmax > 6)
            memory_.qmin = qmax - int(qmax / 2.0 + 2);
        if (op == Operation::add && qmax > 25)
            memory_.qmin = qmax / 4;
        const bool small = (op == Operation::add && qmax > 49) || (op == Operation::multiply && qmax > 9);
        font = small ? 12 : 15;
        break;
    }
    default:
        switch (settings_.fraction) {
        case FractionKind::decimal:
        case FractionKind::percent:
            // Decimals and percentages replace qmax, 4 for bar value 1 and 5 otherwise; qmin stays
            // as it was.
            memory_.qmax = qmax == 1 ? 4 : 5;
            font = 11;
            break;
        case FractionKind::pie: font = qmax > 1 ? 11 : 12; break;
        case FractionKind::of: break;
        // Other fraction kinds have no answers, so no cell is filled.
        default: return std::nullopt;
        }
        break;
    }
    Question last = blank();
    // Cell by cell, player 1's grid before player 2's; only the final draw is returned.
    for (int i = 0; i < kCells; ++i) {
        for (Grid& g : b.grid) {
            last = draw();
            Cell& c = g.cells[i];
            setCellText(c, last.cellText());
            c.font = font;
        }
    }
    for (size_t p = 0; p < practice.size(); ++p) {
        if (!practice[p])
            continue;
        // The mix is narrowed before placing, with the range just set in memory_, so only facts
        // this game can ask take cells.
        practice[p]->keepOnly([this](const Fact& f) { return practisedQuestion(f, settings_, memory_).has_value(); });
        placePractised(b.grid[p], *practice[p]);
    }
    return last;
}

void QuestionSource::placePractised(Grid& g, Practice& practice)
{
    const Question shape = blank();
    // Counts the cells other than `except` that show `value`, compared the way the answer is.
    auto showing = [&g, &shape](int except, double value) {
        int n = 0;
        for (int i = 0; i < kCells; ++i)
            n += i != except && shape.hasValue(g.cells[i], value) ? 1 : 0;
        return n;
    };
    std::array<bool, kCells> placed{};
    for (const WeakFact& w : practice.mix()) {
        const std::optional<Question> q = practisedQuestion(w.fact, settings_, memory_);
        // A fact that cannot be asked, or whose answer already shows, leaves the grid alone;
        // otherwise it overwrites the last unplaced cell whose value another cell also shows, so
        // no answer is lost. A fact that finds no such cell gets no cell.
        if (!q || showing(-1, q->answer) > 0)
            continue;
        // The last cell whose value another cell shows too, so that no
        // answer leaves the grid.
        for (int i = kCells - 1; i >= 0; --i) {
            Cell& c = g.cells[size_t(i)];
            if (placed[size_t(i)] || showing(i, c.value) == 0)
                continue;
            setCellText(c, q->cellText());
            placed[size_t(i)] = true;
            break;
        }
    }
}

std::optional<Question> QuestionSource::practised(const Board& b, Practice& practice)
{
    // A fact fits when it is askable under these settings, the operand memory allows it, and its
    // answer is on the grid.
    const auto fits = [this, &b](const Fact& f) {
        const std::optional<Question> q = practisedQuestion(f, settings_, memory_);
        return q && memoryAllows(*q, settings_, memory_.recent) && onGrid(*q, b);
    };
    const std::optional<WeakFact> w = practice.choose([this] { return rng_.next(); }, practice.lastAsked(), fits);
    if (!w)
        return std::nullopt;
    // choose() returns only a fact that fits accepted, so the dereference has a value; the memory
    // is then updated as a picker would leave it, and the question counts as one draw.
    Question q = *practisedQuestion(w->fact, settings_, memory_);
    memory_.recent = remembered(q, settings_, memory_.recent);
    q.draws = 1;
    return q;
}

bool QuestionSource::onGrid(const Question& q, const Board& b)
{
    // While player 1's second cell has no text the grids are not filled yet, and any question
    // counts as on the grid.
    if (b.grid[0].cells[1].text.isEmpty())
        return true;
    for (const Cell& c : b.grid[b.turn].cells)
        if (c.covered && q.matches(c))
            return true;
    return false;
}

Question QuestionSource::ask(const Board& b, Practice* practice)
{
    // Practice gets the turn first; when choose() picks nothing, the question is drawn as usual.
    if (practice && practice->active()) {
        if (std::optional<Question> q = practised(b, *practice)) {
            practice->asked(factOf(*q));
            return *q;
        }
    }
    Question q;
    int draws = 0;
    // draws counts every attempt, the kept one included.
    do {
        ++draws;
        q = draw();
        if (settings_.family == Family::counting) {
            // Never the kind of the question before: a redraw is measured
            // against the question shown, not against the draw it replaces.
            Draw d(rng_);
            d.reseed();
            do
                q.picset = ip(d.r() * 8.0f / 2.0f);
            while (q.picset == memory_.lastpic);
        }
    } while (!onGrid(q, b));
    q.draws = draws;
    // Only the kept question's picture kind is stored, so rejected draws never block a kind.
    if (settings_.family == Family::counting)
        memory_.lastpic = q.picset;
    if (q.fraction() == FractionKind::pie) {
        Draw d(rng_);
        // Spin and colour are drawn once, after the question is kept; below(13) + 2 gives the
        // palette entry.
        q.spin = ip(d.r() * float(q.num1 - 1));
        q.pieColour = d.below(13) + 2;
    }
    // Ordinary questions are reported to practice too, so the gaps count every question the child
    // was asked.
    if (practice)
        practice->asked(factOf(q));
    return q;
}

std::optional<Question> QuestionSource::sum()
{
    // Only the four operations, "of", decimals and percentages make sum cards; the draw is not
    // checked against any grid.
    const bool arithmetic = settings_.family == Family::arithmetic && settings_.operation >= Operation::add
                            && settings_.operation <= Operation::divide;
    const bool fractions = settings_.family == Family::fractions
                           && (settings_.fraction == FractionKind::of || settings_.fraction == FractionKind::decimal
                               || settings_.fraction == FractionKind::percent);
    if (!arithmetic && !fractions)
        return std::nullopt;
    return draw();
}

}  // namespace qm
