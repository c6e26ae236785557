#pragma once
// The players and speed dialog: one or two players, their names, and the
// game speed or no timer.

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QLineEdit;

namespace qm {

class names : public OptionDialog {
    Q_OBJECT
public:
    explicit names(QWidget* parent = nullptr);
    void Form_Load();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12;
    Selector *Image6, *Image7;  // one player, two players
    Selector *Image8, *Image3, *Image4, *Image5;  // no timer, slow, medium, fast
    QLineEdit *Text1, *Text2;
    PaintedButton* Picture5;  // "Picture5(1)", the OK button

public slots:
    void choosePlayers(int n);
    // 0 no timer, 1 slow, 2 medium, 3 fast.
    void chooseSpeed(int i);
    void Form_Activate();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void okClick() override;

private:
    QLineEdit* addTextBox(const char* name, const QString& accessibleName, int topTw);
    SelectorGroup players_ {this};
    SelectorGroup speed_ {this};
};

}  // namespace qm
