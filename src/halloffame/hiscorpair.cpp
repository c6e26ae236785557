#include "halloffame/hiscorpair.h"

#include "dialogs/modal.h"
#include "dialogs/optiondialog.h"
#include "halloffame/halloffame.h"
#include "shell/forms.h"
#include "shell/services.h"

#include <QListWidget>
#include <QPushButton>

namespace qm {

hiscorpair::hiscorpair(const ScoreList& list, QWidget* parent) : QDialog(parent), list_(list)
{
    setObjectName(QStringLiteral("hiscorpair"));
    setWindowTitle(QStringLiteral("Hall of Fame"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    placeTwips(this, 0, 0, 2970, 2880);
    const QFont font = dialogFont(8);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(QStringLiteral("Ranks and names"));
    placeTwips(List2, 120, 120, 1995, 2190);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Scores"));
    placeTwips(List1, 2220, 120, 615, 2190);
    for (QListWidget* l : {List1, List2}) {
        l->setFont(font);
        // Rows are for reading only.
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setFont(font);
    OK->setDefault(true);
    placeTwips(OK, 1050, 2475, 855, 315);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
}

void hiscorpair::Form_Load()
{
    scaleform(this);
    setFixedSize(size());
    centreform(this);
    if (noEntries(dataFile(list_.file))) {
        message(this, MsgIcon::Exclamation, QStringLiteral("There are no High Scores."));
        return;
    }
    const HallOfFame h = readhs(this, list_);
    for (int k = 0; k < kRanks; ++k) {
        List1->addItem(h.hscores[k] == 0 ? QStringLiteral("****") : QString::number(h.hscores[k]));
        List2->addItem(QStringLiteral(" %1.  %2").arg(k + 1).arg(h.hsnames[k]));
        List1->item(k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fitNames();
}

void hiscorpair::fitNames()
{
    List2->setTextElideMode(Qt::ElideNone);
    const int rows = List2->sizeHintForColumn(0);
    // The frame, the item's own margins and a blank's width of air.
    const int needed = rows + 2 * List2->frameWidth()
                     + List2->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 4;
    const int grow = needed - List2->width();
    if (grow <= 0)
        return;
    List2->resize(List2->width() + grow, List2->height());
    List1->move(List1->x() + grow, List1->y());
    OK->move(OK->x() + grow / 2, OK->y());
    setFixedSize(width() + grow, height());
    centreform(this);
}

void showHallOfFame(QWidget* parent, const ScoreList& list)
{
    hiscorpair w(list, parent);
    w.Form_Load();
    runModal(&w);
}

void openHallOfFame(QWidget* parent, const ScoreList& list, std::function<void()> closed)
{
    auto* w = new hiscorpair(list, parent);
    w->Form_Load();
    openModal(w, [closed = std::move(closed)](int) {
        if (closed)
            closed();
    });
}

}  // namespace qm
