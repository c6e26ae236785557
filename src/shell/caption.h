#pragma once
// Laying out a caption in a box: word wrap, "~" breaks and alignment given
// by words. Widths come from a function, so the rules need no font.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace qm {

using WidthFn = std::function<double(const QString&)>;

// The caption's rectangle, in the box's units.
struct CaptionRect {
    double x1;
    double y1;
    double x2;
    double y2;
};

// Breaks `text` into lines narrower than `avail`. A blank or "~" at a break
// is dropped; "~" always breaks; a word that does not fit moves whole to the
// next line when the line holds a blank, otherwise it is split where it
// overflows. A character wider than `avail` still takes a line of its own.
QStringList breakCaption(const QString& text, double avail, const WidthFn& width);

struct CaptionLine {
    QString text;
    QPointF topLeft;
};

struct CaptionStyle {
    QString halign;  // "left", "right"; anything else centres
    QString valign;  // "top", "bottom"; anything else sits at 0.6 of the free height
    int wrap = 0;    // -1 lays the text out in lines, 0 keeps one line
};

// Where each line of `text` goes inside `r`. Every line is `lineHeight` tall.
QList<CaptionLine> layoutCaption(const CaptionRect& r, const QString& text,
                                 const CaptionStyle& style, const WidthFn& width,
                                 double lineHeight);

// Writes `text` with the painter's font and pen, laid out as above.
void drawcaption(QPainter& p, const CaptionRect& r, const QString& text, const QString& halign,
                 const QString& valign, int wrap);

}  // namespace qm
