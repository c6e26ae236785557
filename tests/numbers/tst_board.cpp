#include "numbers/board.h"
#include "pairs/gridmove.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QTest>

#include <set>

using namespace qm;

namespace {

// Uncovers cell i of grid g with symbol kind k.
void uncoverAs(GameBoard& b, int g, int i, int k)
{
    b.cell(g, i).sym = k;
    b.uncover(g, i);
}

}  // namespace

class tst_board : public QObject {
    Q_OBJECT
private slots:
    void positions_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("colRow");
        QTest::addColumn<QPoint>("twipsAt");
        QTest::newRow("p1 0") << 0 << 0 << QPoint(0, 0) << QPoint(600, 420);
        QTest::newRow("p1 2") << 0 << 2 << QPoint(5, 0) << QPoint(3000, 420);
        QTest::newRow("p1 11") << 0 << 11 << QPoint(6, 5) << QPoint(3480, 2820);
        QTest::newRow("p1 23") << 0 << 23 << QPoint(6, 6) << QPoint(3480, 3300);
        QTest::newRow("p2 0") << 1 << 0 << QPoint(0, 1) << QPoint(5520, 900);
        QTest::newRow("p2 1") << 1 << 1 << QPoint(2, 6) << QPoint(6480, 3300);
        QTest::newRow("p2 14") << 1 << 14 << QPoint(6, 6) << QPoint(8400, 3300);
        QTest::newRow("p2 23") << 1 << 23 << QPoint(0, 0) << QPoint(5520, 420);
    }
    void positions()
    {
        QFETCH(int, grid);
        QFETCH(int, index);
        QFETCH(QPoint, colRow);
        QFETCH(QPoint, twipsAt);
        QCOMPARE(cellColRow(grid, index), colRow);
        QCOMPARE(cellTwipsPos(grid, index), twipsAt);
    }

    // Each grid's cells cover the 24 border places of its square once.
    void eachGridIsTheWholeBorder()
    {
        for (int g = 0; g < 2; ++g) {
            std::set<std::pair<int, int>> seen;
            for (int i = 0; i < kCells; ++i) {
                const QPoint p = cellColRow(g, i);
                QVERIFY(p.x() == 0 || p.x() == 6 || p.y() == 0 || p.y() == 6);
                QVERIFY(p.x() >= 0 && p.x() <= 6 && p.y() >= 0 && p.y() <= 6);
                seen.insert({p.x(), p.y()});
            }
            QCOMPARE(int(seen.size()), kCells);
        }
    }

    // A kind equal to one of the last two is drawn again unless a fresh draw
    // keeps it; both comparisons draw every time.
    void dealingAvoidsTheLastTwoKinds()
    {
        test::TestServices ts;
        state().lastsym = 0;
        state().prevsym = 1;
        Board b;
        ts.rng.script({0.1,         // kind 0 = lastsym
                       0.5, 0.9,    // 0.5 > 0.2: draw again (0.9 is the prevsym draw)
                       0.3,         // kind 1 = prevsym
                       0.9, 0.1,    // 0.1 keeps it
                       0.8,         // cell 1: kind 3, new
                       0.0, 0.0});  // both comparisons draw even when they do not match
        placesym(b);
        QCOMPARE(b.grid[0].cells[0].sym, 1);
        QCOMPARE(b.grid[0].cells[1].sym, 3);
        QCOMPARE(ts.rng.scriptedLeft(), size_t(0));
        QCOMPARE(ts.rng.randomizeCount, 1);
    }

    void dealingGivesEveryCellAKind()
    {
        test::TestServices ts;
        std::array<int, 4> perKind{};
        for (int deal = 0; deal < 20; ++deal) {
            Board b;
            for (Grid& g : b.grid)
                for (Cell& c : g.cells)
                    c.sym = -1;
            placesym(b);
            for (const Grid& g : b.grid)
                for (const Cell& c : g.cells) {
                    QVERIFY(c.sym >= 0 && c.sym <= 3);
                    ++perKind[c.sym];
                }
        }
        for (int n : perKind)
            QVERIFY(n > 100);  // 960 symbols, all four kinds in use
    }

    void countingNeedsFiveUncovered()
    {
        GameBoard b;
        // Covered symbols do not count, whatever their picture.
        for (int i = 0; i < kCells; ++i)
            b.cell(0, i).sym = 2;
        QCOMPARE(countGrid(b.board.grid[0]).five, -1);
        // Four of each kind: 16 uncovered, no winner.
        for (int i = 0; i < 16; ++i)
            uncoverAs(b, 0, i, i % 4);
        SymCount c = countGrid(b.board.grid[0]);
        QCOMPARE(c.five, -1);
        QCOMPARE(c.n, (std::array<int, 4>{4, 4, 4, 4}));
        // The seventeenth always completes a five.
        uncoverAs(b, 0, 20, 3);
        c = countGrid(b.board.grid[0]);
        QCOMPARE(c.five, 3);
        QCOMPARE(c.n[3], 5);
    }

    void winMarkingLeavesTheFive()
    {
        GameBoard b;
        for (int i = 0; i < 5; ++i)
            uncoverAs(b, 1, i * 4, 2);
        uncoverAs(b, 1, 1, 0);   // another uncovered kind disappears
        b.cell(1, 3).sym = 2;    // a covered symbol of the winning kind stays hidden
        markWin(b, 1, countGrid(b.board.grid[1]));
        int marked = 0;
        for (int i = 0; i < kCells; ++i) {
            const bool five = i % 4 == 0 && i < 20;
            QCOMPARE(b.cell(1, i).marked, five);
            QCOMPARE(b.shown[1][i].sym, five);
            QVERIFY(!b.shown[1][i].text);
            marked += five;
            QVERIFY(b.shown[0][i].text);  // the other grid is untouched
        }
        QCOMPARE(marked, 5);
    }

    void clearingCoversEverything()
    {
        test::TestServices ts;
        GameBoard b;
        b.board.turn = 1;
        for (int i = 0; i < kCells; ++i) {
            setCellText(b.cell(0, i), QStringLiteral("7"));
            uncoverAs(b, 1, i, 1);
            b.cell(1, i).marked = true;
        }
        clearCells(b);
        QCOMPARE(b.turn(), 0);
        for (int g = 0; g < 2; ++g)
            for (int i = 0; i < kCells; ++i) {
                QVERIFY(b.cell(g, i).text.isEmpty());
                QVERIFY(b.cell(g, i).covered);
                QVERIFY(!b.cell(g, i).marked);
                QVERIFY(b.shown[g][i].text && !b.shown[g][i].sym);
            }
        QCOMPARE(ts.rng.randomizeCount, 1);  // dealt anew
    }
    // The keyboard's ring moves in the order the eye reads the grid, though
    // the cells' index order is not that order. Places are (column, row).
    void focusOrder_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");
        for (int g = 0; g < 2; ++g) {
            const QByteArray p = g ? "player 2: " : "player 1: ";
            QTest::newRow(p + "right along the top") << g << QPoint(2, 0) << int(Qt::Key_Right) << QPoint(3, 0);
            QTest::newRow(p + "right wraps the top") << g << QPoint(6, 0) << int(Qt::Key_Right) << QPoint(0, 0);
            QTest::newRow(p + "right across the gap") << g << QPoint(0, 3) << int(Qt::Key_Right) << QPoint(6, 3);
            QTest::newRow(p + "right wraps a side row") << g << QPoint(6, 3) << int(Qt::Key_Right) << QPoint(0, 3);
            QTest::newRow(p + "left wraps the bottom") << g << QPoint(0, 6) << int(Qt::Key_Left) << QPoint(6, 6);
            QTest::newRow(p + "down a side") << g << QPoint(0, 1) << int(Qt::Key_Down) << QPoint(0, 2);
            QTest::newRow(p + "down across the gap") << g << QPoint(4, 0) << int(Qt::Key_Down) << QPoint(4, 6);
            QTest::newRow(p + "down wraps") << g << QPoint(6, 6) << int(Qt::Key_Down) << QPoint(6, 0);
            QTest::newRow(p + "up wraps") << g << QPoint(0, 0) << int(Qt::Key_Up) << QPoint(0, 6);
            QTest::newRow(p + "up across the gap") << g << QPoint(1, 0) << int(Qt::Key_Up) << QPoint(1, 6);
            QTest::newRow(p + "home") << g << QPoint(6, 4) << int(Qt::Key_Home) << QPoint(0, 0);
            QTest::newRow(p + "end") << g << QPoint(1, 0) << int(Qt::Key_End) << QPoint(6, 6);
        }
    }
    void focusOrder()
    {
        QFETCH(int, grid);
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(QPoint, to);
        const QList<QPoint> places = gridPlaces(grid);
        const int i = int(places.indexOf(from));
        QVERIFY(i >= 0);
        const int j = gridMove(i, key, places);
        QVERIFY(j >= 0);
        QCOMPARE(cellColRow(grid, j), to);
    }

    // Right goes round the top row in order, and Down round the left
    // column; a key that moves nothing says so.
    void focusWalks()
    {
        for (int g = 0; g < 2; ++g) {
            const QList<QPoint> places = gridPlaces(g);
            int i = int(places.indexOf(QPoint(0, 0)));
            for (int step = 1; step <= 7; ++step) {
                i = gridMove(i, Qt::Key_Right, places);
                QCOMPARE(cellColRow(g, i), QPoint(step % 7, 0));
            }
            for (int step = 1; step <= 7; ++step) {
                i = gridMove(i, Qt::Key_Down, places);
                QCOMPARE(cellColRow(g, i), QPoint(0, step % 7));
            }
            QCOMPARE(gridMove(i, Qt::Key_A, places), -1);
            QCOMPARE(gridMove(kCells, Qt::Key_Right, places), -1);
        }
        // The turn passing keeps the ring's place on the other grid.
        for (int i = 0; i < kCells; ++i)
            QCOMPARE(cellColRow(1, samePlace(0, i, 1)), cellColRow(0, i));
    }
};

QTEST_GUILESS_MAIN(tst_board)
#include "tst_board.moc"
