#pragma once
// The main window: the Numbers Game board, its question area and the menus.

#include <QMainWindow>

namespace qm {

class main : public QMainWindow {
    Q_OBJECT
public:
    // `form1` is the title window, closed once this window shows.
    explicit main(QWidget* form1 = nullptr);
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* form1_;
};

}  // namespace qm
