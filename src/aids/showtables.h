#pragma once
// The times-table viewer: one table, 0 to 10 times the chosen number, and a
// scroll bar that steps through the tables 0 to 12 (12 at the top).

#include "aids/aidpage.h"

#include <array>

class QLabel;
class QScrollBar;

namespace qm {

class HintLabel;
class PaintedButton;

class TablesWindow : public AidPage {
    Q_OBJECT
public:
    explicit TablesWindow(QWidget* parent = nullptr);
    void load();

    // The table shown; the scroll bar holds it.
    int table() const;
    void setTable(int t);

    QLabel* heading;
    std::array<QLabel*, 11> sumLabels;
    std::array<QLabel*, 11> productLabels;
    QLabel* selectLabel;
    QLabel* tableLabel;
    QScrollBar* tableBar;
    HintLabel* hintLabel;
    PaintedButton* okButton;  // painted

public slots:
    void maketable();
    void tableChanged();
    void okClicked();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void hint(const QString& text);
};

}  // namespace qm
