// A machine without a usable sound device: every play is silent and returns.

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

QTEST_GUILESS_MAIN(tst_nosounddevice)
#include "tst_nosounddevice.moc"
