#pragma once
// The About box: the program's name and version, its licence, where it
// lives, credits for what it builds on, and where to get help.

#include "aids/aidpage.h"

class QLabel;
class QPushButton;

namespace qm {

class Picture;

class AboutBox : public AidPage {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    void load();

    Picture* logo;
    QLabel* nameLabel;
    QLabel* versionLabel;
    QLabel* purposeLabel;
    QLabel* licenceLabel;  // licence and where it lives
    QLabel* creditsLabel;
    QLabel* supportLabel;  // home page, where to report a problem, version
    QPushButton* okButton;
};

}  // namespace qm
