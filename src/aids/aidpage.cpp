/*
 * Base for the learning aids' dialogs. The constructor makes a modal dialog with only a title bar
 * and close button, sets its colour and font, and derives the client size from the design's outer
 * size. The `add` helpers create controls as children of the dialog and place them in twips.
 * `place` must run once all controls exist: it grows the window to fit them, then scales, centres
 * and locks its size.
 */
#include "aids/aidpage.h"

#include "dialogs/optiondialog.h"
#include "ui/picture.h"
#include "shell/forms.h"

#include <QLabel>

#include <algorithm>
#include <QPushButton>

namespace qm {

namespace {
// A window's frame and title bar at design size, in twips.
constexpr int kFrameTw = 120;
constexpr int kTitleTw = 285;
// Room kept between the lowest or rightmost control and the edge.
constexpr int kMarginPx = 6;
}  // namespace

AidPage::AidPage(const char* name, const QString& caption, int widthTw, int heightTw,
                 const QColor& back, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setModal(true);
    setColours(this, back);
    setFont(dialogFont(8));
    // Worked example: the About box's 6300 × 5940 twips outer size becomes a client area of 6180 ×
    // 5535 twips before conversion.
    resize(twips(widthTw - kFrameTw), twips(heightTw - kFrameTw - kTitleTw));
}

QLabel* AidPage::addLabel(const QString& name, const QString& text, QRect tw, double pt,
                          bool bold, Qt::Alignment align)
{
    auto* l = new QLabel(this);
    l->setObjectName(name);
    // Plain text means a caption containing characters such as "<" or "&" shows exactly as
    // written.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(dialogFont(pt, bold));
    l->setAlignment(align);
    placeTwips(l, tw.x(), tw.y(), tw.width(), tw.height());
    return l;
}

QPushButton* AidPage::addButton(const QString& name, const QString& text, QRect tw, double pt)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(dialogFont(pt));
    placeTwips(b, tw.x(), tw.y(), tw.width(), tw.height());
    return b;
}

Picture* AidPage::addPicture(const QString& name, const QString& path, const QString& shows,
                            QRect tw)
{
    auto* p = new Picture(this);
    p->setObjectName(name);
    p->setPicture(path, shows);
    placeTwips(p, tw.x(), tw.y(), tw.width(), tw.height());
    return p;
}

void AidPage::place(bool centre)
{
    QRect used;
    // Only direct, visible, non-window children count. `used` starts as a null rectangle, and each
    // union adds a child's pixel geometry.
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->isHidden())
            used |= c->geometry();
    // The window only grows. For example, a child whose right edge is pixel 399 forces a width of
    // at least 406. With no children, a null rectangle's right() is -1, giving 6, so the width is
    // kept.
    resize(std::max(width(), used.right() + 1 + kMarginPx),
           std::max(height(), used.bottom() + 1 + kMarginPx));
    // The growth is worked out at design size, before `scaleform` and `centreform` run.
    scaleform(this);
    if (centre)
        centreform(this);
    // The size is locked last, so it is whatever `scaleform` left and the user can't resize the
    // dialog.
    setFixedSize(size());
}

}  // namespace qm
