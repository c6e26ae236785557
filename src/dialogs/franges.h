#pragma once
// The fraction dialog: the fraction, decimal or percentage variant and the
// difficulty level 1..3.

#include "dialogs/rangedialog.h"

namespace qm {

class franges : public RangeDialog {
    Q_OBJECT
public:
    explicit franges(QWidget* parent = nullptr);
    void Form_Load();

    Selector *image3, *image4, *image5, *image6;
    QLabel *Label3, *Label4, *Label5, *Label7;

    void chooseVariant(int frtype) override;
};

}  // namespace qm
