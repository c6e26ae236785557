#include "aids/ezhelp.h"

#include "dialogs/dialogs.h"
#include "dialogs/modal.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qm {

namespace {

const QColor kHelpPaper {255, 255, 224};
// Label5 stands centred over the text panel, on this line.
constexpr int kTitleCentreTw = 6000;
constexpr int kTitleTopTw = 735;

}  // namespace

// 90 twips of room each way: the list and the text panel would otherwise
// touch the window's edge.
ezhelp::ezhelp(const QString& helpfile, QWidget* parent)
    : OptionDialog("ezhelp", 9000 + 90, 4560 + 90, kLightGreen, parent), helpfile_(helpfile)
{
    setAccessibleName(QStringLiteral("Help Index"));
    Label1 = addLabel("Label1", QStringLiteral("Help Index "), {810, 60, 1530, 285}, 12, true);
    setColours(Label1, kLightGreen, QColor(0, 0, 160));
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setAccessibleName(QStringLiteral("Help topics"));
    List1->setFont(dialogFont(9.75));
    placeTwips(List1, 75, 405, 2895, 4110);
    Label3 = addLabel("Label3", QString(), {3765, 90, 4695, 285}, 12, true, kCentreTop);
    setColours(Label3, kLightGreen, QColor(192, 0, 0));
    Label4 = addLabel("Label4", QStringLiteral("Made by the Quillomath developers."),
                      {3660, 390, 4935, 255}, 8.25, false, kCentreTop);
    Label5 = addLabel("Label5", QString(), {kTitleCentreTw, kTitleTopTw, 0, 285}, 12, true);
    Label5->setWordWrap(false);
    setColours(Label5, kLightGreen, QColor(0, 0, 128));
    Label2 = addLabel("Label2", QString(), {3075, 1020, 5835, 2985});
    setColours(Label2, kHelpPaper);
    Label2->setFrameShape(QFrame::Box);

    Label6 = new QPlainTextEdit(this);
    Label6->setObjectName("Label6");
    Label6->setAccessibleName(QStringLiteral("Help text"));
    Label6->setReadOnly(true);
    Label6->setFrameShape(QFrame::NoFrame);
    Label6->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSizeF(11.25);
    Label6->setFont(serif);
    QPalette pal = Label6->palette();
    pal.setColor(QPalette::Base, kHelpPaper);
    pal.setColor(QPalette::Text, Qt::black);
    Label6->setPalette(pal);
    Label6->setPlainText(QStringLiteral("Click on an index item for help."));
    placeTwips(Label6, 3135, 1080, 5715, 2865);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName("Command1");
    Command1->setFont(dialogFont(9.75, true));
    Command1->setDefault(true);
    placeTwips(Command1, 5640, 4110, 975, 345);

    setTabOrder(List1, Label6);
    setTabOrder(Label6, Command1);
    connect(List1, &QListWidget::itemSelectionChanged, this, &ezhelp::List1_Click);
    List1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &ezhelp::accept);
}

void ezhelp::Form_Load()
{
    place();
    Label3->setText(QStringLiteral("Quillomath"));
    if (helpfile_.compare(QLatin1String("clock.hyp"), Qt::CaseInsensitive) == 0)
        setTitle(QStringLiteral("Tell the Time"));
    help_ = readHelp(programFile(helpfile_));
    List1->addItems(help_.helptopics);
    List1->setFocus(Qt::OtherFocusReason);
    if (!help_.ok)
        message(parentWidget(), MsgIcon::None, QStringLiteral("Error loading help file."));
}

void ezhelp::List1_Click()
{
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty())
        return;
    const QListWidgetItem* item = chosen.first();
    // Two topics of the same title both show the first one's text.
    const int i = help_.find(item->text());
    if (i < 0)
        return;
    setTitle(help_.helptopics[i]);
    Label6->setPlainText(help_.helptexts[i]);
}

bool ezhelp::eventFilter(QObject* o, QEvent* e)
{
    // Taking the focus makes the first topic current without choosing it;
    // the first arrow key then chooses it rather than skipping past it.
    if (o == List1 && e->type() == QEvent::KeyPress && List1->selectedItems().isEmpty()
        && List1->currentItem()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Space) {
            List1->currentItem()->setSelected(true);
            return true;
        }
    }
    return OptionDialog::eventFilter(o, e);
}

void ezhelp::setTitle(const QString& title)
{
    const State& s = state();
    Label5->setText(title);
    Label5->adjustSize();
    const int centre = qRound(twips(kTitleCentreTw) * s.xscale);
    Label5->move(centre - Label5->width() / 2, qRound(twips(kTitleTopTw) * s.yscale));
}

// Unlike the option dialogs, the window manager's close leaves too.
void ezhelp::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
}

void showHelpIndex(QWidget* parent, const QString& helpfile)
{
    ezhelp d(helpfile, parent);
    d.Form_Load();
    runModal(&d);
}

void installHelpIndex()
{
    setHelpOpener(&showHelpIndex);
}

}  // namespace qm
