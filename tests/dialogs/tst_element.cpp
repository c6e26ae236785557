// The message window.
#include "dialogs/element.h"

#include "dialogtest.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace qm;
using test::click;

class tst_element : public QObject {
    Q_OBJECT
private slots:
    void onlyOkCloses()
    {
        test::DialogTest ts;
        test::Shown<element> d;
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.Command2);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape})
            QTest::keyClick(&d, k);
        QVERIFY(d.isVisible());
        click(d.Command1);
        QVERIFY(!d.isVisible());
    }

    void textsFromCaller()
    {
        test::DialogTest ts;
        QString heading, text;
        double headingPt = 0;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<element*>(dlg);
            heading = d->Label2->text();
            headingPt = d->Label2->font().pointSizeF();
            // Shown with the blanks of a bracket unbreakable, read out as given.
            text = d->Label1->accessibleName();
            QCOMPARE(d->Label1->text().replace(QChar(0x00a0), QLatin1Char(' ')), text);
            click(d->Command1);
        };
        showElement(nullptr,
                    "You will be playing a game of division up to 12, with 1 player "
                    "(timer off).");
        QCOMPARE(heading, "Current Game Options");
        QCOMPARE(headingPt, 12.75);
        QVERIFY(text.endsWith("(timer off)."));

        services().screen = QSize(800, 600);
        showElement(nullptr, "Well done!", "Game Over", 14, 11);
        QCOMPARE(heading, "Game Over");
        QCOMPARE(headingPt, 14 * 1.25);
        QCOMPARE(text, "Well done!");
    }
};

QTEST_MAIN(tst_element)
#include "tst_element.moc"
