/*
 * Helpers that build and style a window's controls. Colours are set through each widget's palette,
 * and labels, pictures and buttons are named by objectName and placed at their design rectangle
 * with placeTwips.
 */
#include "ui/make.h"

#include "shell/buttons.h"
#include "shell/forms.h"
#include "ui/picture.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <array>

namespace qm {

QColor paletteColour(int entry)
{
    static const std::array<QColor, 16> colours{
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),
        QColor(0, 128, 128),   QColor(128, 0, 0),     QColor(128, 0, 128),
        QColor(128, 128, 0),   QColor(192, 192, 192), QColor(128, 128, 128),
        QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),
        QColor(255, 255, 255)};
    // Out-of-range entries are clamped: -3 gives entry 0, QColor(0, 0, 0), and 20 gives entry 15,
    // QColor(255, 255, 255).
    return colours[qBound(0, entry, 15)];
}

void setBackground(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    // Without autoFillBackground, a child widget does not paint its Window colour.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& c, bool disabledToo)
{
    QPalette pal = w->palette();
    if (disabledToo) {
        pal.setColor(QPalette::WindowText, c);
    } else {
        // Only the Active and Inactive groups change, so the Disabled group keeps its own
        // WindowText colour.
        pal.setColor(QPalette::Active, QPalette::WindowText, c);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
    }
    w->setPalette(pal);
}

void setColours(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void placeTwips(QWidget* w, QRect tw) { placeTwips(w, tw.x(), tw.y(), tw.width(), tw.height()); }

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* label(QWidget* parent, const char* name, QRect tw, const QFont& font, const QString& text,
              Qt::Alignment align)
{
    // Shares setUpLabel with placedLabel, so plain labels and label subclasses are set up the same
    // way.
    return placedLabel(new QLabel(text, parent), name, tw, font, align);
}

void setUpLabel(QLabel* l, const char* name, QRect tw, const QFont& font, Qt::Alignment align)
{
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, tw);
    l->setFont(font);
    l->setAlignment(align);
}

Picture* picture(QWidget* parent, const QString& name, QRect tw, const QString& path,
                 const QString& spoken)
{
    auto* p = new Picture(parent);
    p->setObjectName(name);
    placeTwips(p, tw);
    // With neither a path nor spoken text, setPicture is not called and the picture stays as
    // constructed.
    if (!path.isEmpty() || !spoken.isEmpty())
        p->setPicture(path, spoken);
    return p;
}

PaintedButton* button(QWidget* parent, const char* name, QRect tw, const QColor& back,
                      const QColor& fore, double pt)
{
    auto* b = new PaintedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, tw);
    b->setBackColor(back);
    b->setForeColor(fore);
    // The caption font is bold Arial at `pt` points, whatever font the parent has.
    b->setFont(arial(pt, true));
    return b;
}

}  // namespace qm
