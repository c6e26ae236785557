#pragma once
// The skill choice dialog: Lower, Intermediate or Higher skills, or the
// clock module; and the pop-up help check box.

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QCheckBox;
class QTimer;

namespace qm {

class sklchoos : public OptionDialog {
    Q_OBJECT
public:
    explicit sklchoos(QWidget* parent = nullptr);
    void Form_Load();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10,
        *Label11;
    Selector *Image3, *Image4, *Image5, *Image6;
    QCheckBox* Check1;
    PaintedButton* Picture2;  // "Picture2(3)", the OK button
    QTimer* Timer1;  // opens the program options on a first run

public slots:
    void Timer1_Timer();
    // Selector clicks: 0 Lower, 1 Intermediate, 2 Higher, 3 clock.
    void choose(int i);
    // F1: the Numbers Game's help index, with the first-run timer held.
    void showHelp();

protected:
    bool hintsOn() const override;
    void okClick() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SelectorGroup group_ {this};
};

}  // namespace qm
