#pragma once
// The keyboard focus on a board of cards or cells. GridFocus is a board
// that takes the focus: the arrows, Home and End move the ring
// (drawFocusRing) over its cells, and Space or Enter turns the cell under it.

#include "shell/focusmark.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>

class QPainter;

namespace qm {

class GridFocus : public QWidget {
    Q_OBJECT
public:
    // Lies over the whole of `parent`, which holds the cells; the mouse goes
    // through it to them.
    GridFocus(int columns, int count, QWidget* parent);
    // Cells at any places, (column, row) per index.
    GridFocus(const QList<QPoint>& places, QWidget* parent);

    // Where cell i is, in the parent's coordinates.
    std::function<QRect(int)> cellRect;
    // What a screen reader says for cell i.
    std::function<QString(int)> cellName;
    // A band of the ring is the cell's side / this, at least 2 pixels: 3
    // pixels on a card 57 pixels high, the cards' size at 640 x 480.
    qreal cellsPerBand = 19;

    int current() const { return current_; }
    void setCurrent(int cell);
    // A click on cell i: the focus comes here without a ring, as a mouse
    // user never sees one.
    void clickedAt(int cell);
    // The ring shows while the board has the focus from the keyboard.
    bool ringShown() const { return hasFocus() && keyboard_; }
    // Takes the focus, with the ring shown or not: the focus passing on
    // from another board keeps the look it had there.
    void takeFocus(bool ring);
    // The cells changed: say the current one again, redraw the ring.
    void refresh();

signals:
    void activated(int cell, bool enter);   // Space or Enter on the current cell

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Where the ring is to be drawn now; empty when it is not shown.
    QRect ringBox() const;
    void redrawRing();

    QList<QPoint> places_;
    QRect drawn_;   // where the ring was last drawn
    int current_ = 0;
    bool keyboard_ = false;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

}  // namespace qm
