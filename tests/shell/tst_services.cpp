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
};

QTEST_MAIN(tst_services)
#include "tst_services.moc"
