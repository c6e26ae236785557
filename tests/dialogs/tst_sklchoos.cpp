// The skill choice dialog.
#include "dialogs/sklchoos.h"

#include "dialogs/rules.h"
#include "dialogtest.h"
#include "shell/buttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <QTest>

using namespace qm;
using test::click;
using test::clicks;

namespace {
// Numopt.dat present, so no program options dialog is due.
void saved(const test::TestServices& ts)
{
    ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");
}
}  // namespace

class tst_sklchoos : public QObject {
    Q_OBJECT
private slots:
    // The pop-up help box answers a click anywhere in it, and grows with
    // the window like the selectors.
    void popHelpBoxAnswersEverywhere_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }
    void popHelpBoxAnswersEverywhere()
    {
        QFETCH(QSize, screen);
        test::DialogTest ts;
        saved(ts);
        services().screen = screen;
        test::Shown<SkillDialog> d;
        QCOMPARE(d.popHelpBox->width(), qRound(25 * screen.width() / 640.0));
        const QRect r = d.popHelpBox->rect();
        bool ticked = false;
        for (QPoint at : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            QTest::mouseClick(d.popHelpBox, Qt::LeftButton, {}, at);
            ticked = !ticked;
            QCOMPARE(d.popHelpBox->isChecked(), ticked);
        }
        QCOMPARE(clicks(ts), 5);
        QTest::keyClick(d.popHelpBox, Qt::Key_Space);
        QCOMPARE(d.popHelpBox->isChecked(), !ticked);
        // The box shows its state at its own size.
        const QImage shot = d.popHelpBox->grab().toImage();
        QCOMPARE(shot.size(), d.popHelpBox->size() * shot.devicePixelRatio());
        d.popHelpBox->setChecked(false);
        const QImage off = d.popHelpBox->grab().toImage();
        d.popHelpBox->setChecked(true);
        QVERIFY(d.popHelpBox->grab().toImage() != off);
    }

    void loadSelectsFromGamtype_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("selected");  // 0 Lower .. 2 Higher
        QTest::addColumn<int>("after");
        QTest::newRow("counting") << 1 << 0 << 1;
        QTest::newRow("arithmetic") << 2 << 1 << 2;
        QTest::newRow("fractions") << 3 << 2 << 3;
        QTest::newRow("invalid") << 7 << 1 << 2;
    }
    void loadSelectsFromGamtype()
    {
        QFETCH(int, gamtype);
        QFETCH(int, selected);
        QFETCH(int, after);
        test::DialogTest ts;
        saved(ts);
        state().gamtype = gamtype;
        SkillDialog d;
        d.load();
        const Selector* sel[] = {d.lowerChoice, d.intermediateChoice, d.higherChoice,
                                 d.clockChoice};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sel[i]->isChecked(), i == selected);
        QCOMPARE(state().gamtype, after);
        QCOMPARE(clicks(ts), 0);  // not visible yet
        QVERIFY(!d.popHelpBox->isChecked());
        QVERIFY(!d.firstRunTimer->isActive());
    }

    void clickSoundOnlyOnChange()
    {
        test::DialogTest ts;
        saved(ts);
        test::Shown<SkillDialog> d;
        click(d.intermediateChoice);  // already selected
        QCOMPARE(clicks(ts), 0);
        QCOMPARE(state().gamtype, 2);
        click(d.lowerChoice);
        QCOMPARE(clicks(ts), 1);
        QCOMPARE(state().gamtype, 1);
        QVERIFY(d.lowerChoice->isChecked());
        QVERIFY(!d.intermediateChoice->isChecked());
        click(d.popHelpBox);
        QCOMPARE(clicks(ts), 2);
    }

    void clockChoiceKeepsGamtype()
    {
        test::DialogTest ts;
        saved(ts);
        state().gamtype = 3;
        test::Shown<SkillDialog> d;
        click(d.clockChoice);
        QCOMPARE(state().gamtype, 3);
        click(d.okButton);
        QCOMPARE(state().clockchosen, 1);
        QVERIFY(!d.isVisible());
        click(d.lowerChoice);
        click(d.okButton);
        QCOMPARE(state().clockchosen, 0);
    }

    void okSetsPopHelp()
    {
        test::DialogTest ts;
        saved(ts);
        test::Shown<SkillDialog> d;
        click(d.popHelpBox);
        click(d.okButton);
        QCOMPARE(state().pophelp, 1);
        QVERIFY(!d.isVisible());
    }

    // On a first run the program options open a second after the dialog;
    // OK does nothing until they have.
    void firstRunOpensProgramOptions()
    {
        test::DialogTest ts;
        SkillDialog d;
        d.load();
        QVERIFY(d.firstRunTimer->isActive());
        QCOMPARE(d.firstRunTimer->interval(), 1000);
        d.show();
        click(d.okButton);
        QVERIFY(d.isVisible());
        QCOMPARE(clicks(ts), 0);

        QStringList shown;
        ts.onModal = [&](QDialog* dlg) {
            shown << dlg->objectName();
            click(dlg->findChild<QWidget*>("Command1"));
        };
        d.firstRunTick();
        QCOMPARE(shown, QStringList {"optionn"});
        QVERIFY(!d.firstRunTimer->isActive());
        QVERIFY(!ts.readFile("numopt.dat").isEmpty());
        click(d.okButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(clicks(ts), 1);
    }

    // F1 asks for the Numbers Game's help over the dialog. On a first run
    // the program options wait until the help is closed, then follow a
    // second later; without a help index installed F1 does nothing.
    void f1OpensHelp()
    {
        test::DialogTest ts;
        SkillDialog d;
        d.load();
        d.show();
        QTest::keyClick(&d, Qt::Key_F1);  // no opener: nothing happens
        QVERIFY(d.isVisible());

        QList<QPair<QWidget*, QString>> asked;
        bool timerDuring = true;
        setHelpOpener([&](QWidget* parent, const QString& file) {
            asked << qMakePair(parent, file);
            timerDuring = d.firstRunTimer->isActive();
        });
        QTest::keyClick(d.popHelpBox, Qt::Key_F1);
        setHelpOpener({});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].first, &d);
        QCOMPARE(asked[0].second, "numbers.hyp");
        QVERIFY(!timerDuring);
        QVERIFY(d.firstRunTimer->isActive());
        QVERIFY(d.isVisible());
        QVERIFY(!d.popHelpBox->isChecked());
    }

    // The dialog opens with the focus on its first choice, shown by the
    // board's ring; Tab takes it, and the ring, to the next control and on
    // to OK.
    void focusMarks()
    {
        test::DialogTest ts;
        saved(ts);
        test::Shown<SkillDialog> d;
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.lowerChoice);
        const QImage focused = d.lowerChoice->grab().toImage();
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::black));
        const QImage okOff = d.okButton->grab().toImage();
        d.okButton->setFocus(Qt::TabFocusReason);
        QVERIFY(d.lowerChoice->grab().toImage() != focused);
        const QImage okOn = d.okButton->grab().toImage();
        QCOMPARE(okOn.pixelColor(0, 0), QColor(Qt::black));
        QVERIFY(okOn != okOff);
    }

    // A choice's name and its description choose it as its selector does;
    // the hint they show stays.
    void namesAndDescriptionsChoose()
    {
        test::DialogTest ts;
        saved(ts);
        test::Shown<SkillDialog> d;
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        click(d.popHelpBox);
        const QList<std::pair<QLabel*, Selector*>> targets{
            {d.lowerText, d.lowerChoice},       {d.higherLabel, d.higherChoice},
            {d.intermediateText, d.intermediateChoice}, {d.clockText, d.clockChoice},
            {d.lowerLabel, d.lowerChoice},      {d.clockLabel, d.clockChoice}};
        for (const auto& [target, choice] : targets) {
            QTest::mouseMove(target);
            const QString hint = d.hint->text();
            QVERIFY(!hint.isEmpty());
            click(target);
            QVERIFY2(choice->isChecked(), qPrintable(target->objectName()));
            QCOMPARE(d.hint->text(), hint);
            QVERIFY(d.hint->isVisible());
        }
        QCOMPARE(Family(state().gamtype), Family::counting);  // the clock leaves it
        click(d.higherText);
        QCOMPARE(Family(state().gamtype), Family::fractions);
    }

    // Hints follow the check box at once, before OK; the background hides them.
    void hints()
    {
        test::DialogTest ts;
        saved(ts);
        test::Shown<SkillDialog> d;
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseMove(d.higherText);
        QVERIFY(!d.hint->isVisible());
        click(d.popHelpBox);
        QTest::mouseMove(d.lowerText);
        QTest::mouseMove(d.higherText);
        QVERIFY(d.hint->isVisible());
        QCOMPARE(d.hint->text(), " Learn about and use fractions, decimals and percentages. ");
        QTest::mouseMove(d.intermediateLabel);
        QCOMPARE(d.hint->text(), " Basic skills at any level of difficulty. ");
        QVERIFY(d.hint->geometry().right() < d.width());
        QTest::mouseMove(&d, QPoint(3, d.height() - 3));
        QVERIFY(!d.hint->isVisible());
        QVERIFY(d.hint->text().isEmpty());
    }

    // Hidden, not closed: a second show keeps the choices; a clock choice
    // unloads it, so the next show starts from its load steps again.
    void lifetime()
    {
        test::DialogTest ts;
        saved(ts);
        ts.onModal = [](QDialog* d) {
            auto* s = static_cast<SkillDialog*>(d);
            click(s->higherChoice);
            click(s->popHelpBox);
            click(s->okButton);
        };
        showSkillDialog(nullptr);
        QCOMPARE(state().gamtype, 3);
        bool kept = false;
        ts.onModal = [&](QDialog* d) {
            auto* s = static_cast<SkillDialog*>(d);
            kept = s->higherChoice->isChecked() && s->popHelpBox->isChecked();
            click(s->clockChoice);
            click(s->okButton);
        };
        showSkillDialog(nullptr);
        QVERIFY(kept);
        QCOMPARE(state().clockchosen, 1);
        state().gamtype = 2;
        bool fresh = false;
        ts.onModal = [&](QDialog* d) {
            auto* s = static_cast<SkillDialog*>(d);
            fresh = s->intermediateChoice->isChecked() && !s->popHelpBox->isChecked();
            click(s->okButton);
        };
        showSkillDialog(nullptr);
        QVERIFY(fresh);
        QCOMPARE(state().clockchosen, 0);
    }

    // The menu's tick reaches the check box whether or not the dialog is
    // loaded; a reload after a clock choice starts unticked unless the menu
    // was used since.
    void popHelpMenuTicksCheckBox_data()
    {
        QTest::addColumn<QString>("before");  // the dialog's state when the menu is used
        QTest::addColumn<int>("menu");        // -1 menu not used, else the tick
        QTest::addColumn<bool>("ticked");
        QTest::newRow("loaded") << "loaded" << 1 << true;
        QTest::newRow("loaded, unticked") << "ticked" << 0 << false;
        QTest::newRow("never loaded") << "none" << 1 << true;
        QTest::newRow("unloaded by the clock") << "clock" << 1 << true;
        QTest::newRow("unloaded by the clock, menu unused") << "clock" << -1 << false;
    }
    void popHelpMenuTicksCheckBox()
    {
        QFETCH(QString, before);
        QFETCH(int, menu);
        QFETCH(bool, ticked);
        test::DialogTest ts;
        saved(ts);
        if (before != "none") {
            ts.onModal = [&](QDialog* d) {
                auto* s = static_cast<SkillDialog*>(d);
                if (before == "ticked" || before == "clock")
                    click(s->popHelpBox);
                if (before == "clock")
                    click(s->clockChoice);
                click(s->okButton);
            };
            showSkillDialog(nullptr);
        }
        if (menu >= 0) {
            state().pophelp = menu;
            setPopHelpTick(menu == 1);
        }
        bool shown = !ticked;
        ts.onModal = [&](QDialog* d) {
            auto* s = static_cast<SkillDialog*>(d);
            shown = s->popHelpBox->isChecked();
            click(s->okButton);
        };
        showSkillDialog(nullptr);
        QCOMPARE(shown, ticked);
        QCOMPARE(state().pophelp, ticked ? 1 : 0);
    }
};

QTEST_MAIN(tst_sklchoos)
#include "tst_sklchoos.moc"
