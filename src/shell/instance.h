#pragma once
// One copy of the program at a time: a lock file in the runtime folder.

#include <QString>

#include <functional>

class QLockFile;
class QObject;

namespace qm {

enum class InstanceLock {
    taken,        // this copy holds the lock
    running,      // a live copy holds it: refuse to start
    unavailable,  // no lock could be made (full or read-only folder, ...): start anyway
};

// The lock's path: the user's runtime folder, else the temporary folder.
QString instanceLockPath();

// Tries `lock` once. A lock left by a copy that is no longer running is taken
// over. On `unavailable`, `why` says what went wrong, in one line.
InstanceLock takeInstanceLock(QLockFile& lock, QString* why);

// A second start asks the running copy to come to the front, through a pipe
// beside the lock. The copy holding the lock listens: `show` runs on its
// user-interface thread whenever a second start knocks, for as long as
// `owner` lives. False when the pipe could not be made.
QString showPipePath(const QString& lockPath);
bool listenForShow(const QString& lockPath, QObject* owner, std::function<void()> show);
// Knocks once, without waiting; false when no copy listens.
bool askToShow(const QString& lockPath);

}  // namespace qm
