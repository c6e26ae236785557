#include "shell/state.h"

namespace qm {

State& state()
{
    static State s;
    return s;
}

void setColsuf()
{
    state().colsuf = state().usspell == 1 ? QStringLiteral("o") : QStringLiteral("ou");
}

}  // namespace qm
