#include "dialogs/selector.h"

#include "shell/pictures.h"
#include "sound/sound.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qm {

void paintChoice(QPainter& p, const QRect& r, bool checked, const QString& on, const QString& off,
                 bool focus)
{
    // A margin round the marker keeps it clear of the captions placed
    // right against its box.
    const int m = r.width() / 10;
    paintPicture(p, r.adjusted(m, m, -m, -m), checked ? on : off);
    if (focus) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

Selector::Selector(QWidget* parent)
    : PictureChoice(QStringLiteral(":/pictures/choice_on.svg"),
                    QStringLiteral(":/pictures/choice_off.svg"), parent)
{
}

TickBox::TickBox(QWidget* parent)
    : PictureChoice(QStringLiteral(":/pictures/tick_on.svg"),
                    QStringLiteral(":/pictures/tick_off.svg"), parent)
{
}

void SelectorGroup::add(Selector* s)
{
    members_.push_back(s);
}

bool SelectorGroup::select(int i)
{
    if (members_.at(i)->isChecked())
        return false;
    for (size_t k = 0; k < members_.size(); ++k)
        members_[k]->setChecked(int(k) == i);
    if (sound_ && owner_->isVisible())
        clicksnd();
    return true;
}

int SelectorGroup::selected() const
{
    for (size_t k = 0; k < members_.size(); ++k)
        if (members_[k]->isChecked())
            return int(k);
    return -1;
}

}  // namespace qm
