#pragma once
// The Numbers Game's settings as one value: what the options dialogs choose
// and numgame.opt keeps. Each enum's numbers are the ones the option files
// store, so a file is read and written through them unchanged, even a value
// no dialog offers.

#include <QString>

namespace qm {

enum class Family { counting = 1, arithmetic = 2, fractions = 3 };
enum class CountingKind { none = 0, count = 1, add = 2, subtract = 3 };
enum class Operation { none = 0, add = 1, subtract = 2, multiply = 3, divide = 4 };
enum class FractionKind { none = 0, pie = 1, of = 2, decimal = 3, percent = 4 };
enum class Speed { none = 0, slow = 1, medium = 2, fast = 3 };

// A range dialog's scroll bar: its current value and its limits. The
// question source reads `value`; the dialogs show and change it.
struct RangeBar {
    int value;
    int min;
    int max;
    int smallChange;
    int largeChange = 10;
};

struct GameSettings {
    Family family = Family::arithmetic;
    CountingKind counting = CountingKind::none;
    Operation operation = Operation::none;
    FractionKind fraction = FractionKind::none;
    bool oneTable = false;    // multiplication: one times table, the range bar's value
    int rngmax = 0;           // the range confirmed in the range dialog
    // The range dialogs' bars: counting, numbers, fractions (the level).
    RangeBar countRange{3, 3, 14, 1};
    RangeBar numberRange{6, 6, 100, 2};
    RangeBar fractionRange{1, 1, 3, 1};
    int players = 0;          // 1 against the computer, 2 two players
    QString name1;
    QString name2;
    Speed speed = Speed::none;
    bool timerOff = false;
    bool alwaysPictures = false;

    // The variant's code within its family: the counting kind, operation or
    // fraction kind as the option files number it.
    int variant() const;
    // The family's range bar.
    RangeBar& bar();
    const RangeBar& bar() const;
    // The one times table asked.
    bool timesTable() const
    {
        return oneTable && family == Family::arithmetic && operation == Operation::multiply;
    }
};

// The enum's number, as the option files and progress record keep it.
template <typename E>
constexpr int code(E e) { return static_cast<int>(e); }

}  // namespace qm
