/*
 * Runs the number range dialog: four operation selectors with pictures as larger click targets, a
 * times-table tick box shown only for multiplication, and the range bar over state().numRange.
 * Choosing an operation hands its code to chooseOperation and re-pulls the bar; the tick box
 * toggles table mode, which swaps the captions and re-pulls. load() clears a stray onetable,
 * selects the saved operation, restores table mode and then applies the saved rngmax; OK clears
 * onetable again unless multiplication is chosen. Hints follow the skill dialog's pop-up help
 * setting.
 */
#include "dialogs/ranges.h"

#include "dialogs/rules.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

namespace qm {

NumberRangeDialog::NumberRangeDialog(QWidget* parent) : RangeDialog("ranges", 4830, 4035, state().numRange, parent)
{
    heading = addLabel("Label2", QStringLiteral("Choose the type of sum"), {450, 150, 3975, 405},
                       12, true, kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    additionChoice = addSelector("image3", {450, 540, 495, 495}, QStringLiteral("Addition"));
    subtractionChoice = addSelector("image4", {1650, 540, 495, 495}, QStringLiteral("Subtraction"));
    multiplicationChoice =
        addSelector("image5", {2850, 540, 495, 495}, QStringLiteral("Multiplication"));
    divisionChoice = addSelector("image6", {4035, 540, 495, 495}, QStringLiteral("Division"));
    plusPicture = addPicture("Picture1", "plus.svg", QStringLiteral("plus"), {450, 960, 495, 495});
    minusPicture =
        addPicture("Picture2", "minus.svg", QStringLiteral("minus"), {1650, 960, 495, 495});
    timesPicture =
        addPicture("Picture3", "times.svg", QStringLiteral("times"), {2850, 960, 495, 495});
    dividePicture =
        addPicture("Picture4", "divide.svg", QStringLiteral("divide"), {4050, 960, 495, 495});
    tableLine1 = addLabel("Label3(0)", QStringLiteral("Click here to learn a particular"),
                          {330, 1770, 3585, 285}, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    tableLine2 = addLabel("Label3(1)", QStringLiteral("multiplication table :"),
                          {300, 2040, 3045, 285}, 9, false, kRightSide);
    // Tick box for times-table mode; it stays hidden until multiplication is chosen.
    tableBox = new TickBox(this);
    tableBox->setObjectName("check1");
    tableBox->setAccessibleName(QStringLiteral("Learn a particular multiplication table"));
    placeTwips(tableBox, 3420, 1950, 495, 495);
    addRange({{630, 2415, 3615, 330},
              QStringLiteral("Select the number range"),
              {660, 2775, 2415, 285},
              QStringLiteral("Highest number :"),
              {3150, 2715, 495, 345},
              {615, 3090, 3585, 315}});
    okButton = addOk("Picture5(1)", {2085, 3555, 990, 345});
    hint = new HintLabel("Label6", 2385, 1455, kLightGreen, this);
    // Also unticks the box, so the dialog starts outside table mode.
    showTableBox(false);

    addVariants({additionChoice, subtractionChoice, multiplicationChoice, divisionChoice});
    // The operator pictures are the bigger targets under their selectors.
    addClickTarget(plusPicture, additionChoice);
    addClickTarget(minusPicture, subtractionChoice);
    addClickTarget(timesPicture, multiplicationChoice);
    addClickTarget(dividePicture, divisionChoice);
    connect(tableBox, &QAbstractButton::clicked, this, [this] {
        tablemode();
        // Sound only while the dialog is on screen.
        if (isVisible())
            clicksnd();
    });

    addHint(rangeLabel, QStringLiteral(" Select the number range to learn/test."));
    const QString table =
        QStringLiteral(" Click here to learn/test a particular multiplication table. ");
    // Both caption lines carry the same hint, as they read as one sentence.
    addHint(tableLine1, table);
    addHint(tableLine2, table);
    addHint(plusPicture, QStringLiteral(" Addition with numbers up to 100. "));
    addHint(minusPicture, QStringLiteral(" Subtraction with numbers up to 100. "));
    addHint(timesPicture, QStringLiteral(" Multiplication with numbers up to 12. "));
    addHint(dividePicture, QStringLiteral(" Division with numbers up to 12. "));
}

void NumberRangeDialog::load()
{
    State& s = state();
    // Only multiplication asks single tables; a stray onetable from the file
    // would otherwise come back with multiplication behind an unticked box.
    if (Operation(s.optype) != Operation::multiply)
        s.onetable = 0;
    // The count is division's code, the last of the four variants in the row.
    loadVariant(s.optype, code(Operation::divide));
    // Table mode comes back only for multiplication with onetable 1, after the operation has been
    // set.
    if (Operation(s.optype) == Operation::multiply && s.onetable == 1)
        tablemode();
    // Last, so the saved rngmax is applied to the limits the operation and table mode have set.
    applySaved();
}

void NumberRangeDialog::showTableBox(bool on)
{
    tableBox->setVisible(on);
    tableLine1->setVisible(on);
    tableLine2->setVisible(on);
    if (!on)
        tableBox->setChecked(false);
}

void NumberRangeDialog::setCaptions(bool table)
{
    rangeLabel->setText(table ? QStringLiteral("Which multiplication table?")
                              : QStringLiteral("Select the number range"));
    setMaxLbl(table ? QStringLiteral("Multiplication Table:") : QStringLiteral("Highest number:"));
}

void NumberRangeDialog::chooseVariant(int optype)
{
    selectVariant(optype);
    qm::chooseOperation(state(), optype);
    const bool multiply = Operation(optype) == Operation::multiply;
    // Leaving multiplication hides and unticks the box.
    showTableBox(multiply);
    if (!multiply)
        setCaptions(false);
    // The operation changes the bar's limits, so the scroll bar takes them again.
    rangeScroll->pull();
}

void NumberRangeDialog::tablemode()
{
    // Flips from the tick as it stands and sets the tick itself, then the state, the captions and
    // the bar follow.
    const bool on = !tableBox->isChecked();
    tableBox->setChecked(on);
    setTableMode(state(), on);
    setCaptions(on);
    rangeScroll->pull();
}

void NumberRangeDialog::okClick()
{
    // A onetable left from multiplication must not be stored with another operation.
    if (Operation(state().optype) != Operation::multiply)
        state().onetable = 0;
    RangeDialog::okClick();
}

}  // namespace qm
