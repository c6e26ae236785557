// quillosim with a child's progress record: the practice measured over
// whole games, the record only read.
#include "history.h"
#include "progress/record.h"
#include "support/fakes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace qm;

namespace {

// Result of one simulator run: the exit code stays -1 when the run timed out or ended abnormally,
// and both output streams are kept raw for the checks and for failure messages.
struct Sim {
    int code = -1;
    QByteArray out;
    QByteArray err;
    // Reads the run's summary as the JSON object on the last output line. Trimming first keeps a
    // trailing newline from leaving an empty last element; with no output at all the single empty
    // line parses to an empty object.
    QJsonObject summary() const
    {
        const QList<QByteArray> lines = out.trimmed().split('\n');
        return QJsonDocument::fromJson(lines.last()).object();
    }
};

// Runs the simulator tool found in ../tools next to the test binary. Game type, variant, range and
// seed are fixed so every run asks the same questions; the caller's arguments are appended after
// them.
Sim sim(const QStringList& args)
{
    QProcess p;
    p.start(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../tools/quillosim"),
            QStringList{"--gamtype", "2", "--variant", "3", "--range", "12", "--seed", "3"} + args);
    Sim s;
    // Gives up after sixty seconds and returns code -1 without reading any output, so the caller's
    // exit-code check fails.
    if (!p.waitForFinished(60000))
        return s;
    // A crash is reported as -1 rather than the crashed process's exit code, so it can never pass
    // as 0 or 2.
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = p.readAllStandardOutput();
    s.err = p.readAllStandardError();
    return s;
}

// Anna missed ten facts of the 12 times tables, twice each.
void annasRecord(const QString& path)
{
    ProgressStore s;
    QVERIFY(s.open(path));
    QList<AnswerNote> notes;
    const QDateTime t(QDate(2026, 12, 7), QTime(17, 0));
    // Ten distinct facts, turned pairs such as 7 x 8 and 8 x 7 counted separately, which is why
    // the summary must report exactly ten weak facts.
    const int weak[][2] = {{7, 8}, {8, 7}, {6, 9}, {9, 6}, {7, 12}, {12, 7}, {8, 9}, {6, 8}, {11, 12}, {9, 7}};
    // Each note is one second after the one before, because addSecs takes the growing list size:
    // twenty notes spread over seconds 0 to 19.
    for (int round = 0; round < 2; ++round)
        for (const auto& f : weak)
            notes << test::asked("Anna", family::arithmetic, QStringLiteral("%1 x %2").arg(f[0]).arg(f[1]),
                                 Outcome::Wrong, t.addSecs(notes.size()));
    QVERIFY(s.addMany(notes));
}

}  // namespace

class tst_practicesim : public QObject {
    Q_OBJECT
private slots:
    // Ten weak facts: about half of Anna's questions practise one, never
    // one asked within its gap, and the other facts still come.
    void tenWeakFacts()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        annasRecord(path);
        // The file's bytes and whether a journal existed are captured before the run, so the
        // read-only claim can be checked afterwards.
        const QByteArray before = ts.readFile(QStringLiteral("progress.sqlite"));
        const bool walBefore = QFileInfo::exists(path + "-wal");
        const Sim s = sim({"--games", "20", "--practice", path, "--player", "Anna", "--day", "2026-12-08"});
        QCOMPARE(s.code, 0);
        const QJsonObject p = s.summary().value("practice").toObject();
        QCOMPARE(p.value("weak_facts").toInt(), 10);
        const double share = p.value("share").toDouble();
        // The share of practised questions must fall strictly between 0.35 and 0.6; the figure is
        // printed when it does not.
        QVERIFY2(share > 0.35 && share < 0.6, qPrintable(QString::number(share)));
        QVERIFY(p.value("shortest_practised_gap").toInt() >= 3);
        // More than half of the facts that are not weak must still be asked.
        QVERIFY(p.value("other_facts_asked").toInt() > p.value("other_facts").toInt() / 2);
        // Read only: not a byte changed, nothing written to its journal.
        QCOMPARE(ts.readFile(QStringLiteral("progress.sqlite")), before);
        // A journal may exist after the run only if it existed before or is empty, so the
        // simulator wrote nothing to it.
        if (QFileInfo::exists(path + "-wal"))
            QVERIFY(walBefore || QFileInfo(path + "-wal").size() == 0);
    }

    // A child with nothing to practise plays exactly as without a record.
    void nothingToPractiseIsToday()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        annasRecord(path);
        const QString plain = ts.path(QStringLiteral("plain.jsonl")), ben = ts.path(QStringLiteral("ben.jsonl"));
        // Both runs use the same seed, so a child with no answers in the record must produce a
        // trace identical to a run with no record at all.
        QCOMPARE(sim({"--games", "3", "--trace", plain}).code, 0);
        QCOMPARE(sim({"--games", "3", "--trace", ben, "--practice", path, "--player", "Ben"}).code, 0);
        QCOMPARE(ts.readFile(QStringLiteral("ben.jsonl")), ts.readFile(QStringLiteral("plain.jsonl")));
        // Guards against both traces being empty, which would make them trivially equal.
        QVERIFY(!ts.readFile(QStringLiteral("plain.jsonl")).isEmpty());
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("says");
        // Each of the two flags given without its partner must be refused with the same message.
        QTest::newRow("no player") << QStringList{"--practice", "x.sqlite"} << QByteArray("each needs the other");
        QTest::newRow("no record") << QStringList{"--player", "Anna"} << QByteArray("each needs the other");
        QTest::newRow("missing record") << QStringList{"--practice", "/nonexistent/p.sqlite", "--player", "Anna"}
                                        << QByteArray("cannot read /nonexistent/p.sqlite");
        QTest::newRow("bad day") << QStringList{"--day", "Monday"} << QByteArray("is not a date");
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, says);
        const Sim s = sim(args);
        // Exit code 2 marks a refused command line, and the expected wording must appear on
        // standard error.
        QCOMPARE(s.code, 2);
        QVERIFY2(s.err.contains(says), s.err.constData());
    }
};

QTEST_MAIN(tst_practicesim)
#include "tst_practicesim.moc"
