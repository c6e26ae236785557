// The two multiplication charts: every fixed text and every cell at its
// place, compared with a table of what the charts must show, and each chart
// opened from its "Tutorials" item and closed by its OK.
#include "aids/chartnew.h"
#include "aids/showchart.h"
#include "aidtest.h"
#include "shell/forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace qm;

namespace {

// A text at its place in twips; width 0 for a label sized to its text.
struct Fixed {
    // One fixed label or button: its object name, expected text and twip geometry.
    const char* name;
    const char* text;
    int left, top, width, height;
};

const Fixed kShowchart[] = {
    {"Label6", "Multiplication Chart", 1515, 120, 4095, 375},
    {"Command1", "OK", 2970, 4815, 1095, 330},
};

// Entries with width 0 are checked only by their top-left corner, since those labels take their
// size from their text.
const Fixed kChartnew[] = {
    {"Label6", "Multiplication Chart", 1155, 90, 4320, 375},
    {"Label1",
     "If you can remember a few simple rules we can write a very simple multiplication chart!",
     600, 480, 5640, 510},
    {"Label2", "1. One times a number = the number.", 495, 1080, 0, 0},
    {"Label4", "2. Ten times a number = the number with a 0 added eg 10 x 8 = 80", 480, 1380, 0,
     0},
    {"Label5", "3. Multiplication can be reversed,  so 3 X 6 = 6 X 3. ", 495, 1710, 0, 0},
    {"Command1", "OK", 2955, 5580, 1125, 315},
};

// The grid: header numbers first..last, the header row's top and first
// column, the header column's left and first row.
struct Grid {
    // Header numbers run from `first` to `last`. rowTop and colLeft place the header row and
    // header column; firstColumn and firstRow place the first product cell.
    int first, last;
    int rowTop, firstColumn;
    int colLeft, firstRow;
    bool triangle;
};
// Full 1–10 square. The header row sits at 660, the header column at 210, and products start at
// (810, 1020).
const Grid kShowchartGrid{1, 10, 660, 810, 210, 1020, false};
// 2–9 only. `triangle` drops every cell whose column exceeds its row.
const Grid kChartnewGrid{2, 9, 2145, 1185, 585, 2505, true};

// Fixed entries are only labels or buttons.
QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return qobject_cast<QPushButton*>(w)->text();
}

QRect tw(int l, int t, int w, int h)
{
    return {twips(l), twips(t), twips(w), twips(h)};
}

void checkChart(ChartPage* page, const Fixed* fixed, int nFixed, const Grid& g, int products,
                const QString& lastProduct)
{
    for (int i = 0; i < nFixed; ++i) {
        const Fixed& f = fixed[i];
        auto* w = page->findChild<QWidget*>(QLatin1String(f.name));
        QVERIFY2(w, f.name);
        QCOMPARE(textOf(w), QString::fromLatin1(f.text));
        // Width 0 means the label sizes itself, so only its position is compared.
        if (f.width)
            QCOMPARE(w->geometry(), tw(f.left, f.top, f.width, f.height));
        else
            QCOMPARE(w->pos(), QPoint(twips(f.left), twips(f.top)));
        QVERIFY2(page->rect().contains(w->geometry()), f.name);
    }
    // Every label that is a cell, by its place.
    QMap<QPair<int, int>, QLabel*> cells;
    // Cells are recognised purely by their 615 × 375 twip size. The corner and header labels share
    // that size and are included.
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->width() == twips(615) && l->height() == twips(375))
            cells[{l->x(), l->y()}] = l;
    // Missing places give a null pointer, because QMap::value returns a default-constructed value.
    auto at = [&](int left, int top) { return cells.value({twips(left), twips(top)}); };
    const int n = g.last - g.first + 1;
    // The corner, a column head and a row head for each number, then the products. For example,
    // 1–10 gives 1 + 20 + 100 = 121, and 2–9 triangle gives 1 + 16 + 36 = 53.
    QCOMPARE(cells.size(), 1 + 2 * n + products);
    QLabel* corner = at(g.colLeft, g.rowTop);
    QVERIFY(corner);
    QVERIFY(corner->text().isEmpty());
    QCOMPARE(corner->palette().color(QPalette::Window), QColor(255, 255, 128));
    int count = 0;
    QLabel* last = nullptr;
    for (int k = g.first; k <= g.last; ++k) {
        // Steps are 600 twips across and 360 down while cells are 615 × 375, so neighbouring cells
        // overlap by 15 twips.
        const int left = g.firstColumn + 600 * (k - g.first);
        const int top = g.firstRow + 360 * (k - g.first);
        // Each number appears twice: once in the header row and once in the header column.
        for (QLabel* head : {at(left, g.rowTop), at(g.colLeft, top)}) {
            QVERIFY(head);
            QCOMPARE(head->text(), QString::number(k));
            QCOMPARE(head->palette().color(QPalette::Window), QColor(255, 255, 128));
            QCOMPARE(head->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(head->font().pointSizeF(), 13.5);
            QVERIFY(head->font().bold());
            QCOMPARE(head->alignment(), Qt::AlignCenter);
        }
    }
    for (int r = g.first; r <= g.last; ++r) {
        for (int c = g.first; c <= g.last; ++c) {
            QLabel* cell = at(g.firstColumn + 600 * (c - g.first), g.firstRow + 360 * (r - g.first));
            // In the triangle, cells above the diagonal must be absent. Rows 2–9 then hold 1 + 2 +
            // … + 8 = 36 products.
            if (g.triangle && c > r) {
                QVERIFY(!cell);
                continue;
            }
            QVERIFY(cell);
            QCOMPARE(cell->text(), QString::number(r * c));
            QCOMPARE(cell->palette().color(QPalette::Window), QColor(192, 255, 192));
            QCOMPARE(cell->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(cell->font().pointSizeF(), 12.0);
            QVERIFY(cell->font().bold());
            QCOMPARE(cell->font().family(), QStringLiteral("Arial"));
            ++count;
            last = cell;
        }
    }
    // The last cell visited is last × last: 100 for the full chart, 81 for the 2–9 one.
    QCOMPARE(count, products);
    QCOMPARE(last->text(), lastProduct);
}

}  // namespace

class tst_charts : public QObject {
    Q_OBJECT
private slots:
    void showchartCells()
    {
        test::TestServices ts;
        MultiplicationChartPage w;
        w.load();
        checkChart(&w, kShowchart, std::size(kShowchart), kShowchartGrid, 100, "100");
        QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 255, 255));
    }

    // Only 2 to 9, the lower triangle with its diagonal: no 1 or 10 times.
    void chartnewCells()
    {
        test::TestServices ts;
        ChartRulesPage w;
        w.load();
        checkChart(&w, kChartnew, std::size(kChartnew), kChartnewGrid, 36, "81");
        // No cell(2,1), because 1 lies outside 2–9. cell(9,2) lies below the diagonal, so it
        // exists and shows 18.
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("cell(2,1)")));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("cell(2,2)"))->text(), QStringLiteral("4"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("cell(9,2)"))->text(), QStringLiteral("18"));
    }

    void fromTheMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        // The first column is the menu item triggered; the second is the window name the hub must
        // report as shown.
        QTest::newRow("chart") << "chart" << "showchart";
        QTest::newRow("simplified") << "simpchart" << "chartnew";
    }
    void fromTheMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        test::Hub hub;
        hub.onModal = [&](QDialog* d) {
            auto* page = qobject_cast<ChartPage*>(d);
            QVERIFY(page);
            // Clicking a cell does nothing.
            test::click(page->findChild<QLabel*>(QStringLiteral("cell(5,5)")));
            // The cell click must leave the dialog open; only OK closes it.
            QVERIFY(d->isVisible());
            test::click(page->okButton);
        };
        // The menu item name is passed to the hub as Latin-1 bytes.
        hub.trigger(item.toLatin1().constData());
        QCOMPARE(hub.shown, QStringList{window});
        QVERIFY(hub.closedByItself);
    }
};

QTEST_MAIN(tst_charts)
#include "tst_charts.moc"
