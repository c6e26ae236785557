#pragma once
// What a game tells the progress record: each answer a person gives and
// each game's end. The games make them; shell/answers.h hands them on.

#include "core/asked.h"

#include <QDateTime>
#include <QString>

namespace qm {

enum class Outcome { Right, Wrong, TimeOut, Pass };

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

}  // namespace qm
