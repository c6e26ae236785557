#pragma once
// The counting range dialog: counting, addition or subtraction with
// pictures, and the highest number.

#include "dialogs/rangedialog.h"

namespace qm {

class CountingRangeDialog : public RangeDialog {
    Q_OBJECT
public:
    explicit CountingRangeDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    Selector* countingChoice;     // Image3
    Selector* additionChoice;     // Image4
    Selector* subtractionChoice;  // Image5
    QLabel* countingLabel;        // Label3
    SvgPicture* plusPicture;      // Picture1
    SvgPicture* minusPicture;     // Picture2

    void chooseVariant(int cnttype) override;

protected:
    bool hintsOn() const override { return skillHintsTicked(); }
};

}  // namespace qm
