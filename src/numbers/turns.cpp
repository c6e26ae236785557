/*
 * Builds the sources a NumbersGame reads from the program: each is a lambda that reads state(),
 * qs() or services() only when called, so the game always sees current settings, memory, clock and
 * sound choices, and every drawn question goes to keepQuestion.
 */
#include "numbers/turns.h"

#include "questions/engine.h"
#include "shell/services.h"
#include "shell/state.h"

namespace qm {

NumbersSources programSources()
{
    NumbersSources s;
    s.settings = [] { return gameSettings(state()); };
    s.gameName = [] { return gamename(state()); };
    s.memory = []() -> QuestionMemory* { return &qs(); };
    s.rng = [] { return services().rng; };
    s.now = [] { return services().clock->monotonic(); };
    s.today = [] { return services().clock->now().date(); };
    s.soundOff = [] { return state().soundoff == 1; };
    s.timerSoundOff = [] { return state().tsoundoff == 1; };
    s.drawn = [](const Question& x, bool posed) { keepQuestion(x, posed); };
    return s;
}

QString shownQuestion() { return currentQuestion().shown(); }

}  // namespace qm
