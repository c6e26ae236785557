#pragma once
// A plain-text label's text, laid out and shaped once and drawn as the label
// would draw it, for widgets that repaint often: laying out and shaping the
// text is most of a small label's repaint. Laid out again when the label's
// text, font, alignment, size or screen changes; the colour is read at each
// paint.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QLabel;
class QPainter;

namespace qm {

class LabelText {
public:
    // Draws l's text with p, whose origin is l's top left corner, clipped to
    // l. False for a label this does not draw alike (rich text, a frame, a
    // picture, several lines, ...): paint that one as a label.
    bool paint(QPainter& p, const QLabel& l);
    // Whether paint() draws l.
    static bool drawnAlike(const QLabel& l);

private:
    void layOut(const QLabel& l);

    // What the layout was made for.
    QString text_;
    QFont font_;
    QRect box_;
    Qt::Alignment align_;
    int dpi_ = 0;

    QTextLayout layout_;
    QPointF at_;              // where the line is drawn
    bool overflows_ = false;  // the text is wider or taller than the box
};

}  // namespace qm
