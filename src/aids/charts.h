#pragma once
// The multiplication charts' grid: a header row and column of pale-yellow
// cells and light-green product cells, placed at a fixed pitch.

#include "aids/aidpage.h"

namespace qm {

struct ChartGrid {
    int first;      // the first header number
    int last;       // the last header number
    int rowTop;     // top of the header row
    int colLeft;    // left of the header column
    bool triangle;  // only products with column <= row
};

// The chart's fixed text and the products a chart shows.
class ChartPage : public AidPage {
    Q_OBJECT
public:
    ChartPage(const char* name, int widthTw, int heightTw, const ChartGrid& grid,
              QWidget* parent);
    void load();

    QLabel* heading;
    QPushButton* okButton;

public slots:
    void okClicked();

protected:
    // Left of column `c` and top of row `r`, in twips.
    int columnLeft(int c) const;
    int rowTop(int r) const;

private:
    ChartGrid grid_;
};

}  // namespace qm
