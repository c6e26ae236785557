#pragma once
// The number range dialog: the operation, the highest number or the times
// table.

#include "dialogs/rangedialog.h"

namespace qm {

class ranges : public RangeDialog {
    Q_OBJECT
public:
    explicit ranges(QWidget* parent = nullptr);
    void Form_Load();

    Selector *image3, *image4, *image5, *image6;  // addition .. division
    SvgPicture *Picture1, *Picture2, *Picture3, *Picture4;
    QLabel *Label3_0, *Label3_1;  // "Label3(0)", "Label3(1)"
    TickBox* check1;  // times-table mode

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
