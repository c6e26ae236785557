#pragma once
// How a Numbers Game ended, as a value, and the bonus game it earns: the
// game decides the bonus, the win window shows the result.

#include "core/gamesettings.h"

#include <QString>
#include <QStringList>

namespace qm {

// `winner`: who won, or that the game is still running.
constexpr int kPlayer1Won = 0;
constexpr int kPlayer2Won = 1;   // player 2 or the computer
constexpr int kGameRunning = 10;

struct GameResult {
    int players = 2;
    QString name1;
    QString name2;
    bool player1Won = true;   // the winner is the player whose turn it still is
    int gamtype = 2;
    int optype = 1;
    int frtype = 1;
    int onetable = 0;
    int qmax = 0;             // the range played to (the table in times-table mode)
    QString gamedesc;         // the variant's name
    int fracLevel = 1;        // the fraction range
    int faults1 = 0;
    int faults2 = 0;
    // What practice moved in this game, a line a fact: "7 x 8: right first
    // time 3 days running, learnt!"; empty when nothing was practised.
    QStringList practiceMoved;
};

struct Bonus {
    bool earned = false;
    bool pictures = false;    // picture matching, else sum pairs
};

// Whether a bonus game is picture matching: always in counting games and
// in fractions shown as pies (variant 1), otherwise when "&Always use
// Picture Matching" is ticked.
bool pictureBonus(Family family, FractionKind fraction, bool alwaysPictures);

// Whether the winner earned a bonus game: a person who won without a
// wrong answer or a time-out. Passes are not faults; the computer never
// earns one.
bool earnsBonus(int players, bool player1Won, int faults1, int faults2);

// The bonus game `r` earns, with "&Always use Picture Matching" as given.
Bonus bonusFor(const GameResult& r, bool alwaysPictures);

}  // namespace qm
