// The SDL backend's play that does not wait: it returns with the sound
// still to play and says when it has finished, under the dummy driver.

#include "sound/sdlbackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace qm;

class tst_playthen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("dummy"));
        QVERIFY(sound_.available());
    }

    // Returns at once; "finished" comes once, after the sound has gone to
    // the device, never inside the call.
    void finishesLater()
    {
        int finished = 0;
        sound_.playThen(silence(300), [&] { ++finished; });
        QVERIFY(sound_.queuedBytes() > 0);
        QCOMPARE(finished, 0);
        QTRY_COMPARE(finished, 1);
        QCOMPARE(sound_.queuedBytes(), 0u);
        int next = 0;
        sound_.playThen(silence(100), [&] { ++next; });
        QTRY_COMPARE(next, 1);
        QCOMPARE(finished, 1);
    }

    // A file that cannot be played finishes too, and a sound replaced by
    // the next still says so.
    void missingAndReplaced()
    {
        QStringList ends;
        sound_.playThen(dir_.filePath(QStringLiteral("none.wav")), [&] { ends << "none"; });
        QVERIFY(ends.isEmpty());
        QTRY_COMPARE(ends, QStringList({"none"}));
        sound_.playThen(silence(2000), [&] { ends << "long"; });
        sound_.playThen(silence(100), [&] { ends << "short"; });
        QTRY_COMPARE(ends, QStringList({"none", "long", "short"}));
    }

private:
    // A mono 16-bit wave of silence in the device's rate.
    QString silence(int ms)
    {
        const quint32 bytes = quint32(22050 * ms / 1000) * 2;
        QByteArray w("RIFF");
        auto u32 = [&w](quint32 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&w](quint16 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 2); };
        u32(36 + bytes);
        w.append("WAVEfmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(22050);
        u32(22050 * 2);
        u16(2);
        u16(16);
        w.append("data");
        u32(bytes);
        w.append(QByteArray(qsizetype(bytes), '\0'));
        QFile f(dir_.filePath(QStringLiteral("silence%1.wav").arg(ms)));
        if (f.open(QIODevice::WriteOnly))
            f.write(w);
        return f.fileName();
    }

    QTemporaryDir dir_;
    SdlSound sound_;
};

QTEST_GUILESS_MAIN(tst_playthen)
#include "tst_playthen.moc"
