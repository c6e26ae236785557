// Any bytes as a help file: the reader never crashes or hangs, keeps to 50
// topics, and what it read (even from a faulty file) written out again as
// whole entries reads back as the same topics.
#include "aids/hyp.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray format(const qm::HelpTopics& h)
{
    QByteArray out;
    for (int i = 0; i < h.helpcount(); ++i) {
        out += h.helptopics[i].toLatin1() + "\r\n";
        QByteArray text = h.helptexts[i].toLatin1();
        text.replace("\n", "\r\n");
        out += text + "\"\r\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qm::HelpTopics h = qm::parseHelp(bytes);
    if (h.helpcount() > qm::kMaxHelpTopics || h.helptexts.size() != h.helptopics.size())
        std::abort();
    for (int i = 0; i < h.helpcount(); ++i) {
        if (h.helptopics[i].contains(QLatin1Char('\r')) || h.helptopics[i].contains(QLatin1Char('\n')))
            std::abort();
        const QString& t = h.helptexts[i];
        if (!t.isEmpty() && !t.endsWith(QLatin1Char('\n')))
            std::abort();
        if (t.startsWith(QLatin1String("\"\n")) || t.contains(QLatin1String("\n\"\n")))
            std::abort();
    }
    const qm::HelpTopics back = qm::parseHelp(format(h));
    if (h.helpcount() > 0 && !back.ok)
        std::abort();
    if (back.helptopics != h.helptopics || back.helptexts != h.helptexts)
        std::abort();
    return 0;
}
