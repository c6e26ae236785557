#pragma once
// Making a window's controls: fonts, colours, and named controls placed at
// their design rectangle in twips (scaled as forms.h scales).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace qm {

class PaintedButton;
class Picture;

// Inline, so that the title window, below this library, can use it.
inline QFont namedFont(const char* family, double pt, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(pt);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
inline QFont arial(double pt, bool bold = false, bool italic = false)
{
    return namedFont("Arial", pt, bold, italic);
}

// The standard 16-colour palette.
QColor paletteColour(int entry);

// Fills the background with `c`.
void setBackground(QWidget* w, const QColor& c);
// Text in `c`. `disabledToo` false keeps the grey of a disabled control.
void setTextColour(QWidget* w, const QColor& c, bool disabledToo = true);
// Both of the above.
void setColours(QWidget* w, const QColor& back, const QColor& text = Qt::black);

// Places `w` at the design rectangle `tw`.
void placeTwips(QWidget* w, QRect tw);

// A label named `name` (its objectName); with a rectangle it is placed there
// and centred.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString());
QLabel* label(QWidget* parent, const char* name, QRect tw, const QFont& font,
              const QString& text = QString(), Qt::Alignment align = Qt::AlignCenter);
// Names, places and centres a label made elsewhere (a label subclass).
template <class L>
L* placedLabel(L* l, const char* name, QRect tw, const QFont& font,
               Qt::Alignment align = Qt::AlignCenter);
Picture* picture(QWidget* parent, const QString& name, QRect tw, const QString& path = QString(),
                 const QString& spoken = QString());
// A painted button with its colours and a bold Arial caption.
PaintedButton* button(QWidget* parent, const char* name, QRect tw, const QColor& back,
                      const QColor& fore, double pt);

void setUpLabel(QLabel* l, const char* name, QRect tw, const QFont& font, Qt::Alignment align);

template <class L>
L* placedLabel(L* l, const char* name, QRect tw, const QFont& font, Qt::Alignment align)
{
    setUpLabel(l, name, tw, font, align);
    return l;
}

}  // namespace qm
