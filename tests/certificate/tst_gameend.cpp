/*
 * Plays whole Numbers Games on the real question engine up to a win, then checks which bonus game,
 * if any, the end offers. Fixture sets up the game with live timers off and drives each turn by
 * hand. Its PlayOut, play, is handed every engine result and calls the fixture's winWindow and
 * askPlayAgain hooks, which record what the win window showed. Each data row names the game, who
 * starts, the steps before the win and the bonus game expected. bonusGame plays those steps,
 * forces a win with winNow and compares what was recorded.
 */
#include "certificate/win.h"
#include "dialogs/modal.h"
#include "numbers/playout.h"
#include "numbers/timers.h"
#include "numbers/turns.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QDialog>
#include <QTest>

using namespace qm;

namespace {

// A Numbers Game on the real question engine whose end shows the real win
// window (closed with its OK button) and records the bonus game chosen.
struct Fixture {
    test::TestServices ts;
    NumbersGame game{programSources()};
    test::PlayOut play{game, ts.clock};
    QStringList seen;             // the win window's Label1 and Label3
    QList<bool> bonusShown;       // the win window's "Bonus !" blinks
    // Counts how often the play-again question was asked; the hook always answers yes.
    int askedAgain = 0;

    Fixture(int gamtype, int variant, int range, int players, const QString& name2)
    {
        // Timers are not live, so time moves only through the ticks that the steps call.
        GameTimer::setLive(false);
        qs() = {};
        test::setupGame(gamtype, variant, range, players);
        state().name2 = name2;
        game.clearboard();
        // Shows the win window modally with the game's result and whether the bonus was earned;
        // the dialog hook below then handles it.
        play.winWindow = [this] {
            showWinWindow(nullptr, game.result(), game.bonus().earned, true);
        };
        play.askPlayAgain = [this] { return ++askedAgain, true; };
        // Every modal dialog must be the win window. Its labels and blinker state are recorded,
        // then OK is clicked so that the modal call returns. Every message is answered true.
        setDialogHooks({[this](QDialog* d) {
                            auto* w = qobject_cast<WinWindow*>(d);
                            QVERIFY(w);
                            seen << w->titleLabel->text() << w->gameLabel->text();
                            bonusShown << w->bonusBlinker->running();
                            QTest::mousePress(w->okButton, Qt::LeftButton);
                            QTest::mouseRelease(w->okButton, Qt::LeftButton);
                        },
                        [](MsgIcon, const QString&) { return true; }, nullptr});
    }
    // The hooks capture this fixture, so they are cleared before it goes.
    ~Fixture() { setDialogHooks({}); }

    // Returns the first covered cell in player g's grid whose match result equals right, or -1
    // when there is none.
    int find(int g, bool right) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && cellmatches(game.board.cell(g, i)) == right)
                return i;
        return -1;
    }
    // One step by whoever has the turn.
    void step(const QString& what)
    {
        // The turn is read first, so each branch acts for the player who had it. Any step other
        // than pass, wrong or timeout counts as a right answer.
        const int g = game.turn();
        if (what == QLatin1String("pass")) {
            play(game.pass(ts.clock.tod));
            QCOMPARE(game.turn(), 1 - g);
        } else if (what == QLatin1String("wrong")) {
            // A wrong cell is clicked, then a right one in the same grid.
            play(game.cellClicked(g, find(g, false), false));
            play(game.cellClicked(g, find(g, true), false));
        } else if (what == QLatin1String("timeout")) {
            // Gives at most ten answer ticks, stopping as soon as the turn leaves g.
            for (int t = 0; t < 10 && game.turn() == g; ++t)
                play(game.answerTick());
        } else {
            play(game.cellClicked(g, find(g, true), false));
        }
    }
    // The player with the turn completes five of a kind, and the five blink.
    void winNow()
    {
        const int g = game.turn();
        const SymCount count = countGrid(game.board.board.grid[g]);
        // kind is the first symbol with a zero count in the grid, so the five cells set below are
        // the only ones holding it.
        const int kind = int(std::find(count.n.begin(), count.n.end(), 0) - count.n.begin());
        const int i = find(g, true);
        game.board.cell(g, i).sym = kind;
        // Four other covered cells take that symbol and are uncovered. Cell i stays covered as the
        // fifth, for the turn's own answer.
        for (int k = 0, four = 0; k < kCells && four < 4; ++k) {
            if (k == i || !game.board.cell(g, k).covered)
                continue;
            game.board.cell(g, k).sym = kind;
            game.board.uncover(g, k);
            ++four;
        }
        // On the computer's turn, computerWait is set before the single answerTick the test gives
        // it; a person instead clicks cell i.
        if (game.computerTurn()) {
            game.computerWait = 0.75;
            play(game.answerTick());
        } else {
            play(game.cellClicked(g, i, false));
        }
        QCOMPARE(game.winner, g);
        // Twelve celebration ticks are run for the blinking five before the win window is expected
        // to have shown.
        for (int t = 0; t < 12; ++t)
            play(game.celebrationTick());
    }
};

}  // namespace

class tst_gameend : public QObject {
    Q_OBJECT
private slots:
    // Faults spoil the bonus, passes do not, the computer never earns one;
    // the game is picture matching for counting and pie fractions, else as
    // the menu is ticked. "Play again?" follows every time.
    void bonusGame_data()
    {
        // firstTurn matters only when players is 2. steps run in order before the win. bonus is
        // the expected bonus game's name, empty for none.
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("firstTurn");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("bonus");

        const QStringList none;
        QTest::newRow("faultless addition") << 2 << 1 << 20 << 2 << "Ben" << false << 0 << none << "sumpairs";
        QTest::newRow("ticked") << 2 << 1 << 20 << 2 << "Ben" << true << 0 << none << "picturepairs";
        QTest::newRow("passes do not count")
            << 2 << 1 << 20 << 2 << "Ben" << false << 0
            << QStringList{"pass", "right", "pass", "right"} << "sumpairs";
        QTest::newRow("one wrong answer")
            << 2 << 1 << 20 << 2 << "Ben" << false << 0 << QStringList{"wrong", "right"} << "";
        QTest::newRow("one time-out")
            << 2 << 1 << 20 << 2 << "Ben" << false << 0 << QStringList{"timeout", "right"} << "";
        QTest::newRow("the loser's faults do not count")
            << 2 << 1 << 20 << 2 << "Ben" << false << 0 << QStringList{"right", "timeout"} << "sumpairs";
        QTest::newRow("player 2 faultless")
            << 2 << 2 << 20 << 2 << "Ben" << false << 1 << none << "sumpairs";
        QTest::newRow("counting, unticked") << 1 << 1 << 5 << 1 << "Computer" << false << 0 << none << "picturepairs";
        QTest::newRow("pie fractions, unticked") << 3 << 1 << 1 << 1 << "Computer" << false << 0 << none << "picturepairs";
        QTest::newRow("decimals, unticked") << 3 << 3 << 1 << 1 << "Computer" << false << 0 << none << "sumpairs";
        QTest::newRow("the computer wins")
            << 2 << 1 << 20 << 1 << "Computer" << true << 0 << QStringList{"right"} << "";
        QTest::newRow("a named computer wins")
            << 2 << 1 << 20 << 1 << "Teddy" << false << 0 << QStringList{"right"} << "";
    }
    void bonusGame()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, range);
        QFETCH(int, players);
        QFETCH(QString, name2);
        QFETCH(bool, ticked);
        QFETCH(int, firstTurn);
        QFETCH(QStringList, steps);
        QFETCH(QString, bonus);
        Fixture f(gamtype, variant, range, players, name2);
        state().alwayspic = ticked;   // "&Always use Picture Matching"
        // The scripted draw is 0.9 when player 2 should start and 0.1 for player 1. It is set
        // before begin, so any draw begin makes takes it.
        if (players == 2)
            f.ts.rng.script({firstTurn == 1 ? 0.9 : 0.1});
        f.play(f.game.begin());
        for (const QString& s : steps)
            f.step(s);
        f.winNow();
        // Each window adds two labels, so a size of two means the win window showed exactly once.
        QCOMPARE(f.seen.size(), 2);
        QStringList bonusGames;
        for (bool pictures : f.play.bonusGames)
            bonusGames << (pictures ? QStringLiteral("picturepairs") : QStringLiteral("sumpairs"));
        // No bonus expected means no bonus game at all; otherwise there must be exactly one, of
        // the named kind.
        QCOMPARE(bonusGames, bonus.isEmpty() ? QStringList() : QStringList{bonus});
        // The blinker must run exactly when a bonus is expected.
        QCOMPARE(f.bonusShown, QList<bool>{!bonus.isEmpty()});
        // Play again is asked once per game, whether or not a bonus was won.
        QCOMPARE(f.askedAgain, 1);
        QVERIFY(f.game.board.cell(0, 1).text.isEmpty());
    }
};

QTEST_MAIN(tst_gameend)
#include "tst_gameend.moc"
