/*
 * Maps symbol kinds and operator pictures to resource paths and spoken names, and gives the grid a
 * boxed, centred, unfocusable label that signals whether the left or right button went down.
 */
#include "numbers/widgets.h"

#include "ui/secondpress.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <array>

namespace qm {

QString symbolPath(int kind) { return QStringLiteral(":/pictures/sym%1.svg").arg(kind); }

QString symbolName(int kind)
{
    static const std::array<const char*, 4> names{"apple", "star", "fish", "frog"};
    // The kind is clamped to 0..3, so 7 reads "frog" and -1 "apple"; symbolPath does not clamp.
    return QString::fromLatin1(names[qBound(0, kind, 3)]);
}

QString operatorPath(OpPic op)
{
    switch (op) {
    case OpPic::plus: return QStringLiteral(":/pictures/plus.svg");
    case OpPic::minus: return QStringLiteral(":/pictures/minus.svg");
    case OpPic::times: return QStringLiteral(":/pictures/times.svg");
    case OpPic::divide: return QStringLiteral(":/pictures/divide.svg");
    // Blank and any other value fall through to the blank picture; operatorName gives an empty
    // name for them.
    case OpPic::blank: break;
    }
    return QStringLiteral(":/pictures/blank.svg");
}

QString operatorName(OpPic op)
{
    switch (op) {
    case OpPic::plus: return QStringLiteral("plus");
    case OpPic::minus: return QStringLiteral("minus");
    case OpPic::times: return QStringLiteral("times");
    case OpPic::divide: return QStringLiteral("divided by");
    case OpPic::blank: break;
    }
    return QString();
}

// ------------------------------------------------------------ CellLabel

CellLabel::CellLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    ignoreSecondPress(this);
}

void CellLabel::mousePressEvent(QMouseEvent* e)
{
    // Only left and right presses signal; the argument is true for the right button, and other
    // buttons do nothing.
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        emit mouseDown(e->button() == Qt::RightButton);
}

}  // namespace qm
