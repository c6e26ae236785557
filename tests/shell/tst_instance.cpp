#include "shell/instance.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

class tst_instance : public QObject {
    Q_OBJECT
private slots:
    // Only a lock held by a live copy refuses the start.
    void liveCopyRefuses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillomath.lock"));
        QLockFile first(path);
        QString why;
        QCOMPARE(takeInstanceLock(first, &why), InstanceLock::taken);
        QLockFile second(path);
        QCOMPARE(takeInstanceLock(second, &why), InstanceLock::running);
        first.unlock();
        QCOMPARE(takeInstanceLock(second, &why), InstanceLock::taken);
    }

    // A second start knocks on the running copy's pipe: the running copy
    // hears each knock once, on its own thread; with no copy listening (none
    // running, or one that left its pipe behind) a knock goes nowhere and
    // does not wait. A file in the pipe's place is replaced.
    void secondStartAsksToShow()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("quillomath.lock"));
        QVERIFY(!askToShow(lock));
        QFile stale(showPipePath(lock));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(!askToShow(lock));

        int shown = 0;
        {
            QObject owner;
            QVERIFY(listenForShow(lock, &owner, [&] { ++shown; }));
            QVERIFY(askToShow(lock));
            QTRY_COMPARE(shown, 1);
            QVERIFY(askToShow(lock));
            QVERIFY(askToShow(lock));
            QTRY_VERIFY(shown >= 2);
            QVERIFY(shown <= 3);
        }
        QVERIFY(!QFile::exists(showPipePath(lock)));
        QVERIFY(!askToShow(lock));
    }

    void staleLockIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillomath.lock"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("999999999\nquillomath\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        QLockFile lock(path);
        QString why;
        QCOMPARE(takeInstanceLock(lock, &why), InstanceLock::taken);
    }

    // A lock that cannot be made at all lets the program start, and says why.
    void noLockStartsAnyway_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("folder under a plain file") << QStringLiteral("file/quillomath.lock");
        QTest::newRow("missing folder") << QStringLiteral("gone/quillomath.lock");
        QTest::newRow("a folder in the lock's place") << QStringLiteral("quillomath.lock");
    }
    void noLockStartsAnyway()
    {
        QFETCH(QString, place);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quillomath.lock")));
        QLockFile lock(dir.filePath(place));
        QString why;
        QCOMPARE(takeInstanceLock(lock, &why), InstanceLock::unavailable);
        QVERIFY(!why.isEmpty());
        QVERIFY2(!why.contains(QLatin1Char('\n')), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(tst_instance)
#include "tst_instance.moc"
