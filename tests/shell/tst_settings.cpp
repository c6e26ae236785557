/*
 * Exercises the shell's option files and per-user settings: the lenient number and quoted-text
 * readers, and the four-line numopt.dat and ten-line numgame.opt parsers and formatters with their
 * file wrappers. It also covers saveOnClose, start-up removal of stray copies, and the ini keys
 * for full screen and practise. Helpers in the anonymous namespace build CRLF text and seed
 * structures with sentinel values (7, -9, OLD, old1) so untouched fields stay visible. They also
 * cap file sizes to force failed writes and stop a read that blocks on a named pipe. Tests that
 * touch files take their paths from test::TestServices through ts.path.
 */
#include "shell/form1.h"
#include "shell/optfile.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <csignal>
#include <climits>

using namespace qm;

namespace {

// Appends CRLF after every line, including the last. For example, {"1","2"} gives 1\r\n2\r\n, the
// form the writers produce.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// Values that no file line gives, so a test sees which ones were read.
ProgramOptions oldProgramOptions() { return {7, 7, QStringLiteral("OLD"), 7}; }

// Sets gamtype 1, every other number to -9 and the names to old1 and old2, so a parser that stops
// early leaves visible sentinels that gameOptions rows compare against.
State oldState()
{
    State s;
    s.gamtype = 1;
    s.cnttype = s.optype = s.frtype = s.rngmax = -9;
    s.players = s.onetable = s.speed = s.timeroff = s.alwayspic = -9;
    s.name1 = QStringLiteral("old1");
    s.name2 = QStringLiteral("old2");
    return s;
}

// One byte more than kMaxOptLine allows, so any line built from it is over-long and rejected.
const QByteArray kLong(kMaxOptLine + 1, 'x');

// Makes writes to files beyond `bytes` fail while it lives, as a full disc
// does (also for root, unlike permissions).
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ, so an over-limit write returns an error instead
    // of ending the test process. It then lowers only the soft limit to bytes.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = saved_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Puts back the saved limit and the previous SIGXFSZ handler, so later tests write without the
    // cap.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    // The limits in force before construction; only rlim_cur is changed from them.
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The ten lines of a game options file with `name` as player 1's line.
QByteArray gameWithName(const QByteArray& nameLine)
{
    // Addition, variant 1, range 50 and two players are fixed, so only player 1's name line varies
    // between callers.
    return crlf({"2", "1", "50", "2", nameLine, "\"Bob\"", "0", "2", "0", "1"});
}

// What the program does with an accepted file before writing it again: the
// range dialog takes the range read.
void applyRange(State& s)
{
    // Copies rngmax into the family's bar, because formatGameOptions writes the bar value as the
    // range line. When familyBar gives null, nothing changes.
    if (RangeBar* bar = familyBar(s, s.gamtype))
        bar->value = s.rngmax;
}

bool isFifo(const QString& path)
{
    struct stat st;
    // lstat judges a symbolic link itself rather than its target, so a link to a pipe is not
    // reported as a pipe.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Runs `read` and fails, instead of hanging, when it waits on the pipe at
// `fifo`: a writer is then attached so that it ends.
template <class F> bool endsWithoutWaiting(const QString& fifo, F read)
{
    // read runs on its own thread, so an open that blocks on a pipe cannot stall the test thread.
    auto done = std::async(std::launch::async, read);
    // Twenty seconds is only the wait limit; a read that does not block returns at once.
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
        return true;
    // Opening the pipe for writing releases a reader blocked in open on the other end. The worker
    // can then finish, and the future does not hang when it is destroyed.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    done.wait();
    ::close(fd);
    // The reader has been released, and false turns the block into a test failure instead of a
    // hang.
    return false;
}

}  // namespace

class tst_settings : public QObject {
    Q_OBJECT
private slots:
    void lenientNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("12") << 12;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks and sign") << QByteArray(" \t-3") << -3;
        QTest::newRow("plus") << QByteArray("+4") << 4;
        // Reading stops at the first non-digit, so 2.9kg gives 2 without rounding.
        QTest::newRow("leading digits") << QByteArray("2.9kg") << 2;
        QTest::newRow("not a number") << QByteArray("abc") << 0;
        // A leading quote is not skipped, so a quoted number reads as 0.
        QTest::newRow("quoted number") << QByteArray("\"5\"") << 0;
        QTest::newRow("sign only") << QByteArray("-") << 0;
        // Values beyond int clamp to INT_MAX or INT_MIN rather than wrapping.
        QTest::newRow("too big") << QByteArray("99999999999999999999") << INT_MAX;
        QTest::newRow("too small") << QByteArray("-99999999999999999999") << INT_MIN;
        // The most negative int parses exactly rather than being treated as an overflow.
        QTest::newRow("int limit") << QByteArray("-2147483648") << INT_MIN;
    }
    void lenientNumbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(lenientNumber(text), value);
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted") << QByteArray("\"Anna\"") << "Anna";
        QTest::newRow("comma kept") << QByteArray("\"Smith, Jo\"") << "Smith, Jo";
        // Inside quotes, a doubled quote stands for one quote character.
        QTest::newRow("doubled quote") << QByteArray("\"Jo \"\"JJ\"\" Li\"") << "Jo \"JJ\" Li";
        // Blanks outside the quotes are dropped, and blanks inside them are kept.
        QTest::newRow("blanks inside kept") << QByteArray("  \" Al \"  ") << " Al ";
        // Anything after the closing quote, such as a comma and further fields, is ignored.
        QTest::newRow("after closing quote") << QByteArray("\"Al\",3") << "Al";
        // An unclosed quote takes the rest of the line as the text.
        QTest::newRow("no closing quote") << QByteArray("\"Al") << "Al";
        QTest::newRow("bare") << QByteArray("  Bo  ") << "Bo";
        QTest::newRow("empty quotes") << QByteArray("\"\"") << "";
        // Bytes are taken as Latin-1, so 0xEB becomes ë.
        QTest::newRow("latin-1") << QByteArray("\"Zo\xeb\"") << QString::fromUtf8("Zoë");
    }
    void texts()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QCOMPARE(unquoted(line), text);
    }

    void writtenTexts()
    {
        // Each quote is doubled and the whole text is wrapped in quotes; a comma needs no extra
        // handling.
        QCOMPARE(quoted(QStringLiteral("Jo \"JJ\", Li")), QByteArray("\"Jo \"\"JJ\"\", Li\""));
        // Each CRLF, CR or LF becomes one blank so the text stays on one line. two\r\nlines\n
        // becomes "two lines ".
        QCOMPARE(quoted(QStringLiteral("two\r\nlines\n")), QByteArray("\"two lines \""));
        // Characters outside Latin-1 are written as ?, while ë stays the single byte 0xEB.
        QCOMPARE(quoted(QString::fromUtf8("Zoë Łu")), QByteArray("\"Zo\xeb ?u\""));
    }

    void programOptions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("soundoff");
        QTest::addColumn<int>("tsoundoff");
        QTest::addColumn<QString>("unpass");
        QTest::addColumn<int>("usspell");
        // The numopt.dat lines in order: soundoff, tsoundoff, the quoted unpass, then usspell.
        const QByteArray full = crlf({"1", "0", "\"BDF\"", "1"});
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("complete") << full << 1 << 0 << "BDF" << 1;
        // Empty or one-byte input leaves every field at its sentinel, so such a file counts as
        // holding nothing.
        row("empty") << QByteArray() << 7 << 7 << "OLD" << 7;
        row("1 byte") << QByteArray("1") << 7 << 7 << "OLD" << 7;
        // Two bytes are enough for the first field; fields whose lines are absent keep their old
        // values.
        row("2 bytes") << QByteArray("1\n") << 1 << 7 << "OLD" << 7;
        row("LF only, no last line end") << QByteArray("0\n1\n\"Q\"\n1") << 0 << 1 << "Q" << 1;
        // The first 8 bytes are 1\r\n0\r\n"B. The unclosed password therefore reads as B, and
        // usspell's line is missing, so it stays 7.
        row("truncated in the password") << full.left(8) << 1 << 0 << "B" << 7;
        row("password trimmed") << crlf({"0", "0", "\"  CE  \"", "0"}) << 0 << 0 << "CE" << 0;
        row("no password") << crlf({"0", "0", "\"\"", "0"}) << 0 << 0 << "" << 0;
        // Numeric lines go through lenientNumber, so on and yes read as 0 and -1 stays -1.
        row("non-numeric and negative") << crlf({"on", "-1", "\"X\"", "yes"}) << 0 << -1 << "X"
                                        << 0;
        // An over-long first line stops the parse before anything is assigned.
        row("over-long first line") << kLong + "\r\n" + full << 7 << 7 << "OLD" << 7;
        // An over-long password line stops the parse there. The two numbers before it are kept,
        // while unpass and usspell keep their old values.
        row("over-long password") << crlf({"1", "1", kLong, "1"}) << 1 << 1 << "OLD" << 7;
        // Ten bytes including a NUL, hence the explicit length. They form exactly two lines, both
        // reading 0, and the password and usspell lines are absent.
        row("binary") << QByteArray("\x00\xff\x01\n\x89PNG\r\n", 10) << 0 << 0 << "OLD" << 7;
    }
    void programOptions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, soundoff);
        QFETCH(int, tsoundoff);
        QFETCH(QString, unpass);
        QFETCH(int, usspell);
        ProgramOptions o = oldProgramOptions();
        parseProgramOptions(bytes, o);
        QCOMPARE(o.soundoff, soundoff);
        QCOMPARE(o.tsoundoff, tsoundoff);
        QVERIFY(o.unpass == unpass);  // the password is never printed, not even by a test
        QCOMPARE(o.usspell, usspell);
    }

    void programOptionsWritten()
    {
        QCOMPARE(formatProgramOptions({1, 0, QStringLiteral("BDF"), 1}),
                 crlf({"1", "0", "\"BDF\"", "1"}));
        // A default ProgramOptions writes two zeros, an empty quoted password and a zero.
        QCOMPARE(formatProgramOptions({}), crlf({"0", "0", "\"\"", "0"}));
        // A password of the largest codes survives as single bytes.
        const ProgramOptions high{0, 1, QString::fromLatin1("\xff\xfe" "A"), 0};
        ProgramOptions back;
        // Format, then parse into a default object: each code must come back as the same single
        // byte.
        parseProgramOptions(formatProgramOptions(high), back);
        QVERIFY(back.unpass == high.unpass);
        QCOMPARE(back.tsoundoff, 1);
    }

    void gameOptions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("rangeAccepted");
        // gamtype, variant of that family, rngmax, players, onetable, speed, alwayspic
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        // What empty or one-byte input leaves: every field from oldState, including gamtype 1.
        const QList<int> untouched{1, -9, -9, -9, -9, -9, -9};
        // Builds the ten lines in this order: gamtype, variant, range, players, names Ann and Bob,
        // onetable, speed 2, a 0 line, and alwayspic 1.
        auto file = [](QByteArray gamtype, QByteArray variant, QByteArray range, QByteArray players,
                       QByteArray onetable = "0") {
            return crlf({gamtype, variant, range, players, "\"Ann\"", "\"Bob\"", onetable, "2", "0",
                         "1"});
        };
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        row("empty") << QByteArray() << false << false << untouched << "old1" << "old2";
        row("1 byte") << QByteArray("3") << false << false << untouched << "old1" << "old2";
        // An out-of-range or unreadable first line rejects the file but still sets gamtype to 2;
        // nothing else is touched.
        row("first line 5") << file("5", "1", "50", "1") << false << false
                            << QList<int>{2, -9, -9, -9, -9, -9, -9} << "old1" << "old2";
        row("first line negative") << file("-1", "1", "50", "1") << false << false
                                   << QList<int>{2, -9, -9, -9, -9, -9, -9} << "old1" << "old2";
        row("first line not a number") << QByteArray("two\r\n") << false << false
                                       << QList<int>{2, -9, -9, -9, -9, -9, -9} << "old1" << "old2";
        row("addition range 5") << file("2", "1", "5", "1") << false << false
                                << QList<int>{2, 1, 5, -9, -9, -9, -9} << "old1" << "old2";
        // Addition accepts 100 but not 5, and subtraction rejects 101. A rejected range keeps
        // variant and rngmax but stops before players.
        row("addition range 100") << file("2", "1", "100", "2") << true << true
                                  << QList<int>{2, 1, 100, 2, 0, 2, 1} << "Ann" << "Bob";
        row("subtraction range 101") << file("2", "2", "101", "1") << false << false
                                     << QList<int>{2, 2, 101, -9, -9, -9, -9} << "old1" << "old2";
        row("times range 12") << file("2", "3", "12", "1") << true << true
                              << QList<int>{2, 3, 12, 1, 0, 2, 1} << "Ann" << "Bob";
        // Multiplication with range 2 passes the range check, but the file is rejected once
        // onetable 0 is read. speed, alwayspic and name2 then keep their old values, while name1
        // and onetable are already set.
        row("times range 2, onetable 0") << file("2", "3", "2", "1") << false << true
                                         << QList<int>{2, 3, 2, 1, 0, -9, -9} << "Ann" << "old2";
        row("times range 2, onetable 1") << file("2", "3", "2", "1", "1") << true << true
                                         << QList<int>{2, 3, 2, 1, 1, 2, 1} << "Ann" << "Bob";
        row("division range 2") << file("2", "4", "2", "1") << false << false
                                << QList<int>{2, 4, 2, -9, -9, -9, -9} << "old1" << "old2";
        row("division range 13") << file("2", "4", "13", "1") << false << false
                                 << QList<int>{2, 4, 13, -9, -9, -9, -9} << "old1" << "old2";
        // A variant outside the family's choices stops the parse before rngmax is set.
        row("operation 5") << file("2", "5", "10", "1") << false << false
                           << QList<int>{2, 5, -9, -9, -9, -9, -9} << "old1" << "old2";
        row("counting range 14") << file("1", "1", "14", "1") << true << true
                                 << QList<int>{1, 1, 14, 1, 0, 2, 1} << "Ann" << "Bob";
        row("counting addition range 8") << file("1", "2", "8", "1") << false << false
                                         << QList<int>{1, 2, 8, -9, -9, -9, -9} << "old1" << "old2";
        row("counting range 2") << file("1", "3", "2", "1") << false << false
                                << QList<int>{1, 3, 2, -9, -9, -9, -9} << "old1" << "old2";
        row("counting variant 0") << file("1", "0", "5", "1") << false << false
                                  << QList<int>{1, 0, -9, -9, -9, -9, -9} << "old1" << "old2";
        row("fractions level 3") << file("3", "4", "3", "2") << true << true
                                 << QList<int>{3, 4, 3, 2, 0, 2, 1} << "Ann" << "Bob";
        row("fractions level 0") << file("3", "1", "0", "2") << false << false
                                 << QList<int>{3, 1, 0, -9, -9, -9, -9} << "old1" << "old2";
        row("fractions variant 5") << file("3", "5", "1", "2") << false << false
                                   << QList<int>{3, 5, -9, -9, -9, -9, -9} << "old1" << "old2";
        // Players 3 or 0 is read and every later field is still taken, yet the file as a whole is
        // not accepted.
        row("players 3") << file("2", "1", "50", "3") << false << true
                         << QList<int>{2, 1, 50, 3, 0, 2, 1} << "Ann" << "Bob";
        row("players 0") << file("2", "1", "50", "0") << false << true
                         << QList<int>{2, 1, 50, 0, 0, 2, 1} << "Ann" << "Bob";
        row("ends after players") << crlf({"2", "1", "50", "1"}) << false << true
                                  << QList<int>{2, 1, 50, 1, -9, -9, -9} << "old1" << "old2";
        // Cut after the ninth line, so alwayspic is missing; it and name2 keep their old values
        // while name1, onetable and speed are already set.
        row("ends before alwayspic") << file("2", "1", "50", "1").left(36) << false << true
                                     << QList<int>{2, 1, 50, 1, 0, 2, -9} << "Ann" << "old2";
        row("LF only, no last line end")
            << QByteArray("2\n1\n50\n1\n\"Ann\"\n\"Bob\"\n0\n2\n0\n1") << true << true
            << QList<int>{2, 1, 50, 1, 0, 2, 1} << "Ann" << "Bob";
        // Lines after the tenth are ignored.
        row("lines after the tenth") << file("2", "1", "50", "1") + "junk\r\n" << true << true
                                     << QList<int>{2, 1, 50, 1, 0, 2, 1} << "Ann" << "Bob";
        row("over-long name")
            << crlf({"2", "1", "50", "1", "\"" + kLong + "\"", "\"Bob\"", "0", "2", "0", "1"})
            << false << true << QList<int>{2, 1, 50, 1, -9, -9, -9} << "old1" << "old2";
        // Ten bytes with no line end form one non-numeric line, handled like any unreadable first
        // line.
        row("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10) << false << false
                      << QList<int>{2, -9, -9, -9, -9, -9, -9} << "old1" << "old2";
    }
    void gameOptions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(bool, rangeAccepted);
        QFETCH(QList<int>, values);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        State s = oldState();
        // rangeAccepted reports that family, variant and range passed; accepted reports the whole
        // file, as the players rows show with one true and the other false.
        const GameOptionsRead r = parseGameOptions(bytes, s);
        QCOMPARE(r.accepted, accepted);
        QCOMPARE(r.rangeAccepted, rangeAccepted);
        // Each family keeps its variant in its own field: cnttype for 1, optype for 2, and frtype
        // otherwise.
        const int variant = s.gamtype == 1 ? s.cnttype : s.gamtype == 2 ? s.optype : s.frtype;
        QCOMPARE((QList<int>{s.gamtype, variant, s.rngmax, s.players, s.onetable, s.speed,
                             s.alwayspic}),
                 values);
        QCOMPARE(s.name1, name1);
        QCOMPARE(s.name2, name2);
    }

    void gameOptionsWritten_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("optype");
        QTest::addColumn<QByteArray>("lines");
        // Line 3 is the family's scroll-bar value (cnt 5, num 40, frac 2),
        // never rngmax (99); onetable only counts for multiplication.
        QTest::newRow("counting") << 1 << 3 << crlf({"1", "2", "5", "2", "\"Ann\"", "\"Bob\"",
                                                       "0", "3", "1", "1"});
        // Only multiplication, optype 3, writes onetable as 1; addition writes 0 although
        // s.onetable is 1.
        QTest::newRow("times") << 2 << 3 << crlf({"2", "3", "40", "2", "\"Ann\"", "\"Bob\"",
                                                    "1", "3", "1", "1"});
        QTest::newRow("addition") << 2 << 1 << crlf({"2", "1", "40", "2", "\"Ann\"", "\"Bob\"",
                                                       "0", "3", "1", "1"});
        QTest::newRow("fractions") << 3 << 3 << crlf({"3", "4", "2", "2", "\"Ann\"", "\"Bob\"",
                                                        "0", "3", "1", "1"});
        // With gamtype 0 there is no family, so the variant and range lines are written empty.
        QTest::newRow("no family") << 0 << 3 << crlf({"0", "", "", "2", "\"Ann\"", "\"Bob\"",
                                                        "0", "3", "1", "1"});
    }
    void gameOptionsWritten()
    {
        QFETCH(int, gamtype);
        QFETCH(int, optype);
        QFETCH(QByteArray, lines);
        State s;
        s.gamtype = gamtype;
        s.cnttype = 2;
        s.optype = optype;
        s.frtype = 4;
        // 99 matches no bar value, so a 99 on the range line would show rngmax had been written
        // instead of the bar.
        s.rngmax = 99;
        s.cntRange.value = 5;
        s.numRange.value = 40;
        s.fracRange.value = 2;
        s.onetable = 1;
        s.players = 2;
        s.name1 = QStringLiteral("Ann");
        s.name2 = QStringLiteral("Bob");
        s.speed = 3;
        s.timeroff = 1;
        s.alwayspic = 1;
        QCOMPARE(formatGameOptions(s), lines);
    }

    void namesSurviveSaveAndRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma") << "Smith, Jo";
        QTest::newRow("double quotes") << "Jo \"JJ\" Li";
        QTest::newRow("only a quote") << "\"";
        QTest::newRow("quote and comma at the ends") << "\",x,\"";
        QTest::newRow("blanks around") << "  Al  ";
        QTest::newRow("empty") << "";
        QTest::newRow("latin-1") << QString::fromUtf8("Zoë Ångström");
        // A name the program saves, it reads back, however long (cut to
        // what a line holds).
        QTest::newRow("longest a name box took") << QString(32767, QLatin1Char('b'));
        QTest::newRow("long, all quotes") << QString(32767, QLatin1Char('"'));
    }
    void namesSurviveSaveAndRead()
    {
        QFETCH(QString, name);
        test::TestServices ts;
        State s;
        // Addition with a bar value of 20; reading back must give rngmax 20, so the range written
        // is the bar's.
        s.gamtype = 2;
        s.optype = 1;
        s.numRange.value = 20;
        s.players = 2;
        s.speed = 1;
        s.name1 = name;
        s.name2 = name + QStringLiteral("2");
        QVERIFY(writeGameOptions(ts.path("numgame.opt"), s));
        State back;
        QVERIFY(readGameOptions(ts.path("numgame.opt"), back).accepted);
        // Names longer than kMaxOptText come back cut to it, and shorter ones come back whole. An
        // all-quote name doubles on writing yet still fits.
        QCOMPARE(back.name1, s.name1.left(kMaxOptText));
        QCOMPARE(back.name2, s.name2.left(kMaxOptText));
        QCOMPARE(back.rngmax, 20);
    }

    // Whatever the reader accepts, the writer writes back in a form the
    // reader accepts with the same values.
    void acceptedTextsAreWrittenReadably_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Exactly kMaxOptLine bytes, the longest line still accepted; kLong is one byte more.
        QTest::newRow("longest bare line") << QByteArray(kMaxOptLine, 'n');
        // Bare text full of quotes, each of which must be doubled when written, nearly doubling
        // its length.
        QTest::newRow("bare line with quotes") << QByteArray("a\"").repeated(kMaxOptLine / 2);
        // Two outer quotes around doubled quotes make exactly kMaxOptLine bytes, which read as
        // kMaxOptLine/2 - 1 quote characters.
        QTest::newRow("quoted, nearly all quotes")
            << "\"" + QByteArray("\"\"").repeated(kMaxOptLine / 2 - 1) + "\"";
        QTest::newRow("unclosed quote") << "\"" + QByteArray(kMaxOptLine - 1, 'q');
        QTest::newRow("carriage return inside") << QByteArray("\"Jo\rLi\"");
        QTest::newRow("bare carriage return") << QByteArray("Jo\rLi");
    }
    void acceptedTextsAreWrittenReadably()
    {
        QFETCH(QByteArray, line);
        State s;
        // Only a file the reader accepts must round-trip; a rejected name line skips straight to
        // the program-options half.
        if (parseGameOptions(gameWithName(line), s).accepted) {
            // Without this, the written range line would be the bar's default rather than the
            // range just read.
            applyRange(s);
            const QByteArray written = formatGameOptions(s);
            State back;
            QVERIFY(parseGameOptions(written, back).accepted);
            applyRange(back);
            QCOMPARE(back.name1, s.name1);
            QCOMPARE(back.name2, s.name2);
            // Formatting what was read back gives the same bytes, so one round reaches a fixed
            // form.
            QCOMPARE(formatGameOptions(back), written);
        }
        ProgramOptions o;
        // The same line is also tried as the password line of numopt.dat.
        parseProgramOptions(crlf({"1", "0", line, "1"}), o);
        // again starts from sentinels, so a field the second parse failed to read would show 7 or
        // OLD.
        ProgramOptions again = oldProgramOptions();
        parseProgramOptions(formatProgramOptions(o), again);
        QCOMPARE(again.unpass, o.unpass);
        QCOMPARE(again.usspell, o.usspell);
    }

    // A pipe in a file's place is not waited on, and neither a pipe nor a
    // link to one is replaced on saving; a link to an ordinary file works.
    void onlyOrdinaryFiles()
    {
        test::TestServices ts;
        for (const char* name : {"numgame.opt", "numopt.dat"})
            QCOMPARE(::mkfifo(QFile::encodeName(ts.path(name)).constData(), 0600), 0);
        State s = oldState();
        // An open of the pipe for reading would block until a writer came; endsWithoutWaiting
        // turns that into a failure.
        QVERIFY(endsWithoutWaiting(ts.path("numgame.opt"), [&] {
            return readGameOptions(ts.path("numgame.opt"), s).accepted;
        }));
        // Nothing was read, so gamtype keeps oldState's 1.
        QCOMPARE(s.gamtype, 1);
        ProgramOptions o = oldProgramOptions();
        QVERIFY(endsWithoutWaiting(ts.path("numopt.dat"), [&] {
            readProgramOptions(ts.path("numopt.dat"), o);
        }));
        QCOMPARE(o.soundoff, 7);

        // Writing over a pipe is refused, and the pipe stays in place.
        QVERIFY(!writeProgramOptions(ts.path("numopt.dat"), {}));
        QVERIFY(isFifo(ts.path("numopt.dat")));
        // A symbolic link to the pipe is refused too, and its target is still a pipe.
        QVERIFY(QFile::link(ts.path("numgame.opt"), ts.path("link.opt")));
        QVERIFY(!writeGameOptions(ts.path("link.opt"), s));
        QVERIFY(isFifo(ts.path("numgame.opt")));
        // A pipe is never read: it holds no choices to remove.
        const CloseSaving saved = saveOnClose(false, state());
        QVERIFY(!saved.written);
        QVERIFY(saved.notRemoved.isEmpty());
        QVERIFY(isFifo(ts.path("numgame.opt")));

        ts.writeFile("real.dat", crlf({"1", "1", "\"PW\"", "1"}));
        QVERIFY(QFile::link(ts.path("real.dat"), ts.path("link.dat")));
        // A link to an ordinary file is followed when reading.
        readProgramOptions(ts.path("link.dat"), o);
        QCOMPARE(o.unpass, QStringLiteral("PW"));
        // Writing through the link changes real.dat, and link.dat is still a link rather than
        // being replaced by a file.
        QVERIFY(writeProgramOptions(ts.path("link.dat"), {0, 0, QString(), 0}));
        QCOMPARE(ts.readFile("real.dat"), crlf({"0", "0", "\"\"", "0"}));
        QVERIFY(QFileInfo(ts.path("link.dat")).isSymLink());
    }

    // Each file is tried; one in the way does not stop the other. A folder
    // in the way of a file to delete is never read: nothing failed.
    void savingOnCloseTriesEveryFile()
    {
        test::TestServices ts;
        State& s = state();
        s.soundoff = 1;
        // A folder named numgame.opt makes the game file unwritable. written is false, yet
        // numopt.dat is still saved with soundoff 1.
        QDir(ts.dir.path()).mkdir(QStringLiteral("numgame.opt"));
        QVERIFY(!saveOnClose(true, s).written);
        QCOMPARE(ts.readFile("numopt.dat"), crlf({"1", "0", "\"\"", "0"}));

        ts.writeFile("clock.opt", "1\r\n1\r\n1\r\n1\r\n");
        // With false the game files are deleted instead of written. clock.opt goes, and the
        // numgame.opt folder is skipped without being counted as a failure.
        CloseSaving saved = saveOnClose(false, s);
        QVERIFY(saved.written);
        QVERIFY(saved.notRemoved.isEmpty());
        QVERIFY(!QFile::exists(ts.path("clock.opt")));

        QDir(ts.dir.path()).rmdir(QStringLiteral("numgame.opt"));
        // Now clock.opt is the folder, and it too is skipped without failure.
        QDir(ts.dir.path()).mkdir(QStringLiteral("clock.opt"));
        saved = saveOnClose(false, s);
        QVERIFY(saved.written);
        QVERIFY(saved.notRemoved.isEmpty());

        // The program folder's choices, with no data folder to blank them
        // in: they would be read again, and that is what is told.
        QDir(ts.dir.path()).rmdir(QStringLiteral("clock.opt"));
        ts.writeFile("clock.opt", "1\r\n1\r\n1\r\n1\r\n");
        // The data folder does not exist, so clock.opt in the program folder cannot be blanked
        // there. written is false and clock.opt is listed in notRemoved.
        services().dataDir = ts.path("gone");
        saved = saveOnClose(false, s);
        QVERIFY(!saved.written);
        QCOMPARE(saved.notRemoved, QStringList {"clock.opt"});
    }

    // Only 1 switches sound, the timer's tick or American spelling on; any
    // other number in the file leaves them off.
    void onlyOneSwitchesAProgramOptionOn()
    {
        test::TestServices ts;
        for (const char* v : {"2", "1", "-1"}) {
            ts.writeFile("numopt.dat", crlf({v, v, "\"\"", v}));
            // readopts loads the file just written into state(), where 2 and -1 both leave every
            // switch off.
            readopts();
            const bool on = QByteArray(v) == "1";
            QCOMPARE(state().soundoff, on);
            QCOMPARE(state().tsoundoff, on);
            QCOMPARE(state().usspell, on);
        }
    }

    // Choices saved in the program folder are read once it is read-only and
    // the per-user folder is written instead; a copy there comes first.
    void readOnlyProgramFolderKeepsChoices()
    {
        test::TestServices ts;
        QDir(ts.dir.path()).mkdir(QStringLiteral("user"));
        // Files are written to the program folder while dataDir points at a separate, empty user
        // folder.
        services().dataDir = ts.path("user");
        ts.writeFile("numopt.dat", crlf({"1", "1", "\"PW\"", "1"}));
        ts.writeFile("numgame.opt", gameWithName("\"Ann\""));
        readopts();
        QCOMPARE(state().usspell, 1);
        QCOMPARE(state().unpass, QStringLiteral("PW"));
        State s;
        // With no copy in the user folder, dataFileToRead finds the program folder's file.
        QVERIFY(readGameOptions(dataFileToRead(QStringLiteral("numgame.opt")), s).accepted);
        QCOMPARE(s.name1, QStringLiteral("Ann"));

        // Saved in the user's folder from now on; a game not kept stays gone.
        state().usspell = 0;
        // Saving with false writes numopt.dat to the user folder. The user folder's game file now
        // comes first and holds no data, while the program folder's copy stays byte for byte.
        QVERIFY(saveOnClose(false, state()).written);
        readopts();
        QCOMPARE(state().usspell, 0);
        QVERIFY(!holdsData(dataFileToRead(QStringLiteral("numgame.opt"))));
        QCOMPARE(ts.readFile("numgame.opt"), gameWithName("\"Ann\""));
    }

    // A save killed after its temporary copy was linked in leaves the copy;
    // start-up removes such copies of our own files from both folders, and
    // nothing that only looks like one.
    void strayCopiesRemoved()
    {
        test::TestServices ts;
        QDir(ts.dir.path()).mkdir(QStringLiteral("user"));
        services().dataDir = ts.path("user");
        // One made the way a save makes it.
        QTemporaryFile made(ts.path("user/pairs2.hsc"));
        // Kept on disk after closing, so removeStrayCopies must find it.
        made.setAutoRemove(false);
        QVERIFY(made.open());
        const QString madeName = QFileInfo(made.fileName()).fileName();
        made.close();
        // Each is one of the program's file names, case aside, plus a dot and six letters or
        // digits, in either folder.
        const QStringList stray{"user/pairs2.hsc.HewcmF", "user/NUMOPT.DAT.a1B2c3",
                                "user/hiclock.hsc.000000", "numgame.opt.Zz9yX8",
                                "clock.opt.abcdef", "pairs9.hsc.QwErTy"};
        // Near misses that must stay: seven or five suffix characters, a dash, .bak, foreign
        // names, a doubled dot, and pairs0 or pairs10 where pairs2 and pairs9 go.
        const QStringList kept{"user/pairs2.hsc",    "user/pairs2.hsc.HewcmF2", "user/pairs2.hsc.Hewc-F",
                               "user/pairs2.hsc.bak", "user/notes.txt.abcdef",  "pairs10.hsc.abcdef",
                               "pairs0.hsc.abcdef",  "xpairs2.hsc.abcdef",     "numopt.dat",
                               "pairs2.hsc.abcde",   "numbers.hyp.abcdef",     "pairs2.hsc..abcdef"};
        // Every file gets the same content, so only the name decides removal.
        for (const QString& name : stray + kept)
            ts.writeFile(name, "12,\"Anna\"\r\n");
        // A folder and a symbolic link with stray-looking names must survive.
        QVERIFY(QDir(ts.dir.path()).mkdir(QStringLiteral("clock.opt.Folder")));
        QVERIFY(QFile::link(ts.path("numopt.dat"), ts.path("numopt.dat.LinkTo")));

        removeStrayCopies();
        QVERIFY2(!QFile::exists(ts.path("user/" + madeName)), qPrintable(madeName));
        for (const QString& name : stray)
            QVERIFY2(!QFile::exists(ts.path(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(ts.path(name)), qPrintable(name));
        QVERIFY(QFileInfo(ts.path("clock.opt.Folder")).isDir());
        QVERIFY(QFileInfo(ts.path("numopt.dat.LinkTo")).isSymLink());
    }

    void unreadableFilesReadNothing()
    {
        test::TestServices ts;
        // Folders stand in place of both files; reading them, like reading a missing file, gives
        // nothing.
        QDir(ts.dir.path()).mkdir(QStringLiteral("numgame.opt"));
        QDir(ts.dir.path()).mkdir(QStringLiteral("numopt.dat"));
        State s = oldState();
        const GameOptionsRead r = readGameOptions(ts.path("numgame.opt"), s);
        // Neither flag is set and gamtype stays 1, unlike an unreadable first line, which sets 2.
        QVERIFY(!r.accepted && !r.rangeAccepted);
        QCOMPARE(s.gamtype, 1);
        QCOMPARE(readGameOptions(ts.path("missing.opt"), s).accepted, false);
        ProgramOptions o = oldProgramOptions();
        readProgramOptions(ts.path("numopt.dat"), o);
        readProgramOptions(ts.path("missing.dat"), o);
        QCOMPARE(o.soundoff, 7);
        QVERIFY(o.unpass == QStringLiteral("OLD"));
    }

    void hugeFilesAreNotReadWhole()
    {
        test::TestServices ts;
        const QByteArray valid =
            crlf({"2", "1", "50", "1", "\"Ann\"", "\"Bob\"", "0", "2", "0", "1"});
        {
            QFile f(ts.path("numgame.opt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(valid);
            // 40 MiB of junk follows the ten valid lines, and the read is still accepted with
            // name2 Bob.
            const QByteArray junk(1 << 20, '7');
            for (int i = 0; i < 40; ++i)
                QCOMPARE(f.write(junk), junk.size());
        }
        State s;
        QVERIFY(readGameOptions(ts.path("numgame.opt"), s).accepted);
        QCOMPARE(s.name2, QStringLiteral("Bob"));

        // One line of 40 MB: a number that long is damage, not a value.
        QVERIFY(QFile::resize(ts.path("numgame.opt"), 0));
        {
            QFile f(ts.path("numgame.opt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A single 40 MiB line of digits with no line end.
            const QByteArray digits(1 << 20, '1');
            for (int i = 0; i < 40; ++i)
                f.write(digits);
        }
        State t = oldState();
        QVERIFY(!readGameOptions(ts.path("numgame.opt"), t).accepted);
        QCOMPARE(t.gamtype, 2);
    }

    void failedSaveLeavesOldFileWhole()
    {
        test::TestServices ts;
        const QByteArray old = crlf({"1", "1", "\"\"", "1"});
        ts.writeFile("numopt.dat", old);
        ts.writeFile("numgame.opt", "old game");
        State s;
        // A 200-character name makes the game file far longer than the 10-byte cap.
        s.name1 = QString(200, QLatin1Char('n'));
        {
            // Both new files exceed 10 bytes, so each write fails partway.
            FileSizeLimit limit(10);
            QVERIFY(!writeProgramOptions(ts.path("numopt.dat"), {0, 0, QString(50, 'P'), 0}));
            QVERIFY(!writeGameOptions(ts.path("numgame.opt"), s));
        }
        // Both old contents are intact and only the two original files remain, so the partial new
        // copies did not replace or linger beside them.
        QCOMPARE(ts.readFile("numopt.dat"), old);
        QCOMPARE(ts.readFile("numgame.opt"), QByteArray("old game"));
        QCOMPARE(QDir(ts.dir.path()).entryList(QDir::Files).size(), 2);  // no leftovers

        // A folder that cannot be written (here: a path through a file).
        QVERIFY(!writeProgramOptions(ts.path("numopt.dat/numopt.dat"), {}));
        QCOMPARE(ts.readFile("numopt.dat"), old);
    }

    void savingOnClose()
    {
        test::TestServices ts;
        State& s = state();
        s.gamtype = 3;
        s.frtype = 2;
        s.fracRange.value = 3;
        s.players = 1;
        s.speed = 2;
        s.soundoff = 1;
        s.usspell = 1;
        // Existing files keep their own spelling of the name.
        ts.writeFile("NUMGAME.OPT", "old");
        QVERIFY(saveOnClose(true, s).written);
        // The first three lines are the fractions family 3, frtype 2, and fracRange's 3 as the
        // range.
        QCOMPARE(ts.readFile("NUMGAME.OPT").left(9), QByteArray("3\r\n2\r\n3\r\n"));
        // soundoff 1, tsoundoff 0, an empty password and usspell 1.
        QCOMPARE(ts.readFile("numopt.dat"), crlf({"1", "0", "\"\"", "1"}));

        ts.writeFile("Clock.opt", "1\r\n1\r\n1\r\n1\r\n");
        s.soundoff = 0;
        CloseSaving saved = saveOnClose(false, s);
        QVERIFY(saved.written && saved.notRemoved.isEmpty());
        // With false, both game files go whatever their case, leaving numopt.dat as the only file.
        QCOMPARE(QDir(ts.dir.path()).entryList(QDir::Files), QStringList{"numopt.dat"});
        QCOMPARE(ts.readFile("numopt.dat"), crlf({"0", "0", "\"\"", "1"}));
        saved = saveOnClose(false, s);  // nothing to delete is no failure
        QVERIFY(saved.written && saved.notRemoved.isEmpty());
    }

    // Full screen in the per-user settings: only "true" turns it on. A
    // QSettings bool reads "no" and "off" as true.
    void fullScreenValues_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("[window]\nfullScreen=true\n") << true;
        // Key and value are trimmed and the value compared without case; CR LF line ends are
        // accepted.
        QTest::newRow("True, blanks, CR LF") << QByteArray("[window]\r\nfullScreen = True \r\n") << true;
        QTest::newRow("false") << QByteArray("[window]\nfullScreen=false\n") << false;
        QTest::newRow("no") << QByteArray("[window]\nfullScreen=no\n") << false;
        QTest::newRow("off") << QByteArray("[window]\nfullScreen=off\n") << false;
        // Only the word true counts, so 1 is off here, unlike a QSettings bool.
        QTest::newRow("1") << QByteArray("[window]\nfullScreen=1\n") << false;
        QTest::newRow("empty") << QByteArray("[window]\nfullScreen=\n") << false;
        QTest::newRow("other section") << QByteArray("[other]\nfullScreen=true\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
        // Fifteen bytes including a NUL, hence the explicit length.
        QTest::newRow("not text") << QByteArray("\0\xff[window\n=true", 15) << false;
    }
    void fullScreenValues()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, on);
        test::TestServices ts;
        QCOMPARE(parseFullScreen(ini), on);
        // The no-file row writes nothing, so readFullScreen runs with no settings file at all.
        if (!ini.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(userSettingsPath()).absolutePath()));
            QFile f(userSettingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        QCOMPARE(readFullScreen(), on);
        // Written back, the other lines stay and the value reads as written.
        for (bool set : {true, false}) {
            // After each write, both readFullScreen and QSettings read the value back, so the file
            // stays readable by either.
            QVERIFY(writeFullScreen(set));
            QCOMPARE(readFullScreen(), set);
            QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillomath"),
                               QStringLiteral("Quillomath"))
                         .value(QStringLiteral("window/fullScreen"))
                         .toBool(),
                     set);
        }
        // Writing fullScreen must leave the [other] section's line of the same name unchanged.
        if (ini.contains("[other]"))
            QVERIFY(ts.readFile(QStringLiteral("config/Quillomath/Quillomath.ini")).contains("[other]\nfullScreen=true"));
    }

    // "Practise my weak facts" shares the per-user file with full screen:
    // off unless [game] says "true", each keeps the other's line, and the
    // game options file is not touched.
    void practiseBesideFullScreen()
    {
        test::TestServices ts;
        QVERIFY(!readPractise());
        QVERIFY(writeFullScreen(true));
        QVERIFY(writePractise(true));
        QVERIFY(readPractise());
        QVERIFY(readFullScreen());
        // Each writer adds its own section after a blank line and leaves the other's in place.
        QCOMPARE(ts.readFile(QStringLiteral("config/Quillomath/Quillomath.ini")),
                 QByteArray("[window]\nfullScreen=true\n\n[game]\npractiseWeakFacts=true\n"));
        QVERIFY(writeFullScreen(false));
        QVERIFY(readPractise());
        QVERIFY(writePractise(false));
        QVERIFY(!readPractise());
        // The key counts only under [game], and only with the value true.
        QVERIFY(!parsePractise("[window]\npractiseWeakFacts=true\n"));
        QVERIFY(!parsePractise("[game]\npractiseWeakFacts=1\n"));
        // These per-user keys never create the game options file.
        QVERIFY(!QFileInfo::exists(ts.path(QStringLiteral("numgame.opt"))));
    }

    // A pipe in the settings file's place is not waited on at start, and is
    // not replaced.
    void fullScreenSettingsPipe()
    {
        test::TestServices ts;
        const QString path = userSettingsPath();
        // The settings path resolves under the test folder, so the pipe replaces only this test's
        // file.
        QCOMPARE(path, ts.path(QStringLiteral("config/Quillomath/Quillomath.ini")));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        bool on = true;
        QVERIFY(endsWithoutWaiting(path, [&] { on = readFullScreen(); }));
        QVERIFY(!on);
        // Writing is refused without blocking, and the pipe is left in place.
        QVERIFY(endsWithoutWaiting(path, [&] { on = writeFullScreen(true); }));
        QVERIFY(!on);
        QVERIFY(isFifo(path));
    }

    void dataNeedsMoreThanOneByte()
    {
        test::TestServices ts;
        // A missing file, an empty one and a single byte all hold no data, while two bytes do,
        // matching the empty and one-byte parser rows.
        QVERIFY(!holdsData(ts.path("numopt.dat")));
        ts.writeFile("numopt.dat", "");
        QVERIFY(!holdsData(ts.path("numopt.dat")));
        ts.writeFile("numopt.dat", "1");
        QVERIFY(!holdsData(ts.path("numopt.dat")));
        ts.writeFile("numopt.dat", "1\n");
        QVERIFY(holdsData(ts.path("numopt.dat")));
        // A folder never holds data.
        QVERIFY(!holdsData(ts.dir.path()));
    }
};

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
