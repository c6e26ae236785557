// Any bytes as "numopt.dat": the reader never crashes, and whatever it read
// the writer writes back in a form the reader accepts with the same values.
#include "shell/settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::ProgramOptions o;
    qm::parseProgramOptions(bytes, o);
    const QByteArray written = qm::formatProgramOptions(o);
    // Values no line gives, so a line the reader refuses shows.
    qm::ProgramOptions back {-7, -7, QStringLiteral("unread"), -7};
    qm::parseProgramOptions(written, back);
    if (back.soundoff != o.soundoff || back.tsoundoff != o.tsoundoff || back.unpass != o.unpass
        || back.usspell != o.usspell)
        std::abort();
    if (qm::formatProgramOptions(back) != written)
        std::abort();
    return 0;
}
