#pragma once
// What the games tell the progress record: each answer a person gives and
// each game's end. The record itself is a service installed at start-up
// (services().progress); with none installed nothing is noted.
//
// A question is noted by what it is (`Asked`, core/asked.h), not by how
// it was shown.

#include "core/asked.h"
#include "core/notes.h"
#include "core/practice.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace qm {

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
