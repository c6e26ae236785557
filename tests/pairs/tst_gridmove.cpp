/*
 * Table-driven test of gridMove, which maps a start index, a key code, a column count and a cell
 * count to the index the focus moves to, or -1 when it does not move. Each row of gridMove_data is
 * fetched by gridMove and compared with the expected index. Arrow keys wrap within the same row or
 * column, Home and End go to the first and last cell, and another key or a start outside the grid
 * gives -1.
 */
#include "pairs/gridmove.h"

#include <QTest>

using namespace qm;

class tst_gridmove : public QObject {
    Q_OBJECT
private slots:
    void gridMove_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 5 << int(Qt::Key_Right) << 4 << 16 << 6;
        // Cells 4 to 7 make row 1 of a 4-wide grid, so Right from 7 wraps to 4.
        QTest::newRow("right wraps in its row") << 7 << int(Qt::Key_Right) << 4 << 16 << 4;
        QTest::newRow("left") << 6 << int(Qt::Key_Left) << 4 << 16 << 5;
        QTest::newRow("left wraps in its row") << 12 << int(Qt::Key_Left) << 4 << 16 << 15;
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 4 << 16 << 5;
        // Row 3 is the bottom row, so Down from 14 goes back to the top of column 2.
        QTest::newRow("down wraps in its column") << 14 << int(Qt::Key_Down) << 4 << 16 << 2;
        QTest::newRow("up") << 9 << int(Qt::Key_Up) << 4 << 16 << 5;
        QTest::newRow("up wraps in its column") << 3 << int(Qt::Key_Up) << 4 << 16 << 15;
        QTest::newRow("home") << 10 << int(Qt::Key_Home) << 4 << 16 << 0;
        QTest::newRow("end") << 4 << int(Qt::Key_End) << 4 << 16 << 15;
        QTest::newRow("other key") << 4 << int(Qt::Key_A) << 4 << 16 << -1;
        QTest::newRow("outside the grid") << 16 << int(Qt::Key_Right) << 4 << 16 << -1;
        // A grid whose last row is short: 6 columns, 4 in the last row.
        QTest::newRow("short row wraps") << 21 << int(Qt::Key_Right) << 6 << 22 << 18;
        // With 22 cells the last row is 18 to 21, so column 5 holds only 5, 11 and 17, and Down
        // from 17 wraps to 5.
        QTest::newRow("short column wraps") << 17 << int(Qt::Key_Down) << 6 << 22 << 5;
        // Column 2 reaches the short row (2, 8, 14, 20), so Down from 20 wraps to 2.
        QTest::newRow("full column wraps") << 20 << int(Qt::Key_Down) << 6 << 22 << 2;
        // Up from 5 lands on 17 because 23 would be past the 22 cells.
        QTest::newRow("up into a short column") << 5 << int(Qt::Key_Up) << 6 << 22 << 17;
    }
    void gridMove()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, columns);
        QFETCH(int, count);
        QFETCH(int, to);
        QCOMPARE(qm::gridMove(from, key, columns, count), to);
    }
};

QTEST_GUILESS_MAIN(tst_gridmove)
#include "tst_gridmove.moc"
