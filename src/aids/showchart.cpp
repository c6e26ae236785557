/*
 * Sets up ChartPage as the full multiplication chart and moves its heading and OK button to this
 * page's twip positions.
 */
#include "aids/showchart.h"

#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

MultiplicationChartPage::MultiplicationChartPage(QWidget* parent)
    : ChartPage("showchart", 7020, 5235, {1, 10, 660, 210, false}, parent)
{
    placeTwips(heading, 1515, 120, 4095, 375);
    placeTwips(okButton, 2970, 4815, 1095, 330);
}

}  // namespace qm
