/*
 * Runs the skill choice dialog: four selectors in a row choose Lower, Intermediate, Higher or the
 * clock module, a tick box turns pop-up help on, and OK stores the clock choice and pop-up help in
 * the shared state. Choosing a skill other than the clock writes its question family to
 * state().gamtype at once, while the clock choice is read only at OK. On a first run a one-second
 * timer opens the program options, and both OK and F1 help wait on that timer.
 */
#include "dialogs/sklchoos.h"

#include "dialogs/dialogs.h"
#include "dialogs/rules.h"
#include "dialogs/selector.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>

#include <tuple>

namespace qm {

namespace {

// The question family of a skill other than the clock.
Family familyOf(SkillDialog::Skill k)
{
    // Intermediate and any other value map to arithmetic; choose never passes ClockModule here.
    if (k == SkillDialog::Lower)
        return Family::counting;
    return k == SkillDialog::Higher ? Family::fractions : Family::arithmetic;
}

}  // namespace

SkillDialog::SkillDialog(QWidget* parent) : OptionDialog("sklchoos", 7350, 3450, kLightGreen, parent)
{
    heading = addLabel("Label4", QStringLiteral("Which Skills?"), {2145, 105, 3255, 375}, 14, true,
                       kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    lowerChoice = addSelector("Image3", {765, 615, 480, 480}, QStringLiteral("Lower"));
    lowerLabel =
        addLabel("Label1", QStringLiteral("Lower"), {375, 975, 1215, 375}, 10, true, kUnder);
    lowerText = addLabel("Label5", QStringLiteral("Counting, simple addition and subtraction"),
                         {135, 1380, 1770, 735}, 8, false, kCentreTop);
    intermediateChoice =
        addSelector("Image4", {2475, 600, 480, 480}, QStringLiteral("Intermediate"));
    intermediateLabel = addLabel("Label2", QStringLiteral("Intermediate"), {1755, 960, 1935, 375},
                                 10, true, kUnder);
    intermediateText = addLabel("Label6", QStringLiteral("+  -  x  ÷"), {1905, 1380, 1605, 495}, 12,
                                true, kCentreTop);
    higherChoice = addSelector("Image5", {4305, 600, 480, 480}, QStringLiteral("Higher"));
    higherLabel =
        addLabel("Label3", QStringLiteral("Higher"), {3945, 975, 1215, 375}, 10, true, kUnder);
    higherText = addLabel("Label7", QStringLiteral("Fractions, decimals and percentages"),
                          {3825, 1365, 1455, 855}, 8, false, kCentreTop);
    clockChoice = addSelector("Image6", {6135, 600, 480, 480}, QStringLiteral("Clock Module"));
    clockLabel = addLabel("Label10", QStringLiteral("Clock Module"), {5475, 1005, 1785, 285}, 10,
                          true, kUnder);
    clockText = addLabel("Label11", QStringLiteral("Learn to tell the time"),
                         {5820, 1455, 1200, 540}, 8, false, kCentreTop);
    popHelpLabel = addLabel("Label9", QStringLiteral("For pop up help and hints, click here:"),
                            {915, 2535, 4365, 285}, 9, false, kRightSide);
    // Painted like the other choices, so it grows with the window and
    // answers a click anywhere in its box.
    popHelpBox = new TickBox(this);
    popHelpBox->setObjectName("Check1");
    popHelpBox->setAccessibleName(QStringLiteral("Pop up help"));
    placeTwips(popHelpBox, 5385, 2490, 375, 345);
    hint = new HintLabel("Label8", 3615, 2160, kLightYellow, this);
    okButton = addOk("Picture2(3)", {3060, 2940, 1140, 360});
    // Started by load only when no program options are saved; firstRunTick stops it, and okClick
    // will not close the dialog while it runs.
    firstRunTimer = new QTimer(this);
    firstRunTimer->setInterval(1000);

    // The lambda routes each selector click, by its index in the row, to choose; those indices
    // match the Skill values.
    addGroup(group_, {lowerChoice, intermediateChoice, higherChoice, clockChoice},
             [this](int i) { choose(i); });
    // A choice's name and description choose it too.
    const std::tuple<Selector*, QLabel*, QLabel*> named[] = {
        {lowerChoice, lowerLabel, lowerText},
        {intermediateChoice, intermediateLabel, intermediateText},
        {higherChoice, higherLabel, higherText},
        {clockChoice, clockLabel, clockText}};
    for (const auto& [choice, name, text] : named) {
        addClickTarget(name, choice);
        addClickTarget(text, choice);
    }
    connect(popHelpBox, &QCheckBox::clicked, this, [this] {
        // TickBox's click leaves the checked state alone, so the box is flipped here; the sound
        // plays only once the dialog is showing.
        popHelpBox->setChecked(!popHelpBox->isChecked());
        if (isVisible())
            clicksnd();
    });
    connect(firstRunTimer, &QTimer::timeout, this, &SkillDialog::firstRunTick);

    const QString lower =
        QStringLiteral(" Counting, adding and subtracting with the help of pictures. ");
    const QString inter = QStringLiteral(" Basic skills at any level of difficulty. ");
    const QString clock =
        QStringLiteral(" A speaking clock will teach your child to tell the time. ");
    addHint(lowerLabel, lower);
    addHint(lowerText, lower);
    addHint(intermediateLabel, inter);
    addHint(intermediateText, inter);
    addHint(
        higherLabel,
        QStringLiteral(" Learning about, and working with, fractions, decimals and percentages. "));
    addHint(higherText,
            QStringLiteral(" Learn about and use fractions, decimals and percentages. "));
    addHint(clockLabel, clock);
    addHint(clockText, clock);
}

void SkillDialog::load()
{
    place();
    // Intermediate is the starting choice; a saved counting or fractions family then moves it to
    // Lower or Higher.
    group_.select(Intermediate);
    if (noProgramOptions())
        firstRunTimer->start();
    State& s = state();
    const Family family = Family(s.gamtype);
    if (family == Family::counting)
        choose(Lower);
    else if (family == Family::fractions)
        choose(Higher);
    else
        s.gamtype = code(Family::arithmetic);
}

void SkillDialog::choose(int i)
{
    group_.select(i);
    // The clock module leaves gamtype at the last family chosen; only clockchosen, set at OK,
    // records the clock.
    if (i != ClockModule)
        state().gamtype = code(familyOf(Skill(i)));
}

bool SkillDialog::hintsOn() const
{
    return popHelpBox->isChecked();
}

void SkillDialog::firstRunTick()
{
    // Stopped before showing: the options dialog's own modal loop must not
    // let this tick open it a second time.
    firstRunTimer->stop();
    showProgramOptions(this);
}

void SkillDialog::showHelp()
{
    // The program options must not open over the help index; they follow
    // a second after it closes.
    const bool held = firstRunTimer->isActive();
    firstRunTimer->stop();
    openHelp(this, QStringLiteral("numbers.hyp"));
    // The timer restarts from a full second, and only when it was running before help opened.
    if (held)
        firstRunTimer->start();
}

void SkillDialog::keyPressEvent(QKeyEvent* e)
{
    // Only plain F1 opens help; every other key, including F1 with a modifier, goes to the base
    // dialog.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    OptionDialog::keyPressEvent(e);
}

void SkillDialog::okClick()
{
    raiseOk(okButton);
    // While the first-run timer is pending, OK only shows its press; the dialog stays open until
    // the program options have been shown.
    if (firstRunTimer->isActive())
        return;
    clicksnd();
    State& s = state();
    // gamtype was already written by choose, so only the clock choice and pop-up help are stored
    // here.
    s.clockchosen = clockChoice->isChecked();
    s.pophelp = popHelpBox->isChecked();
    accept();
}

}  // namespace qm
