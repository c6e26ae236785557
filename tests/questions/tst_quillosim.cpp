// The game simulator: its argument checks, its trace and its repeatability.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString tool()
{
    // The simulator is looked up in tools, a sibling of the directory that holds the test binary.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../tools/quillosim");
}

struct Run {
    // Stays -1 when the run did not finish in time or did not exit normally, so the tests can tell
    // these cases from a real exit code.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QStringList& args)
{
    QProcess p;
    p.start(tool(), args);
    Run r;
    // Waits at most one minute; on a timeout the outputs stay empty.
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Reads output in which each line is one JSON object, skipping blank lines such as the one after
// the final newline.
QList<QJsonObject> jsonLines(const QByteArray& bytes)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(line, &e);
        // Any line that is not a JSON object empties the whole result, so the size checks that
        // follow fail instead of checking a partial list.
        if (e.error != QJsonParseError::NoError || !d.isObject())
            return {};
        lines << d.object();
    }
    return lines;
}

// A cell's value: a fraction is split at "/"; the fraction family compares
// in single precision, where "1/3" also stands for 0.33.
bool matches(const QString& text, double answer, bool single)
{
    const int slash = text.indexOf('/');
    const double value = slash < 0 ? text.toDouble()
                                   : text.left(slash).toDouble() / text.mid(slash + 1).toDouble();
    // The whole-number families compare values exactly.
    if (!single)
        return value == answer;
    return float(value) == float(answer) || (text == "1/3" && float(answer) == 0.33f);
}

}  // namespace

class TestQuillosim : public QObject {
    Q_OBJECT

private slots:
    // Fails every test at once, naming the path, when the simulator binary is missing.
    void initTestCase() { QVERIFY2(QFileInfo::exists(tool()), qPrintable(tool())); }

    void badArguments_data();
    void badArguments();
    void traceAnswersAreOnCoveredCells_data();
    void traceAnswersAreOnCoveredCells();
    void aSeedRepeatsARun();
};

void TestQuillosim::badArguments_data()
{
    // Each row gives the arguments and the option name the error message must mention.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    auto game = [](const char* g, const char* v, const char* range) {
        return QStringList{"--gamtype", g, "--variant", v, "--range", range};
    };
    const QStringList ok = game("2", "1", "20");
    QTest::newRow("unknown variant") << game("2", "5", "6") << "--variant";
    QTest::newRow("counting has three") << game("1", "4", "3") << "--variant";
    QTest::newRow("unknown family") << game("4", "1", "3") << "--gamtype";
    QTest::newRow("range above") << game("2", "1", "101") << "--range";
    QTest::newRow("range below") << game("1", "2", "2") << "--range";
    QTest::newRow("counting addition up to 8") << game("1", "2", "8") << "--range";
    QTest::newRow("multiplication 2 needs a table") << game("2", "3", "2") << "--range";
    QTest::newRow("table on division") << game("2", "4", "5") + QStringList{"--onetable"}
                                       << "--onetable";
    QTest::newRow("missing value") << QStringList{"--gamtype", "2", "--variant", "1", "--range"}
        << "--range";
    QTest::newRow("missing range") << QStringList{"--gamtype", "2", "--variant", "1"} << "--range";
    QTest::newRow("not a number") << ok + QStringList{"--games", "many"} << "--games";
    QTest::newRow("no games") << ok + QStringList{"--games", "0"} << "--games";
    QTest::newRow("unknown argument") << ok + QStringList{"--fast"} << "--fast";
}

void TestQuillosim::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const Run r = run(args);
    // A rejected argument gives exit code 2, nothing on standard output and exactly one line on
    // standard error. That line names the option and says what is allowed.
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
    QVERIFY2(r.err.contains(named.toLatin1()) && r.err.contains("allowed"), r.err.constData());
}

void TestQuillosim::traceAnswersAreOnCoveredCells_data()
{
    QTest::addColumn<QStringList>("args");
    auto game = [](int g, int v, int range) {
        return QStringList{"--gamtype", QString::number(g), "--variant", QString::number(v),
                           "--range", QString::number(range)};
    };
    QTest::newRow("counting 14") << game(1, 1, 14);
    QTest::newRow("counting subtraction 3") << game(1, 3, 3);
    QTest::newRow("addition 100") << game(2, 1, 100);
    QTest::newRow("division 12") << game(2, 4, 12);
    QTest::newRow("times table 1") << game(2, 3, 1) + QStringList{"--onetable"};
    QTest::newRow("pies 3") << game(3, 1, 3);
    QTest::newRow("of 2") << game(3, 2, 2);
    QTest::newRow("decimals 1") << game(3, 3, 1);
    QTest::newRow("percentages 3") << game(3, 4, 3);
}

void TestQuillosim::traceAnswersAreOnCoveredCells()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString trace = dir.filePath("trace.jsonl");
    // Six games with a fixed seed; the trace file gets one JSON line per question, and standard
    // output gets a single summary line.
    const Run r = run(args + QStringList{"--games", "6", "--seed", "11", "--trace", trace});
    QCOMPARE(r.code, 0);
    const QList<QJsonObject> summary = jsonLines(r.out);
    QCOMPARE(summary.size(), 1);

    QFile f(trace);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QJsonObject> lines = jsonLines(f.readAll());
    QCOMPARE(lines.size(), summary[0]["questions"].toInt());
    // Each game has at least nine questions, so six games give at least 54 lines.
    QVERIFY(lines.size() >= 6 * 9);   // a game needs at least nine questions

    // args[1] is the gamtype value; family 3 is the one that compares in single precision.
    const bool single = args[1] == "3";
    int drawsMax = 0;
    int expectedQ = 1;
    int game = 1;
    for (const QJsonObject& o : lines) {
        // Game numbers must rise one at a time, and question numbers restart at 1 in each game.
        if (o["game"].toInt() != game) {
            QCOMPARE(o["game"].toInt(), game + 1);
            game = o["game"].toInt();
            expectedQ = 1;
        }
        QCOMPARE(o["q"].toInt(), expectedQ);
        // Odd question numbers belong to player 1, even ones to player 2.
        QCOMPARE(o["player"].toInt(), expectedQ % 2 == 1 ? 1 : 2);   // player 1 first, then in turn
        ++expectedQ;
        const QJsonArray cells = o["cells"].toArray();
        const QJsonArray covered = o["covered"].toArray();
        QCOMPARE(cells.size(), 24);
        QCOMPARE(covered.size(), 24);
        const double answer = o["answer"].toDouble();
        bool found = false;
        // Each line lists all 24 cells of the answering grid with their covered flags; at least
        // one covered cell must match the answer.
        for (int i = 0; i < 24; ++i)
            found = found || (covered[i].toBool() && matches(cells[i].toString(), answer, single));
        QVERIFY2(found, QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        QVERIFY(!o["shown"].toString().isEmpty());
        QVERIFY(o["draws"].toInt() >= 1);
        drawsMax = qMax(drawsMax, o["draws"].toInt());
    }
    // The trace must end in game 6, and the summary's maximum number of draws must equal the
    // largest one seen in the trace.
    QCOMPARE(game, 6);
    QCOMPARE(summary[0]["games"].toInt(), 6);
    QCOMPARE(summary[0]["draws_max"].toInt(), drawsMax);
    QVERIFY(summary[0]["draws_mean"].toDouble() >= 1);
    QVERIFY(summary[0]["ns_per_question"].toDouble() > 0);
}

void TestQuillosim::aSeedRepeatsARun()
{
    QTemporaryDir dir;
    const QStringList game = {"--gamtype", "3", "--variant", "3", "--range", "2", "--games", "3"};
    // Runs the simulator and returns the trace's bytes, or an empty array if no trace was written.
    auto traceOf = [&](const QString& seed, const QString& name) {
        const QString path = dir.filePath(name);
        run(game + QStringList{"--seed", seed, "--trace", path});
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray a = traceOf("5", "a");
    QVERIFY(!a.isEmpty());
    // The same seed must give a byte-identical trace, and another seed a different one.
    QCOMPARE(traceOf("5", "b"), a);
    QVERIFY(traceOf("6", "c") != a);
    // The shown question of a decimal game is "n / d" with its answer.
    const QJsonObject first = jsonLines(a).first();
    const QStringList nd = first["shown"].toString().split(" / ");
    QCOMPARE(nd.size(), 2);
    // The answer is n over d in single precision; one third is the exception and stands for 0.33.
    QCOMPARE(float(first["answer"].toDouble()),
             nd[0] == "1" && nd[1] == "3" ? 0.33f : float(nd[0].toInt()) / float(nd[1].toInt()));
}

QTEST_GUILESS_MAIN(TestQuillosim)
#include "tst_quillosim.moc"
