/*
 * Checks that openWindow, given the names the bonus games go by, opens the sum-pairs and
 * picture-pairs windows modally. Each window is already visible when the modal hook runs, and its
 * first face is either filled from its board or given a picture.
 */
#include "app/windows.h"
#include "dialogs/dialogtest.h"
#include "numbers/questionarea.h"
#include "numbers/widgets.h"
#include "pairs/jig.h"
#include "pairs/pairs.h"
#include "questions/engine.h"
#include "shell/state.h"

#include <QDialog>
#include <QTest>

using namespace qm;

// The main window's bonus game names reach the pairs windows, loaded and
// shown modally.
class tst_windows : public QObject {
    Q_OBJECT
private slots:
    void bonusGames()
    {
        test::DialogTest t;
        state().gamtype = 2;
        state().optype = 1;
        Board b;
        fillgrids(b);
        QStringList opened;
        // The hook runs for each modal dialog while it shows. It records the dialog's object name
        // so the last comparison can check that both windows opened, in call order.
        t.onModal = [&](QDialog* d) {
            opened << d->objectName();
            if (auto* p = qobject_cast<SumPairsWindow*>(d))
                QCOMPARE(p->faces[0]->text(), p->board[0].text);
            if (auto* j = qobject_cast<PicturePairsWindow*>(d))
                QVERIFY(!j->faces[0]->picture().isEmpty());
            QVERIFY(d->isVisible());
        };
        openWindow(nullptr, QStringLiteral("sumpairs"));
        openWindow(nullptr, QStringLiteral("picturepairs"));
        QCOMPARE(opened, QStringList({"pairs", "jig"}));
    }
};

QTEST_MAIN(tst_windows)
#include "tst_windows.moc"
