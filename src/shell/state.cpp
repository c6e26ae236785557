/*
 * Keeps the one program-wide State inside a Program built on first call to program(), maps a
 * question family to its range bar, copies the state's stored numbers into a GameSettings value,
 * and sets the colour-word suffix from the spelling choice.
 */
#include "shell/state.h"

#include "shell/program.h"

namespace qm {

Program& program()
{
    static Program p;
    return p;
}

void Program::reset()
{
    state = State{};
    // The state is replaced first, then each registered part's reset runs, if it has one.
    for (auto& [type, part] : parts_)
        if (part.reset)
            part.reset();
}

State& state() { return program().state; }

RangeBar* familyBar(State& s, int gamtype)
{
    switch (gamtype) {
    case 1: return &s.cntRange;
    case 2: return &s.numRange;
    case 3: return &s.fracRange;
    // Any family outside 1..3 has no bar; formatGameOptions then writes two empty lines.
    default: return nullptr;
    }
}

const RangeBar* familyBar(const State& s, int gamtype)
{
    // Reuses the switch above, which only takes member addresses and writes nothing.
    return familyBar(const_cast<State&>(s), gamtype);
}

GameSettings gameSettings(const State& s)
{
    GameSettings g;
    g.family = Family(s.gamtype);
    g.counting = CountingKind(s.cnttype);
    g.operation = Operation(s.optype);
    g.fraction = FractionKind(s.frtype);
    // Only 1 turns a switch on; any other stored number reads as off.
    g.oneTable = s.onetable == 1;
    g.rngmax = s.rngmax;
    g.countRange = s.cntRange;
    g.numberRange = s.numRange;
    g.fractionRange = s.fracRange;
    g.players = s.players;
    g.name1 = s.name1;
    g.name2 = s.name2;
    g.speed = Speed(s.speed);
    g.timerOff = s.timeroff == 1;
    g.alwaysPictures = s.alwayspic == 1;
    return g;
}

void setColsuf()
{
    state().colsuf = state().usspell ? QStringLiteral("o") : QStringLiteral("ou");
}

}  // namespace qm
