#pragma once
// What the option dialogs share: a fixed window without title bar or window
// buttons, controls placed in twips, painted OK buttons, pop-up hints and
// the range scroll bar bound to the program-wide state.

#include "ui/make.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QScrollBar>

#include <functional>

class QAbstractButton;

namespace qm {

class PaintedButton;
class Selector;
class SelectorGroup;
struct RangeBar;

// A one-line hint shown at its design place, moved left when it would run
// up to the window's right edge.
class HintLabel : public QLabel {
public:
    HintLabel(const char* name, int leftTw, int topTw, const QColor& back, QWidget* parent);
    // Shows `text` as it is (the hint texts carry their own blanks), sized
    // to it.
    void showHint(const QString& text);
    void hideHint();

private:
    int leftTw_;
    int topTw_;
};

// A horizontal scroll bar that is a view of a RangeBar of the state: the
// user's changes go to the state, pull() brings the state's limits and value
// in, and the `max` label always shows the value.
class RangeScroll : public QScrollBar {
public:
    RangeScroll(RangeBar& bar, QLabel* maxLabel, QWidget* parent);
    void pull();
    RangeBar& bar() { return bar_; }

private:
    void onAction(int action);
    RangeBar& bar_;
    QLabel* max_;
    bool pulling_ = false;
};

class OptionDialog : public QDialog {
    Q_OBJECT
public:
    OptionDialog(const char* name, int widthTw, int heightTw, const QColor& back, QWidget* parent);
    // Only OK leaves: Escape and the window manager's close do nothing.
    void reject() override { }

    HintLabel* hint = nullptr;

protected:
    QLabel* addLabel(const char* name, const QString& text, QRect tw, double pt = 8,
                     bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    Selector* addSelector(const char* name, QRect tw, const QString& accessibleName);
    PaintedButton* addOk(const char* name, QRect tw);
    // Fills a selector row; a click on member i calls onClick(i).
    void addGroup(SelectorGroup& g, std::initializer_list<Selector*> members,
                  std::function<void(int)> onClick);
    // Mouse over `w` shows the hint `text()` while hintsOn().
    void addHint(QWidget* w, std::function<QString()> text);
    void addHint(QWidget* w, const QString& text);
    // A click on `w`, a choice's name or picture, works `choice` as a click
    // on it does; a hint `w` shows stays.
    void addClickTarget(QWidget* w, QAbstractButton* choice);
    virtual bool hintsOn() const;
    // Franges keeps a shown hint until the mouse crosses the background.
    bool keepFirstHint = false;
    // scaleform, centreform, and fix the size.
    void place();
    // The OK button was released after a press.
    virtual void okClick() = 0;
    // OK's common first step: the button drawn raised before anything else.
    void raiseOk(PaintedButton* b);

    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QHash<QObject*, std::function<QString()>> hints_;
    QHash<QObject*, QAbstractButton*> clickTargets_;
};

// The dialogs' colours and caption placings.
inline const QColor kLightGreen {192, 255, 192};
inline const QColor kLightYellow {255, 255, 128};
constexpr Qt::Alignment kCentreTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRightSide = Qt::AlignRight | Qt::AlignVCenter;
// Choice names sit low in their boxes, clear of the selectors above.
constexpr Qt::Alignment kUnder = Qt::AlignHCenter | Qt::AlignBottom;

// Fonts of the dialogs: Arial in points at design size.
inline QFont dialogFont(double pt, bool bold = false) { return arial(pt, bold); }

}  // namespace qm
