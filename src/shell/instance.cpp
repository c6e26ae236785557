#include "shell/instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>

namespace qm {

namespace {

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Why nothing can be created beside `path`, in the system's own words.
QString whyNoFile(const QString& path)
{
    const QFileInfo fi(path);
    QTemporaryFile probe(fi.absoluteDir().filePath(QStringLiteral(".quillomath-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    return QStringLiteral("the lock file could not be written");
}

}  // namespace

QString instanceLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("quillomath.lock"));
}

InstanceLock takeInstanceLock(QLockFile& lock, QString* why)
{
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return InstanceLock::taken;
    QString reason;
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        // A lock that cannot be read, or whose owner is gone but which could
        // not be removed, proves no other copy.
        if (lock.getLockInfo(&pid, &host, &app)) {
            if ((host.isEmpty() || host == QSysInfo::machineHostName()) && processAlive(pid))
                return InstanceLock::running;
            reason = QStringLiteral("a lock left by a copy that is no longer running could not "
                                    "be removed");
        } else {
            reason = QStringLiteral("the lock file exists but cannot be read");
        }
    } else {
        reason = whyNoFile(lock.fileName());
    }
    if (why)
        *why = reason;
    return InstanceLock::unavailable;
}

}  // namespace qm
