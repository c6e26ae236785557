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
    case Cue::Start: return soundOff ? QStringList() : QStringList{QStringLiteral("fx2")};
    case Cue::Pass: return soundOff ? QStringList() : QStringList{QStringLiteral("p")};
    case Cue::BeatEven: return soundOff ? QStringList() : QStringList{QStringLiteral("beat2")};
    case Cue::BeatOdd: return soundOff ? QStringList() : QStringList{QStringLiteral("beat6")};
    case Cue::Missed: return soundOff ? QStringList() : QStringList{QStringLiteral("8")};
    case Cue::AnswerShown:
        return soundOff ? QStringList() : QStringList{QStringLiteral("4a"), QStringLiteral("4b")};
    case Cue::ComputerWon: return soundOff ? QStringList() : QStringList{QStringLiteral("3")};
    case Cue::Again: return soundOff ? QStringList() : QStringList{QStringLiteral("a")};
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

Effect Effect::say(int number) { return make(Kind::Say, number); }
Effect Effect::won() { return make(Kind::Won); }
Effect Effect::bonusGame(bool pictures) { return make(Kind::BonusGame, pictures ? 1 : 0); }
Effect Effect::askPlayAgain() { return make(Kind::AskPlayAgain); }

Effect Effect::note(QVariant what)
{
    Effect e = make(Kind::Note);
    e.data = std::move(what);
    return e;
}

Effect Effect::call(std::function<Effects()> next)
{
    Effect e = make(Kind::Call);
    e.next = std::move(next);
    return e;
}

}  // namespace qm
