/*
 * Builds and runs the modal help index for one help file. The constructor lays out the topic list,
 * the title, the framed text panel and OK in twips. load() then reads the file with readHelp and
 * fills the list. Picking a topic looks it up in help_ and shows its title and text. showHelpIndex
 * runs construct, load and runModal in that order, and installHelpIndex hands showHelpIndex to
 * setHelpOpener.
 */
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

// One paper colour for both the framed panel label and the text edit's base, so the two read as
// one sheet.
const QColor kHelpPaper {255, 255, 224};
// The topic's title stands centred over the text panel, on this line.
constexpr int kTitleCentreTw = 6000;
// In twips; setTitle converts these same constants to pixels each time a title changes.
constexpr int kTitleTopTw = 735;

}  // namespace

// 90 twips of room each way: the list and the text panel would otherwise
// touch the window's edge.
HelpIndex::HelpIndex(const QString& helpfile, QWidget* parent)
    : OptionDialog("ezhelp", 9000 + 90, 4560 + 90, kLightGreen, parent), helpfile_(helpfile)
{
    setAccessibleName(QStringLiteral("Help Index"));
    heading = addLabel("Label1", QStringLiteral("Help Index "), {810, 60, 1530, 285}, 12, true);
    setColours(heading, kLightGreen, QColor(0, 0, 160));
    topics = new QListWidget(this);
    topics->setObjectName("List1");
    topics->setAccessibleName(QStringLiteral("Help topics"));
    topics->setFont(dialogFont(9.75));
    placeTwips(topics, 75, 405, 2895, 4110);
    programLabel = addLabel("Label3", QString(), {3765, 90, 4695, 285}, 12, true, kCentreTop);
    setColours(programLabel, kLightGreen, QColor(192, 0, 0));
    makersLabel = addLabel("Label4", QStringLiteral("Made by the Quillomath developers."),
                      {3660, 390, 4935, 255}, 8.25, false, kCentreTop);
    // Given no width: setTitle sizes the label to its text and recentres it; without word wrap
    // adjustSize gives one line's width.
    topicTitle = addLabel("Label5", QString(), {kTitleCentreTw, kTitleTopTw, 0, 285}, 12, true);
    topicTitle->setWordWrap(false);
    setColours(topicTitle, kLightGreen, QColor(0, 0, 128));
    // The framed panel sits behind helpText, which is placed 60 twips inside it on each side: 3075
    // + 60 = 3135 and 5835 − 120 = 5715.
    textPanel = addLabel("Label2", QString(), {3075, 1020, 5835, 2985});
    setColours(textPanel, kHelpPaper);
    textPanel->setFrameShape(QFrame::Box);

    helpText = new QPlainTextEdit(this);
    helpText->setObjectName("Label6");
    helpText->setAccessibleName(QStringLiteral("Help text"));
    helpText->setReadOnly(true);
    helpText->setFrameShape(QFrame::NoFrame);
    helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSizeF(11.25);
    helpText->setFont(serif);
    QPalette pal = helpText->palette();
    pal.setColor(QPalette::Base, kHelpPaper);
    pal.setColor(QPalette::Text, Qt::black);
    helpText->setPalette(pal);
    // Shown until a topic is chosen; load does not replace it.
    helpText->setPlainText(QStringLiteral("Click on an index item for help."));
    placeTwips(helpText, 3135, 1080, 5715, 2865);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("Command1");
    okButton->setFont(dialogFont(9.75, true));
    okButton->setDefault(true);
    placeTwips(okButton, 5640, 4110, 975, 345);

    setTabOrder(topics, helpText);
    setTabOrder(helpText, okButton);
    // Each selection change refreshes the title and text; the event filter covers the first key
    // press, which makes no selection change of its own.
    connect(topics, &QListWidget::itemSelectionChanged, this, &HelpIndex::topicChosen);
    topics->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &HelpIndex::accept);
}

void HelpIndex::load()
{
    // Placed before any title is set, since setTitle positions the title by the scale factors held
    // in state().
    place();
    programLabel->setText(QStringLiteral("Quillomath"));
    // Case-insensitive, so "CLOCK.HYP" gets the clock's title too; other files start with an empty
    // title.
    if (helpfile_.compare(QLatin1String("clock.hyp"), Qt::CaseInsensitive) == 0)
        setTitle(QStringLiteral("Tell the Time"));
    // On failure readHelp still returns the topics read before the fault, so the list shows those
    // and the message follows.
    help_ = readHelp(programFile(helpfile_));
    topics->addItems(help_.helptopics);
    topics->setFocus(Qt::OtherFocusReason);
    if (!help_.ok)
        message(parentWidget(), MsgIcon::None, QStringLiteral("Error loading help file."));
}

void HelpIndex::topicChosen()
{
    const QList<QListWidgetItem*> chosen = topics->selectedItems();
    if (chosen.isEmpty())
        return;
    const QListWidgetItem* item = chosen.first();
    // Two topics of the same title both show the first one's text.
    const int i = help_.find(item->text());
    // Negative when the item's text matches no title in help_.
    if (i < 0)
        return;
    // The same index works for both lists, because parseHelp appends a title and its text
    // together.
    setTitle(help_.helptopics[i]);
    helpText->setPlainText(help_.helptexts[i]);
}

bool HelpIndex::eventFilter(QObject* o, QEvent* e)
{
    // Taking the focus makes the first topic current without choosing it;
    // the first arrow key then chooses it rather than skipping past it.
    if (o == topics && e->type() == QEvent::KeyPress && topics->selectedItems().isEmpty()
        && topics->currentItem()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Space) {
            topics->currentItem()->setSelected(true);
            // Consumed, so the list does not also move the current item on to the second topic.
            return true;
        }
    }
    return OptionDialog::eventFilter(o, e);
}

void HelpIndex::setTitle(const QString& title)
{
    const State& s = state();
    topicTitle->setText(title);
    topicTitle->adjustSize();
    // twips() turns the constant into pixels, which state's xscale then scales. If the centre is
    // 500 px and the adjusted title is 120 px wide, the title's left edge is 440.
    const int centre = qRound(twips(kTitleCentreTw) * s.xscale);
    topicTitle->move(centre - topicTitle->width() / 2, qRound(twips(kTitleTopTw) * s.yscale));
}

// Unlike the option dialogs, the window manager's close leaves too.
void HelpIndex::closeEvent(QCloseEvent* e)
{
    // Goes straight to QDialog's handler, passing over OptionDialog's.
    QDialog::closeEvent(e);
}

void showHelpIndex(QWidget* parent, const QString& helpfile)
{
    // On the stack: runModal returns once the dialog has closed, and d is destroyed on leaving.
    HelpIndex d(helpfile, parent);
    d.load();
    runModal(&d);
}

void installHelpIndex()
{
    setHelpOpener(&showHelpIndex);
}

}  // namespace qm
