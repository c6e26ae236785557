#pragma once
// Clickable pictures that show a choice: a selector (one of a row is
// selected) and a tick box. Screen readers see a radio button or a check
// box with its checked state; only the dialog changes that state.

#include <QCheckBox>
#include <QRadioButton>
#include <QString>

#include <vector>

#include <QPainter>

#include "shell/pictures.h"
#include "ui/secondpress.h"

namespace qm {

// Draws `on` or `off` (resource paths of SVG pictures) to fit `r`.
void paintChoice(QPainter& p, const QRect& r, bool checked, const QString& on, const QString& off,
                 bool focus);

template <class Base> class PictureChoice : public Base {
public:
    PictureChoice(const QString& on, const QString& off, QWidget* parent)
        : Base(parent), on_(on), off_(off)
    {
        this->setCheckable(true);
        this->setAutoExclusive(false);
        this->setFocusPolicy(Qt::TabFocus);
        this->setCursor(Qt::PointingHandCursor);
        ignoreSecondPress(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A click does not take the focus: it comes from Tab, or with the
        // dialog to its first choice, and shows where Space acts.
        paintChoice(p, this->rect(), this->isChecked(), on_, off_, this->hasFocus());
    }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    // A click is reported; the dialog decides what is checked.
    void nextCheckState() override { }

private:
    QString on_;
    QString off_;
};

// "choice_on" / "choice_off". The dialog keeps one of a row selected, so
// the buttons are not exclusive among themselves; a screen reader is told
// they are radio buttons all the same.
class Selector : public PictureChoice<QRadioButton> {
    Q_OBJECT
public:
    explicit Selector(QWidget* parent);
};

// "tick_on" / "tick_off".
class TickBox : public PictureChoice<QCheckBox> {
public:
    explicit TickBox(QWidget* parent);
};

// A row of selectors of which exactly one is selected.
class SelectorGroup {
public:
    // `owner` is the dialog: the click sound plays only while it is visible.
    SelectorGroup(QWidget* owner, bool sound = true) : owner_(owner), sound_(sound) { }
    void add(Selector* s);
    // Selects member i; true when the selection changed.
    bool select(int i);
    int selected() const;
    Selector* at(int i) const { return members_.at(i); }

private:
    QWidget* owner_;
    bool sound_;
    std::vector<Selector*> members_;
};

}  // namespace qm
