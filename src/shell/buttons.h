#pragma once
// Painted buttons: a coloured face with a bevel when raised, no bevel and a
// shifted caption when pressed, and a caption laid out in aligned lines.

#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace qm {

// How a caption sits on a painted button's face.
struct ButtonLook {
    int bevel = 2;        // bevel width in pixels
    QString halign = QStringLiteral("center");
    QString valign = QStringLiteral("center");
    int wrap = 0;         // -1 lay out in lines, 0 one line
};

// Paints a face of `size` with `caption` ("~" forces a line break) in the
// painter's font: raised with a bevel, or pressed with the caption shifted.
void paintButtonFace(QPainter& p, const QString& caption, const ButtonLook& look, bool pressed,
                     QSize size, const QColor& back, const QColor& fore);

// A picture box painted as a button with its own caption and pressed
// state. Its back colour is the face, its fore colour the caption, its font
// the caption's font.
// Mouse down (any button) presses it; mouse up after a press on it raises it
// and emits clicked(). It is a push button named by its caption for screen
// readers, and Space or Enter works it when it has the keyboard focus, which
// it shows with the board's ring.
class PaintedButton : public QWidget {
    Q_OBJECT
public:
    explicit PaintedButton(QWidget* parent = nullptr);
    // Shows `caption` in `look`, raised.
    void setCaption(const QString& caption, const ButtonLook& look = {});
    const QString& caption() const { return caption_; }
    const ButtonLook& look() const { return look_; }
    bool isDown() const { return down_; }
    // Marks it pressed or raised, with no guard and no signal: a window
    // that works it from a key elsewhere (the clock's Enter) marks it
    // pressed and releases it.
    void setDown(bool down) { down_ = down; }
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);   // grey (192,192,192) greys the caption

    // A window that ignores presses in some states (the clock window) says
    // so here; a refused press leaves it raised.
    void setPressGuard(std::function<bool()> accept) { guard_ = std::move(accept); }
    // The protocol itself, for the mouse, the keyboard and the windows:
    // press() marks it pressed; release() acts only when it is pressed.
    void press();
    void release();

signals:
    void pressed();
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    QString caption_;
    ButtonLook look_;
    bool down_ = false;
    QColor back_{192, 192, 192};
    QColor fore_{0, 0, 0};
    std::function<bool()> guard_;
};

}  // namespace qm
