// The help index window.
#include "aids/ezhelp.h"

#include "dialogs/dialogtest.h"
#include "dialogs/modal.h"
#include "shell/state.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace qm;

namespace {

const QByteArray kThree = "Hands\r\nThe short hand shows the hour.\r\nThe long hand the minutes.\r\n\"\r\n"
                          "Quiet\r\n\"\r\n"
                          "Hands\r\nNever shown.\r\n\"\r\n";

QStringList rows(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void clickRow(QListWidget* l, int row)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                      l->visualItemRect(l->item(row)).center());
}

// The window loaded and shown (not modally).
struct Shown : HelpIndex {
    explicit Shown(const QString& file) : HelpIndex(file)
    {
        load();
        show();
    }
};

}  // namespace

class tst_ezhelp : public QObject {
    Q_OBJECT
private slots:
    // Titles in file order; a click shows the title above the text, with the
    // file's line breaks; of two same titles the first one's text shows.
    void chooseTopics()
    {
        test::DialogTest ts;
        ts.writeFile("numbers.hyp", kThree);
        Shown d("numbers.hyp");
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(ts.messages.isEmpty());
        QCOMPARE(rows(d.topics), (QStringList {"Hands", "Quiet", "Hands"}));
        QCOMPARE(d.heading->text(), "Help Index ");
        QCOMPARE(d.programLabel->text(), "Quillomath");
        QVERIFY(d.topicTitle->text().isEmpty());
        QCOMPARE(d.helpText->toPlainText(), "Click on an index item for help.");
        QCOMPARE(QApplication::focusWidget(), d.topics);

        clickRow(d.topics, 0);
        QCOMPARE(d.topicTitle->text(), "Hands");
        QCOMPARE(d.helpText->toPlainText(),
                 "The short hand shows the hour.\nThe long hand the minutes.\n");
        clickRow(d.topics, 1);
        QCOMPARE(d.topicTitle->text(), "Quiet");
        QVERIFY(d.helpText->toPlainText().isEmpty());
        // The keyboard moves through the topics as well.
        QTest::keyClick(d.topics, Qt::Key_Down);
        QCOMPARE(d.topicTitle->text(), "Hands");
        QVERIFY(d.helpText->toPlainText().startsWith("The short hand"));
        // The title stands centred over the text panel.
        const int centre = d.topicTitle->geometry().center().x();
        QVERIFY(qAbs(centre - d.textPanel->geometry().center().x()) <= 2);
    }

    // The clock's help names itself at once; the file is found whatever
    // the case of its name.
    void clockHelp()
    {
        test::DialogTest ts;
        ts.writeFile("Clock.HYP", kThree);
        Shown d("clock.hyp");
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(ts.messages.isEmpty());
        QCOMPARE(d.topicTitle->text(), "Tell the Time");
        QCOMPARE(d.helpText->toPlainText(), "Click on an index item for help.");
        QCOMPARE(d.topics->count(), 3);
        // The first arrow key chooses the first topic.
        QTest::keyClick(d.topics, Qt::Key_Down);
        QCOMPARE(d.topics->currentRow(), 0);
        QCOMPARE(d.topicTitle->text(), "Hands");
    }

    // Any fault shows one plain message; what was read stays and works,
    // and the window opens all the same.
    void faultyFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("missing") << QByteArray() << QStringList {};
        QTest::newRow("last entry cut off")
            << QByteArray("Quiet\r\nShh.\r\n\"\r\nLoud\r\nBANG\r\n") << QStringList {"Quiet", "Loud"};
        QTest::newRow("empty line at the end")
            << QByteArray("Quiet\r\nShh.\r\n\"\r\n\r\n") << QStringList {"Quiet", ""};
        QTest::newRow("binary") << QByteArray("Quiet\r\nShh.\r\n\"\r\n\x01\0\xff", 19)
                                << QStringList {};
        QByteArray many = "Quiet\r\nShh.\r\n\"\r\n";
        QStringList manyRows {"Quiet"};
        for (int i = 2; i <= 51; ++i) {
            many += "Topic " + QByteArray::number(i) + "\r\n\"\r\n";
            if (i <= 50)
                manyRows << QStringLiteral("Topic %1").arg(i);
        }
        QTest::newRow("51 entries") << many << manyRows;
    }
    void faultyFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, listed);
        test::DialogTest ts;
        if (!bytes.isEmpty())
            ts.writeFile("bonus.hyp", bytes);
        QStringList shown;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<HelpIndex*>(dlg);
            shown = rows(d->topics);
            if (!listed.isEmpty() && listed[0] == "Quiet") {
                clickRow(d->topics, 0);
                QCOMPARE(d->helpText->toPlainText(), "Shh.\n");
            }
            d->okButton->click();
        };
        showHelpIndex(nullptr, "bonus.hyp");
        QCOMPARE(ts.messages, QStringList {"Error loading help file."});
        QCOMPARE(shown, listed);
    }

    // OK, Enter and Escape all leave.
    void closing_data()
    {
        QTest::addColumn<int>("how");  // 0 OK click, 1 Enter, 2 Escape
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closing()
    {
        QFETCH(int, how);
        test::DialogTest ts;
        ts.writeFile("numbers.hyp", kThree);
        Shown d("numbers.hyp");
        QVERIFY(QTest::qWaitForWindowActive(&d));
        if (how == 0)
            test::click(d.okButton);
        else
            QTest::keyClick(d.topics, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }

    // Every topic of our help files fits: each title in the list and over
    // the panel, each text in the panel without scrolling, on the smallest
    // screen and on a large one.
    void ourTopicsFit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("screen");
        for (const char* f : {"numbers.hyp", "bonus.hyp", "clock.hyp"})
            for (QSize s : {QSize(640, 480), QSize(1024, 768)})
                QTest::addRow("%s %dx%d", f, s.width(), s.height()) << QString::fromLatin1(f) << s;
    }
    void ourTopicsFit()
    {
        QFETCH(QString, file);
        QFETCH(QSize, screen);
        test::DialogTest ts;
        services().screen = screen;
        QFile src(QDir(qEnvironmentVariable("QM_TEST_SOURCE_DIR")).filePath("resources/help/" + file));
        QVERIFY(src.open(QIODevice::ReadOnly));
        ts.writeFile(file, src.readAll());
        Shown d(file);
        QVERIFY(ts.messages.isEmpty());
        QVERIFY(d.topics->count() > 0);
        const QFontMetrics listFm(d.topics->font());
        const int margin = 2 * int(d.helpText->document()->documentMargin()) + 2;
        const QRect room(0, 0, d.helpText->viewport()->width() - margin,
                         d.helpText->viewport()->height() - margin);
        const QFontMetrics textFm(d.helpText->font());
        QStringList tooBig;
        for (int i = 0; i < d.topics->count(); ++i) {
            const QString title = d.topics->item(i)->text();
            if (listFm.horizontalAdvance(title) + 8 > d.topics->viewport()->width())
                tooBig << "title " + title;
            d.topics->setCurrentRow(i);
            if (d.topicTitle->width() > d.textPanel->width())
                tooBig << "heading " + title;
            const QRect need =
                textFm.boundingRect(room, Qt::TextWordWrap, d.helpText->toPlainText());
            if (need.height() > room.height())
                tooBig << QStringLiteral("text %1: %2 > %3 px")
                              .arg(title)
                              .arg(need.height())
                              .arg(room.height());
        }
        QVERIFY2(tooBig.isEmpty(), qPrintable(tooBig.join("; ")));
    }
};

QTEST_MAIN(tst_ezhelp)
#include "tst_ezhelp.moc"
