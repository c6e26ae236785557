// The playback primitives and the sound cues, heard through RecordingSound.

#include "sound/sound.h"
#include "support/fakes.h"

#include <QLoggingCategory>
#include <QTest>

#include <functional>
#include <map>

using namespace qm;
using qm::test::TestServices;

namespace {

// Maps each cue's name to a callable, so the data rows can name a cue by string. rightsnd and
// wrongsnd are wrapped in lambdas because they also take a bool (see the pairs test), and a
// default argument does not travel with a bare function name into a no-argument std::function.
const std::map<QString, std::function<void()>>& cues()
{
    static const std::map<QString, std::function<void()>> all{
        {"clicksnd", clicksnd}, {"passsnd", passsnd}, {"startsnd", startsnd},
        {"opensnd", opensnd},   {"rightsnd", [] { rightsnd(); }}, {"wrongsnd", [] { wrongsnd(); }},
        {"winsnd", winsnd},   {"compwin", compwin},
        {"clearsnd", clearsnd}, {"titlesnd", titlesnd},
    };
    return all;
}

// What the main window was asked to do through the hooks.
struct MainWindowSpy {
    QList<bool> faces;   // true = happy
    void install()
    {
        // The hook captures this spy, so cleanup() must clear the hooks before the spy goes out of
        // scope; otherwise a later test would call into a dead object.
        setCueHooks({[this](bool happy) { faces << happy; }});
    }
};

}  // namespace

class tst_sound : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, so no row inherits another's
    // hooks.
    void cleanup() { setCueHooks({}); }

    void primitives_data();
    void primitives();
    void playsNothingWithoutBackend();
    void cueSounds_data();
    void cueSounds();
    void feedbackTouchesMainWindowOnlyOutsidePairs_data();
    void feedbackTouchesMainWindowOnlyOutsidePairs();
    void saynumberWaitsAndIgnoresSoundOff();
    void logNamesEachRecordingStarted();
    void waveLengths_data();
    void waveLengths();
};

void tst_sound::primitives_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("wavename");
    QTest::addColumn<bool>("async");
    QTest::addColumn<QString>("played");

    // The lookup ignores case: "Number7" finds "number7.wav", and "number7" finds "NUMBER7.WAV". A
    // missing file still reaches the backend, as lower-case ".wav" when waiting and upper-case
    // ".WAV" when not.
    QTest::newRow("wait, exact") << "number7.wav" << "number7" << false << "number7.wav";
    QTest::newRow("wait, other case") << "number7.wav" << "Number7" << false << "number7.wav";
    QTest::newRow("wait, upper-case file") << "NUMBER7.WAV" << "number7" << false << "NUMBER7.WAV";
    QTest::newRow("async finds .wav") << "tick.wav" << "tick" << true << "tick.wav";
    QTest::newRow("async, other case") << "Tick.wav" << "TICK" << true << "Tick.wav";
    QTest::newRow("wait, missing") << "" << "nothere" << false << "nothere.wav";
    QTest::newRow("async, missing") << "" << "nothere" << true << "nothere.WAV";
}

void tst_sound::primitives()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, wavename);
    QFETCH(bool, async);
    QFETCH(QString, played);

    TestServices t;
    if (!onDisk.isEmpty())
        t.writeFile(onDisk, "RIFF");
    async ? playasync(wavename) : playwav(wavename);

    // played holds the name found on disk, not the name asked for, so the case of the file
    // survives.
    QCOMPARE(t.sound.played, QStringList{played});
    QCOMPARE(t.sound.waited, QList<bool>{!async});
}

void tst_sound::playsNothingWithoutBackend()
{
    TestServices t;
    // Nulled after TestServices has installed its recorder, so nothing can reach t.sound. With
    // soundoff 0, rightsnd would otherwise play "r.wav".
    services().sound = nullptr;
    playwav(QStringLiteral("r"));
    playasync(QStringLiteral("r"));
    state().soundoff = 0;
    rightsnd();
    QVERIFY(t.sound.played.isEmpty());
}

void tst_sound::cueSounds_data()
{
    QTest::addColumn<QString>("cue");
    QTest::addColumn<int>("soundoff");
    QTest::addColumn<int>("wrongcnt");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<bool>("waits");

    const QStringList none;
    const struct {
        const char* cue;
        QStringList sound;
        bool waits;
    } rows[] = {
        {"clicksnd", {"2.wav"}, true},
        {"passsnd", {"p.wav"}, true},
        {"startsnd", {"fx2.wav"}, true},
        {"opensnd", {"fx1.WAV"}, false},
        {"rightsnd", {"r.wav"}, true},
        {"wrongsnd", {"w.wav"}, true},
        {"winsnd", {"v.wav", "7.wav"}, true},
        {"compwin", {"3.wav"}, true},
        {"titlesnd", {"Numbers1.WAV"}, false},
    };
    // Each cue gets two rows; with sound off nothing plays. The waits column is then unchecked,
    // since the expected list of waits is built from an empty played list.
    for (const auto& r : rows) {
        QTest::addRow("%s", r.cue) << r.cue << 0 << 0 << r.sound << r.waits;
        QTest::addRow("%s, sound off", r.cue) << r.cue << 1 << 0 << none << r.waits;
    }
    // clearsnd is the one cue that still plays with sound off.
    QTest::newRow("clearsnd") << "clearsnd" << 0 << 0 << QStringList{"9.wav"} << true;
    QTest::newRow("clearsnd, sound off") << "clearsnd" << 1 << 0 << QStringList{"9.wav"} << true;

}

void tst_sound::cueSounds()
{
    QFETCH(QString, cue);
    QFETCH(int, soundoff);
    QFETCH(QStringList, played);
    QFETCH(bool, waits);

    TestServices t;
    state().soundoff = soundoff;
    // at() throws std::out_of_range on a tag missing from cues(), so a misspelt row fails loudly
    // instead of passing silently.
    cues().at(cue)();

    QCOMPARE(t.sound.played, played);
    // Every file of a cue is waited for alike: winsnd's two files both wait.
    QCOMPARE(t.sound.waited, QList<bool>(played.size(), waits));
}

void tst_sound::feedbackTouchesMainWindowOnlyOutsidePairs_data()
{
    QTest::addColumn<QString>("cue");
    QTest::addColumn<int>("pairsmode");
    QTest::addColumn<int>("soundoff");
    QTest::addColumn<QList<bool>>("faces");
    QTest::addColumn<QStringList>("played");

    // Outside pairs mode each cue sets exactly one face, even with sound off; in pairs mode it
    // sets none.
    const QList<bool> happy{true}, sad{false}, none;
    const QStringList r{"r.wav"}, w{"w.wav"}, quiet;
    const struct {
        const char* tag;
        const char* cue;
        int pairsmode;
        int soundoff;
        QList<bool> faces;
        QStringList played;
    } rows[] = {
        {"right", "rightsnd", 0, 0, happy, r},
        {"right, sound off", "rightsnd", 0, 1, happy, quiet},
        {"right, pairs", "rightsnd", 1, 0, none, r},
        {"wrong", "wrongsnd", 0, 0, sad, w},
        {"wrong, sound off", "wrongsnd", 0, 1, sad, quiet},
        {"wrong, pairs", "wrongsnd", 1, 0, none, w},
        {"wrong, pairs, sound off", "wrongsnd", 1, 1, none, quiet},
    };
    for (const auto& x : rows)
        QTest::newRow(x.tag) << x.cue << x.pairsmode << x.soundoff << x.faces << x.played;
}

void tst_sound::feedbackTouchesMainWindowOnlyOutsidePairs()
{
    QFETCH(QString, cue);
    QFETCH(int, pairsmode);
    QFETCH(int, soundoff);
    QFETCH(QList<bool>, faces);
    QFETCH(QStringList, played);

    TestServices t;
    MainWindowSpy spy;
    spy.install();
    state().soundoff = soundoff;
    (cue == "rightsnd" ? rightsnd : wrongsnd)(pairsmode == 1);

    // The cue was called with true exactly for the pairs rows.
    QCOMPARE(spy.faces, faces);
    QCOMPARE(t.sound.played, played);
}

void tst_sound::saynumberWaitsAndIgnoresSoundOff()
{
    TestServices t;
    t.writeFile(QStringLiteral("Number12.WAV"), "RIFF");
    state().soundoff = 1;
    // Plays even though soundoff is 1. 12 finds "Number12.WAV" regardless of case; 0 has no file,
    // so the backend gets "number0.wav" and still waits.
    saynumber(12);
    saynumber(0);
    QCOMPARE(t.sound.played, (QStringList{"Number12.WAV", "number0.wav"}));
    QCOMPARE(t.sound.waited, (QList<bool>{true, true}));
}

// Off by default; on, one line per recording with its base name only.
void tst_sound::logNamesEachRecordingStarted()
{
    TestServices t;
    QStringList lines;
    // Static because the handler is a capture-less lambda turned into a plain QtMessageHandler
    // pointer, which cannot capture lines. It is reset to null before lines goes out of scope.
    static QStringList* sink = nullptr;
    sink = &lines;
    const QtMessageHandler old = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
            // Only this category is kept, so other messages logged during the test do not reach
            // the list.
            if (sink && QLatin1String(ctx.category) == QLatin1String("quillomath.sound"))
                *sink << msg;
        });
    playwav(QStringLiteral("Number7"));
    QVERIFY(lines.isEmpty());
    // The first play logged nothing because debug output for this category is off until this rule
    // turns it on.
    QLoggingCategory::setFilterRules(QStringLiteral("quillomath.sound.debug=true"));
    playwav(QStringLiteral("Number7"));
    playasync(QStringLiteral("tick"));
    QLoggingCategory::setFilterRules(QString());
    // The old handler is restored before sink is cleared, so nothing writes through a dangling
    // pointer.
    qInstallMessageHandler(old);
    sink = nullptr;
    // The line carries the name as passed to the primitive, not the file it resolved to, for both
    // the waiting and the async play.
    QCOMPARE(lines, (QStringList{"play \"Number7\"", "play \"tick\""}));
}

namespace {

QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// A wave's header: a format chunk of `rate` Hz, `channels` 16-bit channels,
// `extra` chunks, then the data chunk's header for `ms` milliseconds.
QByteArray header(int rate, int channels, int ms, const QByteArray& extra = {})
{
    // With 22050 Hz mono, byteRate is 22050*1*2 = 44100, and 1620 ms gives 44100*1620/1000 = 71442
    // data bytes. The product is widened to 64 bits before the multiply.
    const quint32 byteRate = quint32(rate * channels * 2);
    // The 16 bytes of the format chunk: PCM tag 1, channels, rate, byte rate, block align
    // (channels*2) and 16 bits a sample.
    QByteArray fmt = QByteArray("\1\0", 2) + char(channels) + '\0' + le32(quint32(rate))
                     + le32(byteRate) + char(channels * 2) + '\0' + QByteArray("\x10\0", 2);
    // The RIFF size is left zero. The expected lengths show the time comes from the byte rate and
    // the data size alone: 71442*1000/44100 = 1620.
    return "RIFF" + le32(0) + "WAVE" + "fmt " + le32(16) + fmt + extra + "data"
           + le32(quint32(qint64(byteRate) * ms / 1000));
}

}  // namespace

// The title's tune is timed by its header: format, then data, past any
// other chunk (an odd one padded to even).
void tst_sound::waveLengths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ms");
    QTest::newRow("22050 mono") << header(22050, 1, 1620) << 1620;
    QTest::newRow("44100 stereo") << header(44100, 2, 250) << 250;
    // A LIST chunk of size 4 holding "INFO" sits between format and data and must be stepped over.
    QTest::newRow("a list chunk first") << header(22050, 1, 30, "LIST" + le32(4) + "INFO") << 30;
    // The chunk size 3 is odd, so one pad byte follows. 8000 Hz mono is 16000 bytes a second, and
    // 500 ms is 8000 data bytes.
    QTest::newRow("an odd chunk first") << header(8000, 1, 500, "junk" + le32(3) + "abc" + '\0') << 500;
    QTest::newRow("not a wave") << QByteArray("hello, this is text") << 0;
    // Thirty bytes end inside the format chunk's fields, so no rate can be read.
    QTest::newRow("cut in the format") << header(22050, 1, 1620).left(30) << 0;
    // A data chunk without a format chunk has no byte rate to divide by, so the length is 0.
    QTest::newRow("no format") << QByteArray("RIFF") + le32(0) + "WAVEdata" + le32(1000) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void tst_sound::waveLengths()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ms);
    // waveMs reads the bytes directly; recordingMs finds "TUNE.wav" from "tune" regardless of case
    // and gives 0 when there is no file.
    QCOMPARE(waveMs(bytes), ms);
    TestServices t;
    t.writeFile(QStringLiteral("TUNE.wav"), bytes);
    QCOMPARE(recordingMs(QStringLiteral("tune")), ms);
    QCOMPARE(recordingMs(QStringLiteral("missing")), 0);
}

QTEST_GUILESS_MAIN(tst_sound)
#include "tst_sound.moc"
