#pragma once
// The option dialogs' rules that need no window: the range scroll bars'
// limits, the variant choices, the default names and the uninstall
// password's stored form.

#include "shell/state.h"

#include <QString>

namespace qm {

// A scroll bar keeps its value within its limits: a limit changed past the
// value takes the value with it.
void setBarMin(RangeBar& b, int v);
void setBarMax(RangeBar& b, int v);
void setBarValue(RangeBar& b, int v);
// Brings a bar changed from outside (the engine's limits) back into shape.
void clampBar(RangeBar& b);

// Number range dialog: the operation 1..4 (addition, subtraction,
// multiplication, division).
void chooseOperation(State& s, int optype);
// The times-table box switched on or off (multiplication only).
void setTableMode(State& s, bool on);
// Counting range dialog: the variant 1..3 (counting, addition, subtraction).
void chooseCounting(State& s, int cnttype);
// A saved range value is applied only when the saved options were accepted
// and the value lies within the bar's limits.
void applySavedRange(const State& s, RangeBar& b);

// Names used when a name box is left empty.
QString defaultName1();
QString defaultName2(int players);
// The names are saved in a single-byte file: a name box takes only the
// printable characters that file can hold.
bool nameCharOk(QChar c);

// Longest uninstall password: its stored form must stay single-byte.
constexpr int kMaxPassword = 32;

enum class PasswordCheck { Ok, Empty, BadChars, TooLong };
// `pw` is the entry with surrounding blanks already removed.
PasswordCheck checkPassword(const QString& pw);
// The stored form the uninstaller compares against: capitals, each
// character's code raised by its 1-based position.
QString pwscramble(const QString& pw);

// True when "numopt.dat" is missing or at most 1 byte long (a first run).
bool noProgramOptions();

}  // namespace qm
