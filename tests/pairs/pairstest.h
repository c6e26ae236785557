#pragma once
// Helpers shared by the pairs window tests: clicking covers and playing out
// what the click started, with something done during each wait.

#include "dialogs/dialogtest.h"
#include "numbers/questionarea.h"
#include "pairs/pairsgame.h"
#include "questions/engine.h"
#include "shell/state.h"

#include <QPushButton>

#include <functional>

namespace qm::test {

// Something done once in each wait, while it is on.
inline std::function<void()> duringWaits;

// Plays out the sounds and waits pending, as time passing would. What is
// done during a wait does not play the wait out itself.
inline void played()
{
    static bool playing = false;
    if (playing)
        return;
    playing = true;
    settle(duringWaits);
    playing = false;
}

// Clicks the cover of card i with the mouse, as a player does, and lets
// what follows play out.
inline void openCard(PairsGame& w, int i)
{
    QTest::mouseClick(w.covers[i], Qt::LeftButton, {}, w.covers[i]->rect().center());
    played();
}

inline int coversShown(const PairsGame& w)
{
    int n = 0;
    for (int i = 0; i < 16; ++i)
        n += w.covers[i]->isHidden() ? 0 : 1;
    return n;
}

// The settings of one game, and the engine primed as starting that game does.
inline void startGame(int gamtype, int variant, int onetable, int range)
{
    State& s = state();
    s.gamtype = gamtype;
    s.onetable = onetable;
    if (gamtype == 2) {
        s.optype = variant;
        s.numRange.value = range;
    } else {
        s.frtype = variant;
        s.fracRange.value = range;
    }
    qs() = {};
    Board b;
    fillgrids(b);
}

// A dialog test whose waits can act (`duringWaits`).
struct PairsTest : DialogTest {
    ~PairsTest() { duringWaits = nullptr; }
    QStringList names() const
    {
        QStringList out;
        for (const QString& f : sound.played)
            out << f.section(u'.', 0, 0);
        return out;
    }
};

}  // namespace qm::test
