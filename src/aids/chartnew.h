#pragma once
// The simplified multiplication chart: three rules, then only the products
// of 2 to 9 that the rules leave to learn (the lower triangle).

#include "aids/charts.h"

namespace qm {

class ChartRulesPage : public ChartPage {
    Q_OBJECT
public:
    explicit ChartRulesPage(QWidget* parent = nullptr);

    QLabel* tipsLabel;
    QLabel* rule1Label;
    QLabel* rule2Label;
    QLabel* rule3Label;
};

}  // namespace qm
