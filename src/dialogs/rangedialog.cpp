/*
 * Base for the range dialogs: a label that paints a picture resource, helpers that lay out the
 * range row and the variant row, and the shared load, show and OK steps. The scroll bar is a view
 * of the RangeBar passed in, so each change to the bar or its limits is followed by pull(), and
 * showEvent pulls as well. OK stores the bar's value as state().rngmax and closes.
 */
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
    // Hands the whole label rect to paintPicture, so the picture follows the label's scaled size.
    paintPicture(p, rect(), picture_);
}

RangeDialog::RangeDialog(const char* name, int widthTw, int heightTw, RangeBar& bar,
                         QWidget* parent)
    : OptionDialog(name, widthTw, heightTw, kLightYellow, parent), bar_(bar)
{
}

void RangeDialog::addRange(const RangeLayout& l)
{
    rangeLabel = addLabel("Label1", l.label1Text, l.label1, 10, true, kCentreTop);
    maxCaption = addLabel("MaxLbl", l.maxLblText, l.maxLbl, 10, false, kRightSide);
    maxValue = addLabel("max", QString(), l.max, 12, true, kCentred);
    // Created after the value label, which it updates on each change.
    rangeScroll = new RangeScroll(bar_, maxValue, this);
    rangeScroll->setObjectName("MaxSet");
    // The caption names the bar for screen readers; setMaxLbl keeps the two in step.
    rangeScroll->setAccessibleName(l.maxLblText);
    placeTwips(rangeScroll, l.maxSet.x(), l.maxSet.y(), l.maxSet.width(), l.maxSet.height());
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
    // The group counts from 0 and variant codes from 1, hence i + 1.
    addGroup(group_, row, [this](int i) { chooseVariant(i + 1); });
}

void RangeDialog::loadVariant(int& code, int count)
{
    place();
    selectVariant(1);
    // Written back through the reference: with count 4, a code of 7 or 0 becomes 1 and stays on
    // the first variant, while a code of 3 runs chooseVariant(3).
    if (code < 1 || code > count)
        code = 1;
    // Code 1 is already selected, so its click is not run at load.
    if (code > 1)
        chooseVariant(code);
}

void RangeDialog::setMaxLbl(const QString& text)
{
    maxCaption->setText(text);
    rangeScroll->setAccessibleName(text);
}

void RangeDialog::applySaved()
{
    // Done in this order so the bar shows the saved value once applySavedRange has settled it.
    applySavedRange(state(), rangeScroll->bar());
    rangeScroll->pull();
}

void RangeDialog::okClick()
{
    raiseOk(okButton);
    clicksnd();
    // The bar's value, as last pulled or changed by the user, becomes the confirmed rngmax.
    state().rngmax = rangeScroll->bar().value;
    accept();
}

void RangeDialog::showEvent(QShowEvent* e)
{
    // The engine may have set the limits while the dialog was hidden.
    rangeScroll->pull();
    OptionDialog::showEvent(e);
}

}  // namespace qm
