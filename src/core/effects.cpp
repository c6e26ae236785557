#include "core/effects.h"

namespace qm {

QStringList cueRecordings(Cue cue, bool soundOff)
{
    switch (cue) {
    case Cue::Click: return soundOff ? QStringList() : QStringList{QStringLiteral("2")};
    case Cue::Right: return soundOff ? QStringList() : QStringList{QStringLiteral("r")};
    case Cue::Wrong: return soundOff ? QStringList() : QStringList{QStringLiteral("w")};
    case Cue::Clear: return {QStringLiteral("9")};
    case Cue::Win:
        return soundOff ? QStringList() : QStringList{QStringLiteral("v"), QStringLiteral("7")};
    }
    return {};
}

namespace {

Effect make(Effect::Kind kind, int value = 0, Cue cue = Cue::Click)
{
    Effect e;
    e.kind = kind;
    e.value = value;
    e.cue = cue;
    return e;
}

}  // namespace

Effect Effect::play(Cue c) { return make(Kind::Cue, 0, c); }
Effect Effect::wait(int ms) { return make(Kind::Wait, ms); }
Effect Effect::changed() { return make(Kind::Changed); }
Effect Effect::offerScore(int score) { return make(Kind::OfferScore, score); }
Effect Effect::closed() { return make(Kind::Closed); }

Effect Effect::call(std::function<Effects()> next)
{
    Effect e = make(Kind::Call);
    e.next = std::move(next);
    return e;
}

}  // namespace qm
