#pragma once
// Painted buttons: a coloured face with a bevel when raised, no bevel and a
// shifted caption when pressed, and a caption laid out in aligned lines.

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QPainter;

namespace qm {

struct BtnRecord {
    int up = -1;          // -1 raised, 0 pressed
    int bevel = 2;        // bevel width in pixels
    QString caption;      // "~" forces a line break
    QString valign = QStringLiteral("center");
    QString halign = QStringLiteral("center");
    int wrap = 0;         // -1 lay out in lines, 0 one line
};

// Records 0..10, one per painted button of the program.
std::array<BtnRecord, 11>& btns();

class PaintedButton;

// Set-up operations, one per record: fill the record and prepare the box.
// Each leaves the record raised and binds the box to the record.
void setpass(PaintedButton* box);    // 0 "Pass"
void setok(PaintedButton* box);      // 1 "OK"
void setok3(PaintedButton* box);     // 3 "OK"
void setbegin5(PaintedButton* box);  // 5 "Begin"
void setprint(PaintedButton* box);   // 6 "Print Certificate"
void initbtn(int k, PaintedButton* box);

// The clock window's buttons; their captions follow the clock's state.
// Font sizes are scaled by state().xscale.
void setbegin(PaintedButton* box, bool gameIconShown);     // 4 "Begin" / "Say  ~Again  "
void setok7(PaintedButton* box);                           // 7 "OK  "
void setrandom(PaintedButton* box);                        // 8 "Random Time"
void setnow(PaintedButton* box);                           // 9 "Time Now"
void setexit(PaintedButton* box, bool gameTimerRunning);   // 10 "End Game" / "Exit"

// Paints record `r` into a box of `size` pixels with the painter's font.
void drawbtn(QPainter& p, const BtnRecord& r, QSize size, const QColor& back,
             const QColor& fore);

// A picture box painted as button record `record`. Its back colour is the
// face, its fore colour the caption, its font the caption's font.
// Mouse down (any button) presses it; mouse up after a press on it raises it
// and emits clicked(). It is a push button named by its caption for screen
// readers, and Space or Enter works it when it has the keyboard focus, which
// it shows with the board's ring.
class PaintedButton : public QWidget {
    Q_OBJECT
public:
    PaintedButton(int record, QWidget* parent = nullptr);
    int record() const { return record_; }
    void setRecord(int k);
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);   // grey (192,192,192) greys the caption
    QColor backColor() const;
    QColor foreColor() const;
    void drawbtn();                        // repaint from the record

    // A window that ignores presses in some states (the clock window) says
    // so here; a refused press leaves the record raised.
    void setPressGuard(std::function<bool()> accept) { guard_ = std::move(accept); }
    // The protocol itself, for the mouse, the keyboard and windows that
    // mark a record pressed by other means: press() marks the record
    // pressed; release() acts only when it is pressed.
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
    int record_;
    QColor back_{192, 192, 192};
    QColor fore_{0, 0, 0};
    std::function<bool()> guard_;
};

}  // namespace qm
