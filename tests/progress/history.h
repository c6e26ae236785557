#pragma once
// One answer of a scripted history, for the record's and the window's tests.

#include "shell/answers.h"

namespace qm::test {

inline AnswerNote asked(const QString& player, const QString& family, const QString& question,
                        Outcome o, const QDateTime& when, bool first = true)
{
    AnswerNote n;
    n.player = player;
    n.when = when;
    n.family = family;
    n.variant = QStringLiteral("v");
    n.question = question;
    n.answer = QStringLiteral("1");
    n.outcome = o;
    n.first = first;
    return n;
}

}  // namespace qm::test
