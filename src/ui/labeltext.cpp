/*
 * Keeps a one-line QTextLayout for a plain label and draws it where QLabel's own drawing puts it.
 * drawnAlike rejects labels whose drawing this cannot match. paint lays the text out again only
 * when the text, font, contents rectangle, alignment or dpi differs from what was stored, or when
 * no line exists yet. It then draws the line with the label's foreground brush, clipping when the
 * text overflows or the painter targets another device.
 */
#include "ui/labeltext.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace qm {

bool LabelText::drawnAlike(const QLabel& l)
{
    const QString& t = l.text();
    // An empty label counts only when it shows no pixmap, picture or movie; paint then draws
    // nothing.
    if (t.isEmpty())
        return l.pixmap().isNull() && l.picture().isNull() && !l.movie();
    const bool plain = l.textFormat() == Qt::PlainText
                       || (l.textFormat() == Qt::AutoText && !Qt::mightBeRichText(t));
    const QFont& f = l.font();
    // Each of these takes the label's other ways of drawing: line breaks,
    // tabs, mnemonics, selectable text, margins and frames, disabled text.
    return plain && l.isEnabled() && !l.wordWrap() && !l.buddy() && l.frameWidth() == 0
           && l.margin() == 0 && l.indent() <= 0 && !t.isRightToLeft()
           && !(l.textInteractionFlags()
                & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
           && !f.underline() && !f.overline() && !f.strikeOut()
           && std::none_of(t.begin(), t.end(), [](QChar c) {
                  return c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar(0x9c);
              });
}

// As QPainter::drawText(rect, flags, text) lays out one line of a label:
// the line at the top on a whole pixel, the box's alignment applied to its
// natural size.
void LabelText::layOut(const QLabel& l)
{
    text_ = l.text();
    font_ = l.font();
    box_ = l.contentsRect();
    align_ = l.alignment();
    dpi_ = l.logicalDpiY();

    // Resolving the font against the label makes the metrics match its paint device.
    const QFont f(font_, &l);
    layout_.setText(text_);
    layout_.setFont(f);
    QTextOption o;
    // Forced left to right; labels with right-to-left text are already refused by drawnAlike.
    o.setTextDirection(Qt::LeftToRight);
    o.setAlignment(Qt::AlignLeft);
    layout_.setTextOption(o);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();

    // Maps leading and trailing alignment to left and right.
    const Qt::Alignment a = QStyle::visualAlignment(Qt::LeftToRight, align_);
    // Unrounded, unlike line.height().
    const double height = line.ascent() + line.descent();
    const double width = line.naturalTextWidth();
    double y = 0;
    if (a & Qt::AlignBottom)
        y = box_.height() - height;
    else if (a & Qt::AlignVCenter)
        y = (box_.height() - height) / 2;
    double x = 0;
    const double advance = line.horizontalAdvance();
    if (a & Qt::AlignRight)
        x = box_.width() - advance;
    else if (a & Qt::AlignHCenter)
        x = (box_.width() - advance) / 2;
    at_ = QPointF(box_.x() + x, box_.y() + y);

    // The overflow test uses the natural width, which can differ from the advance used for placing
    // the line.
    double boundsX = 0;
    if (a & Qt::AlignRight)
        boundsX = box_.width() - width;
    else if (a & Qt::AlignHCenter)
        boundsX = (box_.width() - width) / 2;
    overflows_ = !QRectF(box_).contains(QRectF(box_.x() + boundsX, box_.y() + y, width, height));
}

bool LabelText::paint(QPainter& p, const QLabel& l)
{
    if (!drawnAlike(l))
        return false;
    if (l.text().isEmpty())
        return true;
    // A fresh layout has no line, so the line-count check forces a layout at the first paint.
    if (l.text() != text_ || l.font() != font_ || l.contentsRect() != box_ || l.alignment() != align_
        || l.logicalDpiY() != dpi_ || layout_.lineCount() != 1)
        layOut(l);
    // On another device, such as a grab of a parent widget, the drawing is clipped to the label's
    // rectangle.
    const bool elsewhere = p.device() != &l;
    if (elsewhere || overflows_) {
        p.save();
        p.setClipRect(overflows_ ? box_ : l.rect(), Qt::IntersectClip);
    }
    const QPen pen = p.pen();
    // The colour is read at every paint, so palette changes show without a new layout.
    p.setPen(QPen(l.palette().brush(l.foregroundRole()), 1));
    layout_.lineAt(0).draw(&p, at_);
    // Either the saved state is restored or just the pen is put back, so the caller's painter ends
    // as it began.
    if (elsewhere || overflows_)
        p.restore();
    else
        p.setPen(pen);
    return true;
}

}  // namespace qm
