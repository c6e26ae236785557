#pragma once
// The option dialogs. Each is created once, hidden (not closed) by its OK,
// and shown modally again later with its choices kept. They read and write
// the program-wide state; the caller refreshes its own window afterwards
// (names, timer display, pop-up help tick).

#include <QString>

class QWidget;

namespace qm {

// Skill choice: sets gamtype, clockchosen and pophelp.
void showSkillDialog(QWidget* parent);
// The range dialog of the current family (gamtype 1, 2 or 3): sets the
// variant, rngmax and onetable.
void showRangeDialog(QWidget* parent);
// Players and speed: sets players, names (state().name1/name2), speed, timeroff.
void showPlayersDialog(QWidget* parent);
// Program options: sound settings, spelling, uninstall password.
void showProgramOptions(QWidget* parent);
// The current game options window with the given sentence.
void showElement(QWidget* parent, const QString& text);
// Destroys the dialogs (program end, tests).
void destroyDialogs();

}  // namespace qm
