// The program's forms of the question source: the settings from state(),
// the operand memory and the question drawn in qs() and state().answer.

#include "questions/engine.h"

#include "core/questionsource.h"
#include "shell/program.h"
#include "shell/services.h"
#include "shell/state.h"

namespace qm {

namespace {

// Copies the operands and the answer but not draws or practised, which only a pose keeps.
void keepQuestion(QuestionVars& q, const Question& x)
{
    q.num1 = x.num1;
    q.num2 = x.num2;
    q.num3 = x.num3;
    q.fracnum = x.fracnum;
    q.spin = x.spin;
    q.picset = x.picset;
    state().answer = x.answer;
}

// Runs the source on the program's settings, memory and random numbers.
template <typename Run>
auto withSource(Run run)
{
    // Settings are read afresh on each call, so a source always sees the current state().
    const GameSettings g = gameSettings(state());
    QuestionSource source(g, qs(), *services().rng);
    return run(source, g);
}

}  // namespace

QuestionVars& qs() { return program().part<QuestionVars>(); }

Question currentQuestion()
{
    // Rebuilt from qs() and state() on every call, so matching and text functions always see the
    // last kept question.
    const State& st = state();
    const QuestionVars& q = qs();
    Question x;
    x.family = Family(st.gamtype);
    x.variant = gameSettings(st).variant();
    // oneTable is true only when onetable is exactly 1.
    x.oneTable = st.onetable == 1;
    x.num1 = q.num1;
    x.num2 = q.num2;
    x.num3 = q.num3;
    x.fracnum = q.fracnum;
    x.answer = st.answer;
    x.spin = q.spin;
    x.picset = q.picset;
    x.draws = q.draws;
    return x;
}

// ---------------------------------------------------------------- filling

void fillcells(Board& b, const std::array<Practice*, 2>& practice)
{
    const std::optional<Question> last = withSource([&b, &practice](QuestionSource& source, const GameSettings&) {
        return source.fill(b, practice);
    });
    // A fill that produced no question leaves qs() and the answer as they were.
    if (last)
        keepQuestion(*last, false);
}

// ---------------------------------------------------------------- posing

Question posequestion(const Board& b, Practice* practice)
{
    const Question x = withSource([&b, practice](QuestionSource& source, const GameSettings&) {
        return source.ask(b, practice);
    });
    keepQuestion(x, true);
    return x;
}

void keepQuestion(const Question& x, bool posed)
{
    QuestionVars& q = qs();
    keepQuestion(q, x);
    // A fill stops here, so draws and practised still describe the last pose.
    if (!posed)
        return;
    q.draws = x.draws;
    q.practised = x.practised;
}

// ---------------------------------------------------------------- matching

bool singleanswer() { return Family(state().gamtype) == Family::fractions; }

bool cellmatches(const Cell& c) { return currentQuestion().matches(c); }

bool cellhasvalue(const Cell& c, double value) { return currentQuestion().hasValue(c, value); }

bool ansongrid(const Board& b) { return QuestionSource::onGrid(currentQuestion(), b); }

// ---------------------------------------------------------------- text form

QString questiontext() { return currentQuestion().text(); }

QString correctanstext() { return currentQuestion().answerText(); }

void sumtext()
{
    const std::optional<Question> x = withSource([](QuestionSource& source, const GameSettings&) {
        return source.sum();
    });
    // No question means this family has no one-line form; sumstr and sumans stay as they were.
    if (!x)
        return;
    QuestionVars& q = qs();
    keepQuestion(q, *x);
    // sumstr comes from text() and sumans from cellText(), so the answer is written as a cell
    // shows it.
    q.sumstr = x->text();
    q.sumans = x->cellText();
}

}  // namespace qm
