#include "dialogs/rangedialog.h"

#include "dialogs/rules.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QPainter>

namespace qm {

SvgPicture::SvgPicture(const char* name, const QString& picture, const QString& accessibleName,
                       QWidget* parent)
    : QLabel(parent), picture_(picture)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintPicture(p, rect(), picture_);
}

RangeDialog::RangeDialog(const char* name, int widthTw, int heightTw, RangeBar& bar,
                         QWidget* parent)
    : OptionDialog(name, widthTw, heightTw, kLightYellow, parent), bar_(bar)
{
}

void RangeDialog::addRange(const RangeLayout& l)
{
    Label1 = addLabel("Label1", l.label1Text, l.label1, 10, true, kCentreTop);
    MaxLbl = addLabel("MaxLbl", l.maxLblText, l.maxLbl, 10, false, kRightSide);
    max = addLabel("max", QString(), l.max, 12, true, kCentred);
    MaxSet = new RangeScroll(bar_, max, this);
    MaxSet->setObjectName("MaxSet");
    MaxSet->setAccessibleName(l.maxLblText);
    placeTwips(MaxSet, l.maxSet.x(), l.maxSet.y(), l.maxSet.width(), l.maxSet.height());
}

SvgPicture* RangeDialog::addPicture(const char* name, const QString& picture, const QString& what,
                                    QRect tw)
{
    auto* p = new SvgPicture(name, QStringLiteral(":/pictures/") + picture, what, this);
    placeTwips(p, tw.x(), tw.y(), tw.width(), tw.height());
    return p;
}

void RangeDialog::addVariants(std::initializer_list<Selector*> row)
{
    addGroup(group_, row, [this](int i) { chooseVariant(i + 1); });
}

void RangeDialog::loadVariant(int& code, int count)
{
    place();
    selectVariant(1);
    if (code < 1 || code > count)
        code = 1;
    if (code > 1)
        chooseVariant(code);
}

void RangeDialog::setMaxLbl(const QString& text)
{
    MaxLbl->setText(text);
    MaxSet->setAccessibleName(text);
}

void RangeDialog::applySaved()
{
    applySavedRange(state(), MaxSet->bar());
    MaxSet->pull();
}

void RangeDialog::okClick()
{
    raiseOk(ok);
    clicksnd();
    state().rngmax = MaxSet->bar().value;
    accept();
}

void RangeDialog::showEvent(QShowEvent* e)
{
    // The engine may have set the limits while the dialog was hidden.
    MaxSet->pull();
    OptionDialog::showEvent(e);
}

}  // namespace qm
