#pragma once
// The program options dialog: spelling preference and uninstall password;
// its OK saves "numopt.dat".

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QPushButton;

namespace qm {

class optionn : public OptionDialog {
    Q_OBJECT
public:
    explicit optionn(QWidget* parent = nullptr);
    void Form_Load();

    QLabel *Label1, *Label2, *Label4, *Label7, *Label8, *Label9;
    Selector *image3, *image4;  // US, UK
    QPushButton *Command1, *Command3, *Command4;

public slots:
    void image3_Click();
    void image4_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();

protected:
    void okClick() override { Command1_Click(); }

private:
    SelectorGroup spelling_ {this, false};
};

}  // namespace qm
