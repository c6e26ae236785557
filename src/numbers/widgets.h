#pragma once
// The main window's small controls: the names of its pictures and a grid
// cell that reports which mouse button went down. Picture, PieBox and the
// palette are shared with other windows (ui/).

#include "numbers/questionarea.h"
#include "ui/make.h"
#include "ui/picture.h"
#include "ui/piebox.h"

#include <QLabel>
#include <QString>

namespace qm {

// Resource path and spoken name of the pictures the window uses.
QString symbolPath(int kind);   // the four symbols, also the counting pictures
QString symbolName(int kind);   // "apple", "star", ...
QString operatorPath(OpPic op);
QString operatorName(OpPic op);

// A grid cell: a label with its answer. Left button answers, right button
// previews; a double click is one press. The keyboard reaches the cells through the grid's ring
// (pairs/focusring.h), not one by one.
class CellLabel : public QLabel {
    Q_OBJECT
public:
    explicit CellLabel(QWidget* parent = nullptr);

signals:
    void mouseDown(bool rightButton);

protected:
    void mousePressEvent(QMouseEvent*) override;
};

}  // namespace qm
