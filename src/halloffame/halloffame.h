#pragma once
// The Hall of Fame: the six best results of each pairs game variant and of
// the clock game, kept in small ".hsc" files. Each operation is given the
// game's list (its file and which way it ranks) and reads the file afresh.

#include "halloffame/scores.h"

#include <functional>

class QWidget;

namespace qm {

struct State;

// The pairs games' list for these settings: "pairs1.hsc" for the picture
// games (counting, pie fractions, or the pictures always chosen), else one
// per operation (2..5) or fraction kind (7..9). Fewer goes rank higher.
ScoreList pairsScores(const State& s);
// The clock game's list, "hiclock.hsc": more points rank higher.
ScoreList clockScores();

// A missing file, or a 1-byte placeholder, holds no entries. A 0-byte file
// is not empty: reading it fails.
bool noEntries(const QString& path);
// The six entries of `list`'s file; says so when it cannot read them all.
HallOfFame readhs(QWidget* parent, const ScoreList& list);
// Asks for the player's first name; empty on Cancel.
QString askname(QWidget* parent);
// Offers `score` to `list`; writes the file and shows the Hall of Fame
// when it earned a place. Nothing waits: the name box, the messages and the
// Hall of Fame are window-modal over `parent`, and `done` follows once the
// offer is over, whatever came of it.
void offerScore(QWidget* parent, const ScoreList& list, int score, std::function<void()> done = {});
// The Hall of Fame window for `list`, modal.
void showHallOfFame(QWidget* parent, const ScoreList& list);
// The same window-modal, without waiting: `closed` follows its OK.
void openHallOfFame(QWidget* parent, const ScoreList& list, std::function<void()> closed = {});
// Asks `question`; on Yes deletes `list`'s file.
void clearhs(QWidget* parent, const ScoreList& list, const QString& question);

}  // namespace qm
