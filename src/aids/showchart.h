#pragma once
// The full multiplication chart, 1 × 1 to 10 × 10.

#include "aids/charts.h"

namespace qm {

class MultiplicationChartPage : public ChartPage {
    Q_OBJECT
public:
    explicit MultiplicationChartPage(QWidget* parent = nullptr);
};

}  // namespace qm
