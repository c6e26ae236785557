#pragma once
// The small message window: a heading and a text set by the caller, and an
// OK button. Enter and Space do nothing: the focus rests on a button below
// the visible window, unless the caller gives the focus to OK.

#include "dialogs/optiondialog.h"

class QPushButton;

namespace qm {

class element : public OptionDialog {
    Q_OBJECT
public:
    explicit element(QWidget* parent = nullptr);
    void Form_Load();

    QLabel *Label1, *Label2;
    QPushButton *Command1, *Command2;
    // OK takes the focus, so Enter or Space closes the window.
    void focusOk();

public slots:
    void Form_Activate();

protected:
    bool event(QEvent* e) override;
    void okClick() override { accept(); }

private:
    bool focusOk_ = false;
};

}  // namespace qm
