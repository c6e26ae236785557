#include "aids/showchart.h"

#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

showchart::showchart(QWidget* parent)
    : ChartPage("showchart", 7020, 5235, {1, 10, 660, 210, false}, parent)
{
    placeTwips(Label6, 1515, 120, 4095, 375);
    placeTwips(Command1, 2970, 4815, 1095, 330);
}

}  // namespace qm
