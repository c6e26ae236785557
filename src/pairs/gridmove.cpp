/*
 * Finds the cell that a key reaches on a board given as (column, row) places, so a board need not
 * be a full rectangle. The arrows gather the cells that share the current row or column, sort them
 * by the other coordinate and step one along, wrapping round at the ends. Home and End take the
 * first and last place in reading order. The form that takes two numbers builds a full grid with
 * rowPlaces first.
 */
#include "pairs/gridmove.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

namespace qm {

namespace {

bool readsBefore(const QPoint& a, const QPoint& b)
{
    // Reading order: the upper row comes first, then the left column within a row.
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

// The next cell along a line (the cells for which `same` holds), ordered by
// `along`, `step` = +1 or -1, wrapping round.
template <class Same, class Along>
int nextInLine(int index, int step, const QList<QPoint>& places, Same same, Along along)
{
    QList<int> line;
    for (int i = 0; i < places.size(); ++i)
        if (same(places[i]))
            line.append(i);
    std::sort(line.begin(), line.end(),
              [&](int a, int b) { return along(places[a]) < along(places[b]); });
    // The line always holds index, since its own place passes `same`, so at is never -1 and the
    // line is never empty. Adding the size keeps the sum from going negative: with four cells and
    // at 0, Left gives (0 - 1 + 4) % 4 = 3, the last cell.
    const qsizetype at = line.indexOf(index);
    return line[(at + step + line.size()) % line.size()];
}

}  // namespace

int gridMove(int index, int key, const QList<QPoint>& places)
{
    if (index < 0 || index >= places.size())
        return -1;
    const QPoint here = places[index];
    auto sameRow = [&](const QPoint& p) { return p.y() == here.y(); };
    auto sameColumn = [&](const QPoint& p) { return p.x() == here.x(); };
    auto column = [](const QPoint& p) { return p.x(); };
    auto row = [](const QPoint& p) { return p.y(); };
    switch (key) {
    case Qt::Key_Left: return nextInLine(index, -1, places, sameRow, column);
    case Qt::Key_Right: return nextInLine(index, 1, places, sameRow, column);
    case Qt::Key_Up: return nextInLine(index, -1, places, sameColumn, row);
    case Qt::Key_Down: return nextInLine(index, 1, places, sameColumn, row);
    case Qt::Key_Home:
        return int(std::min_element(places.begin(), places.end(), readsBefore) - places.begin());
    case Qt::Key_End:
        return int(std::max_element(places.begin(), places.end(), readsBefore) - places.begin());
    default: return -1;
    }
}

QList<QPoint> rowPlaces(int columns, int count)
{
    QList<QPoint> places;
    // With columns 4, index 6 is (2, 1). A zero or negative column count gives an empty board, on
    // which gridMove returns -1.
    for (int i = 0; columns > 0 && i < count; ++i)
        places.append({i % columns, i / columns});
    return places;
}

int gridMove(int index, int key, int columns, int count)
{
    return gridMove(index, key, rowPlaces(columns, count));
}

}  // namespace qm
