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

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, QRect tw)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFont(dialogFont(8));
    placeTwips(b, tw.x(), tw.y(), tw.width(), tw.height());
    return b;
}
}  // namespace

// The standard window colour: it opens over the green skill dialog.
optionn::optionn(QWidget* parent)
    : OptionDialog("optionn", 5250, 2475 + kMargin, QApplication::palette().color(QPalette::Window),
                   parent)
{
    Label7 = addLabel("Label7", QStringLiteral("Please select your program options"),
                      {270, 135, 4665, 300}, 12, true, kCentred);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(Label7->text());
    Label4 = addLabel("Label4", QStringLiteral("Spelling Preference?"), {375, 930, 2385, 300}, 10,
                      true, kRightSide);
    Label1 = addLabel("Label1", QStringLiteral("US"), {3045, 675, 585, 240}, 9, true, kCentred);
    Label2 = addLabel("Label2", QStringLiteral("UK"), {3840, 675, 705, 240}, 9, true, kCentred);
    image3 = addSelector("image3", {3090, 915, 500, 495}, QStringLiteral("US spelling"));
    image4 = addSelector("image4", {3945, 915, 500, 495}, QStringLiteral("UK spelling"));
    Label9 = addLabel("Label9", QStringLiteral("Uninstall Password?"), {0, 1485, 2745, 300}, 10,
                      true, kRightSide);
    Command4 = addButton(this, "Command4", QStringLiteral("Password ..."), {2955, 1485, 1260, 285});
    Command3 = addButton(this, "Command3", QStringLiteral("Help"), {4395, 1485, 705, 270});
    Label8 = addLabel(
        "Label8",
        QStringLiteral("Change this option in future?  Select 'Options' from the menu bar."),
        {60, 1860, 5145, 240}, 8, false, kCentred);
    Command1 = addButton(this, "Command1", QStringLiteral("OK"), {2235, 2145, 765, 270});
    Command1->setDefault(true);

    addGroup(spelling_, {image3, image4},
             [this](int i) { i == 0 ? image3_Click() : image4_Click(); });
    connect(Command1, &QPushButton::clicked, this, &optionn::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &optionn::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &optionn::Command4_Click);
}

void optionn::Form_Load()
{
    place();
    Label8->setVisible(noProgramOptions());
    spelling_.select(0);
    if (state().usspell == 0)
        image4_Click();
    if (!state().unpass.isEmpty())
        Command4->setEnabled(false);
}

void optionn::image3_Click()
{
    spelling_.select(0);
    state().usspell = 1;
    setColsuf();
}

void optionn::image4_Click()
{
    spelling_.select(1);
    state().usspell = 0;
    setColsuf();
}

void optionn::Command3_Click()
{
    message(this, MsgIcon::Information,
            QStringLiteral("If you want, you can enter a password here, so that your child can't "
                           "'accidentally' uninstall the program. You will need to enter this "
                           "password during uninstall. If you forget the password, please refer to "
                           "the online manual."));
}

void optionn::Command4_Click()
{
    for (;;) {
        const QString newpw = inputText(this, QStringLiteral("Please enter a memorable password"),
                                        QStringLiteral("Password"), kMaxPassword, true)
                                  .trimmed();
        switch (checkPassword(newpw)) {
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
                                        QStringLiteral("Password"), kMaxPassword, true)
                                  .trimmed();
        // Cancel here leaves everything unchanged, as in the first box.
        if (again.isEmpty())
            return;
        if (again != newpw) {
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("The two passwords are not the same. Please try again."));
            continue;
        }
        state().unpass = pwscramble(newpw);
        Command4->setEnabled(false);
        return;
    }
}

void optionn::Command1_Click()
{
    const State& s = state();
    const ProgramOptions o {s.soundoff, s.tsoundoff, s.unpass, s.usspell};
    if (!writeProgramOptions(dataFile(QStringLiteral("numopt.dat")), o))
        message(this, MsgIcon::Exclamation, QStringLiteral("Error writing data to disc."));
    accept();
}

}  // namespace qm
