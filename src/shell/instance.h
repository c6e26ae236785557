#pragma once
// One copy of the program at a time: a lock file in the runtime folder.

#include <QString>

class QLockFile;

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

}  // namespace qm
