#include "shell/instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString showPipePath(const QString& lockPath)
{
    return lockPath + QStringLiteral(".show");
}

bool listenForShow(const QString& lockPath, QObject* owner, std::function<void()> show)
{
    const QByteArray path = QFile::encodeName(showPipePath(lockPath));
    // Whatever an earlier copy left there goes: only this copy's own pipe is
    // read.
    ::unlink(path.constData());
    if (::mkfifo(path.constData(), 0600) != 0)
        return false;
    // Opened for writing too, so that the pipe never reads as ended when a
    // knocking copy closes it: the notifier then wakes only for a knock.
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    auto* notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd, show = std::move(show)] {
        char knocks[64];
        bool knocked = false;
        while (::read(fd, knocks, sizeof knocks) > 0)
            knocked = true;
        if (knocked && show)
            show();
    });
    QObject::connect(notifier, &QObject::destroyed, [fd, path] {
        ::close(fd);
        ::unlink(path.constData());
    });
    return true;
}

bool askToShow(const QString& lockPath)
{
    // Not blocking: with no copy reading, opening fails at once.
    const int fd = ::open(QFile::encodeName(showPipePath(lockPath)).constData(),
                          O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    const bool knocked = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && ::write(fd, "!", 1) == 1;
    ::close(fd);
    return knocked;
}

}  // namespace qm
