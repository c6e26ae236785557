#pragma once
// The option dialogs. Each is created once, hidden (not closed) by its OK,
// and shown modally again later with its choices kept. They read and write
// the program-wide state; the caller refreshes its own window afterwards
// (names, timer display, pop-up help tick).

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace qm {

// Skill choice: sets gamtype, clockchosen and pophelp. On a first run (no
// "numopt.dat") it opens the program options one second after it shows.
// A clock choice (clockchosen = 1) unloads it: the next show starts afresh.
void showSkillDialog(QWidget* parent);
// The range dialog of the current family (gamtype 1, 2 or 3): sets the
// variant, rngmax and onetable.
void showRangeDialog(QWidget* parent);
// Loads the range dialog of the current family without showing it, as the
// question engine's first look at its scroll bar would: the saved variant is
// selected and, once the saved options were accepted (optsread = 1), the
// saved rngmax is put on the bar. Call after reading "numgame.opt" and
// setting optsread; calling it again re-applies rngmax.
void loadRangeDialog(QWidget* parent);
// Players and speed: sets players, names (state().name1/name2), speed, timeroff.
void showPlayersDialog(QWidget* parent);
// Program options: sound settings, spelling, uninstall password.
void showProgramOptions(QWidget* parent);
// The current game options window with the given sentence.
void showElement(QWidget* parent, const QString& text);
// The same window with its own heading and font sizes (points at design
// size), as the clock game's "Game Over".
void showElement(QWidget* parent, const QString& text, const QString& heading, double headingPt,
                 double textPt);
// The same window-modal, without waiting: `closed` follows its OK.
void openElement(QWidget* parent, const QString& text, const QString& heading, double headingPt,
                 double textPt, std::function<void()> closed);
// The main window's pop-up help menu item ticks or unticks the skill
// dialog's check box with pophelp; a dialog not loaded yet (or unloaded by
// a clock choice) takes the tick when it loads.
void setPopHelpTick(bool on);
// Destroys the dialogs (program end, tests).
void destroyDialogs();

// Test seams. With `modal` set, showing a dialog makes it visible and calls
// `modal(dialog)` instead of running a modal loop: the function finds the
// controls by name, clicks them and the OK button; a dialog still visible
// when it returns is hidden. `message` replaces the message boxes (return
// true for Yes), `input` the input box (return "" for Cancel).
enum class MsgIcon { Information, Exclamation, Question, None };
struct DialogHooks {
    std::function<void(QDialog*)> modal;
    std::function<bool(MsgIcon icon, const QString& text)> message;
    std::function<QString(const QString& prompt, const QString& title)> input;
};
void setDialogHooks(DialogHooks hooks);

// The help index is built on these dialogs, so they reach it through this
// seam: the program installs an opener that shows the help file `file`
// modally over `parent`. Without one, asking for help does nothing.
using HelpOpener = std::function<void(QWidget* parent, const QString& file)>;
void setHelpOpener(HelpOpener opener);
void openHelp(QWidget* parent, const QString& file);

}  // namespace qm
