#pragma once
// Picture1 of the main window and the certificate: the fraction pie, drawn
// from the question area's description.

#include "ui/pieview.h"

#include <QWidget>

namespace qm {

constexpr int kPieBoxTwips = 2175;  // the box's side at design size

class PieBox : public QWidget {
    Q_OBJECT
public:
    explicit PieBox(QWidget* parent = nullptr);
    void setPie(const PieView& pie);
    const PieView& pie() const { return pie_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PieView pie_;
};

}  // namespace qm
