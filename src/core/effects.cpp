/*
 * Maps each feedback cue to its recording names, where sound off silences every cue except Clear.
 * It also builds Effect values. Each factory goes through make, which sets the kind and the scalar
 * fields, and then fills the one extra field its kind uses: recordings, data or next.
 */
#include "core/effects.h"

namespace qm {

QStringList cueRecordings(Cue cue, bool soundOff)
{
    switch (cue) {
    case Cue::Click: return soundOff ? QStringList() : QStringList{QStringLiteral("2")};
    case Cue::Right: return soundOff ? QStringList() : QStringList{QStringLiteral("r")};
    case Cue::Wrong: return soundOff ? QStringList() : QStringList{QStringLiteral("w")};
    // The clearing sound plays whatever `soundOff` says.
    case Cue::Clear: return {QStringLiteral("9")};
    case Cue::Win:
        return soundOff ? QStringList() : QStringList{QStringLiteral("v"), QStringLiteral("7")};
    case Cue::WrongTime: return soundOff ? QStringList() : QStringList{QStringLiteral("sfx1")};
    case Cue::TimeUp: return soundOff ? QStringList() : QStringList{QStringLiteral("8")};
    case Cue::Start: return soundOff ? QStringList() : QStringList{QStringLiteral("fx2")};
    case Cue::Pass: return soundOff ? QStringList() : QStringList{QStringLiteral("p")};
    case Cue::BeatEven: return soundOff ? QStringList() : QStringList{QStringLiteral("beat2")};
    case Cue::BeatOdd: return soundOff ? QStringList() : QStringList{QStringLiteral("beat6")};
    case Cue::AnswerShown:
        return soundOff ? QStringList() : QStringList{QStringLiteral("4a"), QStringLiteral("4b")};
    case Cue::ComputerWon: return soundOff ? QStringList() : QStringList{QStringLiteral("3")};
    case Cue::Again: return soundOff ? QStringList() : QStringList{QStringLiteral("a")};
    }
    // A value outside the listed cues gets no recordings.
    return {};
}

namespace {

// Kinds that use neither number nor cue keep value 0 and Cue::Click.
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

Effect Effect::gameOver(int score) { return make(Kind::GameOver, score); }
Effect Effect::askPlayAgain() { return make(Kind::AskPlayAgain); }

Effect Effect::say(const QStringList& recordings)
{
    Effect e = make(Kind::Say);
    e.recordings = recordings;
    return e;
}

Effect Effect::start(const QString& recording)
{
    Effect e = make(Kind::Start);
    // Start keeps its single recording in the same list that Say uses.
    e.recordings = {recording};
    return e;
}

Effect Effect::note(const QVariant& data)
{
    Effect e = make(Kind::Note);
    e.data = data;
    return e;
}

// The lower-case "number" prefix is built here, not the "Number" of the clock's phrases. For
// example, 7 becomes "number7", sent as Say so it also plays with sound off.
Effect Effect::sayNumber(int number) { return say({QStringLiteral("number") + QString::number(number)}); }
Effect Effect::won() { return make(Kind::Won); }
// The flag travels in `value`: 1 for pictures, 0 for sums.
Effect Effect::bonusGame(bool pictures) { return make(Kind::BonusGame, pictures ? 1 : 0); }

Effect Effect::call(std::function<Effects()> next)
{
    Effect e = make(Kind::Call);
    // The continuation is moved in; the runner calls it later and plays what it returns.
    e.next = std::move(next);
    return e;
}

}  // namespace qm
