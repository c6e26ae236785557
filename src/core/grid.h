#pragma once
// The two answer grids: 24 cells each, showing a possible answer and hiding
// a symbol. The question source fills the texts; the board deals and counts
// the symbols.

#include <QString>

#include <array>

namespace qm {

constexpr int kCells = 24;

struct Cell {
    QString text;         // the answer offered; empty before the first question
    double value = 0;     // numeric value of `text`, kept so matching need not parse
    double font = 15;     // point size at design scale (the window multiplies by xscale)
    int sym = 0;          // symbol kind 0..3
    bool covered = true;  // false once the symbol is uncovered
    bool marked = false;  // after a win: this symbol takes part in the blinking
};

// Sets a cell's text and its numeric value ("3", "0.25", "2/4" is 0.5). Text
// is read leniently: a leading number, empty is 0; a fraction with a zero
// denominator has no value (NaN) and matches nothing.
void setCellText(Cell& c, const QString& text);

// The value of a number as a child types it, read strictly: digits with at
// most one decimal point ("07", ".75", "1."), or a fraction of two whole
// numbers ("2/4"). Anything else, a zero denominator too, has none: NaN.
double typedValue(QStringView text);

struct Grid {
    std::array<Cell, kCells> cells;
};

struct Board {
    std::array<Grid, 2> grid;  // 0: player 1, 1: player 2 or the computer
    int turn = 0;              // whose grid answers: 0 or 1
};

}  // namespace qm
