#pragma once
// The question source: draws the Numbers Game's questions from the settings,
// the answering grid, a random source and the operand memory it is handed.
// It fills the grids with answers and poses a question whose answer stands
// on a covered cell of the answering grid. It never sees a window: what a
// question looks like is the Numbers window's (numbers/questionarea.h).

#include "core/gamesettings.h"
#include "core/grid.h"
#include "core/pickers.h"
#include "core/practice.h"
#include "core/question.h"
#include "core/random.h"

#include <array>
#include <optional>

namespace qm {

// What the source keeps from one question to the next, for the whole run.
struct QuestionMemory {
    Recent recent;     // operands not to repeat (decimals: the answers)
    int lastpic = 0;   // counting: the picture kind of the question before
    int qmin = 0;      // the range the last fill drew from
    int qmax = 0;
};

class QuestionSource {
public:
    QuestionSource(const GameSettings& settings, QuestionMemory& memory, RandomSource& rng)
        : settings_(settings), memory_(memory), rng_(rng)
    {
    }

    // Sets the range and fills every cell of both grids with the answer of a
    // fresh question, player 1's cell before player 2's; returns the last,
    // none when the variant has no answers to fill with.
    // `practice`: each player's, or none. A child's practice keeps only the
    // facts this game may ask, and a practised fact whose answer no cell of
    // that child's grid shows takes a cell whose value another cell shows
    // too; a fact that finds none is asked only when the grid has it.
    std::optional<Question> fill(Board& board, const std::array<Practice*, 2>& practice = {});
    // A question for the grid that answers (board.turn), drawn again until
    // its answer is on a covered cell there, or anywhere before the grids
    // are filled. With the answering child's `practice`, about half the
    // questions are its weak facts, each within the rules of a drawn one.
    Question ask(const Board& board, Practice* practice = nullptr);
    // A question for a sum card of the pairs games: arithmetic, "of",
    // decimals and percentages; none for the other variants.
    std::optional<Question> sum();

    // Whether the question's answer is on a covered cell of the answering grid.
    static bool onGrid(const Question& q, const Board& board);

private:
    Question blank() const;
    Question draw();
    std::optional<Question> practised(const Board& board, Practice& practice);
    void placePractised(Grid& grid, Practice& practice);
    void arithmetic(Question& q, Draw& d);
    void counting(Question& q, Draw& d);
    void fractions(Question& q, Draw& d);
    PairRules pairRules() const;

    const GameSettings& settings_;
    QuestionMemory& memory_;
    RandomSource& rng_;
};

}  // namespace qm
