#pragma once
// The main window's small controls: the names of its pictures and a grid
// cell that reports which mouse button went down. Picture, PieBox and the
// palette are shared with other windows (ui/).

#include "questions/engine.h"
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
// previews; Enter or Space answers and the menu key previews, so the grid
// can be played from the keyboard too.
class CellLabel : public QLabel {
    Q_OBJECT
public:
    explicit CellLabel(QWidget* parent = nullptr);

signals:
    void mouseDown(bool rightButton);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

}  // namespace qm
