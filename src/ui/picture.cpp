/*
 * Draws an SVG picture scaled to fit the widget with its aspect ratio kept and centred, and can
 * act as a small button. When clickable, a left-button release inside the widget, or Space or
 * Return while it has focus, emits clicked(). The accessibility factory makes Picture and PieBox
 * widgets show to screen readers as graphics named by their accessible name; each constructor
 * calls installPictureAccessibility, and a function-local static makes the installation happen
 * once per process.
 */
#include "ui/picture.h"

#include "shell/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace qm {

namespace {

QAccessibleInterface* pictureAccessible(const QString& key, QObject* obj)
{
    // The key is the widget's class name; returning nullptr for any other class leaves it to Qt's
    // other accessibility factories.
    if (key != QLatin1String("qm::Picture") && key != QLatin1String("qm::PieBox"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::Graphic);
}

}  // namespace

void installPictureAccessibility()
{
    // A function-local static is initialised once, even with several threads, so every later call
    // skips installFactory and the factory is never registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

Picture::Picture(QWidget* parent) : QWidget(parent) { installPictureAccessibility(); }

void Picture::setPicture(const QString& path, const QString& name)
{
    // Repaint only when the path changes; the accessible name is set every time, so the same
    // picture can be renamed.
    if (path != path_) {
        path_ = path;
        update();
    }
    setAccessibleName(name);
}

void Picture::setClickable(bool on)
{
    clickable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Only clickable pictures take Tab focus, so keyboard users can reach them and keyPressEvent
    // gets keys.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (path_.isEmpty())
        return;
    QSvgRenderer* r = svgRenderer(path_);
    if (!r || !r->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: an SVG of default size 100x50 in a 200x200 widget scales to 200x100, so the box is
    // (0, 50, 200, 100).
    QSizeF s = r->defaultSize();
    s.scale(size(), Qt::KeepAspectRatio);
    const QRectF box((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    r->render(&p, box);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // Shrinking by one pixel keeps the right and bottom edges of the dotted focus frame inside
        // the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    // Requiring the release inside the widget lets a press dragged off the picture cancel the
    // click; anything else goes to QWidget's handling.
    if (clickable_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    else
        QWidget::mouseReleaseEvent(e);
}

void Picture::keyPressEvent(QKeyEvent* e)
{
    // Other keys, and any key on a non-clickable picture, go to QWidget's handling.
    if (clickable_ && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return))
        emit clicked();
    else
        QWidget::keyPressEvent(e);
}

}  // namespace qm
