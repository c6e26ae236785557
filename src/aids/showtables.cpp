/*
 * Shows one times table, chosen with a vertical scroll bar whose value is the table number. Every
 * change of that value reaches tableChanged, which rebuilds the eleven rows through maketable. The
 * bar's arrows, trough and keys are turned round so that up raises the table. Every child widget
 * is filtered for hover and click hints, which appear only while state's pophelp is set. Pointer
 * moves over bare background hide the hint. load() must run first to fill the rows and give the
 * bar focus.
 */
#include "aids/showtables.h"

#include "aids/tables.h"
#include "dialogs/optiondialog.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QLabel>

#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace qm {

namespace {
// The tops of the eleven rows, for multipliers 0 to 10, in twips.
constexpr std::array<int, 11> kRowTops{630, 990, 1350, 1710, 2070, 2430,
                                       2790, 3150, 3525, 3885, 4245};
const char kArrowsHint[] = " Use up and down arrows to change the times table. ";
const char kTableHint[] = " Shows the current times table. ";
}  // namespace

TablesWindow::TablesWindow(QWidget* parent)
    : AidPage("showtables", QStringLiteral("Quillomath"), 4605, 5280, kLightGreen2, parent)
{
    // Tracking delivers MouseMove without a button held, which the hover hints need.
    setMouseTracking(true);
    heading = addLabel(QStringLiteral("Label5"), QStringLiteral("Multiplication Tables."),
                      {255, 105, 4140, 405}, 13.5, true, Qt::AlignCenter);
    setColours(heading, kLightGreen2, kNavy);
    for (int i = 0; i <= 10; ++i) {
        sumLabels[i] = addLabel(QStringLiteral("Label1(%1)").arg(i), QString(),
                             {345, kRowTops[i], 1995, 375}, 12, true,
                             Qt::AlignRight | Qt::AlignVCenter);
        setColours(sumLabels[i], kLightGreen2, kNavy);
        productLabels[i] = addLabel(QStringLiteral("Label2(%1)").arg(i), QString(),
                             {2475, kRowTops[i], 645, 375}, 12, true);
        setColours(productLabels[i], kLightGreen2, kRed);
    }
    selectLabel = addLabel(QStringLiteral("Label6"), QStringLiteral("Select a table:"),
                      {3420, 960, 855, 510}, 9, true, Qt::AlignCenter);
    selectLabel->setWordWrap(true);
    tableLabel = addLabel(QStringLiteral("Label3"), QString(), {3510, 1440, 645, 345}, 12, true,
                      Qt::AlignCenter);
    setColours(tableLabel, Qt::white, kRed);
    tableLabel->setFrameShape(QFrame::Box);

    // Values run 0..12 with 12 at the top: the up arrow raises the table.
    tableBar = new QScrollBar(Qt::Vertical, this);
    tableBar->setObjectName(QStringLiteral("HScroll1"));
    tableBar->setAccessibleName(QStringLiteral("Select a table"));
    tableBar->setRange(kLowestTable, kHighestTable);
    // Puts the highest table, 12, at the top of the bar.
    tableBar->setInvertedAppearance(true);
    tableBar->setInvertedControls(false);
    // A trough click moves one table, the same as an arrow.
    tableBar->setPageStep(1);
    tableBar->setValue(kFirstTable);
    tableBar->setFocusPolicy(Qt::StrongFocus);
    placeTwips(tableBar, 3690, 1785, 300, 2535);

    hintLabel = new HintLabel("Label4", 2280, 4590, kPaleYellow, this);

    okButton = new PaintedButton(this);
    okButton->setObjectName(QStringLiteral("Picture5(1)"));
    okButton->setFont(dialogFont(9, true));
    placeTwips(okButton, 1875, 4860, 930, 345);

    // Drawn upside down, the bar still steps by position: the upper arrow
    // or trough lowers the value. Turn every step round from the value it
    // started at (by now the bar has already held the step at its limit, so
    // that at 0 or 12 the turned step would be none); the new position is
    // then held to 0..12.
    connect(tableBar, &QAbstractSlider::actionTriggered, this, [this](int action) {
        int step = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: step = -tableBar->singleStep(); break;
        case QAbstractSlider::SliderSingleStepSub: step = tableBar->singleStep(); break;
        case QAbstractSlider::SliderPageStepAdd: step = -tableBar->pageStep(); break;
        case QAbstractSlider::SliderPageStepSub: step = tableBar->pageStep(); break;
        default: return;
        }
        // Value 5 with the upper arrow: Qt reports a Sub action whose pending position is 4. Here
        // the slider is set to 5 + 1 = 6, so the table rises.
        tableBar->setSliderPosition(tableBar->value() + step);
    });
    connect(tableBar, &QScrollBar::valueChanged, this, &TablesWindow::tableChanged);
    connect(okButton, &PaintedButton::clicked, this, &TablesWindow::okClicked);
    // Done last, so every child created above, the hint label and OK button included, gets
    // tracking and the filter.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void TablesWindow::load()
{
    place();
    okButton->setCaption(QStringLiteral("OK"));
    // Fills the rows for the opening table, as setValue in the constructor ran before anything
    // listened to valueChanged.
    maketable();
    tableBar->setFocus();
}

int TablesWindow::table() const
{
    return tableBar->value();
}

void TablesWindow::setTable(int t)
{
    // QAbstractSlider holds t to 0..12 and emits valueChanged only on a real change, so the rows
    // are rebuilt only then.
    tableBar->setValue(t);
}

void TablesWindow::maketable()
{
    // The qm:: prefix calls the free function rather than this member of the same name.
    const TimesTable tt = qm::maketable(table());
    for (int i = 0; i <= 10; ++i) {
        sumLabels[i]->setText(tt.sums[i]);
        productLabels[i]->setText(tt.products[i]);
    }
    tableLabel->setText(tt.table);
}

void TablesWindow::tableChanged()
{
    maketable();
}

void TablesWindow::okClicked()
{
    clicksnd();
    accept();
}

void TablesWindow::hint(const QString& text)
{
    if (state().pophelp)
        hintLabel->showHint(text);
}

bool TablesWindow::eventFilter(QObject* o, QEvent* e)
{
    // The arrow keys follow the picture: Up raises the table.
    if (o == tableBar && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int step = key == Qt::Key_Up || key == Qt::Key_PageUp       ? 1
                         : key == Qt::Key_Down || key == Qt::Key_PageDown ? -1
                                                                          : 0;
        if (step) {
            tableBar->setValue(tableBar->value() + step);
            return true;
        }
    }
    const bool move = e->type() == QEvent::MouseMove;
    const bool click = e->type() == QEvent::MouseButtonRelease;
    const bool row = std::find(sumLabels.begin(), sumLabels.end(), o) != sumLabels.end();
    const bool product = std::find(productLabels.begin(), productLabels.end(), o) != productLabels.end();
    // Hovering a sum row or the "Select a table" label, or releasing a click on a product, shows
    // the arrows hint.
    if ((move && (row || o == selectLabel)) || (click && product))
        hint(QString::fromLatin1(kArrowsHint));
    else if (move && o == tableLabel)
        hint(QString::fromLatin1(kTableHint));
    // Passed on in every case, so the widgets still get their own mouse and key handling.
    return AidPage::eventFilter(o, e);
}

void TablesWindow::mouseMoveEvent(QMouseEvent* e)
{
    // No child under the pointer means it is over the window's own background.
    if (!childAt(e->position().toPoint()))
        hintLabel->hideHint();
    AidPage::mouseMoveEvent(e);
}

}  // namespace qm
