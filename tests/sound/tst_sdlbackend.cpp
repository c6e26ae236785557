// The SDL backend under the dummy audio driver: plays, waits, cuts off, and
// never fails on a bad file.

#include "sound/sdlbackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>


using namespace qm;

namespace {

// A PCM wave of silence: `ms` milliseconds, 16-bit.
QByteArray wave(int ms, int rate, int channels)
{
    const quint32 dataBytes = quint32(qint64(rate) * ms / 1000) * 2 * quint32(channels);
    QByteArray w;
    auto u32 = [&w](quint32 v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&w](quint16 v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    w.append("RIFF");
    u32(qToLittleEndian(36 + dataBytes));
    w.append("WAVEfmt ");
    u32(qToLittleEndian(16u));
    u16(qToLittleEndian(quint16(1)));
    u16(qToLittleEndian(quint16(channels)));
    u32(qToLittleEndian(quint32(rate)));
    u32(qToLittleEndian(quint32(rate * channels * 2)));
    u16(qToLittleEndian(quint16(channels * 2)));
    u16(qToLittleEndian(quint16(16)));
    w.append("data");
    u32(qToLittleEndian(dataBytes));
    w.append(QByteArray(qsizetype(dataBytes), '\0'));
    return w;
}

}  // namespace

class tst_sdlbackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void waitingPlayReturnsWhenDrained_data();
    void waitingPlayReturnsWhenDrained();
    void otherFormatsAreConverted();
    void newSoundCutsOffThePrevious();
    void badFilesAreSilent_data();
    void badFilesAreSilent();
    void stopEmptiesTheQueue();
    void idleDeviceClosesAndReopens();
    void restsBetweenSounds();

private:
    QString file(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
    SdlSound sound_;
};

QString tst_sdlbackend::file(const QString& name, const QByteArray& bytes)
{
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return f.fileName();
}

void tst_sdlbackend::initTestCase()
{
    QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("dummy"));
    QVERIFY2(sound_.available(), SDL_GetError());
}

void tst_sdlbackend::waitingPlayReturnsWhenDrained_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("device format") << 22050 << 1;
    QTest::newRow("44.1 kHz stereo") << 44100 << 2;
    QTest::newRow("8 kHz mono") << 8000 << 1;
}

void tst_sdlbackend::waitingPlayReturnsWhenDrained()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    const QString path = file(QStringLiteral("short%1.wav").arg(rate), wave(120, rate, channels));
    sound_.play(path, true);
    QCOMPARE(sound_.queuedBytes(), 0u);
    // Again from the cache.
    sound_.play(path, true);
    QCOMPARE(sound_.queuedBytes(), 0u);
}

void tst_sdlbackend::otherFormatsAreConverted()
{
    // Two seconds of 44.1 kHz stereo is 352800 bytes as read, 88200 once it
    // is in the device's 22050 Hz mono.
    sound_.play(file(QStringLiteral("stereo.wav"), wave(2000, 44100, 2)), false);
    const quint32 queued = sound_.queuedBytes();
    // Behind the silence a quiet device gives a sound first: 2 bytes a frame.
    const quint32 leadIn = quint32(sound_.leadIn().count() * 22050 / 1000 * 2);
    QVERIFY2(queued > 0 && queued <= 88200 + leadIn, QByteArray::number(queued));
    sound_.stop();
}

void tst_sdlbackend::newSoundCutsOffThePrevious()
{
    const QString longOne = file(QStringLiteral("long.wav"), wave(3000, 22050, 1));
    const QString shortOne = file(QStringLiteral("blip.wav"), wave(50, 22050, 1));

    sound_.play(longOne, false);
    QVERIFY(sound_.queuedBytes() > 0);
    // Had the long sound kept playing, the blip would still be queued behind it.
    sound_.play(shortOne, true);
    QCOMPARE(sound_.queuedBytes(), 0u);

    sound_.play(longOne, false);
    QVERIFY(sound_.queuedBytes() > 0);
    sound_.play(dir_.filePath(QStringLiteral("missing.wav")), false);
    QCOMPARE(sound_.queuedBytes(), 0u);
}

void tst_sdlbackend::badFilesAreSilent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    const QByteArray good = wave(100, 22050, 1);
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not a wave") << QByteArray("hello, this is text") << true;
    QTest::newRow("header only") << good.left(44) << true;
    QTest::newRow("cut short") << good.left(30) << true;
}

void tst_sdlbackend::badFilesAreSilent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString name = QStringLiteral("bad-%1.wav").arg(QTest::currentDataTag());
    const QString path = exists ? file(name, bytes) : dir_.filePath(name);
    sound_.play(path, true);
    sound_.play(path, false);
    QCOMPARE(sound_.queuedBytes(), 0u);
}

void tst_sdlbackend::stopEmptiesTheQueue()
{
    sound_.play(file(QStringLiteral("long2.wav"), wave(3000, 22050, 1)), false);
    QVERIFY(sound_.queuedBytes() > 0);
    sound_.stop();
    QCOMPARE(sound_.queuedBytes(), 0u);
}

// An idle device is closed; the next sound opens it again and plays.
void tst_sdlbackend::idleDeviceClosesAndReopens()
{
    const QString idle = file(QStringLiteral("idle.wav"), wave(2000, 22050, 1));
    sound_.play(idle, false);
    QVERIFY(sound_.queuedBytes() > 0);
    sound_.closeIfIdle();
    QVERIFY(sound_.deviceOpen());   // still playing
    sound_.stop();
    sound_.closeIfIdle();
    QVERIFY(!sound_.deviceOpen());
    const int opens = sound_.opens();
    sound_.play(idle, false);
    QVERIFY(sound_.deviceOpen());
    QCOMPARE(sound_.opens(), opens + 1);
    QVERIFY(sound_.queuedBytes() > 0);
    sound_.stop();
    sound_.closeIfIdle();
    sound_.waitForClose();
    QVERIFY(!sound_.deviceOpen());
}

// Between sounds the open device is fed silence, buffer after buffer: a
// sound server whose stream runs dry drops the start of the next sound. A
// clock ticking each second keeps one device open for all its ticks.
// Between sounds the device's thread rests rather than waking for every
// buffer of silence; each sound after a rest, or on a new device, starts
// after silence that a sound server whose stream ran dry may drop.
void tst_sdlbackend::restsBetweenSounds()
{
    const QString tick = file(QStringLiteral("tick.wav"), wave(30, 22050, 1));
    sound_.closeIfIdle();
    sound_.waitForClose();
    QVERIFY(!sound_.deviceOpen());
    const int opens = sound_.opens();
    sound_.play(tick, true);
    QCOMPARE(sound_.leadIn(), std::chrono::milliseconds(80));
    for (int i = 0; i < 3; ++i) {
        QTRY_VERIFY(sound_.resting());
        const quint64 rested = sound_.buffers();
        sound_.play(tick, true);
        QCOMPARE(sound_.leadIn(), std::chrono::milliseconds(40));
        QCOMPARE(sound_.queuedBytes(), 0u);
        QVERIFY(sound_.buffers() > rested);
    }
    // A sound that replaces one still playing needs no silence before it.
    const QString tone = file(QStringLiteral("tone.wav"), wave(2000, 22050, 1));
    sound_.play(tone, false);
    sound_.play(tone, false);
    QCOMPARE(sound_.leadIn(), std::chrono::milliseconds(0));
    sound_.stop();
    QCOMPARE(sound_.opens(), opens + 1);
}

QTEST_GUILESS_MAIN(tst_sdlbackend)
#include "tst_sdlbackend.moc"
