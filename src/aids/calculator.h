#pragma once
// The calculator window: the keys and the readout of `Calc`. The keyboard
// works it too, each key doing what a click on its button does.

#include "aids/aidpage.h"
#include "aids/calc.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace qm {

class Picture;

class Calculator : public AidPage {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
    void load();

    // The button with a key's caption ("7", ".", "÷", "C", ...), or nullptr.
    QPushButton* key(const QString& caption) const;

    Calc calc;

    Picture* abacus;
    QFrame* readoutFrame;
    QLabel* Readout;
    std::array<QPushButton*, 5> Operator;  // "÷", "+", "X", "-", "="
    std::array<QPushButton*, 10> Number;
    QPushButton* Decimal;
    QPushButton* Cancel;
    QPushButton* exitButton;

public slots:
    void numberClicked(int index);
    void decimalClicked();
    void operatorClicked(int index);
    void cancelClicked();
    void exitClicked();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Plays the click for a key that acts and shows the readout.
    void showKey(Calc::Effect e);
    // The readout's font shrinks until its text fits.
    void fitReadout();
    bool typed(QKeyEvent* e);
};

}  // namespace qm
