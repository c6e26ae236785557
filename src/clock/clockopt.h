#pragma once
// "clock.opt": the clock window's options, four numbers, one a line.

#include <QByteArray>
#include <QString>

namespace qm {

// The values the file holds.
constexpr int kRomanNumbers = 1;      // numstyle
constexpr int k24HourNumbers = 2;
constexpr int kStandardNumbers = 3;
constexpr int kNoNumberStyle = 0;    // at load, until a style is applied
constexpr int kNumbersShown = 1;      // facenums, helpnums
constexpr int kNumbersHidden = 2;

struct ClockOptions {
    int clocklevel = 1;                  // 1 basic, 2 intermediate, 3 higher
    int numstyle = kStandardNumbers;
    int facenums = kNumbersShown;        // the face numbers
    int helpnums = kNumbersShown;        // the outer help numbers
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
