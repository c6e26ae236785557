#pragma once
// The keyboard's focus mark, the same on every control: a ring of two bands,
// dark outside and light inside, so that one of them stands out on every
// colour and picture under it.

#include <QRectF>

class QPainter;

namespace qm {

// The ring just inside `box`, each band `band` pixels wide.
void drawFocusRing(QPainter& p, const QRectF& box, qreal band);

// The ring round a whole control of `size`: a band a fifteenth of its
// shorter side, at least 2 pixels.
void drawFocusRing(QPainter& p, QSize size);

}  // namespace qm
