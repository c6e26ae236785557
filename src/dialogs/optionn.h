#pragma once
// The program options dialog: spelling preference and uninstall password;
// its OK saves "numopt.dat".

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QPushButton;

namespace qm {

class ProgramOptionsDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit ProgramOptionsDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    QLabel* heading;              // Label7
    QLabel* spellingLabel;        // Label4
    QLabel* usLabel;              // Label1
    QLabel* ukLabel;              // Label2
    Selector* usChoice;           // image3
    Selector* ukChoice;           // image4
    QLabel* passwordLabel;        // Label9
    QPushButton* passwordButton;  // Command4
    QPushButton* helpButton;      // Command3
    QLabel* laterNote;            // Label8 "Change this option in future? ..."
    QPushButton* okButton;        // Command1

public slots:
    void chooseUsSpelling();
    void chooseUkSpelling();
    void showPasswordHelp();
    void askPassword();
    void saveAndClose();

protected:
    void okClick() override { saveAndClose(); }

private:
    SelectorGroup spelling_ {this, false};
};

}  // namespace qm
