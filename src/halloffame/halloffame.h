#pragma once
// The Hall of Fame: the six best results of each pairs game variant and of
// the clock game, kept in small ".hsc" files. One list in memory serves all
// three games; each operation re-derives its file and reads it again.
//
// Pairs games score goes (lower is better); the clock game scores points
// (higher is better). Which rule applies follows `clocklevel`: above 0 while
// the clock window is open, 0 otherwise.

#include "halloffame/scores.h"

class QWidget;

namespace qm {

// The one program-wide list. Tests reset it with `hof() = HallOfFame{}`.
HallOfFame& hof();

inline bool clockRule() { return hof().clocklevel > 0; }

// Sets hsnum and hsfile for the current game settings (pairs games).
void hsname();

// A missing file, or a 1-byte placeholder, holds no entries. A 0-byte file
// is not empty: reading it fails.
bool noEntries(const QString& path);
// Loads the six entries of hsfile; says so when it cannot.
void readhs(QWidget* parent);
// Asks for the player's first name into hsnames[8]; empty on Cancel.
QString askname(QWidget* parent);
// Offers gamescore to the list of hsfile; writes the file and shows the
// Hall of Fame when it earned a place.
void storehs(QWidget* parent);
// The `hiscorpair` window, modal.
void showHallOfFame(QWidget* parent);
// Asks `question`; on Yes deletes the current file (pairs rule: hsname's,
// clock rule: hsfile) and empties the list in memory.
void clearhs(QWidget* parent, const QString& question);

}  // namespace qm
