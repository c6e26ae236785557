/*
 * Draws the fraction pie described by a PieView and gives it a spoken description. setPie stores
 * the view, sets the accessible name and schedules a repaint; paintEvent scales the design
 * coordinates to the widget's size, fills the coloured sector, then draws every slice's outline
 * over it. A whole pie is one filled circle without slice lines.
 */
#include "ui/piebox.h"

#include "ui/make.h"
#include "ui/picture.h"

#include <QPainter>

namespace qm {

PieBox::PieBox(QWidget* parent) : QWidget(parent)
{
    installPictureAccessibility();
    setBackground(this, Qt::white);
}

void PieBox::setPie(const PieView& pie)
{
    pie_ = pie;
    QString name;
    // Example: slices 4, coloured 1 gives "a circle in 4 equal parts, 1 coloured"; with zero
    // slices and not whole the name is empty.
    if (pie.whole)
        name = QStringLiteral("a whole circle, all coloured");
    else if (pie.slices > 0)
        name = QStringLiteral("a circle in %1 equal parts, %2 coloured")
                   .arg(pie.slices)
                   .arg(pie.coloured);
    setAccessibleName(name);
    update();
}

void PieBox::paintEvent(QPaintEvent*)
{
    // Nothing is drawn without slices, which also keeps the division at the slice angle from
    // dividing by zero; a whole pie with zero slices draws nothing too.
    if (pie_.slices <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Own coordinates in twips of the design box, so the pie scales with it.
    const double k = width() / double(kPieBoxTwips);
    const QPointF c(kPieCentre * k, kPieCentre * height() / double(kPieBoxTwips));
    const double r = kPieRadius * k;
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const double slice = 360.0 / pie_.slices;
    const QPen outline(paletteColour(kPieOutline), 1.5);
    p.setBrush(paletteColour(pie_.colour));
    p.setPen(outline);
    if (pie_.whole) {
        p.drawEllipse(disc);
        return;
    }
    // QPainter angles are in sixteenths of a degree. Example: slices 4, from 1, coloured 2 gives
    // start 1440 and span 2880, the sector from 90 to 270 degrees.
    p.drawPie(disc, qRound(pie_.from * slice * 16), qRound(pie_.coloured * slice * 16));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(paletteColour(kPieLines), 1.5));
    // With no brush, each slice is drawn as an outline only, so the radii show over the coloured
    // fill.
    for (int i = 0; i < pie_.slices; ++i)
        p.drawPie(disc, qRound(i * slice * 16), qRound(slice * 16));
}

}  // namespace qm
