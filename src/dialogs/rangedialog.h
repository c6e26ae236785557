#pragma once
// The three range dialogs: a row of variant selectors, a scroll bar with
// the value beside it, and a painted OK that confirms the value as rngmax.

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

namespace qm {

// A picture that names what it shows for screen readers (plus, minus, ...).
class SvgPicture : public QLabel {
public:
    SvgPicture(const char* name, const QString& picture, const QString& accessibleName,
               QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
};

struct RangeLayout {
    QRect label1;  // "Select the ..."
    QString label1Text;
    QRect maxLbl;
    QString maxLblText;
    QRect max;
    QRect maxSet;
};

class RangeDialog : public OptionDialog {
    Q_OBJECT
public:
    RangeDialog(const char* name, int widthTw, int heightTw, RangeBar& bar, QWidget* parent);

    // A click on variant `code` (1-based) of the row.
    virtual void chooseVariant(int code) = 0;
    // Puts the saved rngmax on the bar when it may be used, and shows the bar.
    void applySaved();

    // Controls; the program's own names are their object names.
    QLabel* heading = nullptr;           // Label2
    QLabel* rangeLabel = nullptr;        // Label1 "Select the ..."
    QLabel* maxCaption = nullptr;        // MaxLbl
    QLabel* maxValue = nullptr;          // max
    RangeScroll* rangeScroll = nullptr;  // MaxSet
    PaintedButton* okButton = nullptr;   // Picture5(1), or Picture2(1) in the fraction dialog

protected:
    void addRange(const RangeLayout& l);
    SvgPicture* addPicture(const char* name, const QString& picture, const QString& what, QRect tw);
    // The row of variant selectors, in code order.
    void addVariants(std::initializer_list<Selector*> row);
    // Selects variant `code` of the row (sound on a change while visible).
    void selectVariant(int code) { group_.select(code - 1); }
    // The load steps: placed, the first variant selected, `code` made valid
    // (1..count) and, when it is another, that variant's click run.
    void loadVariant(int& code, int count);
    void setMaxLbl(const QString& text);
    void okClick() override;
    void showEvent(QShowEvent* e) override;

    SelectorGroup group_ {this};

private:
    RangeBar& bar_;
};

// The skill dialog's pop-up help box, which the number and counting range
// dialogs follow (pophelp when the skill dialog is not loaded).
bool skillHintsTicked();

}  // namespace qm
