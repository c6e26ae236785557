#pragma once
// The clock face `image1`: a dial drawn with vector strokes, the twelve face
// numbers `Label3`, the outer help numbers `Label19` and the three hands of
// a ClockModel. The dial is drawn once per size into a picture, and the hour
// and minute hands onto a copy of it as they move; moving a hand repaints
// only the box around where it was and where it is. The face
// draws its numbers over the hands from text laid out once; the number
// labels stay, for their names and for screen readers, and paint nothing.

#include "ui/labeltext.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <utility>

class QLabel;
class QPainter;

namespace qm {

class ClockModel;

class ClockFace : public QWidget {
    Q_OBJECT
public:
    ClockFace(const ClockModel& model, QWidget* parent);

    std::array<QLabel*, 12> faceNumbers;   // Label3: k o'clock at k
    std::array<QLabel*, 12> helpNumbers;   // Label19: the outer help numbers, by element

    // Captions and font sizes (points at design size) of the face numbers.
    void setNumbers(const std::array<QString, 12>& captions, double designPt);
    // Call after the model's hands changed: repaints what moved.
    void handsChanged();
    // The time the hands show: hour 0..11 and minutes.
    int shownHour() const;
    int shownMinutes() const;
    // Where a hand's moving end is drawn, in pixels (0 hour, 1 minute, 2 second).
    QPointF handTip(int hand) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Drawn {
        double deg = -1;
        bool visible = false;
        QRect box;
    };
    double sx() const;
    double sy() const;
    QPointF px(QPointF twips) const;
    QPointF anchor(int hand) const;
    double length(int hand) const;
    int penWidth(int hand) const;
    QRect handBox(int hand, double deg) const;
    void placeLabels();
    void drawDial();
    void drawUnder();
    void drawHand(QPainter& p, int hand) const;

    const ClockModel& model_;
    QPixmap dial_;
    QPixmap under_;                       // the dial with the hour and minute hands
    std::pair<double, double> underHands_{-1, -1};   // where they are in it
    std::array<Drawn, 3> drawn_;
    double numbersPt_ = 15;
    std::array<LabelText, 12> numberTexts_;
};

}  // namespace qm
