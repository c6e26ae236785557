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
constexpr std::array<int, 11> kRowTops{630, 990, 1350, 1710, 2070, 2430,
                                       2790, 3150, 3525, 3885, 4245};
const char kArrowsHint[] = " Use up and down arrows to change the times table. ";
const char kTableHint[] = " Shows the current times table. ";
}  // namespace

showtables::showtables(QWidget* parent)
    : AidPage("showtables", QStringLiteral("Quillomath"), 4605, 5280, kLightGreen2, parent)
{
    setMouseTracking(true);
    Label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("Multiplication Tables."),
                      {255, 105, 4140, 405}, 13.5, true, Qt::AlignCenter);
    setColours(Label5, kLightGreen2, kNavy);
    for (int i = 0; i <= 10; ++i) {
        Label1[i] = addLabel(QStringLiteral("Label1(%1)").arg(i), QString(),
                             {345, kRowTops[i], 1995, 375}, 12, true,
                             Qt::AlignRight | Qt::AlignVCenter);
        setColours(Label1[i], kLightGreen2, kNavy);
        Label2[i] = addLabel(QStringLiteral("Label2(%1)").arg(i), QString(),
                             {2475, kRowTops[i], 645, 375}, 12, true);
        setColours(Label2[i], kLightGreen2, kRed);
    }
    Label6 = addLabel(QStringLiteral("Label6"), QStringLiteral("Select a table:"),
                      {3420, 960, 855, 510}, 9, true, Qt::AlignCenter);
    Label6->setWordWrap(true);
    Label3 = addLabel(QStringLiteral("Label3"), QString(), {3510, 1440, 645, 345}, 12, true,
                      Qt::AlignCenter);
    setColours(Label3, Qt::white, kRed);
    Label3->setFrameShape(QFrame::Box);

    // Values run 0..12 with 12 at the top: the up arrow raises the table.
    HScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setAccessibleName(QStringLiteral("Select a table"));
    HScroll1->setRange(kLowestTable, kHighestTable);
    HScroll1->setInvertedAppearance(true);
    HScroll1->setInvertedControls(false);
    HScroll1->setPageStep(1);
    HScroll1->setValue(kFirstTable);
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    placeTwips(HScroll1, 3690, 1785, 300, 2535);

    Label4 = new HintLabel("Label4", 2280, 4590, kPaleYellow, this);

    Picture5 = new PaintedButton(this);
    Picture5->setObjectName(QStringLiteral("Picture5(1)"));
    Picture5->setFont(dialogFont(9, true));
    placeTwips(Picture5, 1875, 4860, 930, 345);

    // Drawn upside down, the bar still steps by position: the upper arrow
    // or trough lowers the value. Turn every step round from the value it
    // started at (by now the bar has already held the step at its limit, so
    // that at 0 or 12 the turned step would be none); the new position is
    // then held to 0..12.
    connect(HScroll1, &QAbstractSlider::actionTriggered, this, [this](int action) {
        int step = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: step = -HScroll1->singleStep(); break;
        case QAbstractSlider::SliderSingleStepSub: step = HScroll1->singleStep(); break;
        case QAbstractSlider::SliderPageStepAdd: step = -HScroll1->pageStep(); break;
        case QAbstractSlider::SliderPageStepSub: step = HScroll1->pageStep(); break;
        default: return;
        }
        HScroll1->setSliderPosition(HScroll1->value() + step);
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, &showtables::HScroll1_Change);
    connect(Picture5, &PaintedButton::clicked, this, &showtables::Picture5_Click);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void showtables::Form_Load()
{
    place();
    Picture5->setCaption(QStringLiteral("OK"));
    maketable();
    HScroll1->setFocus();
}

int showtables::table() const
{
    return HScroll1->value();
}

void showtables::setTable(int t)
{
    HScroll1->setValue(t);
}

void showtables::maketable()
{
    const TimesTable tt = qm::maketable(table());
    for (int i = 0; i <= 10; ++i) {
        Label1[i]->setText(tt.sums[i]);
        Label2[i]->setText(tt.products[i]);
    }
    Label3->setText(tt.table);
}

void showtables::HScroll1_Change()
{
    maketable();
}

void showtables::Picture5_Click()
{
    clicksnd();
    accept();
}

void showtables::hint(const QString& text)
{
    if (state().pophelp == 1)
        Label4->showHint(text);
}

bool showtables::eventFilter(QObject* o, QEvent* e)
{
    // The arrow keys follow the picture: Up raises the table.
    if (o == HScroll1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int step = key == Qt::Key_Up || key == Qt::Key_PageUp       ? 1
                         : key == Qt::Key_Down || key == Qt::Key_PageDown ? -1
                                                                          : 0;
        if (step) {
            HScroll1->setValue(HScroll1->value() + step);
            return true;
        }
    }
    const bool move = e->type() == QEvent::MouseMove;
    const bool click = e->type() == QEvent::MouseButtonRelease;
    const bool row = std::find(Label1.begin(), Label1.end(), o) != Label1.end();
    const bool product = std::find(Label2.begin(), Label2.end(), o) != Label2.end();
    if ((move && (row || o == Label6)) || (click && product))
        hint(QString::fromLatin1(kArrowsHint));
    else if (move && o == Label3)
        hint(QString::fromLatin1(kTableHint));
    return AidPage::eventFilter(o, e);
}

void showtables::mouseMoveEvent(QMouseEvent* e)
{
    if (!childAt(e->position().toPoint()))
        Label4->hideHint();
    AidPage::mouseMoveEvent(e);
}

}  // namespace qm
