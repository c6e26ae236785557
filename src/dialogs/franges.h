#pragma once
// The fraction dialog: the fraction, decimal or percentage variant and the
// difficulty level 1..3.

#include "dialogs/rangedialog.h"

namespace qm {

class FractionRangeDialog : public RangeDialog {
    Q_OBJECT
public:
    explicit FractionRangeDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    Selector* recognisingChoice;  // image3
    Selector* workingChoice;      // image4
    Selector* decimalsChoice;     // image5
    Selector* percentagesChoice;  // image6
    QLabel* recognisingLabel;     // Label3
    QLabel* workingLabel;         // Label4
    QLabel* decimalsLabel;        // Label5
    QLabel* percentagesLabel;     // Label7

    void chooseVariant(int frtype) override;
};

}  // namespace qm
