#pragma once
// The Hall of Fame: the six best results of each pairs game variant and of
// the clock game, kept in small ".hsc" files. One list in memory serves all
// three games; each operation re-derives its file and reads it again.
//
// Pairs games score goes (lower is better); the clock game scores points
// (higher is better). Which rule applies follows `clocklevel`: above 0 while
// the clock window is open, 0 otherwise.

#include <QString>

#include <array>

class QWidget;

namespace qm {

struct HallOfFame {
    std::array<double, 7> hscores{};   // ranks 1..6 at 0..5; 6 takes the entry pushed off
    std::array<QString, 9> hsnames;    // parallel to hscores; 8 = the name just typed
    QString hsfile;                    // the current file, in the data folder
    int hsnum = 1;                     // n of "pairs<n>.hsc"
    double gamescore = 0;              // set by the games before storehs
    int clocklevel = 0;                // the clock window's game level while it is open
};

// The one program-wide list. Tests reset it with `hof() = HallOfFame{}`.
HallOfFame& hof();

inline bool clockRule() { return hof().clocklevel > 0; }

// Sets hsnum and hsfile for the current game settings (pairs games).
void hsname();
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
