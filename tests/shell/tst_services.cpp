#include "shell/services.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

class tst_services : public QObject {
    Q_OBJECT
private slots:
    void dataFolderFallsBackWhenProgramFolderIsReadOnly()
    {
        QTemporaryDir writable;
        QCOMPARE(chooseDataDir(writable.path()), writable.path());
        // Nobody, not even root, can create a file in /proc.
        const QString fallback = chooseDataDir(QStringLiteral("/proc"));
        QVERIFY(fallback != QStringLiteral("/proc"));
        QVERIFY(QDir(fallback).exists());
        // An installed copy uses the per-user folder even when its own is writable.
        QFile mark(QDir(writable.path()).filePath(kInstalledMark));
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        QCOMPARE(chooseDataDir(writable.path()), fallback);
    }

    void randomDrawsAreUniformAndDoNotRepeatAfterReseeding()
    {
        Services saved = services();
        services().programDir = QDir::tempPath();
        installRealServices();
        QSet<double> seen;
        for (int i = 0; i < 1000; ++i) {
            randomize();  // as often as the game does, within one clock tick
            const double d = rnd();
            QVERIFY(d >= 0.0 && d < 1.0);
            seen.insert(d);
        }
        QCOMPARE(seen.size(), 1000);
        services() = saved;
    }

    void filesAreFoundWithoutRegardToCase()
    {
        QTemporaryDir dir;
        Services saved = services();
        services().programDir = dir.path();
        services().dataDir = dir.path();
        QFile f(dir.filePath(QStringLiteral("Number7.WAV")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(programFile(QStringLiteral("number7.wav")), f.fileName());
        QCOMPARE(dataFile(QStringLiteral("absent.dat")), dir.filePath(QStringLiteral("absent.dat")));
        services() = saved;
    }

    // The live clock asks for its tick every second: the folder is listed
    // once per name, not once per tick, and a recording added later is found.
    void recordingsAreResolvedOnce()
    {
        QTemporaryDir dir;
        Services saved = services();
        services().programDir = dir.path();
        auto make = [&](const char* name) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        make("tick.wav");
        const int before = folderListings();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(programFile(QStringLiteral("tick.WAV")), dir.filePath(QStringLiteral("tick.wav")));
        QCOMPARE(programFile(QStringLiteral("TICK.wav")), dir.filePath(QStringLiteral("tick.wav")));
        QCOMPARE(folderListings() - before, 1);

        QCOMPARE(programFile(QStringLiteral("Later.wav")), dir.filePath(QStringLiteral("Later.wav")));
        make("later.WAV");
        QCOMPARE(programFile(QStringLiteral("Later.wav")), dir.filePath(QStringLiteral("later.WAV")));

        // A recording renamed under the program is looked for again.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("tick.wav")), dir.filePath(QStringLiteral("Tick.Wav"))));
        QCOMPARE(programFile(QStringLiteral("tick.WAV")), dir.filePath(QStringLiteral("Tick.Wav")));
        services() = saved;
    }
};

QTEST_MAIN(tst_services)
#include "tst_services.moc"
