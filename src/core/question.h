#pragma once
// One question of the Numbers Game as the question source draws it: its
// family and variant, its operands and answer, and what the window needs to
// pose it. The operands keep the names the working variables give them:
//   counting:    num1 and num2 pictures left and right (the count: their sum)
//   arithmetic:  num1 op num2; division asks num3 / num2 (num3 = num1 x num2)
//   pie:         fracnum of num1 slices (num2 = 24 / num1)
//   "of":        num3/num1 of (num1 x num2)
//   decimals, percentages: num1 / num2

#include "core/asked.h"
#include "core/gamesettings.h"
#include "core/grid.h"

#include <QString>

namespace qm {

enum class Prompt { none, howMany, whatFraction, whatDecimal, whatPercent };

// The prompt's words: "How Many ?", "What fraction?", ...; empty for none.
QString promptText(Prompt prompt);
// The family's code in the progress record.
QString familyCode(Family family);

struct Question {
    Family family = Family::arithmetic;
    int variant = 0;          // the counting kind, operation or fraction kind's number
    bool oneTable = false;    // multiplication: one times table
    int num1 = 0;
    double num2 = 0;          // units per slice in the pie need not be whole
    int num3 = 0;
    int fracnum = 0;
    double answer = 0;        // single precision for the fraction family
    double spin = 0;          // pie: the first coloured slice; decimals: the tenths draw
    int pieColour = 0;        // pie: palette entry 2..14
    int picset = 0;           // counting: the picture kind 0..3
    int draws = 0;            // questions drawn until this one's answer was on the grid
    bool practised = false;   // one of the answering child's weak facts

    CountingKind counting() const;
    Operation operation() const;
    FractionKind fraction() const;
    Prompt prompt() const;
    // Whether the answer is single precision (the fraction family): cell
    // values are rounded to single precision before comparing.
    bool single() const { return family == Family::fractions; }
    // Whether this cell shows the answer (the pie's 1/3 also matches 0.33).
    bool matches(const Cell& cell) const { return hasValue(cell, answer); }
    // Whether the cell shows `value`, compared as the answer is.
    bool hasValue(const Cell& cell, double value) const;

    // One line, without drawing: "8 - 3", "24 / 4", "3 x 9", "3 / 4",
    // "3/4 of 20"; counting "4 3" (the two groups), the pie "fracnum/num1".
    QString text() const;
    // The answer as a cell writes it: "12", "3/4", "0.75", "75".
    QString cellText() const;
    // The answer as shown after a miss: pie fractions "4/6 or 2/3",
    // "3/3 or 1"; decimals "0.0#"; otherwise plain.
    QString answerText() const;
    // The question as the child saw it: text(), or for counting "4 + 3",
    // "5 - 2", "How Many ? 7 pictures".
    QString shown() const;
    // What the progress record keeps of it.
    Asked asked() const;
};

}  // namespace qm
