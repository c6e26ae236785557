/*
 * Builds what the option dialogs share: a hint label placed from twips and kept inside the window,
 * a scroll bar bound to a RangeBar, and a dialog base that creates labels, selectors and OK
 * buttons at twip positions. The base installs itself as event filter on each widget given a hint
 * or a click target, so one eventFilter shows hints on enter or move and passes left-button
 * releases on to the chosen button; moving over bare background hides the hint again. RangeScroll
 * writes user changes into the bar and its label, while pull() copies the bar in, with a flag that
 * keeps that copy from echoing back. Subclasses call place() once their controls exist.
 */
#include "dialogs/optiondialog.h"

#include "dialogs/rules.h"
#include "dialogs/selector.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/state.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qm {

HintLabel::HintLabel(const char* name, int leftTw, int topTw, const QColor& back, QWidget* parent)
    : QLabel(parent), leftTw_(leftTw), topTw_(topTw)
{
    setObjectName(name);
    setColours(this, back);
    setFont(dialogFont(8));
    hide();
}

void HintLabel::showHint(const QString& text)
{
    QWidget* win = parentWidget();
    const State& s = state();
    setWordWrap(false);
    setText(text);
    // Sizes the label to its one-line text first, so its width can be measured against the room
    // left in the window.
    adjustSize();
    int x = qRound(twips(leftTw_) * s.xscale);
    const int y = qRound(twips(topTw_) * s.yscale);
    // Clear of the window's 2-pixel border by a gap that grows with the
    // window: a hint run up against the border looks cut off.
    const int margin = 2 + qRound(4 * s.xscale);
    const int room = win->width() - 2 * margin;
    if (width() > room) {
        // Too long for one line in this window: two lines across it.
        setWordWrap(true);
        // Word wrap with the window's free width, and heightForWidth gives the height the wrapped
        // text needs.
        resize(room, heightForWidth(room));
    }
    // std::max keeps the upper bound at least the margin, which std::clamp requires; a 400-pixel
    // window, a 6-pixel margin and a 150-pixel hint give an upper bound of 244, so a design x of
    // 300 becomes 244.
    x = std::clamp(x, margin, std::max(margin, win->width() - width() - margin));
    move(x, y);
    // Puts the hint above sibling controls, which would otherwise cover it.
    raise();
    show();
}

void HintLabel::hideHint()
{
    hide();
    // Emptied as well as hidden, so the next showHint starts from fresh text.
    clear();
}

RangeScroll::RangeScroll(RangeBar& bar, QLabel* maxLabel, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), bar_(bar), max_(maxLabel)
{
    // The thumb keeps a fixed size; a click beside it moves by the bar's
    // large change (onAction).
    setPageStep(0);
    setFocusPolicy(Qt::StrongFocus);
    // Right and Up raise the value, as on any value control.
    setInvertedControls(false);
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (pulling_)
            return;
        bar_.value = v;
        max_->setText(QString::number(v));
    });
    connect(this, &QScrollBar::actionTriggered, this, &RangeScroll::onAction);
    pull();
}

void RangeScroll::onAction(int action)
{
    // With page step 0 the page actions move nothing themselves; value() still holds the old value
    // here, and the new slider position replaces the action's result. Value 10, large change 5 and
    // maximum 12 give 12.
    if (action == SliderPageStepAdd)
        setSliderPosition(std::min(value() + bar_.largeChange, maximum()));
    else if (action == SliderPageStepSub)
        setSliderPosition(std::max(value() - bar_.largeChange, minimum()));
}

void RangeScroll::pull()
{
    pulling_ = true;
    // Makes the bar's limits and value agree before the scroll bar takes them.
    clampBar(bar_);
    setRange(bar_.min, bar_.max);
    setSingleStep(bar_.smallChange);
    setValue(bar_.value);
    pulling_ = false;
    // Set here because the guard ignored the valueChanged of the pull.
    max_->setText(QString::number(bar_.value));
}

OptionDialog::OptionDialog(const char* name, int widthTw, int heightTw, const QColor& back,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(name);
    setModal(true);
    setColours(this, back);
    setFont(dialogFont(8));
    // The design size includes a thin border of 3 pixels each side.
    resize(twips(widthTw) - 6, twips(heightTw) - 6);
    // Lets mouseMoveEvent see moves with no button held, which is how hints are hidden over the
    // background.
    setMouseTracking(true);
}

QLabel* OptionDialog::addLabel(const char* name, const QString& text, QRect tw, double pt,
                               bool bold, Qt::Alignment align)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    placeTwips(l, tw.x(), tw.y(), tw.width(), tw.height());
    l->setFont(dialogFont(pt, bold));
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

Selector* OptionDialog::addSelector(const char* name, QRect tw, const QString& accessibleName)
{
    auto* s = new Selector(this);
    s->setObjectName(name);
    s->setAccessibleName(accessibleName);
    placeTwips(s, tw.x(), tw.y(), tw.width(), tw.height());
    return s;
}

PaintedButton* OptionDialog::addOk(const char* name, QRect tw)
{
    auto* b = new PaintedButton(this);
    b->setObjectName(name);
    placeTwips(b, tw.x(), tw.y(), tw.width(), tw.height());
    b->setFont(dialogFont(9, true));
    b->setCaption(QStringLiteral("OK"));
    // Routes the click to the virtual okClick, so each dialog decides what OK does.
    connect(b, &PaintedButton::clicked, this, [this] { okClick(); });
    return b;
}

void OptionDialog::addGroup(SelectorGroup& g, std::initializer_list<Selector*> members,
                            std::function<void(int)> onClick)
{
    // Indices count from 0 in list order; each lambda captures its own index and a copy of
    // onClick.
    int i = 0;
    for (Selector* s : members) {
        g.add(s);
        connect(s, &QAbstractButton::clicked, this, [onClick, i] { onClick(i); });
        ++i;
    }
}

void OptionDialog::raiseOk(PaintedButton* b)
{
    // repaint draws at once rather than queuing, so the button appears before the rest of okClick
    // runs.
    b->repaint();
}

void OptionDialog::addHint(QWidget* w, std::function<QString()> text)
{
    // A second hint for the same widget replaces the first.
    hints_.insert(w, std::move(text));
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void OptionDialog::addHint(QWidget* w, const QString& text)
{
    addHint(w, [text] { return text; });
}

void OptionDialog::addClickTarget(QWidget* w, QAbstractButton* choice)
{
    clickTargets_.insert(w, choice);
    w->setCursor(Qt::PointingHandCursor);
    w->installEventFilter(this);
}

bool OptionDialog::hintsOn() const
{
    return state().pophelp;
}

void OptionDialog::place()
{
    scaleform(this);
    centreform(this);
    setFixedSize(size());
}

bool OptionDialog::eventFilter(QObject* o, QEvent* e)
{
    // With no hint label set, a dialog shows no hints at all.
    if ((e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) && hint) {
        auto it = hints_.constFind(o);
        // With keepFirstHint, a visible hint is only replaced after mouseMoveEvent hides it over
        // the background.
        if (it != hints_.constEnd() && hintsOn() && !(keepFirstHint && hint->isVisible()))
            hint->showHint(it.value()());
    }
    // The release goes to the widget that took the press, so a press dragged off and released
    // outside its rect clicks nothing.
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(e);
        QAbstractButton* choice = clickTargets_.value(o);
        if (choice && me->button() == Qt::LeftButton &&
            static_cast<QWidget*>(o)->rect().contains(me->position().toPoint()))
            choice->click();
    }
    // Events are never consumed here: the watched widget still gets them.
    return QDialog::eventFilter(o, e);
}

void OptionDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over a child that reach the dialog leave the hint; only bare background clears it.
    if (hint && !childAt(e->position().toPoint()))
        hint->hideHint();
    QDialog::mouseMoveEvent(e);
}

void OptionDialog::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // A raised edge of its own: without a title bar the window manager may
    // draw none, and a dialog over another of the same colour would merge.
    QPainter p(this);
    p.setPen(QColor(92, 92, 92));
    // A 1-pixel pen draws one pixel past the rectangle's right and bottom, hence the -1 and -2
    // adjustments; the dark grey line runs on the edge and the white one just inside it.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void OptionDialog::closeEvent(QCloseEvent* e)
{
    // Spontaneous closes come from the window system and are refused; a close() from code still
    // goes through.
    if (e->spontaneous())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

}  // namespace qm
