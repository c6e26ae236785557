#pragma once
// The counting range dialog: counting, addition or subtraction with
// pictures, and the highest number.

#include "dialogs/rangedialog.h"

namespace qm {

class rngcount : public RangeDialog {
    Q_OBJECT
public:
    explicit rngcount(QWidget* parent = nullptr);
    void Form_Load();

    Selector *Image3, *Image4, *Image5;  // counting, addition, subtraction
    QLabel* Label3;
    SvgPicture *Picture1, *Picture2;

    void chooseVariant(int cnttype) override;

protected:
    bool hintsOn() const override { return skillHintsTicked(); }
};

}  // namespace qm
