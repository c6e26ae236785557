// A program that links the game rules and Qt Test alone, no Qt Gui, plays a
// whole Numbers Game, a whole clock game and a whole pairs round.
// Effects are played with time as a number; the draws are seeded.
#include "core/clockgame.h"
#include "core/numbersgame.h"
#include "core/pairsround.h"
#include "core/questionsource.h"
#include "core/seeded.h"

#include <QTest>

#include <random>

using namespace qm;

namespace {

using test::Seeded;

// Plays effects: Calls go back into the game, waits add up, "another
// game?" is answered No. What a window would show is counted.
struct Player {
    int ms = 0;
    int gameOvers = 0;
    QList<int> offered;
    std::function<Effects(bool)> playAgain;
    std::function<void(const Effect&)> played;
    void play(const Effects& fx)
    {
        for (const Effect& e : fx) {
            if (played)
                played(e);
            switch (e.kind) {
            case Effect::Kind::Call: play(e.next()); break;
            case Effect::Kind::Wait: ms += e.value; break;
            case Effect::Kind::GameOver: ++gameOvers; break;
            case Effect::Kind::OfferScore: offered << e.value; break;
            case Effect::Kind::AskPlayAgain:
                if (playAgain)
                    play(playAgain(false));
                break;
            default: break;
            }
        }
    }
};

struct NumbersPlay {
    int winner = -1;
    int answers = 0;
    bool won = false;
    QList<double> asked;
};

// Anna and Ben answer every question right on the first covered cell that
// shows it, turn about, until one has five symbols of a kind; then the
// celebration, the win and "Play again?".
NumbersPlay playNumbers(const GameSettings& g, quint64 seed)
{
    Seeded rng(seed);
    QuestionMemory memory;
    double seconds = 36000;
    NumbersSources src;
    src.settings = [&g] { return g; };
    src.gameName = [] { return QStringLiteral("a game"); };
    src.memory = [&memory] { return &memory; };
    src.rng = [&rng]() -> RandomSource* { return &rng; };
    src.now = [&seconds] { return seconds; };
    NumbersGame game(src);
    NumbersPlay out;
    Player p;
    p.played = [&](const Effect& e) {
        if (e.kind == Effect::Kind::Won)
            out.won = true;
    };
    p.playAgain = [&game](bool) { return game.playAgain(); };
    game.clearboard();
    rng.script = {0.1};   // Anna answers first
    p.play(game.begin());
    while (game.winner == kGameRunning && out.answers < 100) {
        const int grid = game.turn();
        const int i = computerChoice(game.board.board.grid[grid], *game.question());
        if (i < 0)
            return out;   // the question's answer is on no covered cell
        out.asked << game.question()->answer;
        ++out.answers;
        seconds += 3;
        p.play(game.cellClicked(grid, i, false));
    }
    out.winner = game.winner;
    while (game.celebrationTimer.running())
        p.play(game.celebrationTick());
    if (out.won)
        p.play(game.afterWin());
    return out;
}

}  // namespace

class tst_wholegames : public QObject {
    Q_OBJECT
private slots:
    void aNumbersGame_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("range");
        QTest::newRow("addition to 20") << 2 << 1 << 20;
        QTest::newRow("times tables to 12") << 2 << 3 << 12;
        QTest::newRow("counting") << 1 << 1 << 7;
        QTest::newRow("pies") << 3 << 1 << 3;
        QTest::newRow("percentages") << 3 << 4 << 3;
    }
    void aNumbersGame()
    {
        QFETCH(int, family);
        QFETCH(int, variant);
        QFETCH(int, range);
        GameSettings g = test::settingsFor(Family(family), variant, range);
        g.players = 2;
        g.name1 = QStringLiteral("Anna");
        g.name2 = QStringLiteral("Ben");
        g.speed = Speed::medium;
        const NumbersPlay a = playNumbers(g, 11);
        QVERIFY(a.winner == kPlayer1Won || a.winner == kPlayer2Won);
        QVERIFY(a.won);
        // Five of a kind needs at least five right answers on one grid.
        QVERIFY(a.answers >= 9 && a.answers <= 2 * kCells);
        // The same seed plays the same game.
        const NumbersPlay b = playNumbers(g, 11);
        QCOMPARE(b.asked, a.asked);
        QCOMPARE(b.winner, a.winner);
    }

    // Right answers, then the time bar runs out: the game is over with the
    // points offered, and No to another game ends it.
    void aClockGame()
    {
        std::mt19937_64 gen(3);
        double tod = 10 * 3600;
        ClockGame game(ClockSources{[&] { return double(gen() >> 11) * 0x1.0p-53; }, [] {},
                                    [&] { return tod; }, [&] { return tod; }});
        Player p;
        p.playAgain = [&](bool yes) { return game.playAgain(yes); };
        p.play(game.chooseGame());
        p.play(game.beginReleased());
        for (int right = 0; right < 3; ++right) {
            tod = std::floor(tod) + 1;
            for (int i = 0; i < 50 && game.model.clockflag != kFaceTarget; ++i)
                p.play(game.faceClicked());
            QCOMPARE(game.model.clockflag, kFaceTarget);
            p.play(game.okReleased());
            tod += p.ms / 1000.0;
        }
        const int score = game.gamescore;
        QVERIFY(score >= 9);
        for (int t = 0; t < kGameTicks; ++t)
            p.play(game.gameTimerTick());
        QCOMPARE(p.gameOvers, 1);
        QCOMPARE(p.offered, QList<int>{score});
        QVERIFY(!game.gameTimerRunning());
    }

    // Every pair found: the goes are offered to the Hall of Fame.
    void aPairsRound()
    {
        PairsRound round(Finale::Sums, [](int a, int b) { return a / 2 == b / 2; });
        Player p;
        p.play(round.begin());
        for (int pair = 0; pair < PairsRound::kCards / 2; ++pair) {
            p.play(round.cardClicked(2 * pair));
            p.play(round.cardClicked(2 * pair + 1));
        }
        QCOMPARE(round.goes(), PairsRound::kCards / 2);
        QCOMPARE(p.offered, QList<int>{PairsRound::kCards / 2});
    }
};

QTEST_GUILESS_MAIN(tst_wholegames)
#include "tst_wholegames.moc"
