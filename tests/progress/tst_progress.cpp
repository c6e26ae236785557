/*
 * Tests the Progress window over a SQLite progress record: its maps of facts and their colours,
 * the list of facts to practise, the weekly charts, the clear and remove buttons with their
 * confirmations, the notes shown for damaged, read-only, newer and old records, and saving as PDF.
 * Fixture writes a record through ProgressStore and then opens the window on that file. The window
 * reads the file when it is built, so every write must come first. DialogTest's scripted answers
 * and inputs stand in for the message boxes, and the texts they would show are collected in its
 * messages list.
 */
#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "progress/progress.h"
#include "progress/record.h"
#include "shell/services.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "history.h"
#include "../dialogs/dialogtest.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace qm;

namespace {

using test::asked;

// A record with Anna's and Ben's answers, and the window on it.
struct Fixture : test::DialogTest {
    // Initialised before the constructor body runs, so the path exists when the history is
    // written.
    QString file = this->path(QStringLiteral("progress.sqlite"));
    std::unique_ptr<progress> w;

    // Builds one child's history: 7 x 8 asked five times with only the last right, so 1 right of
    // the last 5 gives a share of 0.2. It adds single answers for 8 x 7, two sums, a missed 56 / 8
    // and a clock time at level 2, one right 7 x 8 for the second child a minute earlier, and one
    // arithmetic game for the first child.
    explicit Fixture(bool history = true, const QString& child = QStringLiteral("Anna"))
    {
        if (history) {
            // The store lives only inside this block, so its connection is closed before the
            // window opens the same file.
            ProgressStore s;
            s.open(file);
            QList<AnswerNote> notes;
            const QDateTime t(QDate(2026, 12, 7), QTime(17, 0));
            const QString A = family::arithmetic;
            for (int i = 0; i < 5; ++i)
                notes << asked(child, A, "7 x 8", i < 4 ? Outcome::Wrong : Outcome::Right, t.addSecs(i));
            notes << asked(child, A, "8 x 7", Outcome::Right, t);
            notes << asked(child, A, "12 + 8", Outcome::Right, t);
            notes << asked(child, A, "15 + 20", Outcome::Right, t);
            notes << asked(child, A, "56 / 8", Outcome::Wrong, t);
            notes << asked(child, family::clock, "3:15", Outcome::Right, t, true, 2);
            // A minute earlier than the first child's answers, so the first child counts as the
            // one who played last.
            notes << asked("Ben", A, "7 x 8", Outcome::Right, t.addSecs(-60));
            s.addMany(notes);
            // This single game note gives the arithmetic chart its one game played and won; the
            // clock chart has none.
            s.add(GameNote{child, t, A, 3, true, 0});
        }
        // The window is made only after the store above has closed, and is shown so that focus and
        // visibility can be checked.
        w = std::make_unique<progress>(file);
        w->show();
    }
    // A map's cell by its row and column numbers.
    QTableWidgetItem* cell(QTableWidget* map, int row, int col, int from = 0)
    {
        // Subtracting `from` maps a fact's numbers onto table indexes for a map whose first row
        // and column are not 0. With from 0, as for the times map, cell(7, 8) is item(7, 8).
        return map->item(row - from, col - from);
    }
};

// Extracts a PDF's text with the external pdftotext tool; the "-" argument makes it write to
// standard output. Options go before the file. If the tool is missing or fails, the result is
// empty and the later checks fail.
QString pdfText(const QString& file, const QStringList& options = {})
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), options + QStringList{file, QStringLiteral("-")});
    text.waitForFinished();
    // The type's "fi" ligature read back as its letters.
    return QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi"));
}

}  // namespace

class tst_progress : public QObject {
    Q_OBJECT
private slots:
    // The fixture's figures as they appear in each map, the practise list, the clock levels and
    // the charts' accessible texts, then the same window switched to the second child.
    void mapsNameTheirFactsAndFigures()
    {
        Fixture f;
        progress& w = *f.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Progress"));
        QCOMPARE(w.names->count(), 2);
        QCOMPARE(w.names->currentText(), QStringLiteral("Anna"));
        QCOMPARE(w.timesMap->rowCount(), 13);   // 0..12

        // The cell's text counts the askings: the fact was asked five times.
        QTableWidgetItem* c = f.cell(w.timesMap, 7, 8);
        QCOMPARE(c->text(), QStringLiteral("5"));
        QCOMPARE(c->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 x 8: 1 right of the last 5, asked 5 times"));
        // The colour follows the recent share: 1 right of 5 gives shareColour(0.2).
        QCOMPARE(c->background().color(), shareColour(0.2));
        QTableWidgetItem* turned = f.cell(w.timesMap, 8, 7);
        // 8 x 7 is kept apart from 7 x 8: its single right answer gives share 1.
        QCOMPARE(turned->background().color(), shareColour(1));
        QTableWidgetItem* never = f.cell(w.timesMap, 12, 12);
        // A fact never asked shows no number, only an accessible text.
        QVERIFY(never->text().isEmpty());
        QCOMPARE(never->data(Qt::AccessibleTextRole).toString(), QStringLiteral("12 x 12: never asked"));

        // Adding: each number up to 20, so sums up to 40.
        QCOMPARE(w.addMap->rowCount(), 21);
        QCOMPARE(w.addMap->columnCount(), 21);
        // 12 + 8 was asked once.
        QCOMPARE(f.cell(w.addMap, 12, 8)->text(), QStringLiteral("1"));
        QCOMPARE(f.cell(w.addMap, 15, 20)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("15 + 20: 1 right of the last 1, asked 1 time"));
        // The take-away map has a cell for 9 - 9 but none for 9 - 10, so no cell has a negative
        // answer.
        QVERIFY(f.cell(w.takeMap, 9, 9));
        QVERIFY(!f.cell(w.takeMap, 9, 10));
        // Division: rows the number divided by, columns the answer.
        QCOMPARE(w.divideMap->item(8 - 1, 7)->data(Qt::AccessibleTextRole).toString().left(10),
                 QStringLiteral("56 / 8: 0 "));

        QCOMPARE(w.practise->count(), 2);
        // 7 x 8 comes first with four misses, ahead of 56 / 8 with one.
        QCOMPARE(w.practise->item(0)->text(), QStringLiteral("7 x 8 = 56: missed 4 of the last 5, box 2"));
        QCOMPARE(w.practise->item(1)->text(), QStringLiteral("56 / 8 = 7: missed 1 of the last 1, box 1"));
        // The clock answer's variant 2 is reported as its level.
        QCOMPARE(w.clockLevels->item(0)->text(), QStringLiteral("Level 2: 100 % right first time (1 of 1)"));

        const QList<QChartView*> charts = w.weeksPage->findChildren<QChartView*>();
        QCOMPARE(charts.size(), 2);   // Arithmetic and the clock
        QCOMPARE(charts[0]->accessibleName(), QStringLiteral("Arithmetic: games and right answers per week"));
        // 44 % is the arithmetic share right first time: of nine first askings, only the last 7 x
        // 8, 8 x 7 and the two sums were right. That is 4 of 9, about 0.44.
        QVERIFY2(charts[0]->accessibleDescription().startsWith(
                     QStringLiteral("Week of 7 Dec 2026: 1 played, 1 won, 44 % right first time.")),
                 qPrintable(charts[0]->accessibleDescription()));
        // The clock chart has no games because the only game note is arithmetic, yet its one right
        // answer gives 100 %.
        QVERIFY2(charts[1]->accessibleDescription().startsWith(
                     QStringLiteral("Week of 7 Dec 2026: 0 played, best score 0, 100 % right first time.")),
                 qPrintable(charts[1]->accessibleDescription()));

        // Another child: his own figures.
        w.names->setCurrentText(QStringLiteral("Ben"));
        QCOMPARE(f.cell(w.timesMap, 7, 8)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 x 8: 1 right of the last 1, asked 1 time"));
        QVERIFY(f.cell(w.addMap, 12, 8)->text().isEmpty());
        // The second child has only arithmetic answers, so only one chart is built.
        QCOMPARE(w.weeksPage->findChildren<QChartView*>().size(), 1);
    }

    // The share is a line of its own colour with its figure at each point;
    // the clock's bars are its best scores.
    void theChartsLabelTheShare()
    {
        // For each chart, finds the line series carrying the share and collects the labels of
        // every bar set.
        Fixture f;
        const QList<QChartView*> charts = f.w->weeksPage->findChildren<QChartView*>();
        for (QChartView* v : charts) {
            QLineSeries* line = nullptr;
            QStringList bars;
            // If a chart held more than one line series, the last one found would be the one
            // checked.
            for (QAbstractSeries* s : v->chart()->series()) {
                if (auto* l = qobject_cast<QLineSeries*>(s))
                    line = l;
                if (auto* b = qobject_cast<QBarSeries*>(s))
                    for (QBarSet* set : b->barSets())
                        bars << set->label();
            }
            QVERIFY(line);
            QVERIFY(line->pointLabelsVisible());
            QCOMPARE(line->pointLabelsFormat(), QStringLiteral("@yPoint %"));
            // Each bar set must differ in colour from the share's line so the two stay apart.
            for (QAbstractSeries* s : v->chart()->series())
                if (auto* b = qobject_cast<QBarSeries*>(s))
                    for (QBarSet* set : b->barSets())
                        QVERIFY(set->color() != line->color());
            // The chart's objectName holds its family: the clock chart shows best scores, the
            // others show games played and won.
            QCOMPARE(bars, v->objectName() == family::clock ? QStringList{"Best score"}
                                                             : (QStringList{"Games played", "Games won"}));
        }
    }

    // Hue 0 for none right and 120 for all right, with a half share landing between 50 and 70.
    void shareColoursRunFromRedToGreen()
    {
        QCOMPARE(shareColour(0).hue(), 0);
        QCOMPARE(shareColour(1).hue(), 120);
        QVERIFY(shareColour(0.5).hue() > 50 && shareColour(0.5).hue() < 70);
        // A share above 1 is clamped and coloured as 1.
        QCOMPARE(shareColour(2), shareColour(1));
    }

    void noRecordYet()
    {
        // Fixture(false) writes no history, so no file exists when the window opens.
        Fixture f(false);
        QVERIFY(!f.w->names->isEnabled());
        QVERIFY(!f.w->clearButton->isEnabled());
        QVERIFY(!f.w->removeButton->isEnabled());
        QVERIFY(f.w->note->text().startsWith(QStringLiteral("No progress recorded yet")));
        QVERIFY(!QFile::exists(f.file));   // looking makes no file
    }

    // Enter, Enter closes the window and erases nothing.
    void enterClosesTheWindow()
    {
        Fixture f;
        f.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        // When the window opens, the Close button has focus, so Return presses it.
        QCOMPARE(QApplication::focusWidget(), f.w->closeButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!f.w->isVisible());
        // Closing asks no question and shows no message.
        QVERIFY(f.messages.isEmpty());
        ProgressStore s;
        // Opened with false as the second argument, the form this test file uses for reading
        // without making a file.
        QVERIFY(s.open(f.file, false));
        QCOMPARE(s.players().size(), 2);
    }

    // A question that destroys has No as its default: Enter answers No.
    void enterAnswersNoToADestructiveQuestion()
    {
        test::TestServices ts;
        // Clears the dialog hooks so a real QMessageBox is shown instead of a scripted answer.
        setDialogHooks({});
        bool defaultNo = false;
        // Queued with a zero delay, this runs inside the message box's own event loop: it finds
        // the modal box, records whether No is its default and presses Return.
        QTimer::singleShot(0, [&defaultNo] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            defaultNo = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        });
        // With its last argument true, askYesNo must return false when Return is pressed.
        QVERIFY(!askYesNo(nullptr, MsgIcon::Question, QStringLiteral("Clear all?"), true));
        QVERIFY(defaultNo);
    }

    void clearAsksFirst_data()
    {
        // An empty string means no uninstall password is set; the slot then leaves state().unpass
        // as a null QString.
        QTest::addColumn<QString>("password");   // the uninstall password, "" = none
        QTest::addColumn<QList<bool>>("yes");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no") << "" << QList<bool>{false} << QStringList{} << false << QStringList{};
        QTest::newRow("yes") << "" << QList<bool>{true} << QStringList{} << true << QStringList{};
        // Spaces around the typed password and differences in letter case are ignored.
        QTest::newRow("password right") << "abc" << QList<bool>{true} << QStringList{" aBc "} << true
                                        << QStringList{};
        QTest::newRow("password wrong") << "abc" << QList<bool>{true} << QStringList{"abd"} << false
                                        << QStringList{"That is not the password. Nothing was cleared."};
        // An empty input counts as cancelling: nothing is cleared and no message follows.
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
        // The uninstall password is stored scrambled by pwscramble, and the test sets it the same
        // way.
        state().unpass = password.isEmpty() ? QString() : pwscramble(password);
        // Scripted yes or no replies and typed inputs are used up in order by the dialog hooks.
        f.answers = yes;
        f.inputs = typed;
        test::click(f.w->clearButton);
        // Every scripted input was asked for, so with a password set the prompt really appeared.
        QVERIFY(f.inputs.isEmpty());
        // The first message is always the clear question; any later ones are notices such as the
        // wrong-password text.
        QCOMPARE(f.messages.mid(1), told);
        QCOMPARE(f.messages[0], QStringLiteral("Clear all the progress recorded, for every child? This cannot be "
                                               "undone."));
        QCOMPARE(f.w->names->count(), cleared ? 0 : 2);
        ProgressStore s;
        QVERIFY(s.open(f.file, false));
        // The record on disc agrees with the window: no answers at all exactly when the clear went
        // ahead.
        QCOMPARE(s.answerCount() == 0, cleared);
    }

    // "Dad" typed once is removed, and the child who played last is shown first.
    void oneNameIsRemoved()
    {
        // The fixture's history is written for this name instead, and its later answers and its
        // game make it the last player.
        Fixture f(true, QStringLiteral("Dad"));
        QCOMPARE(f.w->names->currentText(), QStringLiteral("Dad"));   // played last
        // The button names the chosen child, with & marking its keyboard shortcut.
        QCOMPARE(f.w->removeButton->text(), QStringLiteral("&Remove Dad..."));
        f.answers = {true};
        test::click(f.w->removeButton);
        QCOMPARE(f.messages, QStringList{"Remove all the progress recorded for Dad? This cannot be undone."});
        QCOMPARE(f.w->names->count(), 1);
        // After the removal the remaining child is selected.
        QCOMPARE(f.w->names->currentText(), QStringLiteral("Ben"));
        ProgressStore s;
        QVERIFY(s.open(f.file, false));
        // Only the second child's single answer is left in the file.
        QCOMPARE(s.answerCount(), 1);
    }

    // What is wrong with the record, and where, in the window.
    void theWindowSaysWhatIsWrong_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("shown");
        // A damaged record is set aside, so no names are shown; read-only and newer records are
        // still read and show their one child.
        QTest::newRow("damaged") << "damaged" << "The progress record was damaged. It is kept as " << false;
        QTest::newRow("read-only") << "read-only" << "is read-only: it is shown" << true;
        QTest::newRow("newer") << "newer" << "was made by a newer version of Quillomath" << true;
    }
    void theWindowSaysWhatIsWrong()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QFETCH(bool, shown);
        test::DialogTest d;
        const QString file = d.path(QStringLiteral("progress.sqlite"));
        {
            ProgressStore s;
            s.open(file);
            s.add(asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, QDateTime::currentDateTime()));
        }
        if (kind == QLatin1String("damaged")) {
            d.writeFile(QStringLiteral("progress.sqlite"), "this is not a record");
        } else if (kind == QLatin1String("read-only")) {
            QFile::setPermissions(file, QFileDevice::ReadOwner);
        } else {
            // A separate named connection raises user_version above what the program knows, so the
            // record looks as if it came from a newer version.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=9"));
            db.close();
            // The handle is released before removeDatabase, which would otherwise warn that the
            // connection is still in use.
            db = {};
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        progress w(file);
        QVERIFY2(w.note->text().contains(says), qPrintable(w.note->text()));
        // A damaged record's note names the set-aside copy, whose name starts with the file path
        // followed by ".damaged-"; the other notes name the file itself.
        QVERIFY(w.note->text().contains(kind == QLatin1String("damaged") ? file + QStringLiteral(".damaged-") : file));
        QCOMPARE(w.names->count(), shown ? 1 : 0);
        QVERIFY(!w.clearButton->isEnabled());
        QVERIFY(!w.removeButton->isEnabled());
        // Write permission is restored so the temporary folder can be removed.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // What the recorder could not write yet is said where parents look.
    void theRecordersTroubleIsShown()
    {
        struct Troubled : ProgressSink {
            void answer(const AnswerNote&) override {}
            void game(const GameNote&) override {}
            QString trouble() const override { return QStringLiteral("Another program is using it."); }
        } sink;
        test::DialogTest d;
        // The window reads services().progress while it is built, so the sink is installed only
        // for the constructor.
        services().progress = &sink;
        progress w(d.path(QStringLiteral("progress.sqlite")));
        // Reset at once, so nothing is left pointing at the local sink after the test.
        services().progress = nullptr;
        QVERIFY2(w.note->text().contains(QStringLiteral("Another program is using it.")), qPrintable(w.note->text()));
    }

    void anUnknownClockLevelIsShown()
    {
        test::DialogTest d;
        const QString file = d.path(QStringLiteral("progress.sqlite"));
        {
            ProgressStore s;
            s.open(file);
            // Variant 0 on a clock answer is shown as "Level not recorded".
            s.add(asked("Anna", family::clock, "3:15", Outcome::Right, QDateTime::currentDateTime(), true, 0));
        }
        progress w(file);
        QCOMPARE(w.clockLevels->item(0)->text(), QStringLiteral("Level not recorded: 100 % right first time (1 of 1)"));
    }

    // A record from before versions is brought up to date off the window's
    // thread; the figures show when it is done.
    void anOldRecordIsMovedWhileTheWindowWaits()
    {
        test::DialogTest d;
        const QString file = d.path(QStringLiteral("progress.sqlite"));
        {
            // Builds the record's old layout, with text variant and question columns and no
            // version, through a connection of its own.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(db);
            for (const char* sql :
                 {"CREATE TABLE answers(id INTEGER PRIMARY KEY, player TEXT NOT NULL, at TEXT NOT NULL,"
                  " family TEXT NOT NULL, variant TEXT NOT NULL, question TEXT NOT NULL, fact TEXT,"
                  " answer TEXT NOT NULL, chosen TEXT NOT NULL, outcome TEXT NOT NULL, seconds REAL NOT NULL,"
                  " first INTEGER NOT NULL, week TEXT NOT NULL, map TEXT)",
                  "CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT NOT NULL, at TEXT NOT NULL,"
                  " family TEXT NOT NULL, variant TEXT NOT NULL, won INTEGER NOT NULL, week TEXT NOT NULL)",
                  "CREATE TABLE players(name TEXT PRIMARY KEY)",
                  "INSERT INTO answers(player, at, family, variant, question, answer, chosen, outcome, seconds,"
                  " first, week) VALUES ('Anna', '2026-12-08 17:00:00', 'Arithmetic', 'division', '24 / 4',"
                  " '6', '5', 'wrong', 2, 1, '2026-12-07')",
                  "INSERT INTO players VALUES ('Anna')"})
                QVERIFY(q.exec(QString::fromLatin1(sql)));
            // The query is reset before the close so no statement stays active on the connection.
            q = QSqlQuery();
            db.close();
            db = {};
            QSqlDatabase::removeDatabase(QStringLiteral("old"));
        }
        progress w(file);
        // moving() returns the upgrading thread while it runs and null once it is done; until then
        // the names and buttons stay disabled.
        QVERIFY(w.moving());
        QVERIFY(w.note->text().contains(QStringLiteral("being brought up to date")));
        QVERIFY(!w.names->isEnabled() && !w.clearButton->isEnabled());
        // Waits for the thread, then processes events so its finishing signal reaches the window
        // on this thread.
        w.moving()->wait();
        QCoreApplication::processEvents();   // the thread's end comes back to this one
        QVERIFY(!w.moving());
        QCOMPARE(w.names->currentText(), QStringLiteral("Anna"));
        QVERIFY(w.clearButton->isEnabled());
        // After the upgrade, the old division answer is listed like any new one.
        QCOMPARE(w.practise->item(0)->text(), QStringLiteral("24 / 4 = 6: missed 1 of the last 1, box 1"));
    }

    // The suggestion: the documents folder, the child's name and the day; a
    // typed name gets ".pdf". On paper: a heading, the weeks covered, whole maps.
    void saveAsPdf()
    {
        // A name long enough that the heading may wrap onto several lines.
        const QString longName = QStringLiteral("Maximilianus-Bartholomew Fitzwilliam-Oppenheimer the Third");
        Fixture f(true, longName);
        const QString docs = f.path(QStringLiteral("Documents"));
        QDir().mkpath(docs);
        // Both hooks are replaceable functions: the documents folder is the temporary one, and the
        // save dialog returns a name typed without an extension.
        f.w->documentsFolder = [&] { return docs; };
        QString suggested;
        f.w->askPdfPath = [&](const QString& s) {
            suggested = s;
            return docs + QStringLiteral("/for the fridge");
        };
        test::click(f.w->pdfButton);
        // The suggested path is the documents folder, "Progress for ", the child's name, today's
        // ISO date and ".pdf".
        QCOMPARE(suggested, docs + QStringLiteral("/Progress for ") + longName + QLatin1Char(' ') +
                                QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".pdf"));
        // ".pdf" is appended to the typed name.
        const QString file = docs + QStringLiteral("/for the fridge.pdf");
        QCOMPARE(f.messages, QStringList{QStringLiteral("The progress was saved as a PDF file:\n\n") + file});
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        QVERIFY(info.waitForFinished());
        const QByteArray about = info.readAllStandardOutput();
        // pdfinfo pads its label with spaces; exactly six pages are expected.
        QVERIFY2(about.contains("Pages:           6"), about.constData());
        const QString words = pdfText(file);
        // All white space is removed so a heading that wraps across lines still matches the name.
        const QString flat = QString(words).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(flat.contains(QStringLiteral("Progressfor") + QString(longName).remove(QLatin1Char(' '))),
                 qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("Made %1.").arg(QLocale().toString(QDate::currentDate(),
                                                                                  QStringLiteral("d MMM yyyy")))));
        // The weeks covered run from the Monday of the fixture's answers to the Sunday after it.
        QVERIFY(words.contains(QStringLiteral("Weeks covered: 7 Dec 2026 to 13 Dec 2026.")));
        QVERIFY(words.contains(QStringLiteral("Right first time (%)")));
        QVERIFY(words.contains(QStringLiteral("Games won")));
        // The share's own axis is read in full on paper, not cut to "...".
        QVERIFY2(words.contains(QStringLiteral("100 %")) && !words.contains(QStringLiteral("...")),
                 qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("7 x 8 = 56: missed 4 of the last 5, box 2")));
        QVERIFY(words.contains(QStringLiteral("Level 2: 100 % right first time (1 of 1)")));
        // Every word inside the page, the adding map down to its row 20.
        const QString boxes = pdfText(file, {QStringLiteral("-bbox")});
        static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        const QRegularExpressionMatch size = page.match(boxes);
        QVERIFY(size.hasMatch());
        static const QRegularExpression word(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Each word's right edge and bottom edge must lie within the first page's width and
            // height.
            QVERIFY(m.captured(3).toDouble() <= size.captured(1).toDouble());
            QVERIFY(m.captured(4).toDouble() <= size.captured(2).toDouble());
        }
        // The text between the "Adding" and "Taking away" headings is the adding map; the number
        // 20 in it shows the last row was printed.
        const QString adding = words.section(QStringLiteral("Adding"), 1).section(QStringLiteral("Taking away"), 0, 0);
        QVERIFY2(adding.contains(QStringLiteral("20")), qPrintable(adding));
    }

    // A PDF is written whole or not at all: a full disc leaves no part of one,
    // and says so.
    void aPdfIsWrittenWholeOrNotAtAll()
    {
        Fixture f;
        const QString file = f.path(QStringLiteral("progress.pdf"));
        QString why;
        {
            // While this lives, writing beyond 8192 bytes fails as on a full disc. SIGXFSZ is
            // ignored, so the write returns an error instead of ending the process.
            test::DiscFullAt full(8192);
            // saveAsPdf returns false and sets the reason through its second argument.
            QVERIFY(!f.w->saveAsPdf(file, &why));
        }
        QVERIFY(!why.isEmpty());
        QVERIFY(!QFileInfo::exists(file));
        // No file matching *.pdf* is left in the folder, so nothing half written remains under any
        // name.
        QCOMPARE(QDir(f.path(QString())).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList{});
        // An earlier copy stays as it was.
        f.writeFile(QStringLiteral("progress.pdf"), "an earlier copy");
        {
            test::DiscFullAt full(8192);
            QVERIFY(!f.w->saveAsPdf(file, &why));
        }
        // A failed save leaves an existing file with the same name byte for byte as it was.
        QCOMPARE(f.readFile(QStringLiteral("progress.pdf")), QByteArray("an earlier copy"));
        // Through the button, the message says where and why.
        f.w->askPdfPath = [&](const QString&) { return file; };
        {
            test::DiscFullAt full(8192);
            // The limit must still be in force while the button saves, so the click stays inside
            // the scope.
            test::click(f.w->pdfButton);
        }
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("The PDF could not be saved as\n\n") + file + "\n\n"),
                 qPrintable(f.messages[0]));
        // The message is longer than its fixed opening, so a reason follows the path.
        QVERIFY(f.messages[0].size() > (QStringLiteral("The PDF could not be saved as\n\n") + file + "\n\n").size());
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Anna" << "/d/Progress for Anna 2026-12-14.pdf";
        // Slashes and dots are removed from the name, so "A/../nna" becomes "Anna" and cannot lead
        // out of the folder.
        QTest::newRow("slashes") << "A/../nna" << "/d/Progress for Anna 2026-12-14.pdf";
        // A blank name drops the "for" part entirely.
        QTest::newRow("empty") << " " << "/d/Progress 2026-12-14.pdf";
        // A 300-character name is cut to its first 60 characters.
        QTest::newRow("long") << QString(300, QLatin1Char('x'))
                              << "/d/Progress for " + QString(60, QLatin1Char('x')) + " 2026-12-14.pdf";
    }
    void pdfNames()
    {
        QFETCH(QString, child);
        QFETCH(QString, file);
        QCOMPARE(progressPdfName(QStringLiteral("/d"), child, QDate(2026, 12, 14)), file);
    }
};

QTEST_MAIN(tst_progress)
#include "tst_progress.moc"
