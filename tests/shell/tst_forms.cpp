/*
 * Tests how forms are scaled to the screen. scaleFor turns a screen size into one uniform factor;
 * scaleform applies it to a form, its children and their fonts and records it in state();
 * rescaleform applies a new factor to the same form. TestServices supplies the screen size and the
 * files that centreform and fexists see.
 */
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QLabel>
#include <QTest>

using namespace qm;

class tst_forms : public QObject {
    Q_OBJECT
private slots:
    // The factor is the smaller of width/640 and height/480 and is used for both axes: 1920×1080
    // gives min(3, 2.25) = 2.25, and 800×1000 gives min(1.25, 2.08) = 1.25.
    void scaleFactors_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("640x480") << QSize(640, 480) << 1.0 << 1.0;
        QTest::newRow("800x600") << QSize(800, 600) << 1.25 << 1.25;
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.6 << 1.6;
        QTest::newRow("wide 1920x1080") << QSize(1920, 1080) << 2.25 << 2.25;
        QTest::newRow("tall 800x1000") << QSize(800, 1000) << 1.25 << 1.25;
    }
    void scaleFactors()
    {
        QFETCH(QSize, screen);
        QFETCH(double, x);
        QFETCH(double, y);
        const Scale s = scaleFor(screen.width(), screen.height());
        QCOMPARE(s.x, x);
        QCOMPARE(s.y, y);
    }

    // At the default screen the factor is 1, so nothing moves. placeTwips converts at 15 twips per
    // pixel: 1320/15 = 88, 840/15 = 56, 3585/15 = 239, 375/15 = 25.
    void scaleformLeavesDesignSizeAlone()
    {
        test::TestServices ts;
        QWidget w;
        w.resize(392, 196);
        auto* l = new QLabel(&w);
        placeTwips(l, 1320, 840, 3585, 375);
        QFont f = l->font();
        f.setPointSizeF(15.75);
        l->setFont(f);
        scaleform(&w);
        QCOMPARE(w.size(), QSize(392, 196));
        QCOMPARE(l->geometry(), QRect(88, 56, 239, 25));
        QCOMPARE(l->font().pointSizeF(), 15.75);
    }

    // At 1.25, geometry 40,20,80,24 becomes 50,25,100,30, and a font of 12 points becomes 15. A
    // child without its own font follows the form's 8 → 10, rather than being scaled again to
    // 12.5.
    void scaleformGrowsControlsAndFontsOnceAndAgain()
    {
        test::TestServices ts;
        services().screen = QSize(800, 600);
        QWidget w;
        QFont wf = w.font();
        wf.setPointSizeF(8);
        w.setFont(wf);
        w.resize(400, 200);
        auto* own = new QLabel(&w);
        own->setGeometry(40, 20, 80, 24);
        QFont f = own->font();
        f.setPointSizeF(12);
        own->setFont(f);
        auto* inherits = new QLabel(&w);
        inherits->setGeometry(0, 0, 8, 8);
        scaleform(&w);
        QCOMPARE(w.size(), QSize(500, 250));
        QCOMPARE(own->geometry(), QRect(50, 25, 100, 30));
        QCOMPARE(own->font().pointSizeF(), 15.0);
        QCOMPARE(inherits->font().pointSizeF(), 10.0);  // from the form, not twice
        QCOMPARE(state().xscale, 1.25);

        // Scaled again (full screen) and back: from the design each time, so
        // nothing drifts by rounding.
        rescaleform(&w, {2.25, 2.25});
        QCOMPARE(state().xscale, 2.25);
        QCOMPARE(own->geometry(), QRect(90, 45, 180, 54));
        QCOMPARE(own->font().pointSizeF(), 27.0);
        QCOMPARE(inherits->font().pointSizeF(), 18.0);
        // Rescaling goes back to the design values each time, so ending at 1.25 after factors such
        // as 1/3 gives exactly the first results.
        for (double k : {1.6, 1.0 / 3, 1.15, 1.25})
            rescaleform(&w, {k, k});
        QCOMPARE(own->geometry(), QRect(50, 25, 100, 30));
        QCOMPARE(own->font().pointSizeF(), 15.0);
        QCOMPARE(inherits->font().pointSizeF(), 10.0);
    }

    // A form tagged "clockb" is reduced by a further 0.938. xscale0 keeps the plain screen factor,
    // and the width is round(117.25) = 117.
    void clockWindowIsReduced()
    {
        test::TestServices ts;
        services().screen = QSize(800, 600);
        QWidget w;
        w.setProperty("tag", "clockb");
        w.resize(100, 100);
        scaleform(&w);
        QCOMPARE(state().xscale0, 1.25);
        QCOMPARE(state().xscale, 1.25 * 0.938);
        QCOMPARE(w.width(), qRound(100 * 1.25 * 0.938));
    }

    // Centring a 200×100 form at (220, 190) means a 640×480 screen: (640 − 200) / 2 and (480 −
    // 100) / 2. fexists matches "NumGame.OPT" for "numgame.opt", so names are compared without
    // case, and an empty name is never found.
    void centreAndExists()
    {
        test::TestServices ts;
        QWidget w;
        w.resize(200, 100);
        centreform(&w);
        QCOMPARE(w.pos(), QPoint(220, 190));
        QVERIFY(!fexists("numgame.opt"));
        ts.writeFile("NumGame.OPT", "1");
        QVERIFY(fexists("numgame.opt"));
        QVERIFY(!fexists(""));
    }
};

QTEST_MAIN(tst_forms)
#include "tst_forms.moc"
