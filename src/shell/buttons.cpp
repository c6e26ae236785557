#include "shell/buttons.h"
// Placeholder until painted buttons land.
namespace qm {
std::array<BtnRecord, 11>& btns() { static std::array<BtnRecord, 11> b; return b; }
void setpass(PaintedButton*) {}
void setok(PaintedButton*) {}
void setok3(PaintedButton*) {}
void setbegin5(PaintedButton*) {}
void setprint(PaintedButton*) {}
void initbtn(int, PaintedButton*) {}
PaintedButton::PaintedButton(int record, QWidget* parent) : QWidget(parent), record_(record) {}
void PaintedButton::setBackColor(const QColor& c) { back_ = c; update(); }
void PaintedButton::setForeColor(const QColor& c) { fore_ = c; update(); }
QColor PaintedButton::backColor() const { return back_; }
QColor PaintedButton::foreColor() const { return fore_; }
void PaintedButton::drawbtn() { update(); }
void PaintedButton::paintEvent(QPaintEvent*) {}
void PaintedButton::mousePressEvent(QMouseEvent*) { emit pressed(); }
void PaintedButton::mouseReleaseEvent(QMouseEvent*) { emit clicked(); }
}
