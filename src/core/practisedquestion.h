#pragma once
// A weak fact as a question of the Numbers Game: which facts a game's
// settings may ask, and the question a fact makes. A practised question
// keeps every rule of a drawn one: its operands lie in the range the
// pickers draw from, the operand memory allows them, and its answer stands
// on a covered cell of the answering grid.

#include "core/practice.h"
#include "core/question.h"
#include "core/questionsource.h"

#include <optional>

namespace qm {

// The fact a question asks, as the progress record keys it.
Fact factOf(const Question& q);

// The question of `fact` under these settings, when the pickers could draw
// it with the range of `memory` (the operand memory not looked at); none for
// a fact of another operation or out of range. Arithmetic facts only.
std::optional<Question> practisedQuestion(const Fact& fact, const GameSettings& settings,
                                          const QuestionMemory& memory);
// Whether the operand memory lets `q` be asked now.
bool memoryAllows(const Question& q, const GameSettings& settings, const Recent& recent);
// The memory after asking `q`, as its picker would leave it.
Recent remembered(const Question& q, const GameSettings& settings, Recent recent);

}  // namespace qm
