#pragma once
// The title window: gradient, title artwork, the title tune, then the main
// window.

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace qm {

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `loadMain` is called at the ninth tick of Timer1.
    explicit Form1(std::function<void()> loadMain, QWidget* parent = nullptr);

    QTimer* Timer1;
    QLabel* Label1;
    QLabel* Label2;
    QWidget* Image1;
    int tickCount = 0;

public slots:
    void Timer1_Timer();
    // Shown once the first frame (the gradient) is on the screen.
    void showArtwork();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> loadMain_;
    bool painted_ = false;
};

// Reads "numopt.dat" into the program-wide state.
void readopts();

}  // namespace qm
