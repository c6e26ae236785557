/*
 * Shows one score list's six ranks in a fixed-size dialog: each name with its rank on the left,
 * the scores right-aligned on the right, and an OK button that accepts. load scales and centres
 * the window, fills both lists from the file, then widens the name column to fit. showHallOfFame
 * runs the window and blocks until it closes, while openHallOfFame opens it without waiting.
 */
#include "halloffame/hiscorpair.h"

#include "dialogs/modal.h"
#include "dialogs/optiondialog.h"
#include "halloffame/halloffame.h"
#include "shell/forms.h"
#include "shell/services.h"

#include <QListWidget>
#include <QPushButton>

namespace qm {

HallOfFameWindow::HallOfFameWindow(const ScoreList& list, QWidget* parent) : QDialog(parent), list_(list)
{
    setObjectName(QStringLiteral("hiscorpair"));
    setWindowTitle(QStringLiteral("Hall of Fame"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    placeTwips(this, 0, 0, 2970, 2880);
    const QFont font = dialogFont(8);
    rankList = new QListWidget(this);
    rankList->setObjectName(QStringLiteral("List2"));
    rankList->setAccessibleName(QStringLiteral("Ranks and names"));
    placeTwips(rankList, 120, 120, 1995, 2190);
    scoreList = new QListWidget(this);
    scoreList->setObjectName(QStringLiteral("List1"));
    scoreList->setAccessibleName(QStringLiteral("Scores"));
    placeTwips(scoreList, 2220, 120, 615, 2190);
    for (QListWidget* l : {scoreList, rankList}) {
        l->setFont(font);
        // Rows are for reading only.
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OK"));
    okButton->setFont(font);
    okButton->setDefault(true);
    placeTwips(okButton, 1050, 2475, 855, 315);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void HallOfFameWindow::load()
{
    scaleform(this);
    // The size is fixed right after scaling, so fitNames can widen the window only by calling
    // setFixedSize again.
    setFixedSize(size());
    centreform(this);
    if (noEntries(dataFile(list_.file))) {
        message(this, MsgIcon::Exclamation, QStringLiteral("There are no High Scores."));
        return;
    }
    const HallOfFame h = readhs(this, list_);
    for (int k = 0; k < kRanks; ++k) {
        // A rank with a score of 0 shows "****" in the score column.
        scoreList->addItem(h.hscores[k] == 0 ? QStringLiteral("****") : QString::number(h.hscores[k]));
        rankList->addItem(QStringLiteral(" %1.  %2").arg(k + 1).arg(h.hsnames[k]));
        scoreList->item(k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fitNames();
}

void HallOfFameWindow::fitNames()
{
    // Eliding is off so that sizeHintForColumn measures each name at its full width.
    rankList->setTextElideMode(Qt::ElideNone);
    const int rows = rankList->sizeHintForColumn(0);
    // The frame, the item's own margins and a blank's width of air.
    const int needed = rows + 2 * rankList->frameWidth()
                     + rankList->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 4;
    // For example, a list 130 pixels wide that needs 150 grows by 20: the score list moves 20 to
    // the right and OK moves 10, keeping it centred in the wider window.
    const int grow = needed - rankList->width();
    if (grow <= 0)
        return;
    rankList->resize(rankList->width() + grow, rankList->height());
    scoreList->move(scoreList->x() + grow, scoreList->y());
    okButton->move(okButton->x() + grow / 2, okButton->y());
    setFixedSize(width() + grow, height());
    centreform(this);
}

void showHallOfFame(QWidget* parent, const ScoreList& list)
{
    // The window lives on the stack; runModal returns only after it closes.
    HallOfFameWindow w(list, parent);
    w.load();
    runModal(&w);
}

void openHallOfFame(QWidget* parent, const ScoreList& list, std::function<void()> closed)
{
    auto* w = new HallOfFameWindow(list, parent);
    w->load();
    // closed may be empty, so it is checked before it is called.
    openModal(w, [closed = std::move(closed)](int) {
        if (closed)
            closed();
    });
}

}  // namespace qm
