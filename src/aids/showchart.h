#pragma once
// The full multiplication chart, 1 × 1 to 10 × 10.

#include "aids/charts.h"

namespace qm {

class showchart : public ChartPage {
    Q_OBJECT
public:
    explicit showchart(QWidget* parent = nullptr);
};

}  // namespace qm
