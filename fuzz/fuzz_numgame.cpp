// Any bytes as "numgame.opt": the reader never crashes; whatever it accepts
// the writer writes back in a form the reader accepts with the same values;
// any bytes as a name survive quoting (line breaks become blanks, and the
// text is cut to the longest a line holds).
#include "shell/optfile.h"
#include "shell/settings.h"
#include "shell/state.h"

#include <cstdint>
#include <cstdlib>

namespace {

// As the program does once a file is accepted: the range dialog takes the
// range read, and the writer writes the dialog's value.
void applyRange(qm::State& s)
{
    if (qm::RangeBar* bar = qm::familyBar(s, s.gamtype))
        bar->value = s.rngmax;
}

void roundTrip(qm::State& s)
{
    applyRange(s);
    const QByteArray written = qm::formatGameOptions(s);
    qm::State back;
    if (!qm::parseGameOptions(written, back).accepted)
        std::abort();
    applyRange(back);
    if (back.gamtype != s.gamtype || back.rngmax != s.rngmax || back.players != s.players
        || back.name1 != s.name1 || back.name2 != s.name2 || back.speed != s.speed
        || back.timeroff != s.timeroff || back.alwayspic != s.alwayspic)
        std::abort();
    if (qm::formatGameOptions(back) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::State s;
    const qm::GameOptionsRead r = qm::parseGameOptions(bytes, s);
    if (r.accepted && (!r.rangeAccepted || (s.players != 1 && s.players != 2)))
        std::abort();
    if (r.accepted)
        roundTrip(s);
    else
        qm::parseGameOptions(qm::formatGameOptions(s), s);

    QString name = QString::fromLatin1(bytes);
    const QString back = qm::unquoted(qm::quoted(name));
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    name.truncate(qm::kMaxOptText);
    if (back != name)
        std::abort();
    return 0;
}
