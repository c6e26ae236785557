// The message window.
#include "dialogs/element.h"

#include "dialogtest.h"

#include <QAccessible>
#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

using namespace qm;
using test::click;

class tst_element : public QObject {
    Q_OBJECT
private slots:
    // The focus is on OK, in the window: each of the keys a user closes a
    // message with closes it, as a click on OK does.
    void keysClose()
    {
        test::DialogTest ts;
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            test::Shown<GameOptionsWindow> d;
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(QApplication::focusWidget(), d.okButton);
            QVERIFY(d.rect().contains(d.okButton->geometry()));
            QTest::keyClick(QApplication::focusWidget(), k);
            QVERIFY2(!d.isVisible(), qPrintable(QKeySequence(k).toString()));
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        test::Shown<GameOptionsWindow> d;
        click(d.okButton);
        QVERIFY(!d.isVisible());
    }

    void textsFromCaller()
    {
        test::DialogTest ts;
        QString heading, text;
        double headingPt = 0;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<GameOptionsWindow*>(dlg);
            heading = d->heading->text();
            headingPt = d->heading->font().pointSizeF();
            // Shown with the blanks of a bracket unbreakable, read out as given.
            text = d->messageText->accessibleName();
            QCOMPARE(d->messageText->text().replace(QChar(0x00a0), QLatin1Char(' ')), text);
            click(d->okButton);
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
    // Both the game options and the message that ends a clock game take
    // Enter on their OK, and are named by their headings.
    void closeFromTheKeyboard()
    {
        test::DialogTest ts;
        QString focus;
        QString name;
        bool closed = false;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<GameOptionsWindow*>(dlg);
            d->show();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QWidget* f = QApplication::focusWidget();
            focus = f ? f->objectName() : QString();
            name = QAccessible::queryAccessibleInterface(d)->text(QAccessible::Name);
            QTest::keyClick(f ? f : d, Qt::Key_Return);
            closed = !d->isVisible();
            d->hide();
        };
        showElement(nullptr, "\nYou have scored 3 points.", "Game Over", 14, 11);
        QCOMPARE(name, QStringLiteral("Game Over"));
        QCOMPARE(focus, QStringLiteral("Command1"));
        QVERIFY(closed);
        closed = false;
        showElement(nullptr, "You will be playing a game of addition.");
        QCOMPARE(name, QStringLiteral("Current Game Options"));
        QCOMPARE(focus, QStringLiteral("Command1"));
        QVERIFY(closed);
    }
};

QTEST_MAIN(tst_element)
#include "tst_element.moc"
