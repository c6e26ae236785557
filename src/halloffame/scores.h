#pragma once
// The Hall of Fame's list, its file format and its ranking rule, without
// windows or files: what the games and the fuzz target share.

#include <QByteArray>
#include <QString>

#include <array>

namespace qm {

struct HallOfFame {
    std::array<int, 7> hscores{};      // ranks 1..6 at 0..5; 6 takes the entry pushed off
    std::array<QString, 9> hsnames;    // parallel to hscores; 8 = the name just typed
    QString hsfile;                    // the current file, in the data folder
    int hsnum = 1;                     // n of "pairs<n>.hsc"
    int gamescore = 0;                 // set by the games before storehs
    int clocklevel = 0;                // the clock window's game level while it is open
};

constexpr int kRanks = 6;
// The longest name the name box takes: it fits the Hall of Fame's list.
constexpr int kMaxHsName = 20;

// The file format: six records "score,"name"" with CR LF, a quote inside a
// name doubled. Reading takes each line on its own: a record it cannot read
// (or one missing at the end) becomes a free rank, the good ones keep their
// ranks. Returns how many records were read well.
int parseScores(const QByteArray& bytes, HallOfFame& h);
QByteArray formatScores(const HallOfFame& h);
// The rank (0..5) that `score` earns in `h`, or -1. Equal scores never
// qualify, so a new score goes below earlier equal ones; a free rank
// (score 0) always does.
int rankFor(const HallOfFame& h, int score, bool clock);
// Empties ranks `from`..5: score 0, name "****".
void clearRanks(HallOfFame& h, int from = 0);

}  // namespace qm
