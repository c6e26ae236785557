/*
 * Builds the simplified chart page on `ChartPage`. The base builds the triangular grid for 2 to 9,
 * with its heading and OK button. This constructor then places those two controls and adds a tip
 * and three rule labels above the grid.
 */
#include "aids/chartnew.h"

#include "dialogs/optiondialog.h"
#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

ChartRulesPage::ChartRulesPage(QWidget* parent)
    : ChartPage("chartnew", 6675, 5985, {2, 9, 2145, 585, true}, parent)
{
    // The base created the heading and OK button with empty rectangles, so each page has to place
    // them itself.
    placeTwips(heading, 1155, 90, 4320, 375);
    tipsLabel = addLabel(QStringLiteral("Label1"),
                      QStringLiteral("If you can remember a few simple rules we can write a very "
                                     "simple multiplication chart!"),
                      {600, 480, 5640, 510}, 9.75, true, Qt::AlignCenter);
    tipsLabel->setWordWrap(true);
    setColours(tipsLabel, kLightCyan, kNavy);
    // The rules are sized to their text.
    const struct {
        QLabel** label;
        const char* name;
        const char* text;
        int left, top;
    } rules[] = {
        {&rule1Label, "Label2", "1. One times a number = the number.", 495, 1080},
        {&rule2Label, "Label4", "2. Ten times a number = the number with a 0 added eg 10 x 8 = 80",
         480, 1380},
        {&rule3Label, "Label5", "3. Multiplication can be reversed,  so 3 X 6 = 6 X 3. ", 495, 1710},
    };
    // Each rule gets a rectangle of zero size, which fixes only its position. `adjustSize` then
    // sizes the label to its text in its bold 9-point font.
    for (const auto& r : rules) {
        *r.label = addLabel(QString::fromLatin1(r.name), QString::fromLatin1(r.text),
                            {r.left, r.top, 0, 0}, 9, true);
        (*r.label)->adjustSize();
    }
    // OK goes below the grid, whose lowest row starts at 2145 + 360 × 8 = 5025 twips.
    placeTwips(okButton, 2955, 5580, 1125, 315);
}

}  // namespace qm
