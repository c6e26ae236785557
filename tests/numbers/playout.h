#pragma once
// Plays out what a Numbers Game returns at once, as the window's runner
// would but without waiting: each cue's recordings are listed, each wait
// moves the fake clock on, notes go to the progress record, and the win
// window, the bonus game and "Play again?" are answered by the test.

#include "core/effects.h"
#include "numbers/turns.h"
#include "shell/answers.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QStringList>

#include <functional>

namespace qm::test {

struct PlayOut {
    PlayOut(NumbersGame& g, FakeClock& c) : game(g), clock(c) {}
    NumbersGame& game;
    FakeClock& clock;
    QStringList sounds;          // "r.wav", "number7.wav", ...
    QList<int> waits;            // ms
    QList<bool> bonusGames;      // pictures?
    int askedAgain = 0;
    std::function<void()> changed = [] {};
    std::function<void()> winWindow = [] {};
    std::function<bool()> askPlayAgain = [] { return true; };
    // "Play again?" answered No: true when the window then closed.
    std::function<bool()> closeMain = [] { return false; };

    void operator()(const Effects& fx)
    {
        for (const Effect& e : fx) {
            switch (e.kind) {
            case Effect::Kind::Call:
                (*this)(e.next());
                break;
            case Effect::Kind::Cue:
                for (const QString& r : cueRecordings(e.cue, state().soundoff == 1))
                    sounds << r + QStringLiteral(".wav");
                break;
            case Effect::Kind::Say:
                for (const QString& r : e.recordings)
                    sounds << r + QStringLiteral(".wav");
                break;
            case Effect::Kind::Wait:
                waits << e.value;
                clock.advance(e.value / 1000.0);
                break;
            case Effect::Kind::Changed:
                changed();
                break;
            case Effect::Kind::Note:
                if (e.data.metaType() == QMetaType::fromType<AnswerNote>())
                    noteAnswer(e.data.value<AnswerNote>());
                else
                    noteGame(e.data.value<GameNote>());
                break;
            case Effect::Kind::Won:
                winWindow();
                (*this)(game.afterWin());
                break;
            case Effect::Kind::BonusGame:
                bonusGames << (e.value == 1);
                break;
            case Effect::Kind::AskPlayAgain:
                ++askedAgain;
                if (askPlayAgain() || !closeMain())
                    (*this)(game.playAgain());
                break;
            default:
                break;
            }
        }
    }
};

}  // namespace qm::test
