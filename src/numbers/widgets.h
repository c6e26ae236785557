#pragma once
// The main window's small controls: a picture (an SVG image that screen
// readers see as an image named for what it shows), a grid cell that reports
// which mouse button went down, and the fraction pie.

#include "questions/engine.h"

#include <QLabel>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace qm {

// Resource path and spoken name of the pictures the window uses.
QString symbolPath(int kind);   // the four symbols, also the counting pictures
QString symbolName(int kind);   // "apple", "star", ...
QString operatorPath(OpPic op);
QString operatorName(OpPic op);

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    // An empty path shows nothing.
    void setPicture(const QString& path, const QString& name);
    QString picture() const { return path_; }
    // Tool icons are clickable.
    void setClickable(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    QString path_;
    bool clickable_ = false;
};

// A grid cell: a label with its answer. Left button answers, right button
// previews. The keyboard reaches the cells through the grid's ring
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

constexpr int kPieBoxTwips = 2175;  // Picture1's side at design size

// Picture1: the fraction pie, drawn from the question area's description.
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

// The standard 16-colour palette.
QColor paletteColour(int entry);

}  // namespace qm
