/*
 * Base for the multiplication chart pages. The constructor builds a heading, a header row and
 * column, the product cells and an OK button. `columnLeft` and `rowTop` turn a header number into
 * twips at a fixed pitch from the grid's origin. The heading and OK are made with empty
 * rectangles, for a derived page to place. `load` runs `place`.
 */
#include "aids/charts.h"

#include "dialogs/optiondialog.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

namespace {
// The cells are 15 twips larger than the pitch each way, so neighbouring boxed cells overlap by 15
// twips.
constexpr int kCellW = 615;
constexpr int kCellH = 375;
constexpr int kChartColPitch = 600;
constexpr int kChartRowPitch = 360;
}  // namespace

ChartPage::ChartPage(const char* name, int widthTw, int heightTw, const ChartGrid& grid,
                     QWidget* parent)
    : AidPage(name, QStringLiteral("Quillomath"), widthTw, heightTw, kLightCyan, parent),
      grid_(grid)
{
    // An empty rectangle: the derived page must position the heading.
    heading = addLabel(QStringLiteral("Label6"), QStringLiteral("Multiplication Chart"), {}, 13.5,
                      true, Qt::AlignCenter);
    setColours(heading, kLightCyan, kNavy);

    auto cell = [this](const QString& name, const QString& text, int left, int top, bool head) {
        QLabel* l = addLabel(name, text, {left, top, kCellW, kCellH}, head ? 13.5 : 12, true,
                             Qt::AlignCenter);
        setColours(l, head ? kPaleYellow : kLightGreen2, head ? Qt::black : kRed);
        l->setFrameShape(QFrame::Box);
        return l;
    };
    // Worked example: `columnLeft(first - 1)` equals `colLeft`, so the blank corner cell sits at
    // the top of the header column.
    const int corner = grid.first - 1;
    cell(QStringLiteral("corner"), QString(), columnLeft(corner), grid.rowTop, true);
    // Header cells go along the top row at `grid.rowTop` and down the left column at
    // `grid.colLeft`.
    for (int n = grid.first; n <= grid.last; ++n) {
        cell(QStringLiteral("top(%1)").arg(n), QString::number(n), columnLeft(n), grid.rowTop,
             true);
        cell(QStringLiteral("side(%1)").arg(n), QString::number(n), grid.colLeft, rowTop(n),
             true);
    }
    // With `triangle` set, only columns up to the row number are made. For 2 to 9 that is 36 cells
    // instead of 64.
    for (int r = grid.first; r <= grid.last; ++r)
        for (int c = grid.first; c <= (grid.triangle ? r : grid.last); ++c)
            cell(QStringLiteral("cell(%1,%2)").arg(r).arg(c), QString::number(r * c),
                 columnLeft(c), rowTop(r), false);

    // Placed by the derived page, like the heading.
    okButton = addButton(QStringLiteral("Command1"), QStringLiteral("OK"), {});
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &ChartPage::okClicked);
}

int ChartPage::columnLeft(int c) const
{
    // Worked example: with `colLeft` 585 and `first` 2, column 2 lies at 1185 and column 9 at
    // 5385.
    return grid_.colLeft + kChartColPitch * (c - grid_.first + 1);
}

int ChartPage::rowTop(int r) const
{
    return grid_.rowTop + kChartRowPitch * (r - grid_.first + 1);
}

void ChartPage::load()
{
    place();
}

void ChartPage::okClicked()
{
    accept();
}

}  // namespace qm
