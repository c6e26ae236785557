#include "pairs/gridmove.h"

#include <QtCore/qnamespace.h>

namespace qm {

int gridMove(int index, int key, int columns, int count)
{
    if (columns < 1 || count < 1 || index < 0 || index >= count)
        return -1;
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    const int column = index % columns;
    // A short last row is only as wide as it is.
    const int rowLength = row == rows - 1 ? count - row * columns : columns;
    const int columnLength = column < count - (rows - 1) * columns ? rows : rows - 1;
    switch (key) {
    case Qt::Key_Left: return row * columns + (column + rowLength - 1) % rowLength;
    case Qt::Key_Right: return row * columns + (column + 1) % rowLength;
    case Qt::Key_Up: return (row + columnLength - 1) % columnLength * columns + column;
    case Qt::Key_Down: return (row + 1) % columnLength * columns + column;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return -1;
    }
}

}  // namespace qm
