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

class showtables : public AidPage {
    Q_OBJECT
public:
    explicit showtables(QWidget* parent = nullptr);
    void Form_Load();

    // The table shown; the scroll bar holds it.
    int table() const;
    void setTable(int t);

    QLabel* Label5;
    std::array<QLabel*, 11> Label1;
    std::array<QLabel*, 11> Label2;
    QLabel* Label6;
    QLabel* Label3;
    QScrollBar* HScroll1;
    HintLabel* Label4;
    PaintedButton* Picture5;  // Picture5(1), the painted "OK"

public slots:
    void maketable();
    void HScroll1_Change();
    void Picture5_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void hint(const QString& text);
};

}  // namespace qm
