/*
 * The calculator window. It shows a readout label over a sunken dark frame, with eighteen buttons:
 * digits, point, five operators, C and Exit. Each button's slot passes its caption's action to
 * `Calc`. `showKey` then plays the click, warns about division by zero, shows the readout and
 * shrinks its font to fit. Typed keys are matched to a button through `calcKeyFor` and `key`, and
 * that button is clicked, so the keyboard and the mouse share one path.
 */
#include "aids/calculator.h"

#include "dialogs/modal.h"
#include "dialogs/optiondialog.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace qm {

namespace {
const QColor kPaleCyan {128, 255, 255};
constexpr double kReadoutPt = 14;
// This order is the index used by `Operator`, by the position tables in the constructor and by
// `operatorClicked`.
const QString kOperators[] = {QStringLiteral("\u00F7"), QStringLiteral("+"),
                              QStringLiteral("X"), QStringLiteral("-"), QStringLiteral("=")};
}  // namespace

Calculator::Calculator(QWidget* parent)
    : AidPage("Calculator", QStringLiteral("Calculator"), 5295, 2100, kPaleCyan, parent)
{
    abacus = addPicture(QStringLiteral("Image1"), QStringLiteral(":/pictures/abacus.svg"),
                        QStringLiteral("an abacus"), {150, 165, 2010, 1770});

    readoutFrame = new QFrame(this);
    readoutFrame->setObjectName(QStringLiteral("Label1"));
    readoutFrame->setFrameShape(QFrame::Panel);
    readoutFrame->setFrameShadow(QFrame::Sunken);
    readoutFrame->setLineWidth(2);
    // The dark frame shows 30 twips around the readout label placed inside it, which reads as a
    // border.
    setColours(readoutFrame, QColor(64, 64, 64));
    placeTwips(readoutFrame, 2310, 90, 1440, 390);

    Readout = addLabel(QStringLiteral("Readout"), QStringLiteral("0"), {2340, 120, 1350, 330},
                       kReadoutPt, true, Qt::AlignRight | Qt::AlignVCenter);
    setColours(Readout, kPaleYellow);
    // The 3-pixel right margin keeps the right-aligned digits off the frame.
    Readout->setContentsMargins(0, 0, 3, 0);

    auto button = [this](const QString& name, const QString& text, QRect tw) {
        QPushButton* b = addButton(name, text, tw, 12);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // With no auto-default button, focus does not make Enter act on the focused button. The
        // event filter instead sends typed keys through `typed`.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    const int opLeft[] = {3300, 2310, 2805, 2310, 4770};
    const int opTop[] = {555, 555, 555, 1050, 1545};
    for (int i = 0; i < 5; ++i) {
        Operator[i] = button(QStringLiteral("Operator(%1)").arg(i), kOperators[i],
                             {opLeft[i], opTop[i], 450, 450});
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { operatorClicked(i); });
    }
    Cancel = button(QStringLiteral("Cancel"), QStringLiteral("C"), {2805, 1050, 945, 450});
    exitButton = button(QStringLiteral("Command1"), QStringLiteral("Exit"), {2310, 1545, 1440, 450});
    const int colLeft[] = {3810, 4290, 4770};
    // Rows count up from the bottom. Worked example: n = 5 takes column (5-1)%3 = 1, at left 4290,
    // and row (5-1)/3 = 1, at top 555.
    const int rowTop[] = {1050, 555, 60};  // 1-3, 4-6, 7-9
    Number[0] = button(QStringLiteral("Number(0)"), QStringLiteral("0"), {3810, 1545, 450, 450});
    for (int n = 1; n <= 9; ++n)
        Number[n] = button(QStringLiteral("Number(%1)").arg(n), QString::number(n),
                           {colLeft[(n - 1) % 3], rowTop[(n - 1) / 3], 450, 450});
    Decimal = button(QStringLiteral("Decimal"), QStringLiteral("."), {4290, 1545, 450, 450});
    Decimal->setAccessibleName(QStringLiteral("."));
    for (int n = 0; n <= 9; ++n)
        connect(Number[n], &QPushButton::clicked, this, [this, n] { numberClicked(n); });
    connect(Decimal, &QPushButton::clicked, this, &Calculator::decimalClicked);
    connect(Cancel, &QPushButton::clicked, this, &Calculator::cancelClicked);
    connect(exitButton, &QPushButton::clicked, this, &Calculator::exitClicked);
}

void Calculator::load()
{
    place();
    // `calc` is reset after `place`. The silent effect then shows "0" and fits the font without a
    // click.
    calc = Calc();
    showKey({false});
}

QPushButton* Calculator::key(const QString& caption) const
{
    // This searches every child button by caption, skipping the Exit button.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption && b != exitButton)
            return b;
    return nullptr;
}

void Calculator::numberClicked(int index)
{
    showKey(calc.digit(QString::number(index)));
}

void Calculator::decimalClicked()
{
    showKey(calc.point());
}

void Calculator::operatorClicked(int index)
{
    showKey(calc.op(kOperators[index]));
}

void Calculator::cancelClicked()
{
    showKey(calc.cancel());
}

void Calculator::exitClicked()
{
    clicksnd();
    accept();
}

void Calculator::showKey(Calc::Effect e)
{
    if (e.click)
        clicksnd();
    // The message comes before the readout update. After a refused division the readout shows the
    // left operand, since `accum` was left unchanged.
    if (e.divideByZero)
        message(this, MsgIcon::Exclamation, QStringLiteral("You can't divide a number by zero"));
    Readout->setText(calc.readout);
    fitReadout();
}

void Calculator::fitReadout()
{
    QFont f = Readout->font();
    // The text must fit in the label's contents width, less 2 pixels.
    const int room = Readout->contentsRect().width() - 2;
    // Each call starts from the design size times `state().xscale`, so a shorter text can grow
    // back to full size.
    double pt = kReadoutPt * state().xscale;
    f.setPointSizeF(pt);
    // The font shrinks in half-point steps while the text is too wide, stopping once it fits or
    // reaches 4 points.
    while (pt > 4 && QFontMetrics(f).horizontalAdvance(Readout->text()) > room) {
        pt -= 0.5;
        f.setPointSizeF(pt);
    }
    Readout->setFont(f);
}

bool Calculator::typed(QKeyEvent* e)
{
    // Keys with Ctrl, Alt or Meta held are left to the dialog, so those key combinations reach the
    // dialog rather than the calculator.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QPushButton* b = key(calcKeyFor(e->key()));
    if (!b)
        return false;
    // `click()` emits `clicked`, so a typed key runs the same slot as the mouse. For example,
    // Escape finds C and clears.
    b->click();
    return true;
}

void Calculator::keyPressEvent(QKeyEvent* e)
{
    // Escape maps to "C", so on its own it clears the calculator rather than closing the dialog.
    if (!typed(e))
        AidPage::keyPressEvent(e);
}

// Keys typed while a button has the focus: Enter means "=" rather than
// that button.
bool Calculator::eventFilter(QObject* o, QEvent* e)
{
    // Returning true keeps the focused button from also acting on the key. Keys that `calcKeyFor`
    // does not map, such as Space, still reach the button.
    if (e->type() == QEvent::KeyPress && typed(static_cast<QKeyEvent*>(e)))
        return true;
    return AidPage::eventFilter(o, e);
}

}  // namespace qm
