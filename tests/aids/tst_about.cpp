// The About box and the other programs page: what they say, nothing
// clipped at any screen size, and each opened from its menu item and
// closed by its own button.
#include "aids/about.h"
#include "aids/credits.h"
#include "aids/otherprog.h"
#include "aidtest.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace qm;

namespace {

// Every label shows its whole text inside the window, apart from the others.
void checkNothingClipped(QDialog* d)
{
    // findChildren searches the whole widget tree, so labels in nested layouts count too.
    const QList<QLabel*> labels = d->findChildren<QLabel*>();
    for (QLabel* l : labels) {
        // Each label's rectangle must lie within the dialog.
        QVERIFY2(d->rect().contains(l->geometry()), qPrintable(l->objectName()));
        // A wrapped label needs the height its text takes at its current width; an unwrapped one
        // its size hint's height.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(l->height() >= needed, qPrintable(l->objectName()));
        // Width is checked only for unwrapped labels, since a wrapped label can be narrower and
        // wrap.
        if (!l->wordWrap())
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        // Every pair is compared, skipping a label with itself; the message names both labels.
        for (QLabel* other : labels)
            QVERIFY2(l == other || !l->geometry().intersects(other->geometry()),
                     qPrintable(l->objectName() + QLatin1Char('/') + other->objectName()));
    }
    // Every child widget, not only labels, must lie within the dialog.
    for (QWidget* w : d->findChildren<QWidget*>())
        QVERIFY2(d->rect().contains(w->geometry()), qPrintable(w->objectName()));
}

// Labels are joined with newlines, so a check for text ending in "\n" passes when that text ends
// one label and another follows.
QString allText(QDialog* d)
{
    QStringList texts;
    for (QLabel* l : d->findChildren<QLabel*>())
        texts << l->text();
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

class tst_about : public QObject {
    Q_OBJECT
private slots:
    // Two windows times three screen sizes give six rows, named like "about 640x480".
    void nothingClipped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        for (const char* window : {"about", "otherprog"})
            for (QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768)})
                QTest::addRow("%s %dx%d", window, screen.width(), screen.height())
                    << QString::fromLatin1(window) << screen;
    }
    void nothingClipped()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        // The screen size is set before the window is built and loaded, so its layout is made for
        // that size.
        test::TestServices ts;
        services().screen = screen;
        if (window == QLatin1String("about")) {
            AboutBox w;
            w.load();
            checkNothingClipped(&w);
        } else {
            OtherProgramsPage w;
            w.load();
            checkNothingClipped(&w);
        }
    }

    void aboutFromTheMenu()
    {
        // Hub runs onModal while the window is shown modally; the test reads it there and closes
        // it.
        test::Hub hub;
        QString text;
        hub.onModal = [&](QDialog* d) {
            auto* a = qobject_cast<AboutBox*>(d);
            QVERIFY(a);
            text = allText(a);
            // Closing with the OK button is what makes closedByItself true.
            test::click(a->okButton);
        };
        hub.trigger("AboutItem");
        // Exactly one modal window, the About box, was shown.
        QCOMPARE(hub.shown, QStringList{"about"});
        QVERIFY(hub.closedByItself);
        QVERIFY(text.contains(QStringLiteral("Quillomath")));
        // The version must be three dot-separated numbers.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(programVersion())
                    .hasMatch());
        QVERIFY(text.contains(QStringLiteral("Version ") + programVersion()));
        QVERIFY(text.contains(QStringLiteral("GNU General Public License, version 3 or later")));
        QVERIFY(text.contains(kVoiceCredit));
        QVERIFY(text.contains(QStringLiteral("Liberation")));
        // Support lines: where to get help and report a problem, set once
        // in the build, with the version to quote.
        QCOMPARE(homePage(), QStringLiteral("https://quillomath.org/"));
        QCOMPARE(bugTracker(), QStringLiteral("https://quillomath.org/issues"));
        // The help line must end with a newline, so nothing follows the address on that line.
        QVERIFY(text.contains(QStringLiteral("Help and news: https://quillomath.org/\n")));
        QVERIFY(text.contains(QStringLiteral("To report a problem, say that you have version ")
                              + programVersion()
                              + QStringLiteral(" and write to: https://quillomath.org/issues")));
    }

    // Five activities, each with a picture a screen reader can name and a
    // line; the licence and where the program lives.
    void otherprogFromTheMenu()
    {
        test::Hub hub;
        hub.onModal = [&](QDialog* d) {
            auto* o = qobject_cast<OtherProgramsPage*>(d);
            QVERIFY(o);
            const QStringList starts{"The Numbers Game", "The Clock", "Sum Pairs",
                                     "Picture Pairs", "Learning aids"};
            // starts is indexed by activity, so it needs one entry for each of the kActivities
            // activities.
            for (int i = 0; i < OtherProgramsPage::kActivities; ++i) {
                // Each picture has a path and a name for screen readers.
                QVERIFY(!o->activityPictures[i]->picture().isEmpty());
                QVERIFY(!o->activityPictures[i]->accessibleName().isEmpty());
                QVERIFY2(o->activityTexts[i]->text().startsWith(starts[i]),
                         qPrintable(o->activityTexts[i]->text()));
            }
            QVERIFY(o->licenceLabel->text().contains(kLicence));
            QVERIFY(o->licenceLabel->text().contains(kWhereItLives));
            test::click(o->okButton);
        };
        // The action is found by its object name.
        hub.trigger("otherprog");
        QCOMPARE(hub.shown, QStringList{"otherprog"});
        // Only the page's own OK button may close it, which closedByItself checks.
        QVERIFY(hub.closedByItself);
    }
};

// QTEST_MAIN makes the application object the widgets need, then runs every private slot.
QTEST_MAIN(tst_about)
#include "tst_about.moc"
