#include "dialogs/rules.h"
#include "progress/progress.h"
#include "progress/record.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "history.h"
#include "../dialogs/dialogtest.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace qm;

namespace {

using test::asked;

// A record with Anna's and Ben's answers, and the window on it.
struct Fixture : test::DialogTest {
    QString file = this->path(QStringLiteral("progress.sqlite"));
    std::unique_ptr<progress> w;

    explicit Fixture(bool history = true)
    {
        if (history) {
            ProgressStore s;
            s.open(file);
            QList<AnswerNote> notes;
            const QDateTime t(QDate(2026, 12, 7), QTime(17, 0));
            const QString A = QStringLiteral("Arithmetic");
            for (int i = 0; i < 5; ++i)
                notes << asked("Anna", A, "7 x 8", i < 4 ? Outcome::Wrong : Outcome::Right, t.addSecs(i));
            notes << asked("Anna", A, "8 x 7", Outcome::Right, t);
            notes << asked("Anna", A, "12 + 8", Outcome::Right, t);
            notes << asked("Anna", QStringLiteral("Clock"), "3:15", Outcome::Right, t);
            notes << asked("Ben", A, "7 x 8", Outcome::Right, t);
            s.addMany(notes);
            s.add(GameNote{QStringLiteral("Anna"), t, A, QStringLiteral("multiplication"), true});
        }
        w = std::make_unique<progress>(file);
        w->show();
    }
    QTableWidgetItem* cell(QTableWidget* map, int a, int b, int from = 1)
    {
        return map->item(a - from, b - from);
    }
};

}  // namespace

class tst_progress : public QObject {
    Q_OBJECT
private slots:
    void mapsNameTheirFactsAndFigures()
    {
        Fixture f;
        progress& w = *f.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Progress"));
        QCOMPARE(w.names->count(), 2);
        QCOMPARE(w.names->currentText(), QStringLiteral("Anna"));
        QCOMPARE(w.timesMap->rowCount(), 12);
        QCOMPARE(w.timesMap->columnCount(), 12);

        QTableWidgetItem* c = f.cell(w.timesMap, 7, 8);
        QCOMPARE(c->text(), QStringLiteral("5"));
        QCOMPARE(c->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 x 8: 1 right of the last 5, asked 5 times"));
        QCOMPARE(c->background().color(), shareColour(0.2));
        QTableWidgetItem* turned = f.cell(w.timesMap, 8, 7);
        QCOMPARE(turned->background().color(), shareColour(1));
        QCOMPARE(turned->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("8 x 7: 1 right of the last 1, asked 1 time"));
        QTableWidgetItem* never = f.cell(w.timesMap, 12, 12);
        QVERIFY(never->text().isEmpty());
        QCOMPARE(never->data(Qt::AccessibleTextRole).toString(), QStringLiteral("12 x 12: never asked"));
        QVERIFY(never->background().color() != shareColour(0));

        // Adding: rows and columns 0..20, no cell past 20.
        QCOMPARE(w.addMap->rowCount(), 21);
        QCOMPARE(f.cell(w.addMap, 12, 8, 0)->text(), QStringLiteral("1"));
        QVERIFY(!f.cell(w.addMap, 12, 9, 0));
        QVERIFY(f.cell(w.takeMap, 9, 9, 0));
        QVERIFY(!f.cell(w.takeMap, 9, 10, 0));
        QCOMPARE(f.cell(w.takeMap, 20, 0, 0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("20 - 0: never asked"));

        QCOMPARE(w.practise->count(), 1);
        QCOMPARE(w.practise->item(0)->text(), QStringLiteral("7 x 8 = 1: 1 right of the last 5"));
        QCOMPARE(w.clockLevels->item(0)->text(), QStringLiteral("V: 100 % right first time (1 of 1)"));

        const QList<QChartView*> charts = w.weeksPage->findChildren<QChartView*>();
        QCOMPARE(charts.size(), 2);   // Arithmetic and the clock
        QCOMPARE(charts[0]->accessibleName(), QStringLiteral("Arithmetic: games and right answers per week"));
        QVERIFY2(charts[0]->accessibleDescription().startsWith(
                     QStringLiteral("Week of 7 Dec 2026: 1 played, 1 won, 43 % right first time.")),
                 qPrintable(charts[0]->accessibleDescription()));

        // Another child: his own figures.
        w.names->setCurrentText(QStringLiteral("Ben"));
        QCOMPARE(f.cell(w.timesMap, 7, 8)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 x 8: 1 right of the last 1, asked 1 time"));
        QVERIFY(f.cell(w.addMap, 12, 8, 0)->text().isEmpty());
        QCOMPARE(w.weeksPage->findChildren<QChartView*>().size(), 1);
    }

    void shareColoursRunFromRedToGreen()
    {
        QCOMPARE(shareColour(0).hue(), 0);
        QCOMPARE(shareColour(1).hue(), 120);
        QVERIFY(shareColour(0.5).hue() > 50 && shareColour(0.5).hue() < 70);
        QCOMPARE(shareColour(2), shareColour(1));
    }

    void noRecordYet()
    {
        Fixture f(false);
        QVERIFY(!f.w->names->isEnabled());
        QVERIFY(!f.w->clearButton->isEnabled());
        QVERIFY(f.w->note->text().startsWith(QStringLiteral("No progress recorded yet")));
        QVERIFY(!QFile::exists(f.file));   // looking makes no file
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<QString>("password");   // the uninstall password, "" = none
        QTest::addColumn<QList<bool>>("yes");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no") << "" << QList<bool>{false} << QStringList{} << false << QStringList{};
        QTest::newRow("yes") << "" << QList<bool>{true} << QStringList{} << true << QStringList{};
        QTest::newRow("password right") << "abc" << QList<bool>{true} << QStringList{" aBc "} << true
                                        << QStringList{};
        QTest::newRow("password wrong") << "abc" << QList<bool>{true} << QStringList{"abd"} << false
                                        << QStringList{"That is not the password. Nothing was cleared."};
        QTest::newRow("password cancelled") << "abc" << QList<bool>{true} << QStringList{""} << false
                                            << QStringList{};
    }
    void clearAsksFirst()
    {
        QFETCH(QString, password);
        QFETCH(QList<bool>, yes);
        QFETCH(QStringList, typed);
        QFETCH(bool, cleared);
        QFETCH(QStringList, told);
        Fixture f;
        state().unpass = password.isEmpty() ? QString() : pwscramble(password);
        f.answers = yes;
        f.inputs = typed;
        test::click(f.w->clearButton);
        QVERIFY(f.inputs.isEmpty());
        QCOMPARE(f.messages.mid(1), told);
        QVERIFY(f.messages[0].startsWith(QStringLiteral("Clear all the progress recorded")));
        QCOMPARE(f.w->names->count(), cleared ? 0 : 2);
        ProgressStore s;
        QVERIFY(s.open(f.file, false));
        QCOMPARE(s.answerCount() == 0, cleared);
    }

    void saveAsPdf()
    {
        Fixture f;
        const QString file = f.dir.filePath(QStringLiteral("progress.pdf"));
        f.w->askPdfPath = [&] { return file; };
        test::click(f.w->pdfButton);
        QVERIFY(f.messages.isEmpty());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        QVERIFY(info.waitForFinished());
        const QByteArray about = info.readAllStandardOutput();
        QVERIFY2(about.contains("Pages:           6"), about.constData());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Anna: Facts to practise")), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("7 x 8 = 1: 1 right of the last 5")));
    }
};

QTEST_MAIN(tst_progress)
#include "tst_progress.moc"
