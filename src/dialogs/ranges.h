#pragma once
// The number range dialog: the operation, the highest number or the times
// table.

#include "dialogs/rangedialog.h"

namespace qm {

class NumberRangeDialog : public RangeDialog {
    Q_OBJECT
public:
    explicit NumberRangeDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    Selector* additionChoice;        // image3
    Selector* subtractionChoice;     // image4
    Selector* multiplicationChoice;  // image5
    Selector* divisionChoice;        // image6
    SvgPicture* plusPicture;         // Picture1
    SvgPicture* minusPicture;        // Picture2
    SvgPicture* timesPicture;        // Picture3
    SvgPicture* dividePicture;       // Picture4
    QLabel* tableLine1;              // Label3(0)
    QLabel* tableLine2;              // Label3(1)
    TickBox* tableBox;               // check1: times-table mode

    void chooseVariant(int optype) override;

public slots:
    void tablemode();

protected:
    bool hintsOn() const override { return skillHintsTicked(); }
    void okClick() override;

private:
    void showTableBox(bool on);
    void setCaptions(bool table);
};

}  // namespace qm
