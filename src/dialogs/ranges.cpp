#include "dialogs/ranges.h"

#include "dialogs/rules.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

namespace qm {

ranges::ranges(QWidget* parent) : RangeDialog("ranges", 4830, 4035, state().numRange, parent)
{
    Label2 = addLabel("Label2", QStringLiteral("Choose the type of sum"), {450, 150, 3975, 405}, 12,
                      true, kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(Label2->text());
    image3 = addSelector("image3", {450, 540, 495, 495}, QStringLiteral("Addition"));
    image4 = addSelector("image4", {1650, 540, 495, 495}, QStringLiteral("Subtraction"));
    image5 = addSelector("image5", {2850, 540, 495, 495}, QStringLiteral("Multiplication"));
    image6 = addSelector("image6", {4035, 540, 495, 495}, QStringLiteral("Division"));
    Picture1 = addPicture("Picture1", "plus.svg", QStringLiteral("plus"), {450, 960, 495, 495});
    Picture2 = addPicture("Picture2", "minus.svg", QStringLiteral("minus"), {1650, 960, 495, 495});
    Picture3 = addPicture("Picture3", "times.svg", QStringLiteral("times"), {2850, 960, 495, 495});
    Picture4 =
        addPicture("Picture4", "divide.svg", QStringLiteral("divide"), {4050, 960, 495, 495});
    Label3_0 = addLabel("Label3(0)", QStringLiteral("Click here to learn a particular"),
                        {330, 1770, 3585, 285}, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    Label3_1 = addLabel("Label3(1)", QStringLiteral("multiplication table :"),
                        {300, 2040, 3045, 285}, 9, false, kRightSide);
    check1 = new TickBox(this);
    check1->setObjectName("check1");
    check1->setAccessibleName(QStringLiteral("Learn a particular multiplication table"));
    placeTwips(check1, 3420, 1950, 495, 495);
    addRange({{630, 2415, 3615, 330},
              QStringLiteral("Select the number range"),
              {660, 2775, 2415, 285},
              QStringLiteral("Highest number :"),
              {3150, 2715, 495, 345},
              {615, 3090, 3585, 315}});
    ok = addOk(1, "Picture5(1)", {2085, 3555, 990, 345});
    hint = new HintLabel("Label6", 2385, 1455, kLightGreen, this);
    showTableBox(false);

    addVariants({image3, image4, image5, image6});
    connect(check1, &QAbstractButton::clicked, this, [this] {
        tablemode();
        if (isVisible())
            clicksnd();
    });

    addHint(Label1, QStringLiteral(" Select the number range to learn/test."));
    const QString table =
        QStringLiteral(" Click here to learn/test a particular multiplication table. ");
    addHint(Label3_0, table);
    addHint(Label3_1, table);
    addHint(Picture1, QStringLiteral(" Addition with numbers up to 100. "));
    addHint(Picture2, QStringLiteral(" Subtraction with numbers up to 100. "));
    addHint(Picture3, QStringLiteral(" Multiplication with numbers up to 12. "));
    addHint(Picture4, QStringLiteral(" Division with numbers up to 12. "));
}

void ranges::Form_Load()
{
    State& s = state();
    // Only multiplication asks single tables; a stray onetable from the file
    // would otherwise come back with multiplication behind an unticked box.
    if (s.optype != 3)
        s.onetable = 0;
    loadVariant(s.optype, 4);
    if (s.optype == 3 && s.onetable == 1)
        tablemode();
    applySaved();
}

void ranges::showTableBox(bool on)
{
    check1->setVisible(on);
    Label3_0->setVisible(on);
    Label3_1->setVisible(on);
    if (!on)
        check1->setChecked(false);
}

void ranges::setCaptions(bool table)
{
    Label1->setText(table ? QStringLiteral("Which multiplication table?")
                          : QStringLiteral("Select the number range"));
    setMaxLbl(table ? QStringLiteral("Multiplication Table:") : QStringLiteral("Highest number:"));
}

void ranges::chooseVariant(int optype)
{
    selectVariant(optype);
    qm::chooseOperation(state(), optype);
    showTableBox(optype == 3);
    if (optype != 3)
        setCaptions(false);
    MaxSet->pull();
}

void ranges::tablemode()
{
    const bool on = !check1->isChecked();
    check1->setChecked(on);
    setTableMode(state(), on);
    setCaptions(on);
    MaxSet->pull();
}

void ranges::okClick()
{
    if (state().optype != 3)
        state().onetable = 0;
    RangeDialog::okClick();
}

}  // namespace qm
