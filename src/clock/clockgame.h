#pragma once
// The clock game's rules: points, the game timer's interval, the bonus
// picture's draws and the closing message.

#include <QString>

namespace qm {

constexpr int kGameStartInterval = 5000;   // ms
constexpr int kGameTicks = 20;             // the time bar runs out after these

// Points for a right answer at `level`: 3, 4 or 5, doubled with the bonus.
int rightPoints(int level, bool bonusShown);
// A right answer speeds the game timer up by 1.1, a wrong one slows it by
// 1.1 while it is below 6000 ms; whole milliseconds, halves to even.
int fasterInterval(int ms);
int slowerInterval(int ms);
// A wrong answer costs a point, never going below 0.
inline int wrongScore(int score) { return score > 0 ? score - 1 : 0; }

// The bonus picture after a right answer: whether it appears and, when it
// does, its lifetime in bonus timer ticks (25..114). Fewer points for the
// time played and a lower level make it likelier and longer.
struct BonusDraw {
    bool shown = false;
    int life = 0;
};
BonusDraw drawBonus(int level, int gamescore, int gameticks);

// "Well done!" from 20 points, then the points.
QString gameOverText(int gamescore);

}  // namespace qm
