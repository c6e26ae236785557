#pragma once
// The compiled-in pictures, drawn with one renderer per picture that every
// control showing it shares.

#include <QString>

class QPainter;
class QRect;
class QSvgRenderer;

namespace qm {

// The renderer of the SVG picture `path`, or null when there is no such
// picture. The renderers belong to the application object and go with it.
QSvgRenderer* svgRenderer(const QString& path);

// Draws the SVG picture `path` centred in `r`, keeping its proportions.
void paintPicture(QPainter& p, const QRect& r, const QString& path);

}  // namespace qm
