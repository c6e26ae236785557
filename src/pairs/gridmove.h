#pragma once
// Moving over a board of cells from the keyboard, in the order the eye reads
// it. A board is a list of places, (column, row) per cell index; it need not
// be full (the Numbers Game's cells lie on the border of a square).

#include <QList>
#include <QPoint>

namespace qm {

// The cell that `key` (a Qt::Key) reaches from `index`: Left and Right go
// to the next cell of the same row, Up and Down to the next of the same
// column, each wrapping round at its ends; Home and End go to the first and
// the last cell in reading order. -1 when the key moves nothing.
int gridMove(int index, int key, const QList<QPoint>& places);
// A full grid in rows of `columns`: index = columns x row + column.
QList<QPoint> rowPlaces(int columns, int count);
int gridMove(int index, int key, int columns, int count);

}  // namespace qm
