// Reading the help files.
#include "aids/hyp.h"

#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace qm;

namespace {

// `n` entries titled "T1".."Tn", each with one text line.
QByteArray entries(int n)
{
    // Each entry is a title line, one "text" line and a lone quote line, all ending in CRLF. For
    // example, entries(2) is 13 + 13 = 26 bytes.
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "T" + QByteArray::number(i) + "\r\ntext\r\n\"\r\n";
    return b;
}

QString sourceFile(const QString& name)
{
    return QDir(qEnvironmentVariable("QM_TEST_SOURCE_DIR")).filePath("resources/help/" + name);
}

}  // namespace

class tst_hyp : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        // Text lines come back joined with "\n" whatever the file used. An entry with no text
        // lines gets an empty text.
        QTest::newRow("three entries in file order, one without text")
            << QByteArray("Adding\r\nPut them together.\r\n\"\r\nTaking away\r\nOne\r\nTwo\r\n\"\r\n"
                          "Empty\r\n\"\r\n")
            << true << QStringList {"Adding", "Taking away", "Empty"}
            << QStringList {"Put them together.\n", "One\nTwo\n", ""};
        // Blank lines inside a text are kept. "A", "", "x", "" gives "\nx\n\n".
        QTest::newRow("empty lines inside a text stay")
            << QByteArray("A\r\n\r\nx\r\n\r\n\"\r\n") << true << QStringList {"A"}
            << QStringList {"\nx\n\n"};
        // Lines holding a quote plus anything else, such as `" ` or `""`, are text; only a line
        // that is exactly one quote ends the entry.
        QTest::newRow("only a lone quote ends an entry")
            << QByteArray("A\r\n\" \r\n\"\"\r\n \"\r\n\"\r\n") << true << QStringList {"A"}
            << QStringList {"\" \n\"\"\n \"\n"};
        // The first line of an entry is always its title, even when it is a lone quote.
        QTest::newRow("a quote as the title")
            << QByteArray("\"\r\n\"\r\n") << true << QStringList {"\""} << QStringList {""};
        // A final quote at end of file still terminates the entry without a line break after it.
        QTest::newRow("last terminator without its line end")
            << QByteArray("A\r\nx\r\n\"") << true << QStringList {"A"} << QStringList {"x\n"};
        QTest::newRow("LF line ends") << QByteArray("A\nx\n\"\nB\n\"\n") << true
                                      << QStringList {"A", "B"} << QStringList {"x\n", ""};
        QTest::newRow("lone CR line ends") << QByteArray("A\rx\r\"\r") << true << QStringList {"A"}
                                           << QStringList {"x\n"};
        // Bytes are read as Latin-1, so 0xE9 becomes é and 0xBD becomes ½.
        QTest::newRow("Latin-1 text") << QByteArray("Caf\xe9\r\n\xbd past\r\n\"\r\n") << true
                                      << QStringList {QString::fromUtf8("Café")}
                                      << QStringList {QString::fromUtf8("½ past\n")};
        // Faults: what was read stays, the entry cut off included.
        QTest::newRow("last entry lacks its terminating line")
            << QByteArray("A\r\nx\r\n\"\r\nB\r\ny\r\n") << false << QStringList {"A", "B"}
            << QStringList {"x\n", "y\n"};
        // An empty line after the last terminator starts a new entry with an empty title, which
        // makes the file faulty.
        QTest::newRow("empty line after the last terminator")
            << QByteArray("A\r\n\"\r\n\r\n") << false << QStringList {"A", ""}
            << QStringList {"", ""};
        QTest::newRow("no terminating line at all")
            << QByteArray("Title\r\ntext\r\nmore text") << false << QStringList {"Title"}
            << QStringList {"text\nmore text\n"};
        // A lone title still lists one topic with an empty text, but the parse is not ok.
        QTest::newRow("a title and nothing else")
            << QByteArray("A") << false << QStringList {"A"} << QStringList {""};
        QTest::newRow("empty file") << QByteArray() << false << QStringList {} << QStringList {};
        // A NUL byte anywhere throws away everything, including the entries read before it.
        QTest::newRow("binary: a NUL byte anywhere")
            << QByteArray("A\r\n\"\r\nB\0\r\n\"\r\n", 13) << false << QStringList {}
            << QStringList {};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        const HelpTopics h = parseHelp(bytes);
        QCOMPARE(h.ok, ok);
        QCOMPARE(h.helptopics, titles);
        QCOMPARE(h.helptexts, texts);
        // Titles and texts are parallel lists, and helpcount() must equal their length.
        QCOMPARE(h.helpcount(), int(titles.size()));
    }

    // Fifty topics fit; a fifty-first entry (even an empty line) is an
    // error and is not listed.
    void atMostFiftyTopics_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // With entries(50) passing, the count check requires kMaxHelpTopics to equal 50. The
        // faulty rows must still keep exactly the first 50, ending at "T50".
        QTest::newRow("50") << entries(50) << true;
        QTest::newRow("51") << entries(51) << false;
        // A trailing empty line counts as a 51st entry.
        QTest::newRow("50 and an empty line") << entries(50) + "\r\n" << false;
    }
    void atMostFiftyTopics()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const HelpTopics h = parseHelp(bytes);
        QCOMPARE(h.ok, ok);
        QCOMPARE(h.helpcount(), kMaxHelpTopics);
        QCOMPARE(h.helptopics.last(), "T50");
    }

    void sameTitleFindsTheFirst()
    {
        // Lookup is by exact, case-sensitive title and returns the first match's index, or -1 when
        // nothing matches.
        const HelpTopics h = parseHelp("Clock\r\none\r\n\"\r\nDial\r\n\"\r\nClock\r\ntwo\r\n\"\r\n");
        QCOMPARE(h.find("Clock"), 0);
        QCOMPARE(h.find("Dial"), 1);
        QCOMPARE(h.find("clock"), -1);
    }

    // The clock's help wins over the bonus flag; only 1 means on.
    void whichFile_data()
    {
        QTest::addColumn<int>("clockopen");
        QTest::addColumn<int>("bonushelp");
        QTest::addColumn<QString>("file");
        QTest::newRow("main window") << 0 << 0 << "numbers.hyp";
        QTest::newRow("bonus game help") << 0 << 1 << "bonus.hyp";
        QTest::newRow("clock window") << 1 << 0 << "clock.hyp";
        QTest::newRow("clock window, bonus flag set") << 1 << 1 << "clock.hyp";
        // Flag values other than exactly 1, such as 2 and -1, fall through to the main file.
        QTest::newRow("flags other than 1 are off") << 2 << -1 << "numbers.hyp";
    }
    void whichFile()
    {
        QFETCH(int, clockopen);
        QFETCH(int, bonushelp);
        QFETCH(QString, file);
        QCOMPARE(helpFileFor(clockopen, bonushelp), file);
    }

    // Only an ordinary file of at most the size limit is read: a folder, a
    // pipe (which would block a reader) or a huge file counts as missing.
    void readOnlyOrdinaryFiles()
    {
        test::TestServices ts;
        QVERIFY(!readHelp(ts.path("missing.hyp")).ok);
        QVERIFY(!readHelp(QString()).ok);
        QVERIFY(QDir(ts.dir.path()).mkdir("folder.hyp"));
        QVERIFY(!readHelp(ts.path("folder.hyp")).ok);
        // A named pipe with no writer would block an ordinary open for reading, so readHelp must
        // refuse it without reading.
        QCOMPARE(::mkfifo(QFile::encodeName(ts.path("pipe.hyp")).constData(), 0600), 0);
        QVERIFY(!readHelp(ts.path("pipe.hyp")).ok);

        ts.writeFile("good.hyp", entries(2));
        const HelpTopics good = readHelp(ts.path("good.hyp"));
        QVERIFY(good.ok);
        QCOMPARE(good.helptopics, (QStringList {"T1", "T2"}));
    }

    void sizeLimit()
    {
        test::TestServices ts;
        // One entry whose text fills the file to the limit exactly.
        QByteArray b = "Big\r\n";
        const QByteArray tail = "\r\n\"\r\n";
        // "Big\r\n" and the tail are 5 bytes each, so the padding is kMaxHelpBytes − 10 'x' bytes.
        b += QByteArray(kMaxHelpBytes - b.size() - tail.size(), 'x') + tail;
        QCOMPARE(b.size(), kMaxHelpBytes);
        ts.writeFile("limit.hyp", b);
        QVERIFY(readHelp(ts.path("limit.hyp")).ok);
        // One byte over the limit refuses the whole file: no topics are listed, not even the
        // first.
        ts.writeFile("over.hyp", "A" + b);
        const HelpTopics over = readHelp(ts.path("over.hyp"));
        QVERIFY(!over.ok);
        QCOMPARE(over.helpcount(), 0);

        // 50 MB, well formed line by line: refused without being read.
        QFile f(ts.path("huge.hyp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // entries(1) is 13 bytes, so each chunk is 13 × 65536 = 851968 bytes. Chunks are written
        // until the file reaches 50 MiB.
        const QByteArray chunk = entries(1).repeated(1024 * 64);
        while (f.size() < 50 * 1024 * 1024)
            QVERIFY(f.write(chunk) == chunk.size());
        f.close();
        const HelpTopics huge = readHelp(ts.path("huge.hyp"));
        QVERIFY(!huge.ok);
        QCOMPARE(huge.helpcount(), 0);
    }

    // Our own help files: whole, within the limits, plain ASCII (the same
    // bytes in the source and as Latin-1), each topic with a title and a
    // text, and no title twice (a second one could never be shown).
    void ourHelpFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"numbers.hyp", "bonus.hyp", "clock.hyp"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void ourHelpFiles()
    {
        QFETCH(QString, file);
        QFile f(sourceFile(file));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray bytes = f.readAll();
        // Only printable ASCII, CR and LF are allowed, so a tab or any byte of 128 or above fails
        // and is reported by its value.
        for (char c : bytes)
            QVERIFY2(uchar(c) < 128 && (uchar(c) >= 32 || c == '\n' || c == '\r'),
                     qPrintable(QStringLiteral("byte %1").arg(int(uchar(c)))));
        const HelpTopics h = parseHelp(bytes);
        QVERIFY(h.ok);
        // Each file must hold at least 8 topics and no more than kMaxHelpTopics.
        QVERIFY(h.helpcount() >= 8);
        QVERIFY(h.helpcount() <= kMaxHelpTopics);
        for (int i = 0; i < h.helpcount(); ++i) {
            QVERIFY2(!h.helptopics[i].trimmed().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!h.helptexts[i].trimmed().isEmpty(), qPrintable(h.helptopics[i]));
            // The title must be found at its own index; an earlier duplicate would return a lower
            // one.
            QCOMPARE(h.find(h.helptopics[i]), i);
        }
    }
};

QTEST_MAIN(tst_hyp)
#include "tst_hyp.moc"
