/*
 * Builds the program options window: US or UK spelling selectors, a password button with its help,
 * and a plain OK. Spelling clicks write state().usspell at once and call setColsuf; the password
 * is asked for twice and stored scrambled in state().unpass; OK writes the options taken from the
 * state to numopt.dat and closes. load() runs before the window is shown: it places it, shows the
 * later-change note only when noProgramOptions() says so, and puts the current state on the
 * controls.
 */
#include "dialogs/optionn.h"

#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"

#include <QApplication>
#include <QPushButton>

namespace qm {

namespace {
// Room below the OK button, which would otherwise touch the edge.
constexpr int kMargin = 90;
// The password boxes keep a plain line edit's own limit, far beyond a
// password's: a longer password is told so rather than cut short unseen.
constexpr int kPasswordBox = 32767;

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, QRect tw)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without auto-default, a focused button does not take over Enter; only OK is made default, so
    // Enter presses OK.
    b->setAutoDefault(false);
    b->setFont(dialogFont(8));
    placeTwips(b, tw.x(), tw.y(), tw.width(), tw.height());
    return b;
}
}  // namespace

// The standard window colour: it opens over the green skill dialog.
ProgramOptionsDialog::ProgramOptionsDialog(QWidget* parent)
    : OptionDialog("optionn", 5250, 2475 + kMargin, QApplication::palette().color(QPalette::Window),
                   parent)
{
    heading = addLabel("Label7", QStringLiteral("Please select your program options"),
                       {270, 135, 4665, 300}, 12, true, kCentred);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    spellingLabel = addLabel("Label4", QStringLiteral("Spelling Preference?"),
                             {375, 930, 2385, 300}, 10, true, kRightSide);
    usLabel = addLabel("Label1", QStringLiteral("US"), {3045, 675, 585, 240}, 9, true, kCentred);
    ukLabel = addLabel("Label2", QStringLiteral("UK"), {3840, 675, 705, 240}, 9, true, kCentred);
    usChoice = addSelector("image3", {3090, 915, 500, 495}, QStringLiteral("US spelling"));
    ukChoice = addSelector("image4", {3945, 915, 500, 495}, QStringLiteral("UK spelling"));
    passwordLabel = addLabel("Label9", QStringLiteral("Uninstall Password?"), {0, 1485, 2745, 300},
                             10, true, kRightSide);
    passwordButton =
        addButton(this, "Command4", QStringLiteral("Password ..."), {2955, 1485, 1260, 285});
    helpButton = addButton(this, "Command3", QStringLiteral("Help"), {4395, 1485, 705, 270});
    laterNote = addLabel(
        "Label8",
        QStringLiteral("Change this option in future?  Select 'Options' from the menu bar."),
        {60, 1860, 5145, 240}, 8, false, kCentred);
    okButton = addButton(this, "Command1", QStringLiteral("OK"), {2235, 2145, 765, 270});
    okButton->setDefault(true);

    // Index 0 is US and 1 is UK, the order of the list.
    addGroup(spelling_, {usChoice, ukChoice},
             [this](int i) { i == 0 ? chooseUsSpelling() : chooseUkSpelling(); });
    // These are plain push buttons rather than a painted OK, so OK is wired here directly to
    // saveAndClose; okClick leads to the same place.
    connect(okButton, &QPushButton::clicked, this, &ProgramOptionsDialog::saveAndClose);
    connect(helpButton, &QPushButton::clicked, this, &ProgramOptionsDialog::showPasswordHelp);
    connect(passwordButton, &QPushButton::clicked, this, &ProgramOptionsDialog::askPassword);
}

void ProgramOptionsDialog::load()
{
    place();
    laterNote->setVisible(noProgramOptions());
    // US is shown first; only UK spelling runs its handler, which writes usspell again and calls
    // setColsuf, while for US nothing is written here.
    spelling_.select(0);
    if (!state().usspell)
        chooseUkSpelling();
    // A password already set leaves the button disabled, so it cannot be replaced from this
    // dialog.
    if (!state().unpass.isEmpty())
        passwordButton->setEnabled(false);
}

void ProgramOptionsDialog::chooseUsSpelling()
{
    spelling_.select(0);
    state().usspell = true;
    setColsuf();
}

void ProgramOptionsDialog::chooseUkSpelling()
{
    spelling_.select(1);
    state().usspell = false;
    setColsuf();
}

void ProgramOptionsDialog::showPasswordHelp()
{
    message(this, MsgIcon::Information,
            QStringLiteral("If you want, you can enter a password here, so that your child can't "
                           "'accidentally' uninstall the program. You will need to enter this "
                           "password during uninstall. If you forget the password, please refer to "
                           "the online manual."));
}

void ProgramOptionsDialog::askPassword()
{
    // Loops until a password is stored or the user leaves; each rejected entry starts again from
    // the first box.
    for (;;) {
        // Trimmed before checking, so leading and trailing blanks are never part of a password.
        const QString newpw = inputText(this, QStringLiteral("Please enter a memorable password"),
                                        QStringLiteral("Password"), kPasswordBox, true)
                                  .trimmed();
        switch (checkPassword(newpw)) {
        // Whatever checkPassword calls Empty ends the dialog with nothing changed.
        case PasswordCheck::Empty:
            return;
        case PasswordCheck::BadChars:
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("Please use letters and numbers only and leave no spaces."));
            continue;
        case PasswordCheck::TooLong:
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("Please use no more than %1 letters and numbers.")
                        .arg(kMaxPassword));
            continue;
        case PasswordCheck::Ok:
            break;
        }
        // Typed twice, unseen, instead of being shown back: the password
        // never appears on screen.
        const QString again = inputText(this, QStringLiteral("Please enter the password again"),
                                        QStringLiteral("Password"), kPasswordBox, true)
                                  .trimmed();
        // Cancel here leaves everything unchanged, as in the first box.
        if (again.isEmpty())
            return;
        // A mismatch restarts from the first entry rather than asking only for the second again.
        if (again != newpw) {
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("The two passwords are not the same. Please try again."));
            continue;
        }
        // The state keeps the scrambled form from pwscramble, not the text typed.
        state().unpass = pwscramble(newpw);
        passwordButton->setEnabled(false);
        return;
    }
}

void ProgramOptionsDialog::saveAndClose()
{
    const State& s = state();
    // The spelling choice is already in the state, so the options are read from there rather than
    // from the controls.
    const ProgramOptions o = programOptions(s);
    if (!writeProgramOptions(dataFile(QStringLiteral("numopt.dat")), o))
        message(this, MsgIcon::Exclamation, QStringLiteral("Error writing data to disc."));
    // Closes even after a failed write, once the message has been shown.
    accept();
}

}  // namespace qm
