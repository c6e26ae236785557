// The times-table viewer: its rows, the scroll bar's ends, the hints, and
// the window opened from the main window's icon and closed by its OK.
#include "aids/showtables.h"
#include "aids/tables.h"
#include "aidtest.h"
#include "dialogs/optiondialog.h"
#include "shell/buttons.h"
#include "shell/forms.h"

#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace qm;

namespace {

// Where a part of the scroll bar (an arrow or a trough) is drawn.
QRect partRect(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// Clicks the upper or lower of two parts: the arrows or the troughs.
void clickEnd(QScrollBar* bar, QStyle::SubControl sub, QStyle::SubControl add, bool top)
{
    const QRect s = partRect(bar, sub);
    const QRect a = partRect(bar, add);
    const QRect r = (s.top() < a.top()) == top ? s : a;
    QVERIFY(!r.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

// Clicks the scroll bar's arrow at its top or bottom end.
void clickArrow(QScrollBar* bar, bool top)
{
    clickEnd(bar, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, top);
}

// Clicks the trough above or below the slider.
void clickTrough(QScrollBar* bar, bool above)
{
    clickEnd(bar, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage, above);
}

void moveOver(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct Viewer : test::TestServices {
    TablesWindow w;
    Viewer()
    {
        w.load();
        w.show();
    }
};

}  // namespace

class tst_showtables : public QObject {
    Q_OBJECT
private slots:
    void maketable_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("12") << 12;
    }
    void maketable()
    {
        QFETCH(int, table);
        const TimesTable tt = qm::maketable(table);
        QCOMPARE(tt.table, QString::number(table));
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(tt.sums[i], QStringLiteral("%1  x  %2  =  ").arg(i).arg(table));
            QCOMPARE(tt.products[i], QString::number(i * table));
        }
        if (table == 7) {
            QCOMPARE(tt.sums[0], QStringLiteral("0  x  7  =  "));
            QCOMPARE(tt.products[10], QStringLiteral("70"));
        }
    }

    // It opens on table 1; the labels show what maketable makes.
    void opensOnTableOne()
    {
        Viewer v;
        QCOMPARE(v.w.table(), 1);
        QCOMPARE(v.w.tableLabel->text(), QStringLiteral("1"));
        QCOMPARE(v.w.sumLabels[3]->text(), QStringLiteral("3  x  1  =  "));
        QCOMPARE(v.w.productLabels[3]->text(), QStringLiteral("3"));
        QCOMPARE(v.w.windowTitle(), QStringLiteral("Quillomath"));
        QCOMPARE(v.w.heading->text(), QStringLiteral("Multiplication Tables."));
        QCOMPARE(v.w.selectLabel->text(), QStringLiteral("Select a table:"));
    }

    void layout()
    {
        Viewer v;
        auto tw = [](int l, int t, int w, int h) {
            return QRect(twips(l), twips(t), twips(w), twips(h));
        };
        const int tops[] = {630, 990, 1350, 1710, 2070, 2430, 2790, 3150, 3525, 3885, 4245};
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(v.w.sumLabels[i]->geometry(), tw(345, tops[i], 1995, 375));
            QCOMPARE(v.w.productLabels[i]->geometry(), tw(2475, tops[i], 645, 375));
            QVERIFY(v.w.sumLabels[i]->alignment() & Qt::AlignRight);
            QCOMPARE(v.w.sumLabels[i]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QCOMPARE(v.w.productLabels[i]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
        QCOMPARE(v.w.heading->geometry(), tw(255, 105, 4140, 405));
        QCOMPARE(v.w.selectLabel->geometry(), tw(3420, 960, 855, 510));
        QCOMPARE(v.w.tableLabel->geometry(), tw(3510, 1440, 645, 345));
        QCOMPARE(v.w.tableBar->geometry(), tw(3690, 1785, 300, 2535));
        QCOMPARE(v.w.okButton->geometry(), tw(1875, 4860, 930, 345));
        QCOMPARE(v.w.palette().color(QPalette::Window), QColor(192, 255, 192));
        QVERIFY(v.w.hintLabel->isHidden());
    }

    // 12 sits at the top: the top arrow raises the table, the bottom arrow
    // lowers it, and neither goes past its end.
    void scrollBarEnds()
    {
        Viewer v;
        QScrollBar* bar = v.w.tableBar;
        QVERIFY(bar->orientation() == Qt::Vertical);
        clickArrow(bar, true);
        QCOMPARE(v.w.table(), 2);
        QCOMPARE(v.w.productLabels[10]->text(), QStringLiteral("20"));
        clickArrow(bar, false);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(v.w.productLabels[i]->text(), QStringLiteral("0"));
        v.w.setTable(12);
        QCOMPARE(v.w.tableLabel->text(), QStringLiteral("12"));
        QCOMPARE(v.w.sumLabels[10]->text(), QStringLiteral("10  x  12  =  "));
        QCOMPARE(v.w.productLabels[10]->text(), QStringLiteral("120"));
        clickArrow(bar, true);
        QCOMPARE(v.w.table(), 12);
        // The Up key raises it, as the top arrow does.
        v.w.setTable(5);
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(v.w.table(), 6);
        QTest::keyClick(bar, Qt::Key_Down);
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(v.w.table(), 4);
    }

    // Each arrow and trough moves one table towards its own side from any
    // table, the ends too: the step is turned round before the bar clamps it.
    void arrowsLeaveEitherEnd()
    {
        Viewer v;
        QScrollBar* bar = v.w.tableBar;
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        clickArrow(bar, true);
        QCOMPARE(v.w.table(), 1);
        clickArrow(bar, false);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        clickTrough(bar, true);
        QCOMPARE(v.w.table(), 1);
        v.w.setTable(12);
        clickArrow(bar, true);
        QCOMPARE(v.w.table(), 12);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 11);
        v.w.setTable(12);
        clickTrough(bar, false);
        QCOMPARE(v.w.table(), 11);
        clickTrough(bar, true);
        QCOMPARE(v.w.table(), 12);
        QCOMPARE(v.w.tableLabel->text(), QStringLiteral("12"));
    }

    void hints()
    {
        Viewer v;
        HintLabel* hint = v.w.hintLabel;
        moveOver(v.w.sumLabels[4]);
        QVERIFY(hint->isHidden());  // pop-up help is off
        state().pophelp = 1;
        const QString arrows = QStringLiteral(" Use up and down arrows to change the times table. ");
        moveOver(v.w.sumLabels[4]);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), arrows);
        QVERIFY(hint->geometry().right() < v.w.width());
        moveOver(v.w.tableLabel);
        QCOMPARE(hint->text(), QStringLiteral(" Shows the current times table. "));
        moveOver(v.w.selectLabel);
        QCOMPARE(hint->text(), arrows);
        moveOver(&v.w);
        QVERIFY(hint->isHidden());
        QVERIFY(hint->text().isEmpty());
        // A product shows the hint when clicked, not when passed over.
        moveOver(v.w.productLabels[2]);
        QVERIFY(hint->isHidden());
        test::click(v.w.productLabels[2]);
        QCOMPARE(hint->text(), arrows);
    }

    // The main window's times-table icon opens it; its painted OK closes it
    // with the click sound.
    void fromTheMainWindow()
    {
        test::Hub hub;
        QStringList rows;
        hub.onModal = [&](QDialog* d) {
            auto* v = qobject_cast<TablesWindow*>(d);
            QVERIFY(v);
            QVERIFY(v->isVisible());
            rows << v->sumLabels[10]->text() + v->productLabels[10]->text();
            const qsizetype before = hub.sound.played.count(QStringLiteral("2.wav"));
            test::click(v->okButton);
            QCOMPARE(hub.sound.played.count(QStringLiteral("2.wav")), before + 1);
            QCOMPARE(v->okButton->caption(), QStringLiteral("OK"));
        };
        test::click(hub.w->tablesIcon);
        QCOMPARE(hub.shown, QStringList{"showtables"});
        QVERIFY(hub.closedByItself);
        QCOMPARE(rows, QStringList{"10  x  1  =  10"});
    }
};

QTEST_MAIN(tst_showtables)
#include "tst_showtables.moc"
