#pragma once
// What the games tell the progress record: each answer a person gives and
// each game's end. The record itself is a service installed at start-up
// (services().progress); with none installed nothing is noted.
//
// A question is noted by what it is, not by how it was shown: a family
// code, the variant's code, an operation and its operands. The shown text
// is kept only for showing.

#include "core/practice.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace qm {

enum class Outcome { Right, Wrong, TimeOut, Pass };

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

struct AnswerNote {
    QString player;
    QDateTime when;
    Asked asked;
    QString chosen;     // the cell chosen or what was typed; empty for a time-out or a pass
    bool typed = false; // given from the keyboard
    Outcome outcome = Outcome::Right;
    double seconds = 0; // from the question to this answer
    bool first = true;  // the first answer to this question
};

struct GameNote {
    QString player;
    QDateTime when;
    QString family;
    int variant = 0;
    bool won = false;
    int score = 0;      // the clock's points
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Both return at once: the record is written elsewhere.
    virtual void answer(const AnswerNote& note) = 0;
    virtual void game(const GameNote& note) = 0;
    // What the parents should know about the record now, empty when all is
    // well: answers that wait to be written, and why.
    virtual QString trouble() const { return {}; }
    // The child's weak facts with their boxes (core/practice.h), read after
    // every note handed over before; `done` is called later, on the thread
    // that asked, never within this call. None without a record.
    using WeakFacts = std::function<void(const QList<WeakFact>&)>;
    virtual void weakFacts(const QString& player, WeakFacts done) { Q_UNUSED(player) Q_UNUSED(done) }
};

// Hand a note to the installed record, stamped with the time of day now.
void noteAnswer(AnswerNote note);
void noteGame(GameNote note);
// The installed record's trouble(), empty when none is installed.
QString recordTrouble();

}  // namespace qm
