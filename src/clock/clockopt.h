#pragma once
// "clock.opt": the clock window's options, four numbers, one a line.

#include <QByteArray>
#include <QString>

namespace qm {

struct ClockOptions {
    int clocklevel = 1;   // 1 basic, 2 intermediate, 3 higher
    int numstyle = 3;     // 1 Roman, 2 24-hour, 3 standard
    int facenums = 1;     // 1 face numbers shown, 2 hidden
    int helpnums = 1;     // 1 outer help numbers shown, 2 hidden
};

// Out-of-range values become the defaults.
void checkvals(ClockOptions& o);

// Reads the numbers there are; a missing line keeps its value. The values
// are left as read: checkvals corrects them.
void parseClockOptions(const QByteArray& bytes, ClockOptions& o);
// A missing file or one of at most 1 byte reads nothing.
void readClockOptions(const QString& path, ClockOptions& o);
QByteArray formatClockOptions(const ClockOptions& o);
bool writeClockOptions(const QString& path, const ClockOptions& o);

}  // namespace qm
