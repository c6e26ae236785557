#pragma once
// Helpers shared by the pairs window tests: clicking covers, and a clock
// whose one-second wait can act while it waits.

#include "dialogs/dialogtest.h"
#include "pairs/pairsgame.h"
#include "questions/engine.h"
#include "shell/state.h"

#include <QPushButton>

#include <functional>

namespace qm::test {

// Clicks the cover of card i with the mouse, as a player does.
inline void openCard(PairsGame& w, int i)
{
    QTest::mouseClick(w.covers[i], Qt::LeftButton, {}, w.covers[i]->rect().center());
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

// The fake clock, plus something done during each wait.
struct ActingClock : FakeClock {
    std::function<void()> during;
    void pause(int n) override
    {
        FakeClock::pause(n);
        if (during)
            during();
    }
};

// A dialog test whose clock is an ActingClock.
struct PairsTest : DialogTest {
    ActingClock acting;
    PairsTest() { services().clock = &acting; }
    QStringList names() const
    {
        QStringList out;
        for (const QString& f : sound.played)
            out << f.section(u'.', 0, 0);
        return out;
    }
};

}  // namespace qm::test
