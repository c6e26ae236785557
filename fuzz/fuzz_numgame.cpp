// Any bytes as "numgame.opt": the reader never crashes; any bytes as a
// name survive quoting (line breaks become blanks).
#include "shell/optfile.h"
#include "shell/settings.h"
#include "shell/state.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::State s;
    const qm::GameOptionsRead r = qm::parseGameOptions(bytes, s);
    if (r.accepted && (!r.rangeAccepted || (s.players != 1 && s.players != 2)))
        std::abort();
    qm::parseGameOptions(qm::formatGameOptions(s), s);

    QString name = QString::fromLatin1(bytes);
    const QString back = qm::unquoted(qm::quoted(name));
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (back != name)
        std::abort();
    return 0;
}
