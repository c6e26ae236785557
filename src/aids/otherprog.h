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

class otherprog : public AidPage {
    Q_OBJECT
public:
    explicit otherprog(QWidget* parent = nullptr);
    void Form_Load();

    static constexpr int kActivities = 5;

    QLabel* Label1;  // heading
    QLabel* Label2;  // introduction
    std::array<Picture*, kActivities> Image1;
    std::array<QLabel*, kActivities> Label3;
    QLabel* Label4;  // licence and where it lives
    QPushButton* Command1;
};

}  // namespace qm
