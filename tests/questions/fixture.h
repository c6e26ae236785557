#pragma once
// Shared by the question engine's tests: choosing a game and scripting draws.

#include "shell/state.h"

namespace qm::test {

// The draw that makes Int(r x (hi - lo + 1)) + lo come out as v.
inline double at(int v, int lo, int hi) { return (v - lo + 0.5) / (hi - lo + 1); }

// Family, its variant, and the current value of the family's range bar.
inline void setGame(int gamtype, int variant, int range, int onetable = 0)
{
    State& st = state();
    st.gamtype = gamtype;
    st.cnttype = st.optype = st.frtype = 1;
    (gamtype == 1 ? st.cnttype : gamtype == 2 ? st.optype : st.frtype) = variant;
    st.onetable = onetable;
    (gamtype == 1 ? st.cntRange : gamtype == 2 ? st.numRange : st.fracRange).value = range;
}

}  // namespace qm::test
