#pragma once
// What the games tell the progress record: each answer a person gives and
// each game's end. The record itself is a service installed at start-up
// (services().progress); with none installed nothing is noted.

#include <QDateTime>
#include <QString>

namespace qm {

enum class Outcome { Right, Wrong, TimeOut, Pass };

struct AnswerNote {
    QString player;
    QDateTime when;
    QString family;     // "Counting", "Numbers", "Fractions", "Clock"
    QString variant;    // "multiplication", "level 2", ...
    QString question;   // as the child saw it: "7 x 8", "3:15"
    QString answer;     // the right answer
    QString chosen;     // what the child chose; empty for a time-out or a pass
    Outcome outcome = Outcome::Right;
    double seconds = 0; // from the question to this answer
    bool first = true;  // the first answer to this question
};

struct GameNote {
    QString player;
    QDateTime when;
    QString family;
    QString variant;
    bool won = false;
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Both return at once: the record is written elsewhere.
    virtual void answer(const AnswerNote& note) = 0;
    virtual void game(const GameNote& note) = 0;
};

// Hand a note to the installed record, stamped with the time of day now.
void noteAnswer(AnswerNote note);
void noteGame(GameNote note);

}  // namespace qm
