#pragma once
// Painted buttons: a coloured face with a bevel when raised, no bevel and a
// shifted caption when pressed, and a caption laid out in aligned lines.

#include <QString>
#include <QWidget>

#include <array>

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
void setpass(PaintedButton* box);    // 0 "Pass"
void setok(PaintedButton* box);      // 1 "OK"
void setok3(PaintedButton* box);     // 3 "OK"
void setbegin5(PaintedButton* box);  // 5 "Begin"
void setprint(PaintedButton* box);   // 6 "Print Certificate"
void initbtn(int k, PaintedButton* box);

// A picture box painted as button record `record`. Its back colour is the
// face, its fore colour the caption, its font the caption's font.
// Mouse down presses it; mouse up after a press on it raises it and emits
// clicked(). It is a push button named by its caption for screen readers.
class PaintedButton : public QWidget {
    Q_OBJECT
public:
    PaintedButton(int record, QWidget* parent = nullptr);
    int record() const { return record_; }
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);   // grey (192,192,192) greys the caption
    QColor backColor() const;
    QColor foreColor() const;
    void drawbtn();                        // repaint from the record

signals:
    void pressed();
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int record_;
    QColor back_{192, 192, 192};
    QColor fore_{0, 0, 0};
};

}  // namespace qm
