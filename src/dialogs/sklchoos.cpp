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

namespace qm {

sklchoos::sklchoos(QWidget* parent) : OptionDialog("sklchoos", 7350, 3450, kLightGreen, parent)
{
    Label4 = addLabel("Label4", QStringLiteral("Which Skills?"), {2145, 105, 3255, 375}, 14, true,
                      kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(Label4->text());
    Image3 = addSelector("Image3", {765, 615, 480, 480}, QStringLiteral("Lower"));
    Label1 = addLabel("Label1", QStringLiteral("Lower"), {375, 975, 1215, 375}, 10, true, kUnder);
    Label5 = addLabel("Label5", QStringLiteral("Counting, simple addition and subtraction"),
                      {135, 1380, 1770, 735}, 8, false, kCentreTop);
    Image4 = addSelector("Image4", {2475, 600, 480, 480}, QStringLiteral("Intermediate"));
    Label2 = addLabel("Label2", QStringLiteral("Intermediate"), {1755, 960, 1935, 375}, 10, true,
                      kUnder);
    Label6 = addLabel("Label6", QStringLiteral("+  -  x  ÷"), {1905, 1380, 1605, 495}, 12, true,
                      kCentreTop);
    Image5 = addSelector("Image5", {4305, 600, 480, 480}, QStringLiteral("Higher"));
    Label3 = addLabel("Label3", QStringLiteral("Higher"), {3945, 975, 1215, 375}, 10, true, kUnder);
    Label7 = addLabel("Label7", QStringLiteral("Fractions, decimals and percentages"),
                      {3825, 1365, 1455, 855}, 8, false, kCentreTop);
    Image6 = addSelector("Image6", {6135, 600, 480, 480}, QStringLiteral("Clock Module"));
    Label10 = addLabel("Label10", QStringLiteral("Clock Module"), {5475, 1005, 1785, 285}, 10, true,
                       kUnder);
    Label11 = addLabel("Label11", QStringLiteral("Learn to tell the time"), {5820, 1455, 1200, 540},
                       8, false, kCentreTop);
    Label9 = addLabel("Label9", QStringLiteral("For pop up help and hints, click here:"),
                      {915, 2535, 4365, 285}, 9, false, kRightSide);
    // Painted like the other choices, so it grows with the window and
    // answers a click anywhere in its box.
    Check1 = new TickBox(this);
    Check1->setObjectName("Check1");
    Check1->setAccessibleName(QStringLiteral("Pop up help"));
    placeTwips(Check1, 5385, 2490, 375, 345);
    hint = new HintLabel("Label8", 3615, 2160, kLightYellow, this);
    Picture2 = addOk(3, "Picture2(3)", {3060, 2940, 1140, 360});
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    addGroup(group_, {Image3, Image4, Image5, Image6}, [this](int i) { choose(i); });
    connect(Check1, &QCheckBox::clicked, this, [this] {
        Check1->setChecked(!Check1->isChecked());
        if (isVisible())
            clicksnd();
    });
    connect(Timer1, &QTimer::timeout, this, &sklchoos::Timer1_Timer);

    const QString lower =
        QStringLiteral(" Counting, adding and subtracting with the help of pictures. ");
    const QString inter = QStringLiteral(" Basic skills at any level of difficulty. ");
    const QString clock =
        QStringLiteral(" A speaking clock will teach your child to tell the time. ");
    addHint(Label1, lower);
    addHint(Label5, lower);
    addHint(Label2, inter);
    addHint(Label6, inter);
    addHint(
        Label3,
        QStringLiteral(" Learning about, and working with, fractions, decimals and percentages. "));
    addHint(Label7, QStringLiteral(" Learn about and use fractions, decimals and percentages. "));
    addHint(Label10, clock);
    addHint(Label11, clock);
}

void sklchoos::Form_Load()
{
    place();
    group_.select(1);
    if (noProgramOptions())
        Timer1->start();
    State& s = state();
    if (s.gamtype != 1 && s.gamtype != 3)
        s.gamtype = 2;
    if (s.gamtype == 1)
        choose(0);
    else if (s.gamtype == 3)
        choose(2);
}

void sklchoos::choose(int i)
{
    group_.select(i);
    if (i < 3)
        state().gamtype = i + 1;
}

bool sklchoos::hintsOn() const
{
    return Check1->isChecked();
}

void sklchoos::Timer1_Timer()
{
    // Stopped before showing: the options dialog's own modal loop must not
    // let this tick open it a second time.
    Timer1->stop();
    showProgramOptions(this);
}

void sklchoos::showHelp()
{
    // The program options must not open over the help index; they follow
    // a second after it closes.
    const bool held = Timer1->isActive();
    Timer1->stop();
    openHelp(this, QStringLiteral("numbers.hyp"));
    if (held)
        Timer1->start();
}

void sklchoos::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    OptionDialog::keyPressEvent(e);
}

void sklchoos::okClick()
{
    raiseOk(Picture2);
    if (Timer1->isActive())
        return;
    clicksnd();
    State& s = state();
    s.clockchosen = Image6->isChecked() ? 1 : 0;
    s.pophelp = Check1->isChecked() ? 1 : 0;
    accept();
}

}  // namespace qm
