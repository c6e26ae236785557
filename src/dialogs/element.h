#pragma once
// The small message window: a heading and a text set by the caller, and an
// OK button that has the focus, so Enter, Space or Escape close it as a
// click on OK does.

#include "dialogs/optiondialog.h"

class QPushButton;

namespace qm {

class GameOptionsWindow : public OptionDialog {
    Q_OBJECT
public:
    explicit GameOptionsWindow(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    QLabel* messageText;    // Label1
    QLabel* heading;        // Label2
    QPushButton* okButton;  // Command1

    // The window only tells: leaving it any way is OK.
    void reject() override { accept(); }

public slots:
    void activate();

protected:
    bool event(QEvent* e) override;
    void okClick() override { accept(); }
};

}  // namespace qm
