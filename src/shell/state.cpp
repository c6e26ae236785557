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
    default: return nullptr;
    }
}

const RangeBar* familyBar(const State& s, int gamtype)
{
    return familyBar(const_cast<State&>(s), gamtype);
}

void setColsuf()
{
    state().colsuf = state().usspell == 1 ? QStringLiteral("o") : QStringLiteral("ou");
}

}  // namespace qm
