#pragma once
// A question as the progress record keeps it: by what it is, not by how it
// was shown: a family code, the variant's code, an operation and its
// operands. The shown text is kept only for showing.

#include <QString>

namespace qm {

// Family codes. Stored in the record: never translated, never renamed.
namespace family {
inline const QString counting = QStringLiteral("counting");
inline const QString arithmetic = QStringLiteral("arithmetic");
inline const QString fractions = QStringLiteral("fractions");
inline const QString clock = QStringLiteral("clock");
}  // namespace family

// Operation codes, with the operands each takes:
//   "+" a + b     "-" a - b     "x" a x b     "/" a / b (a = the answer x b)
//   "of" a/b of c "pie" a/b of a pie  "dec" a / b as a decimal  "pct" as a percentage
//   "count" a pictures   "time" a:b on the clock
namespace op {
inline const QString plus = QStringLiteral("+");
inline const QString minus = QStringLiteral("-");
inline const QString times = QStringLiteral("x");
inline const QString divide = QStringLiteral("/");
inline const QString of = QStringLiteral("of");
inline const QString pie = QStringLiteral("pie");
inline const QString decimal = QStringLiteral("dec");
inline const QString percent = QStringLiteral("pct");
inline const QString count = QStringLiteral("count");
inline const QString time = QStringLiteral("time");
}  // namespace op

// The question a child was asked.
struct Asked {
    QString family;     // a family code
    int variant = 0;    // cnttype, optype (5: one times table), frtype; the clock's level
    QString op;         // an operation code; empty when the question is none of them
    int a = 0;
    int b = 0;
    int c = 0;
    QString answer;     // the right answer as a cell shows it: "56", "0.75", "3/4"
    QString shown;      // as the child saw it: "7 x 8", "3:15"
};

}  // namespace qm
