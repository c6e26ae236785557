/*
 * Stamps each note with the installed clock's time and passes it to the progress record; with no
 * record installed, notes are dropped and the trouble text is empty.
 */
#include "shell/answers.h"

#include "shell/services.h"

namespace qm {

void noteAnswer(AnswerNote note)
{
    Services& s = services();
    if (!s.progress)
        return;
    note.when = s.clock->now();
    s.progress->answer(note);
}

void noteGame(GameNote note)
{
    Services& s = services();
    if (!s.progress)
        return;
    note.when = s.clock->now();
    s.progress->game(note);
}

QString recordTrouble()
{
    const Services& s = services();
    return s.progress ? s.progress->trouble() : QString();
}

}  // namespace qm
