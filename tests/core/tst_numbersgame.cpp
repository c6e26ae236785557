// Whole Numbers Games on the game alone: no window and no runner. Each
// action's effects are read as a list, with what a Call returns read in its
// place, so each test states what a player hears and how long each wait is.
// The random source is seeded; time is an argument (Pass) or moved by hand.
// Only the game's rules are linked: no program, no window, no Qt Gui.

#include "core/numbersgame.h"
#include "core/seeded.h"

#include <QTest>

#include <cmath>

using namespace qm;

namespace {

using test::Seeded;

QString cueName(Cue c)
{
    switch (c) {
    case Cue::Click: return QStringLiteral("Click");
    case Cue::Right: return QStringLiteral("Right");
    case Cue::Wrong: return QStringLiteral("Wrong");
    case Cue::Clear: return QStringLiteral("Clear");
    case Cue::Win: return QStringLiteral("Win");
    case Cue::Start: return QStringLiteral("Start");
    case Cue::Pass: return QStringLiteral("Pass");
    case Cue::BeatEven: return QStringLiteral("BeatEven");
    case Cue::BeatOdd: return QStringLiteral("BeatOdd");
    case Cue::TimeUp: return QStringLiteral("TimeUp");
    case Cue::AnswerShown: return QStringLiteral("AnswerShown");
    case Cue::ComputerWon: return QStringLiteral("ComputerWon");
    case Cue::Again: return QStringLiteral("Again");
    case Cue::WrongTime: return QStringLiteral("WrongTime");
    }
    return {};
}

QString outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Right: return QStringLiteral("right");
    case Outcome::Wrong: return QStringLiteral("wrong");
    case Outcome::TimeOut: return QStringLiteral("timeout");
    case Outcome::Pass: return QStringLiteral("pass");
    }
    return {};
}

// The effects in order, each Call replaced by what it returns.
QStringList trace(const Effects& fx)
{
    QStringList out;
    for (const Effect& e : fx) {
        switch (e.kind) {
        case Effect::Kind::Call: out << trace(e.next()); break;
        case Effect::Kind::Cue: out << "cue " + cueName(e.cue); break;
        case Effect::Kind::Say: out << QStringLiteral("say ") + e.recordings.join(QLatin1Char(' ')); break;
        case Effect::Kind::Wait: out << QStringLiteral("wait %1").arg(e.value); break;
        case Effect::Kind::Changed: out << "changed"; break;
        case Effect::Kind::Won: out << "won"; break;
        case Effect::Kind::BonusGame: out << (e.value ? "bonus pictures" : "bonus sums"); break;
        case Effect::Kind::AskPlayAgain: out << "play again?"; break;
        case Effect::Kind::Note:
            if (e.data.metaType() == QMetaType::fromType<AnswerNote>()) {
                const AnswerNote n = e.data.value<AnswerNote>();
                out << QStringLiteral("note %1 %2 %3 %4")
                           .arg(n.player, outcomeName(n.outcome), n.asked.op)
                           .arg(n.first ? "first" : "again");
            } else {
                const GameNote n = e.data.value<GameNote>();
                out << QStringLiteral("note %1 %2").arg(n.player, n.won ? "won" : "lost");
            }
            break;
        default: out << "?"; break;
        }
    }
    return out;
}

// The turn that follows a judged answer: a second, the click, the question.
const QStringList kNext{"changed", "wait 1000", "cue Click", "changed"};

struct Game {
    Seeded rng;
    QuestionMemory memory;
    GameSettings settings;
    double seconds = 36000;   // the time of day
    NumbersGame game{sources()};

    Game(int family, int variant, int range, int players, quint64 seed = 7) : rng(seed)
    {
        settings = test::settingsFor(Family(family), variant, range);
        settings.rngmax = range;
        settings.players = players;
        settings.speed = Speed::medium;
        settings.name1 = QStringLiteral("Anna");
        settings.name2 = players == 1 ? QStringLiteral("Computer") : QStringLiteral("Ben");
        game.clearboard();
    }
    NumbersSources sources()
    {
        NumbersSources s;
        s.settings = [this] { return settings; };
        s.gameName = [] { return QStringLiteral("addition"); };
        s.memory = [this] { return &memory; };
        s.rng = [this]() -> RandomSource* { return &rng; };
        s.now = [this] { return seconds; };
        return s;
    }
    // Begins; in a two-player game player 1 answers first.
    QStringList begin()
    {
        if (settings.players == 2)
            rng.script = {0.1};
        return trace(game.begin());
    }
    int cell(int g, bool right) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && game.question()->matches(game.board.cell(g, i)) == right)
                return i;
        return -1;
    }
    QStringList answer(bool right)
    {
        const int g = game.turn();
        return trace(game.cellClicked(g, cell(g, right), false));
    }
    QStringList pass()
    {
        seconds += 2;   // one press a second
        return trace(game.pass(seconds));
    }
    QStringList tick() { return trace(game.answerTick()); }
};

}  // namespace

class tst_numbersgame : public QObject {
    Q_OBJECT
private slots:
    void beginAsksTheFirstQuestion()
    {
        Game g(2, 1, 20, 2);
        QCOMPARE(g.begin(), (QStringList{"changed", "cue Start"} + kNext));
        QVERIFY(g.game.answering());
        QCOMPARE(g.game.turn(), (0));
        // A second Begin while the game runs does nothing.
        QVERIFY(g.begin().isEmpty());
    }

    void aRightAnswer()
    {
        Game g(2, 3, 6, 2);
        g.begin();
        QCOMPARE(g.answer(true), (QStringList{"note Anna right x first", "changed", "cue Right"} + kNext));
        QCOMPARE(g.game.turn(), (1));
        QCOMPARE(g.game.faults, (std::array<int, 2>{0, 0}));
    }

    void aWrongAnswerThenARightOne()
    {
        Game g(2, 2, 30, 2);
        g.begin();
        QCOMPARE(g.answer(false), (QStringList{"note Anna wrong - first", "changed", "cue Wrong"}));
        QVERIFY(g.game.answering());
        QCOMPARE(g.game.turn(), (0));
        QCOMPARE(g.answer(true), (QStringList{"note Anna right - again", "changed", "cue Right"} + kNext));
        QCOMPARE(g.game.faults[0], (1));
    }

    // A second wrong answer shows the answer for five seconds.
    void twoWrongAnswers()
    {
        Game g(2, 1, 20, 2);
        g.begin();
        g.answer(false);
        QCOMPARE(g.answer(false), (QStringList{"note Anna wrong + again", "changed", "cue Wrong", "changed",
                             "cue AnswerShown", "changed", "wait 5000"} +
                     kNext + QStringList{"changed"}));
        QCOMPARE(g.game.faults[0], (3));
        QCOMPARE(g.game.turn(), (1));
    }

    void aPass()
    {
        Game g(2, 1, 20, 2);
        g.begin();
        QCOMPARE(g.pass(), (QStringList{"note Anna pass + first", "changed", "cue Pass"} + kNext));
        QCOMPARE(g.game.turn(), (1));
        // Within the same second: no second pass.
        QVERIFY(trace(g.game.pass(g.seconds + 0.5)).isEmpty());
    }

    // Each tick beats and shows the time used; the tenth shows the answer.
    void theTimeRunsOut()
    {
        Game g(2, 1, 20, 2);
        g.begin();
        for (int t = 1; t <= 9; ++t) {
            const QString beat = t % 2 ? "cue BeatOdd" : "cue BeatEven";
            QCOMPARE(g.tick(), (QStringList{beat, "changed"}));
        }
        QCOMPARE(g.tick(), (QStringList{"note Anna timeout + first", "changed", "cue TimeUp",
                                       "changed", "wait 5000"} +
                               kNext + QStringList{"changed"}));
        QCOMPARE(g.game.faults[0], (1));
        QCOMPARE(g.game.turn(), (1));
        // A tick on its way when the timer stopped does nothing.
        g.game.answerTimer.stop();
        QVERIFY(g.tick().isEmpty());
    }

    // The computer answers at the tick its drawn delay reaches, unrecorded.
    void theComputersTurn()
    {
        Game g(2, 1, 20, 1);
        g.begin();
        g.answer(true);
        QVERIFY(g.game.computerTurn());
        const int at = int(std::ceil(g.game.computerWait));
        QVERIFY(at >= 1 && at <= 5);   // seeded: it answers before its time runs out
        for (int t = 1; t < at; ++t)
            QCOMPARE(g.tick(), (QStringList{t % 2 ? "cue BeatOdd" : "cue BeatEven", "changed"}));
        QCOMPARE(g.tick(), (QStringList{"changed", "cue Right"} + kNext));
        QCOMPARE(g.game.turn(), 0);
    }

    void countingSaysTheAnswer()
    {
        Game g(1, 1, 5, 2);
        g.begin();
        const int n = int(g.game.question()->answer);
        QCOMPARE(g.answer(true), (QStringList{"note Anna right count first", "changed",
                                             "cue Right", "changed", "wait 1000",
                                             QStringLiteral("say number%1").arg(n)} +
                                     kNext));
    }

    // Whole games, both players right but for one fault each in the last
    // row: the win, the celebration's twelve ticks, then the bonus game
    // when the winner made no fault.
    void wholeGames_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("fault");
        QTest::newRow("faultless, seed 7") << quint64(7) << false;
        QTest::newRow("faultless, seed 11") << quint64(11) << false;
        QTest::newRow("a fault each, seed 7") << quint64(7) << true;
    }
    void wholeGames()
    {
        QFETCH(quint64, seed);
        QFETCH(bool, fault);
        Game g(2, 1, 20, 2, seed);
        g.begin();
        if (fault) {
            g.answer(false);   // Anna
            g.answer(true);
            g.answer(false);   // Ben
        }
        QStringList last;
        int answers = 0;
        for (; answers < 100 && g.game.winner == kGameRunning; ++answers) {
            const QString who = g.game.turn() == 0 ? "Anna" : "Ben";
            last = g.answer(true);
            QVERIFY2(last.value(0).startsWith("note " + who + " right"), qPrintable(last.join(", ")));
        }
        QVERIFY(answers >= 8);
        const bool anna = g.game.winner == 0;
        QVERIFY(anna || g.game.winner == 1);
        QCOMPARE(last.mid(1), (QStringList{"changed", "cue Right", "changed", "wait 2000",
                                           anna ? "note Anna won" : "note Anna lost",
                                           anna ? "note Ben lost" : "note Ben won", "cue Win",
                                           "changed"}));
        QVERIFY(g.game.celebrationTimer.running());
        for (int t = 1; t < 12; ++t)
            QCOMPARE(trace(g.game.celebrationTick()), (QStringList{"changed"}));
        QCOMPARE(trace(g.game.celebrationTick()), (QStringList{"changed", "won"}));
        QCOMPARE(g.game.bonus().earned, (!fault));
        const QStringList bonus{"wait 1000", "bonus sums", "changed"};
        QCOMPARE(trace(g.game.afterWin()), (QStringList{"changed"} + (fault ? QStringList() : bonus) +
                     QStringList{"wait 1000", "cue Again", "play again?"}));
        QCOMPARE(trace(g.game.playAgain()), (QStringList{"changed"}));
        QVERIFY(g.game.board.cell(0, 1).text.isEmpty());
        QVERIFY(g.game.view.menu(Menu::Tutorials));
    }
};

QTEST_GUILESS_MAIN(tst_numbersgame)
#include "tst_numbersgame.moc"
