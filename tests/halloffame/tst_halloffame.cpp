// The Hall of Fame: file names, ranking, the file format, storing, clearing
// and the window.
#include "halloffame/halloffame.h"
#include "halloffame/hiscorpair.h"

#include "dialogs/dialogtest.h"
#include "shell/state.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTest>

#include <sys/stat.h>

using namespace qm;

namespace {

// The message expected in messages whenever a list cannot be read whole: damaged files, a bad
// record, or a pipe in the file's place.
const QString kReadProblem = QStringLiteral(
    "There was a problem reading the High Score file. You may wish to clear all to clear all high "
    "scores (select 'High Scores' from the menu bar).");

// Builds file bytes in the stored format, one record per pair as score, comma, quoted name and
// CRLF; for example {{12, "A"}} gives 12,"A" followed by CRLF. Quotes in a name are not doubled
// here, so it only suits plain names.
QByteArray records(std::initializer_list<std::pair<int, const char*>> rs)
{
    QByteArray out;
    for (const auto& [score, name] : rs)
        out += QByteArray::number(score) + ",\"" + name + "\"\r\n";
    return out;
}

// Five free ranks, score 0 and name ****; one record followed by these is the whole file that
// firstScoreOfAVariant expects after a first score.
const QByteArray kEmptyRest = records({{0, "****"}, {0, "****"}, {0, "****"}, {0, "****"}, {0, "****"}});

// The test services and dialog hooks; the Hall of Fame windows shown are
// recorded with their rows.
struct HofTest : test::DialogTest {
    // Filled by the onModal hook, one entry per Hall of Fame window, so a test can tell whether a
    // window was shown and what it listed.
    QList<QStringList> shown;   // rows "name | score" of each window shown
    HofTest()
    {
        // Every modal dialog in these tests has to be a HallOfFameWindow; QVERIFY fails the test
        // otherwise. Rows are read before OK closes the window, and scoreList is indexed by
        // rankList's count, so the two lists are assumed to be the same length.
        onModal = [this](QDialog* d) {
            auto* w = qobject_cast<HallOfFameWindow*>(d);
            QVERIFY(w);
            QStringList rows;
            for (int i = 0; i < w->rankList->count(); ++i)
                rows << w->rankList->item(i)->text() + " | " + w->scoreList->item(i)->text();
            shown << rows;
            QTest::mouseClick(w->okButton, Qt::LeftButton);
        };
    }
    // The pairs list of that game's bonus.
    ScoreList pairsGame(int gamtype, int variant)
    {
        // The global state is set, not a copy, so it stays in force after the call; pairsListFiles
        // relies on this when it sets alwayspic and calls pairsScores again.
        State& s = state();
        s.gamtype = gamtype;
        // All three variant fields get the same value, so whichever one the game type reads, the
        // variant is the one asked for.
        s.optype = s.frtype = s.cnttype = variant;
        return pairsScores(s);
    }
};

}  // namespace

class tst_halloffame : public QObject {
    Q_OBJECT
private slots:
    // Expected file per game and variant; a ticked alwayspic sends division and percentages to
    // pairs1.hsc, the same file counting and pie fractions use.
    void pairsListFiles_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("alwayspic");
        QTest::addColumn<QString>("file");
        QTest::newRow("counting") << 1 << 2 << 0 << "pairs1.hsc";
        QTest::newRow("addition") << 2 << 1 << 0 << "pairs2.hsc";
        QTest::newRow("subtraction") << 2 << 2 << 0 << "pairs3.hsc";
        QTest::newRow("multiplication") << 2 << 3 << 0 << "pairs4.hsc";
        QTest::newRow("division") << 2 << 4 << 0 << "pairs5.hsc";
        QTest::newRow("division, pictures ticked") << 2 << 4 << 1 << "pairs1.hsc";
        QTest::newRow("pie fractions") << 3 << 1 << 0 << "pairs1.hsc";
        QTest::newRow("working with fractions") << 3 << 2 << 0 << "pairs7.hsc";
        QTest::newRow("decimals") << 3 << 3 << 0 << "pairs8.hsc";
        QTest::newRow("percentages") << 3 << 4 << 0 << "pairs9.hsc";
        QTest::newRow("percentages, pictures ticked") << 3 << 4 << 1 << "pairs1.hsc";
    }
    void pairsListFiles()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, alwayspic);
        QFETCH(QString, file);
        HofTest t;
        t.pairsGame(gamtype, variant);
        state().alwayspic = alwayspic;
        QCOMPARE(pairsScores(state()).file, file);
        // Every pairs list ranks a lower score as better.
        QCOMPARE(pairsScores(state()).ranking, Ranking::FewerIsBetter);
    }

    void ranking_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("rank");
        // Fewer is better: 15 in {12,15,15,20,0,0} goes to index 3, after the equal scores, and 99
        // takes index 4 because a 0 is a free rank whatever the score. In a full list a tie with
        // the last entry earns no rank (-1).
        QTest::newRow("pairs: below equal scores") << QList<int>{12, 15, 15, 20, 0, 0} << 15 << false << 3;
        QTest::newRow("pairs: best") << QList<int>{12, 15, 15, 20, 0, 0} << 11 << false << 0;
        QTest::newRow("pairs: free slot") << QList<int>{12, 15, 15, 20, 0, 0} << 99 << false << 4;
        QTest::newRow("pairs: full, equal to last") << QList<int>{5, 6, 7, 8, 9, 10} << 10 << false << -1;
        QTest::newRow("pairs: full, worse") << QList<int>{5, 6, 7, 8, 9, 10} << 30 << false << -1;
        // More is better: 25 in {30,25,0,...} takes the free rank at index 2 rather than going
        // before the equal 25, and 31 goes first.
        QTest::newRow("clock: free slot beats equal") << QList<int>{30, 25, 0, 0, 0, 0} << 25 << true << 2;
        QTest::newRow("clock: higher") << QList<int>{30, 25, 0, 0, 0, 0} << 31 << true << 0;
        QTest::newRow("clock: full, lower") << QList<int>{60, 50, 40, 30, 20, 10} << 8 << true << -1;
    }
    void ranking()
    {
        QFETCH(QList<int>, list);
        QFETCH(int, score);
        QFETCH(bool, clock);
        QFETCH(int, rank);
        HallOfFame h;
        // Only the scores are filled; rankFor is given nothing else about the list.
        for (int k = 0; k < kRanks; ++k)
            h.hscores[k] = list[k];
        QCOMPARE(rankFor(h, score, clock ? Ranking::MoreIsBetter : Ranking::FewerIsBetter), rank);
    }

    // Quotes in a name are doubled and read back as one; what the reader
    // takes, the writer gives back the same.
    void formatRoundTrip()
    {
        HallOfFame h;
        clearRanks(h);
        h.hscores[0] = 12;
        h.hsnames[0] = QStringLiteral("Anna \"Ace\"");
        h.hscores[1] = 15;
        h.hsnames[1] = QString();   // never filled: written as a free rank's name only at 0
        const QByteArray bytes = formatScores(h);
        // The doubled quotes in the first record show the escaping; the unfilled name is written
        // as an empty pair of quotes, and a rank cleared by clearRanks is written as 0,"****".
        QVERIFY(bytes.startsWith("12,\"Anna \"\"Ace\"\"\"\r\n15,\"\"\r\n0,\"****\"\r\n"));
        // One CRLF per rank: a full file has a line for every rank, free ones included.
        QCOMPARE(bytes.count("\r\n"), 6);
        HallOfFame back;
        // parseScores returns how many ranks it read; kRanks means the file was read whole.
        QCOMPARE(parseScores(bytes, back), kRanks);
        QCOMPARE(back.hsnames[0], h.hsnames[0]);
        QCOMPARE(back.hscores, h.hscores);
        // Writing out what was parsed gives back the same bytes, so a read and save leaves an
        // untouched file unchanged.
        QCOMPARE(formatScores(back), bytes);
    }

    void firstScoreOfAVariant()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(2, 1);
        // inputs queues answers to the name prompt; each prompt takes one, and an empty queue
        // stands for a cancelled prompt (see nothingStored).
        t.inputs << QStringLiteral("Anna");
        offerScore(nullptr, list, 12);
        // A missing file counts as an empty list: the new file holds the one score and five free
        // ranks, and no message is shown.
        QCOMPARE(t.readFile("pairs2.hsc"), records({{12, "Anna"}}) + kEmptyRest);
        QCOMPARE(t.shown.size(), 1);
        QCOMPARE(t.shown[0][0], QStringLiteral(" 1.  Anna | 12"));
        // A free rank shows **** in place of both its name and its score.
        QCOMPARE(t.shown[0][5], QStringLiteral(" 6.  **** | ****"));
        QVERIFY(t.messages.isEmpty());
    }

    void insertMovesTheRestDown()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(1, 1);
        t.writeFile("pairs1.hsc",
                    records({{12, "A"}, {15, "B"}, {15, "C"}, {20, "D"}, {21, "E"}, {22, "F"}}));
        t.inputs << QStringLiteral("New");
        offerScore(nullptr, list, 15);
        // 15 goes after the two existing 15s, the later entries shift down one, and the last, 22,
        // falls off the list.
        QCOMPARE(t.readFile("pairs1.hsc"),
                 records({{12, "A"}, {15, "B"}, {15, "C"}, {15, "New"}, {20, "D"}, {21, "E"}}));
        QCOMPARE(t.shown.size(), 1);
    }

    void nothingStored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("asked");
        // 10 ties the last of a full list, so no rank is earned and the name is never asked: the
        // one queued input is still there.
        QTest::newRow("no rank earned")
            << records({{5, "A"}, {6, "B"}, {7, "C"}, {8, "D"}, {9, "E"}, {10, "F"}}) << 10
            << QStringList{"Unasked"} << 1;
        // Cancelling the name stores nothing, even though 3 would have ranked first.
        QTest::newRow("name cancelled")
            << records({{5, "A"}}) + kEmptyRest << 3 << QStringList{} << 0;
        // With no file and a cancelled name, no file is created either.
        QTest::newRow("first score, name cancelled") << QByteArray() << 3 << QStringList{} << 0;
    }
    void nothingStored()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, score);
        QFETCH(QStringList, inputs);
        QFETCH(int, asked);
        HofTest t;
        const ScoreList list = t.pairsGame(2, 3);
        if (!file.isEmpty())
            t.writeFile("pairs4.hsc", file);
        t.inputs = inputs;
        offerScore(nullptr, list, score);
        QCOMPARE(t.inputs.size(), asked);
        // The file exists afterwards only if the test wrote one, and then with the same bytes.
        QCOMPARE(QFile::exists(t.path("pairs4.hsc")), !file.isEmpty());
        if (!file.isEmpty())
            QCOMPARE(t.readFile("pairs4.hsc"), file);
        // No window is shown when nothing was stored.
        QVERIFY(t.shown.isEmpty());
    }

    void clockRuleRanksPoints()
    {
        HofTest t;
        t.pairsGame(2, 1);
        // The clock list uses its own file whatever game is set in the state.
        QCOMPARE(clockScores().file, QStringLiteral("hiclock.hsc"));
        t.writeFile("hiclock.hsc", records({{30, "A"}, {25, "B"}}) + records({{0, "****"}}).repeated(4));
        t.inputs << QStringLiteral("Sam");
        offerScore(nullptr, clockScores(), 25);
        // Ranked as more is better, Sam's 25 ties B and takes the first free rank after it; the
        // pairs file for the game in the state is never created.
        QCOMPARE(t.readFile("hiclock.hsc"),
                 records({{30, "A"}, {25, "B"}, {25, "Sam"}}) + records({{0, "****"}}).repeated(3));
        QVERIFY(!QFile::exists(t.path("pairs2.hsc")));
    }

    // A file that cannot be read whole says so; what was not read never
    // keeps another game's entries, and the file written is whole.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kept");   // ranks read from the file
        // The truncated file keeps its two complete records and drops the trailing 6; the binary
        // bytes, the record with no comma and the 50 MiB line of digits give no ranks at all.
        QTest::newRow("0 bytes") << QByteArray() << 0;
        QTest::newRow("truncated") << records({{4, "A"}, {5, "B"}}) + "6" << 2;
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe,\x80\"", 8).repeated(1000) << 0;
        QTest::newRow("no comma") << QByteArray("4 \"A\"\r\n") + kEmptyRest << 0;
        QTest::newRow("long line") << QByteArray(50 * 1024 * 1024, '7') << 0;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, kept);
        HofTest t;
        // Another game's list was read just before.
        t.writeFile("pairs2.hsc", records({{1, "Other"}}).repeated(kRanks));
        showHallOfFame(nullptr, t.pairsGame(2, 1));
        const ScoreList list = t.pairsGame(2, 2);
        t.writeFile("pairs3.hsc", file);
        t.inputs << QStringLiteral("Zoe");
        offerScore(nullptr, list, 9);
        QCOMPARE(t.messages, QStringList{kReadProblem});
        const QByteArray out = t.readFile("pairs3.hsc");
        // However damaged the input, the file written has exactly one line per rank.
        QCOMPARE(out.count("\r\n"), kRanks);
        QVERIFY(!out.contains("Other"));
        // With two kept records, 9 ranks after 4 and 5 since fewer is better; otherwise Zoe is the
        // only entry with a score.
        QVERIFY(out.contains(kept == 2 ? "4,\"A\"\r\n5,\"B\"\r\n9,\"Zoe\"" : "9,\"Zoe\""));
        // What was written is read back whole.
        HallOfFame back;
        QCOMPARE(parseScores(out, back), kRanks);
    }

    // Each record is read on its own: a damaged one becomes a free rank and
    // the good ones after it keep their ranks, in memory and in the file
    // written at the next save.
    void badRecordKeepsTheRest_data()
    {
        QTest::addColumn<QByteArray>("bad");
        // Each row is one bad record: no comma, no number, no quotes, stray bytes, 8000 digits or
        // an empty line.
        QTest::newRow("no comma") << QByteArray("5 \"B\"");
        QTest::newRow("no number") << QByteArray(",\"B\"");
        QTest::newRow("unquoted") << QByteArray("5,B");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff,\x80", 5);
        QTest::newRow("long line") << QByteArray(8000, '7');
        QTest::newRow("empty") << QByteArray();
    }
    void badRecordKeepsTheRest()
    {
        QFETCH(QByteArray, bad);
        HofTest t;
        const ScoreList list = t.pairsGame(2, 2);
        // Six lines: A, bad, C, D, bad, F, so the bad records sit at ranks 2 and 5 (indices 1 and
        // 4).
        t.writeFile("pairs3.hsc", records({{4, "A"}}) + bad + "\r\n"
                                      + records({{6, "C"}, {7, "D"}}) + bad + "\r\n"
                                      + records({{9, "F"}}));
        const HallOfFame h = readhs(nullptr, list);
        QCOMPARE(t.messages, QStringList{kReadProblem});
        // In memory the bad records read as 0 and ****, and each good record keeps its own index.
        const std::array<int, 6> scores{4, 0, 6, 7, 0, 9};
        const QStringList names{"A", "****", "C", "D", "****", "F"};
        for (int k = 0; k < kRanks; ++k) {
            QCOMPARE(h.hscores[k], scores[k]);
            QCOMPARE(h.hsnames[k], names[k]);
        }
        // A score of 3 goes first; the good records move down with it.
        t.inputs << QStringLiteral("Zoe");
        offerScore(nullptr, list, 3);
        // Inserting 3 at index 0 shifts the whole list down one, the free ranks included, so they
        // land at indices 2 and 5 and F falls off the end.
        QCOMPARE(t.readFile("pairs3.hsc"),
                 records({{3, "Zoe"}, {4, "A"}, {0, "****"}, {6, "C"}, {7, "D"}, {0, "****"}}));
    }

    // The name box refuses, as it is typed, a character the single-byte
    // file cannot hold, instead of storing it as "?".
    void nameBoxRefusesWhatTheFileCannotHold()
    {
        HofTest t;
        DialogHooks h;   // the real input box: no input hook
        // Only messages are caught, and the hook answers true.
        h.message = [&t](MsgIcon, const QString& text) {
            t.messages << text;
            return true;
        };
        setDialogHooks(h);
        QString typed;
        int maxLength = 0;
        // The zero-time shot runs once askname's input box is open and waiting; it finds that box
        // among the top-level widgets and types into its line edit one key at a time.
        QTimer::singleShot(0, [&] {
            QInputDialog* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QInputDialog*>(w))
                    box = d;
            if (!box)
                return;
            auto* edit = box->findChild<QLineEdit*>();
            // The string mixes characters the single-byte file can hold, such as the e with
            // diaeresis and the plain quotes, with ones it cannot.
            for (QChar c : QStringLiteral(u"\u0141ukasz Zo\u00eb \u201c\"Ace\"\u20ac"))
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            typed = edit->text();
            maxLength = edit->maxLength();
            box->accept();
        });
        const QString name = askname(nullptr);
        // The refused characters simply vanish; the rest keep their order in the line edit and in
        // the name returned.
        QCOMPARE(name, QStringLiteral(u"ukasz Zo\u00eb \"Ace\""));
        QCOMPARE(typed, QStringLiteral(u"ukasz Zo\u00eb \"Ace\""));
        QCOMPARE(maxLength, kMaxHsName);
        // What went in is stored and read back as typed.
        HallOfFame stored, back;
        clearRanks(stored);
        stored.hscores[0] = 5;
        stored.hsnames[0] = name;
        // The name, with its plain quotes and accented letter, survives a write and a read
        // unchanged.
        QCOMPARE(parseScores(formatScores(stored), back), kRanks);
        QCOMPARE(back.hsnames[0], name);
    }

    // The longest names the name box takes show whole, at every screen
    // size from 640 x 480 up, and the window still fits the screen.
    void longNamesShowWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        // Sizes from the smallest the window supports to a common wide screen, each a row named by
        // its size.
        for (QSize sz : {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024),
                         QSize(1366, 768), QSize(1920, 1080)})
            QTest::addRow("%dx%d", sz.width(), sz.height()) << sz;
    }
    void longNamesShowWhole()
    {
        QFETCH(QSize, screen);
        HofTest t;
        services().screen = screen;
        const ScoreList list = t.pairsGame(2, 1);
        // Three names of the greatest length the name box allows, each made of one wide character;
        // the file is raw bytes, so the 0xC6 byte is read back as Latin-1.
        const QByteArray w20(kMaxHsName, 'W');
        const QByteArray m20 = QByteArray(kMaxHsName, '\xc6');   // Latin-1 AE, wider still
        const QByteArray at20(kMaxHsName, '@');
        t.writeFile("pairs2.hsc", "12,\"" + w20 + "\"\r\n13,\"" + m20 + "\"\r\n14,\"" + at20
                                      + "\"\r\n"
                                      + records({{0, "****"}, {0, "****"}, {0, "****"}}));
        HallOfFameWindow w(list);
        w.load();
        w.show();
        QVERIFY(t.messages.isEmpty());
        QCOMPARE(w.rankList->count(), kRanks);
        QCOMPARE(w.rankList->item(0)->text(), QStringLiteral(" 1.  ") + QString::fromLatin1(w20));
        // The view needs no more room than it has, so nothing is elided.
        QVERIFY2(w.rankList->sizeHintForColumn(0) <= w.rankList->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(w.rankList->sizeHintForColumn(0))
                                .arg(w.rankList->viewport()->width())));
        for (int k = 0; k < kRanks; ++k) {
            const QListWidgetItem* it = w.rankList->item(k);
            // Each row's text is strictly narrower than the rectangle it is drawn in.
            QVERIFY(w.rankList->fontMetrics().horizontalAdvance(it->text())
                    < w.rankList->visualItemRect(it).width());
        }
        // The two lists do not overlap, every control lies inside the window, and the window is no
        // wider than the screen.
        QVERIFY(!w.rankList->geometry().intersects(w.scoreList->geometry()));
        for (QWidget* c : {static_cast<QWidget*>(w.scoreList), static_cast<QWidget*>(w.rankList),
                           static_cast<QWidget*>(w.okButton)})
            QVERIFY(w.rect().contains(c->geometry()));
        QVERIFY(w.width() <= screen.width());
    }

    // A pipe in the file's place is not read (it would block for ever).
    void pipeIsNotRead()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(2, 1);
        // A named pipe with no writer stands where the file belongs; opening it to read would wait
        // for a writer, so the reader has to refuse it and report the read problem.
        QCOMPARE(mkfifo(QFile::encodeName(t.path("pairs2.hsc")).constData(), 0600), 0);
        readhs(nullptr, list);
        QCOMPARE(t.messages, QStringList{kReadProblem});
    }

    void writeFailure()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(2, 1);
        // A directory in the file's place makes the save fail: the failure message is the last
        // one, no window is shown, and the directory is left as it was.
        QVERIFY(QDir(t.dir.path()).mkdir("pairs2.hsc"));
        t.inputs << QStringLiteral("Zoe");
        offerScore(nullptr, list, 9);
        QCOMPARE(t.messages.last(), QStringLiteral("Sorry, unable to store High Scores."));
        QVERIFY(t.shown.isEmpty());
        QVERIFY(QFileInfo(t.path("pairs2.hsc")).isDir());
    }

    void clearing()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(3, 1);   // pie fractions use the picture list
        t.writeFile("pairs1.hsc", records({{5, "A"}}) + kEmptyRest);
        const QString question =
            QStringLiteral("Are you sure you want to completely erase previous high scores?");
        // answers queues replies to the yes/no question; false keeps the file and true deletes it,
        // and the question is recorded in messages each time it is asked.
        t.answers << false;
        clearhs(nullptr, list, question);
        QVERIFY(QFile::exists(t.path("pairs1.hsc")));
        t.answers << true;
        clearhs(nullptr, list, question);
        QVERIFY(!QFile::exists(t.path("pairs1.hsc")));
        QCOMPARE(t.messages, (QStringList{question, question}));

        // Now the window has nothing to show.
        showHallOfFame(nullptr, list);
        // With the file gone the window still opens once, with no rows, after the message saying
        // there are no scores.
        QCOMPARE(t.messages.last(), QStringLiteral("There are no High Scores."));
        QCOMPARE(t.shown.size(), 1);
        QVERIFY(t.shown[0].isEmpty());
    }

    // A 1-byte placeholder holds no entries: the first score fills a new list.
    void placeholderFile()
    {
        HofTest t;
        const ScoreList list = t.pairsGame(2, 4);
        // Unlike the 0-byte file in damagedFiles, which reports a read problem, a 1-byte file is
        // taken as an empty list with no message.
        t.writeFile("pairs5.hsc", "x");
        t.inputs << QStringLiteral("Ben");
        offerScore(nullptr, list, 20);
        QCOMPARE(t.readFile("pairs5.hsc"), records({{20, "Ben"}}) + kEmptyRest);
        QVERIFY(t.messages.isEmpty());
    }
};

QTEST_MAIN(tst_halloffame)
#include "tst_halloffame.moc"
