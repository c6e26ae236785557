/*
 * Reads and writes the clock options as four numbers in a fixed order: level, number style, face
 * numbers, help numbers. They go through OptReader and OptWriter, from a byte array or a file.
 * checkvals then puts each out-of-range value back to its default.
 */
#include "clock/clockopt.h"

#include "shell/optfile.h"

#include <QBuffer>
#include <QFile>

namespace qm {

namespace {

// `dev` is open; a file of at most 1 byte holds no data.
void readFrom(QIODevice& dev, ClockOptions& o)
{
    if (dev.size() <= 1)
        return;
    OptReader r(dev);
    // The && chain stops at the first number that fails, so that field and every later one keep
    // the values they had.
    r.number(o.clocklevel) && r.number(o.numstyle) && r.number(o.facenums)
        && r.number(o.helpnums);
}

void within(int& v, int lo, int hi, int fallback)
{
    // Example: a clocklevel of 7 becomes 1, and a numstyle of 0 becomes kStandardNumbers.
    if (v < lo || v > hi)
        v = fallback;
}

}  // namespace

void checkvals(ClockOptions& o)
{
    within(o.numstyle, kRomanNumbers, kStandardNumbers, kStandardNumbers);
    within(o.clocklevel, 1, 3, 1);
    within(o.facenums, kNumbersShown, kNumbersHidden, kNumbersShown);
    within(o.helpnums, kNumbersShown, kNumbersHidden, kNumbersShown);
}

void parseClockOptions(const QByteArray& bytes, ClockOptions& o)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    readFrom(buf, o);
}

void readClockOptions(const QString& path, ClockOptions& o)
{
    QFile f(path);
    if (openForReading(f))
        readFrom(f, o);
}

QByteArray formatClockOptions(const ClockOptions& o)
{
    OptWriter w;
    w.number(o.clocklevel);
    w.number(o.numstyle);
    w.number(o.facenums);
    w.number(o.helpnums);
    return w.bytes();
}

bool writeClockOptions(const QString& path, const ClockOptions& o)
{
    return saveAtomically(path, formatClockOptions(o));
}

}  // namespace qm
