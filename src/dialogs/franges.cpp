/*
 * Builds the fraction range dialog on the RangeDialog base from the saved fraction range in state,
 * with four picture selectors for the variant, a caption label under each, the level controls, an
 * OK button and a hint line. load hands loadVariant the saved frtype together with the percent
 * variant's code, then applies the saved level. Choosing a variant selects its picture and writes
 * frtype into state straight away.
 */
#include "dialogs/franges.h"

#include "shell/state.h"

namespace qm {

// 90 twips of room below the OK button, which would otherwise sit on the
// window's edge.
FractionRangeDialog::FractionRangeDialog(QWidget* parent)
    : RangeDialog("franges", 5820, 3660 + 90, state().fracRange, parent)
{
    keepFirstHint = true;
    heading = addLabel("Label2", QStringLiteral("Choose the type of game"), {960, 135, 3975, 405},
                       12, true, kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    recognisingChoice =
        addSelector("image3", {555, 540, 495, 435}, QStringLiteral("Recognising fractions"));
    workingChoice =
        addSelector("image4", {2025, 540, 495, 435}, QStringLiteral("Working with fractions"));
    decimalsChoice =
        addSelector("image5", {3525, 540, 495, 435}, QStringLiteral("Fractions to decimals"));
    percentagesChoice =
        addSelector("image6", {4860, 540, 495, 435}, QStringLiteral("Fractions to percentages"));
    recognisingLabel = addLabel("Label3", QStringLiteral("Recognising fractions"),
                                {75, 960, 1395, 555}, 9, true, kCentreTop);
    workingLabel = addLabel("Label4", QStringLiteral("Working with fractions"),
                            {1545, 960, 1335, 510}, 9, true, kCentreTop);
    decimalsLabel = addLabel("Label5", QStringLiteral("Fractions  to  decimals"),
                             {3165, 960, 1215, 555}, 9, true, kCentreTop);
    percentagesLabel = addLabel("Label7", QStringLiteral("Fractions  to percentages"),
                                {4410, 960, 1275, 585}, 9, true, kCentreTop);
    addRange({{1095, 2010, 3615, 330},
              QStringLiteral("Select the difficulty level"),
              {2115, 2385, 1095, 345},
              QStringLiteral("Level"),
              {3135, 2355, 495, 345},
              {1065, 2760, 3720, 315}});
    okButton = addOk("Picture2(1)", {2460, 3240, 990, 330});
    hint = new HintLabel("Label6", 2805, 1590, kLightGreen, this);

    // The four selectors form one choice, in the order recognising, working, decimals,
    // percentages.
    addVariants({recognisingChoice, workingChoice, decimalsChoice, percentagesChoice});
    // Each caption label is made a click target for the selector above it, so the caption chooses
    // the variant too.
    addClickTarget(recognisingLabel, recognisingChoice);
    addClickTarget(workingLabel, workingChoice);
    addClickTarget(decimalsLabel, decimalsChoice);
    addClickTarget(percentagesLabel, percentagesChoice);
    // Each label keeps its own hint, shown with a blank either side.
    const std::pair<QLabel*, const char*> hints[] = {
        {rangeLabel, "There are 3 levels of difficulty: from 1(easy) to 3(hard)."},
        {recognisingLabel, "Recognising fractions from segments of circles."},
        {workingLabel, "Calculating fractions of whole numbers."},
        {decimalsLabel, "Converting given fractions to decimal form."},
        {percentagesLabel, "Converting given fractions to percentages."},
    };
    // Each hint text is kept twice: bare in the label's "tag" property, and padded with a blank
    // each side as its hover hint.
    for (const auto& [label, text] : hints) {
        label->setProperty("tag", QString::fromLatin1(text));
        addHint(label, QLatin1Char(' ') + QString::fromLatin1(text) + QLatin1Char(' '));
    }
}

void FractionRangeDialog::load()
{
    // The percent code, the last of the four variants, is passed with the saved frtype; applySaved
    // then puts the saved level on the bar.
    loadVariant(state().frtype, code(FractionKind::percent));
    applySaved();
}

void FractionRangeDialog::chooseVariant(int frtype)
{
    // The choice reaches state().frtype here, at the click, not at OK.
    selectVariant(frtype);
    state().frtype = frtype;
}

}  // namespace qm
