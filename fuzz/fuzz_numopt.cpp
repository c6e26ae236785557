// Any bytes as "numopt.dat": the reader never crashes, and what it read
// is written and read back unchanged.
#include "shell/settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::ProgramOptions o;
    qm::parseProgramOptions(bytes, o);
    const QByteArray written = qm::formatProgramOptions(o);
    qm::ProgramOptions back;
    qm::parseProgramOptions(written, back);
    if (qm::formatProgramOptions(back) != written)
        std::abort();
    return 0;
}
