#pragma once
// Moving over a grid of cells from the keyboard, in the order the eye reads
// it: index = columns x row + column.

namespace qm {

// The cell that `key` (a Qt::Key) reaches from `index` on a grid of `count`
// cells in rows of `columns`: Left and Right go along the row, Up and Down
// along the column, each wrapping round at its ends; Home and End go to the
// first and the last cell. -1 when the key moves nothing.
int gridMove(int index, int key, int columns, int count);

}  // namespace qm
