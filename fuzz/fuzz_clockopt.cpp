// Any bytes as "clock.opt": the reader never crashes, checkvals always
// leaves values in range, and what it read is written and read back
// unchanged.
#include "clock/clockopt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::ClockOptions o;
    o.numstyle = 0;   // as the window starts: out of range until read
    qm::parseClockOptions(bytes, o);
    const QByteArray written = qm::formatClockOptions(o);
    qm::ClockOptions back;
    qm::parseClockOptions(written, back);
    if (qm::formatClockOptions(back) != written)
        std::abort();
    qm::checkvals(back);
    if (back.clocklevel < 1 || back.clocklevel > 3 || back.numstyle < 1 || back.numstyle > 3
        || back.facenums < 1 || back.facenums > 2 || back.helpnums < 1 || back.helpnums > 2)
        std::abort();
    return 0;
}
