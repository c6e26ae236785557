/*
 * Draws the focus ring as two nested rectangles with square-capped, mitred pens: the dark one at
 * the box's edge and the light one one band further in. The size-based overload works out the band
 * width from the control.
 */
#include "shell/focusmark.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace qm {

namespace {

const QColor kRingDark(0, 0, 0);
const QColor kRingLight(255, 255, 255);

}  // namespace

void drawFocusRing(QPainter& p, const QRectF& box, qreal band)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so insetting by half a band keeps each stroke inside its band.
    const qreal half = band / 2;
    p.setPen(QPen(kRingDark, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(box.adjusted(half, half, -half, -half));
    p.setPen(QPen(kRingLight, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(box.adjusted(band + half, band + half, -band - half, -band - half));
    p.restore();
}

void drawFocusRing(QPainter& p, QSize size)
{
    // For example, a 90 by 45 control gets a 3-pixel band, and a 90 by 20 one gets the 2-pixel
    // minimum.
    const qreal band = qMax(2.0, std::round(qMin(size.width(), size.height()) / 15.0));
    drawFocusRing(p, QRectF(QPointF(0, 0), QSizeF(size)), band);
}

}  // namespace qm
