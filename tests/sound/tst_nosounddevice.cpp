// A machine without a usable sound device: every play is silent and returns.
// A device that comes later (a sound server started after the program) is
// found by a later sound, and not looked for at every sound meanwhile.

#include "sound/sdlbackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

class tst_nosounddevice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "no-such-driver"); }
    void playsNothingAndReturns();
    void deviceThatComesLaterIsFound();
};

void tst_nosounddevice::playsNothingAndReturns()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("r.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();

    SdlSound sound;
    QVERIFY(!sound.available());
    sound.play(f.fileName(), true);
    sound.play(f.fileName(), false);
    sound.stop();
    QCOMPARE(sound.queuedBytes(), 0u);
}

void tst_nosounddevice::deviceThatComesLaterIsFound()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSound soon(std::chrono::milliseconds(0));
    SdlSound late(std::chrono::hours(1));
    QVERIFY(!soon.available());
    QVERIFY(!late.available());
    // The driver SDL picks is there now.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(soon.available());
    QVERIFY(soon.deviceOpen());
    QVERIFY(!late.available());   // tried again only after its wait
}

QTEST_GUILESS_MAIN(tst_nosounddevice)
#include "tst_nosounddevice.moc"
