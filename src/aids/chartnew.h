#pragma once
// The simplified multiplication chart: three rules, then only the products
// of 2 to 9 that the rules leave to learn (the lower triangle).

#include "aids/charts.h"

namespace qm {

class chartnew : public ChartPage {
    Q_OBJECT
public:
    explicit chartnew(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
};

}  // namespace qm
