#pragma once
// The title window: gradient, title artwork, the title tune, then the main
// window.

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace qm {

class TitleWindow : public QWidget {
    Q_OBJECT
public:
    // `loadMain` is called at the ninth tick of Timer1, or at once on a
    // click or a key.
    explicit TitleWindow(std::function<void()> loadMain, QWidget* parent = nullptr);

    QTimer* tickTimer;
    QLabel* titleCaption;
    QLabel* subtitleCaption;
    QWidget* artwork;
    int tickCount = 0;

public slots:
    void tick();
    // Shown once the first frame (the gradient) is on the screen.
    void showArtwork();
    // A click or a key: the main window now, the tune cut off.
    void skip();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void loadMain();

    std::function<void()> loadMain_;
    bool painted_ = false;
    bool mainLoaded_ = false;
};

// Reads "numopt.dat" into the program-wide state.
void readopts();

}  // namespace qm
