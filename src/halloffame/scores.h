#pragma once
// The Hall of Fame's list, its file format and its ranking rule, without
// windows or files: what the games and the fuzz target share.

#include <QByteArray>
#include <QString>

#include <array>

namespace qm {

// One list as read from its file.
struct HallOfFame {
    std::array<int, 7> hscores{};      // ranks 1..6 at 0..5; 6 takes the entry pushed off
    std::array<QString, 7> hsnames;    // parallel to hscores
};

// Which way a game's scores rank: the pairs games count goes, the clock
// game points.
enum class Ranking { FewerIsBetter, MoreIsBetter };

// A game's list: the file it is kept in (in the data folder) and its order.
struct ScoreList {
    QString file;
    Ranking ranking = Ranking::FewerIsBetter;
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
int rankFor(const HallOfFame& h, int score, Ranking ranking);
// Empties ranks `from`..5: score 0, name "****".
void clearRanks(HallOfFame& h, int from = 0);

}  // namespace qm
