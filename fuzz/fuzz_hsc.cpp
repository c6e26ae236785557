// Any bytes as a Hall of Fame file: the reader never crashes, and the list
// it read is written and read back whole and unchanged.
#include "halloffame/scores.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::HallOfFame h;
    qm::clearRanks(h);
    qm::parseScores(bytes, h);
    const QByteArray written = qm::formatScores(h);
    qm::HallOfFame back;
    if (qm::parseScores(written, back) != qm::kRanks || qm::formatScores(back) != written)
        std::abort();
    return 0;
}
