/*
 * Builds the counting range dialog, where the player picks counting, addition or subtraction with
 * pictures and sets the highest number on a scroll bar backed by state().cntRange. The constructor
 * lays out the controls in twips and wires up the three selectors, their captions and pictures,
 * and the hints. load restores the saved choice, and every later choice goes through
 * chooseVariant, which updates the shared state before the scroll bar reads it back.
 */
#include "dialogs/rngcount.h"

#include "dialogs/rules.h"
#include "shell/state.h"

namespace qm {

CountingRangeDialog::CountingRangeDialog(QWidget* parent) : RangeDialog("rngcount", 4800, 3375, state().cntRange, parent)
{
    heading = addLabel("Label2", QStringLiteral("Choose the type of game"), {390, 120, 3975, 330},
                       12, true, kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    countingChoice = addSelector("Image3", {735, 510, 480, 480}, QStringLiteral("Counting"));
    additionChoice = addSelector("Image4", {2325, 510, 480, 480}, QStringLiteral("Addition"));
    subtractionChoice = addSelector("Image5", {3795, 510, 480, 480}, QStringLiteral("Subtraction"));
    countingLabel =
        addLabel("Label3", QStringLiteral("Counting"), {270, 930, 1335, 375}, 10, true, kCentred);
    plusPicture = addPicture("Picture1", "plus.svg", QStringLiteral("plus"), {2325, 870, 495, 495});
    minusPicture =
        addPicture("Picture2", "minus.svg", QStringLiteral("minus"), {3780, 870, 495, 495});
    addRange({{555, 1755, 3615, 330},
              QStringLiteral("Select the number range"),
              {750, 2115, 2415, 345},
              QStringLiteral("Highest number :"),
              {3030, 2055, 615, 345},
              {645, 2475, 3480, 315}});
    okButton = addOk("Picture5(1)", {1860, 2925, 990, 330});
    hint = new HintLabel("Label6", 2310, 1395, kLightGreen, this);

    addVariants({countingChoice, additionChoice, subtractionChoice});
    addClickTarget(countingLabel, countingChoice);
    addClickTarget(plusPicture, additionChoice);
    addClickTarget(minusPicture, subtractionChoice);
    addHint(rangeLabel, QStringLiteral(" Select the number range to learn/test."));
    addHint(countingLabel, QStringLiteral(" Counting with the aid of pictures. "));
    addHint(plusPicture, QStringLiteral(" Simple addition with the aid of pictures. "));
    addHint(minusPicture, QStringLiteral(" Simple subtraction with the aid of pictures. "));
}

void CountingRangeDialog::load()
{
    // The saved cnttype picks the selector first, with subtraction's code as the second argument;
    // applySaved then restores the rest of the saved settings.
    loadVariant(state().cnttype, code(CountingKind::subtract));
    applySaved();
}

void CountingRangeDialog::chooseVariant(int cnttype)
{
    selectVariant(cnttype);
    // chooseCounting moves cntRange's highest limit and takes the value with it: a value of 12
    // under counting becomes 7 on switching to addition. pull then shows the changed bar, so it
    // must come after.
    chooseCounting(state(), cnttype);
    rangeScroll->pull();
}

}  // namespace qm
