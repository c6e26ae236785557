#pragma once
// The About box: the program's name and version, its licence, where it
// lives, credits for what it builds on, and where to get help.

#include "aids/aidpage.h"

class QLabel;
class QPushButton;

namespace qm {

class Picture;

class about : public AidPage {
    Q_OBJECT
public:
    explicit about(QWidget* parent = nullptr);
    void Form_Load();

    Picture* Image1;
    QLabel* Label1;  // name
    QLabel* Label2;  // version
    QLabel* Label3;  // what it is for
    QLabel* Label4;  // licence and where it lives
    QLabel* Label5;  // credits
    QLabel* Label6;  // support: home page, where to report a problem, version
    QPushButton* Command1;
};

}  // namespace qm
