#pragma once
// The other programs page. There are no other programs: it shows what there
// is to do inside this one, with a picture and a line each, and where the
// program lives and under which licence.

#include "aids/aidpage.h"

#include <array>

class QLabel;
class QPushButton;

namespace qm {

class Picture;

class OtherProgramsPage : public AidPage {
    Q_OBJECT
public:
    explicit OtherProgramsPage(QWidget* parent = nullptr);
    void load();

    static constexpr int kActivities = 5;

    QLabel* heading;
    QLabel* intro;
    std::array<Picture*, kActivities> activityPictures;
    std::array<QLabel*, kActivities> activityTexts;
    QLabel* licenceLabel;  // licence and where it lives
    QPushButton* okButton;
};

}  // namespace qm
