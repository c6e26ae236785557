// The three range dialogs: number range, counting range and fractions.
#include "dialogs/franges.h"
#include "dialogs/ranges.h"
#include "dialogs/rngcount.h"

#include "dialogtest.h"
#include "shell/buttons.h"
#include "support/mouse.h"

#include <QAbstractSlider>
#include <QDialog>
#include <QTest>

using namespace qm;
using test::click;
using test::clicks;

namespace {
// Checks both the scroll widget and the RangeBar it holds, which must agree. bar() is reached
// through a non-const pointer.
void checkBar(const RangeScroll* bar, int value, int min, int max)
{
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->minimum(), min);
    QCOMPARE(bar->maximum(), max);
    QCOMPARE(const_cast<RangeScroll*>(bar)->bar().value, value);
}
}  // namespace

class tst_ranges : public QObject {
    Q_OBJECT
private slots:
    // Fresh state: number range 6 with step 2, counting 3, fractions 1. The first variant of each
    // dialog is chosen and stored as type 1.
    void initialValues()
    {
        test::DialogTest ts;
        NumberRangeDialog r;
        r.load();
        CountingRangeDialog c;
        c.load();
        FractionRangeDialog f;
        f.load();
        QCOMPARE(r.maxValue->text(), "6");
        QCOMPARE(c.maxValue->text(), "3");
        QCOMPARE(f.maxValue->text(), "1");
        QCOMPARE(r.rangeScroll->singleStep(), 2);
        QCOMPARE(r.maxCaption->text(), "Highest number :");
        QVERIFY(r.additionChoice->isChecked());
        QVERIFY(c.countingChoice->isChecked());
        QVERIFY(f.recognisingChoice->isChecked());
        QCOMPARE(state().optype, 1);
        QCOMPARE(state().cnttype, 1);
        QCOMPARE(state().frtype, 1);
    }

    // Addition 50 → multiplication gives 4 within 3..12; back to addition
    // gives the new minimum 6, not 50.
    void switchingOperations()
    {
        test::DialogTest ts;
        test::Shown<NumberRangeDialog> r;
        // setValue writes straight through to state().numRange.
        r.rangeScroll->setValue(50);
        QCOMPARE(state().numRange.value, 50);
        QCOMPARE(r.maxValue->text(), "50");
        click(r.multiplicationChoice);
        checkBar(r.rangeScroll, 4, 3, 12);
        QCOMPARE(r.maxValue->text(), "4");
        // The table tick box and its line are only shown for multiplication.
        QVERIFY(r.tableBox->isVisible());
        QVERIFY(r.tableLine1->isVisible());
        click(r.additionChoice);
        checkBar(r.rangeScroll, 6, 6, 100);
        QVERIFY(!r.tableBox->isVisible());
        // Only the two operation clicks count; setValue is silent.
        QCOMPARE(clicks(ts), 2);
        click(r.okButton);
        QCOMPARE(state().rngmax, 6);
        QCOMPARE(state().optype, 1);
    }

    // Ticking the table box retitles the range and lowers the minimum to 1, and OK stores rngmax 1
    // and onetable 1. Switching to division unticks and hides the box, restores the captions and
    // goes back to 4 within 3..12.
    void timesTableMode()
    {
        test::DialogTest ts;
        test::Shown<NumberRangeDialog> r;
        click(r.multiplicationChoice);
        click(r.tableBox);
        QVERIFY(r.tableBox->isChecked());
        QCOMPARE(clicks(ts), 2);
        QCOMPARE(r.rangeLabel->text(), "Which multiplication table?");
        QCOMPARE(r.maxCaption->text(), "Multiplication Table:");
        QCOMPARE(r.rangeScroll->minimum(), 1);
        r.rangeScroll->setValue(1);
        click(r.okButton);
        QCOMPARE(state().rngmax, 1);
        QCOMPARE(state().onetable, 1);

        r.show();
        click(r.divisionChoice);
        QVERIFY(!r.tableBox->isChecked());
        QVERIFY(!r.tableBox->isVisible());
        QCOMPARE(r.maxCaption->text(), "Highest number:");
        QCOMPARE(r.rangeLabel->text(), "Select the number range");
        checkBar(r.rangeScroll, 4, 3, 12);
        QCOMPARE(state().onetable, 0);
    }

    // A double click on the tick box is one click: it ticks once, with one
    // click sound.
    void tickBoxTakesADoubleClickAsOne()
    {
        test::DialogTest ts;
        test::Shown<NumberRangeDialog> r;
        click(r.multiplicationChoice);
        test::doubleClick(r.tableBox);
        QVERIFY(r.tableBox->isChecked());
        QCOMPARE(state().onetable, 1);
        // One click for multiplication, one for the tick; the second press of the double click
        // adds none.
        QCOMPARE(clicks(ts), 2);
    }

    // Leaving multiplication for subtraction clears onetable even though the box was ticked.
    void subtractionAfterTableMode()
    {
        test::DialogTest ts;
        test::Shown<NumberRangeDialog> r;
        click(r.multiplicationChoice);
        click(r.tableBox);
        click(r.subtractionChoice);
        click(r.okButton);
        QCOMPARE(state().optype, 2);
        QCOMPARE(state().onetable, 0);
    }

    // Saved options: the saved variant is selected, and rngmax is used
    // only when it lies within the limits that variant gives.
    void savedOptions_data()
    {
        QTest::addColumn<int>("optype");
        QTest::addColumn<int>("onetable");
        QTest::addColumn<int>("rngmax");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ticked");
        // 50 lies outside division's 3..12, so the default 4 stays.
        QTest::newRow("division 50 not applied") << 4 << 0 << 50 << 4 << false;
        QTest::newRow("division 9") << 4 << 0 << 9 << 9 << false;
        // With onetable the minimum is 1, so the saved 1 is kept and the box is ticked.
        QTest::newRow("times table 1") << 3 << 1 << 1 << 1 << true;
        // 2 is below multiplication's minimum 3, so 4 stays.
        QTest::newRow("multiplication 2 not applied") << 3 << 0 << 2 << 4 << false;
        QTest::newRow("addition 100") << 1 << 0 << 100 << 100 << false;
        // onetable is ignored for addition: the box stays unticked and 20 is applied within
        // 6..100.
        QTest::newRow("stray onetable with addition") << 1 << 1 << 20 << 20 << false;
    }
    // gamtype 2 makes loadRangeDialog and showRangeDialog use the number range dialog, as the cast
    // in the hook expects.
    void savedOptions()
    {
        QFETCH(int, optype);
        QFETCH(int, onetable);
        QFETCH(int, rngmax);
        QFETCH(int, value);
        QFETCH(bool, ticked);
        test::DialogTest ts;
        State& s = state();
        s.gamtype = 2;
        s.optype = optype;
        s.onetable = onetable;
        s.rngmax = rngmax;
        // Loaded while the file is read, before the options are accepted,
        // then again once they are.
        loadRangeDialog(nullptr);
        // The saved rngmax is only applied once optsread is set, so the first load leaves the
        // default.
        s.optsread = 1;
        loadRangeDialog(nullptr);
        // The engine reads the bar without the dialog ever showing.
        QCOMPARE(s.numRange.value, value);
        ts.onModal = [&](QDialog* d) {
            auto* r = static_cast<NumberRangeDialog*>(d);
            QCOMPARE(r->tableBox->isChecked(), ticked);
            QCOMPARE(r->maxValue->text(), QString::number(value));
            click(r->okButton);
        };
        showRangeDialog(nullptr);
        QCOMPARE(s.rngmax, value);
        QCOMPARE(s.onetable, ticked ? 1 : 0);
        // Only the OK click counts; loading and showing make none.
        QCOMPARE(clicks(ts), 1);
    }

    // The limits the engine sets while the dialog is hidden show on the
    // next showing.
    void boundToState()
    {
        test::DialogTest ts;
        // The first showing only accepts, so the dialog exists before state is changed behind it.
        ts.onModal = [](QDialog* d) { click(static_cast<NumberRangeDialog*>(d)->okButton); };
        showRangeDialog(nullptr);
        State& s = state();
        s.numRange = {9, 3, 12, 1};
        int shown = 0;
        ts.onModal = [&](QDialog* d) {
            auto* r = static_cast<NumberRangeDialog*>(d);
            shown = r->rangeScroll->value();
            QCOMPARE(r->rangeScroll->maximum(), 12);
            // Right moves by the small change 1, from 9 to 10, and OK copies the value into
            // rngmax.
            QTest::keyClick(r->rangeScroll, Qt::Key_Right);
            click(r->okButton);
        };
        showRangeDialog(nullptr);
        QCOMPARE(shown, 9);
        QCOMPARE(s.numRange.value, 10);
        QCOMPARE(s.rngmax, 10);
    }

    // A click beside the thumb moves by 10 whatever the small change.
    void largeChange()
    {
        test::DialogTest ts;
        test::Shown<NumberRangeDialog> r;
        // A page step adds 10: 6 becomes 16. A single step adds the small change 2, giving 18.
        // From 95 the page step stops at the maximum 100.
        r.rangeScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(state().numRange.value, 16);
        r.rangeScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(state().numRange.value, 18);
        r.rangeScroll->setValue(95);
        r.rangeScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(state().numRange.value, 100);
    }

    // Addition limits counting to 3..7, so 12 drops to 7. Back to counting, the maximum is 14
    // again but the value stays 7. Four clicks: three choices and OK.
    void counting()
    {
        test::DialogTest ts;
        test::Shown<CountingRangeDialog> c;
        c.rangeScroll->setValue(12);
        click(c.additionChoice);
        checkBar(c.rangeScroll, 7, 3, 7);
        QCOMPARE(state().cnttype, 2);
        click(c.subtractionChoice);
        QCOMPARE(state().cnttype, 3);
        click(c.countingChoice);
        checkBar(c.rangeScroll, 7, 3, 14);
        click(c.okButton);
        QCOMPARE(state().rngmax, 7);
        QCOMPARE(state().cnttype, 1);
        QCOMPARE(clicks(ts), 4);
    }

    // With cnttype 3 and optsread set, the saved 6 is applied within limits whose maximum is 7.
    void countingSaved()
    {
        test::DialogTest ts;
        State& s = state();
        s.optsread = 1;
        s.gamtype = 1;
        s.cnttype = 3;
        s.rngmax = 6;
        loadRangeDialog(nullptr);
        QCOMPARE(s.cntRange.value, 6);
        QCOMPARE(s.cntRange.max, 7);
    }

    // frtype 4 checks the percentages choice and shows the saved 3. The hook picks working
    // fractions and value 2.
    void fractions()
    {
        test::DialogTest ts;
        State& s = state();
        s.optsread = 1;
        s.gamtype = 3;
        s.frtype = 4;
        s.rngmax = 3;
        ts.onModal = [&](QDialog* d) {
            auto* f = static_cast<FractionRangeDialog*>(d);
            QVERIFY(f->percentagesChoice->isChecked());
            QCOMPARE(f->maxValue->text(), "3");
            click(f->workingChoice);
            f->rangeScroll->setValue(2);
            // Clicking the painted button named "Picture2(1)" ends the dialog here, after which
            // frtype 2 and rngmax 2 are stored. With the working choice that makes two clicks.
            click(f->findChild<PaintedButton*>("Picture2(1)"));
        };
        showRangeDialog(nullptr);
        QCOMPARE(s.frtype, 2);
        QCOMPARE(s.rngmax, 2);
        QCOMPARE(s.fracRange.value, 2);
        QCOMPARE(clicks(ts), 2);
    }

    // The operator pictures and the variants' names choose their variant,
    // as their selectors do; a hint shown stays.
    void picturesAndNamesChoose()
    {
        test::DialogTest ts;
        state().pophelp = 1;
        {
            test::Shown<NumberRangeDialog> r;
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            QTest::mouseMove(r.dividePicture);
            test::click(r.dividePicture);
            QCOMPARE(state().optype, 4);
            QVERIFY(r.divisionChoice->isChecked());
            QCOMPARE(r.hint->text(), " Division with numbers up to 12. ");
            test::click(r.timesPicture);
            QCOMPARE(state().optype, 3);
            test::click(r.minusPicture);
            QCOMPARE(state().optype, 2);
            test::click(r.plusPicture);
            QCOMPARE(state().optype, 1);
            QCOMPARE(test::clicks(ts), 4);
            // Moving onto the background removes the hint before the dialog goes.
            QTest::mouseMove(&r, QPoint(3, 3));
            r.hide();
        }
        // Hints are off for the other two dialogs, so only the choices are checked.
        state().pophelp = 0;
        test::Shown<CountingRangeDialog> c;
        test::click(c.minusPicture);
        QCOMPARE(state().cnttype, 3);
        test::click(c.plusPicture);
        QCOMPARE(state().cnttype, 2);
        test::click(c.countingLabel);
        QCOMPARE(state().cnttype, 1);
        c.hide();
        test::Shown<FractionRangeDialog> f;
        test::click(f.percentagesLabel);
        QCOMPARE(state().frtype, 4);
        test::click(f.workingLabel);
        QCOMPARE(state().frtype, 2);
        QTest::mouseMove(&f, QPoint(3, 3));
    }

    // The fraction dialog keeps its first hint until the mouse crosses the
    // background; the number range dialog follows the skill dialog's box.
    void hints()
    {
        test::DialogTest ts;
        state().pophelp = 1;
        test::Shown<FractionRangeDialog> f;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseMove(f.recognisingLabel);
        QCOMPARE(f.hint->text(), " Recognising fractions from segments of circles. ");
        QTest::mouseMove(f.workingLabel);
        // Moving to another label keeps the first hint's text.
        QCOMPARE(f.hint->text(), " Recognising fractions from segments of circles. ");
        QTest::mouseMove(&f, QPoint(3, 3));
        QVERIFY(!f.hint->isVisible());
        // After the background is crossed, a new label shows its own hint.
        QTest::mouseMove(f.workingLabel);
        QCOMPARE(f.hint->text(), " Calculating fractions of whole numbers. ");

        f.hide();
        test::Shown<NumberRangeDialog> r;
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QTest::mouseMove(r.timesPicture);
        QCOMPARE(r.hint->text(), " Multiplication with numbers up to 12. ");
        QTest::mouseMove(r.rangeLabel);
        QCOMPARE(r.hint->text(), " Select the number range to learn/test.");
        QVERIFY(r.hint->geometry().right() < r.width());
        // With pophelp off, entering a picture again shows nothing.
        state().pophelp = 0;
        QTest::mouseMove(&r, QPoint(3, 3));
        QTest::mouseMove(r.timesPicture);
        QVERIFY(!r.hint->isVisible());
    }
};

QTEST_MAIN(tst_ranges)
#include "tst_ranges.moc"
