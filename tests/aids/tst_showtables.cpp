// The times-table viewer: its rows, the scroll bar's ends, the hints, and
// the window opened from the main window's icon and closed by its OK.
#include "aids/showtables.h"
#include "aids/tables.h"
#include "aidtest.h"
#include "dialogs/optiondialog.h"
#include "shell/buttons.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionSlider>

using namespace qm;

namespace {

// Clicks the scroll bar's arrow at its top or bottom end.
void clickArrow(QScrollBar* bar, bool top)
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
    const QRect sub = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                   QStyle::SC_ScrollBarSubLine, bar);
    const QRect add = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                   QStyle::SC_ScrollBarAddLine, bar);
    const QRect arrow = (sub.top() < add.top()) == top ? sub : add;
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

void moveOver(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct Viewer : test::TestServices {
    showtables w;
    Viewer()
    {
        w.Form_Load();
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
        QCOMPARE(v.w.Label3->text(), QStringLiteral("1"));
        QCOMPARE(v.w.Label1[3]->text(), QStringLiteral("3  x  1  =  "));
        QCOMPARE(v.w.Label2[3]->text(), QStringLiteral("3"));
        QCOMPARE(v.w.windowTitle(), QStringLiteral("Quillomath"));
        QCOMPARE(v.w.Label5->text(), QStringLiteral("Multiplication Tables."));
        QCOMPARE(v.w.Label6->text(), QStringLiteral("Select a table:"));
    }

    // 12 sits at the top: the top arrow raises the table, the bottom arrow
    // lowers it, and neither goes past its end.
    void scrollBarEnds()
    {
        Viewer v;
        QScrollBar* bar = v.w.HScroll1;
        QVERIFY(bar->orientation() == Qt::Vertical);
        clickArrow(bar, true);
        QCOMPARE(v.w.table(), 2);
        QCOMPARE(v.w.Label2[10]->text(), QStringLiteral("20"));
        clickArrow(bar, false);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        clickArrow(bar, false);
        QCOMPARE(v.w.table(), 0);
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(v.w.Label2[i]->text(), QStringLiteral("0"));
        v.w.setTable(12);
        QCOMPARE(v.w.Label3->text(), QStringLiteral("12"));
        QCOMPARE(v.w.Label1[10]->text(), QStringLiteral("10  x  12  =  "));
        QCOMPARE(v.w.Label2[10]->text(), QStringLiteral("120"));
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

    void hints()
    {
        Viewer v;
        HintLabel* hint = v.w.Label4;
        moveOver(v.w.Label1[4]);
        QVERIFY(hint->isHidden());  // pop-up help is off
        state().pophelp = 1;
        const QString arrows = QStringLiteral(" Use up and down arrows to change the times table. ");
        moveOver(v.w.Label1[4]);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), arrows);
        QVERIFY(hint->geometry().right() < v.w.width());
        moveOver(v.w.Label3);
        QCOMPARE(hint->text(), QStringLiteral(" Shows the current times table. "));
        moveOver(v.w.Label6);
        QCOMPARE(hint->text(), arrows);
        moveOver(&v.w);
        QVERIFY(hint->isHidden());
        QVERIFY(hint->text().isEmpty());
        // A product shows the hint when clicked, not when passed over.
        moveOver(v.w.Label2[2]);
        QVERIFY(hint->isHidden());
        test::click(v.w.Label2[2]);
        QCOMPARE(hint->text(), arrows);
    }

    // The main window's times-table icon opens it; its painted OK closes it
    // with the click sound.
    void fromTheMainWindow()
    {
        test::Hub hub;
        QStringList rows;
        hub.onModal = [&](QDialog* d) {
            auto* v = qobject_cast<showtables*>(d);
            QVERIFY(v);
            QVERIFY(v->isVisible());
            rows << v->Label1[10]->text() + v->Label2[10]->text();
            const qsizetype before = hub.sound.played.count(QStringLiteral("2.wav"));
            test::click(v->Picture5);
            QCOMPARE(hub.sound.played.count(QStringLiteral("2.wav")), before + 1);
            QCOMPARE(btns()[1].caption, QStringLiteral("OK"));
        };
        test::click(hub.w->Image5);
        QCOMPARE(hub.shown, QStringList{"showtables"});
        QVERIFY(hub.closedByItself);
        QCOMPARE(rows, QStringList{"10  x  1  =  10"});
    }
};

QTEST_MAIN(tst_showtables)
#include "tst_showtables.moc"
