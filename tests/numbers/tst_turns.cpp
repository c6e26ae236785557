/*
 * Drives NumbersGame through whole turns on the real question engine, with fake services, clock
 * and random numbers, and checks sounds, waits, drawn views, faults and whose turn it is. Each
 * game call returns work that the Fixture hands at once to test::PlayOut. PlayOut logs the sounds
 * and waits and calls the changed hook, which snapshots the view and the board. GameTimer is
 * frozen in the constructor, so no real timer fires; ticks come only from tick(), blinkTick() and
 * celebrationTick(). Each test builds its own Fixture, which sets up the global state(), before
 * changing state() fields.
 */
#include "numbers/computer.h"
#include "numbers/questionarea.h"
#include "numbers/timers.h"
#include "numbers/turns.h"
#include "numbers/playout.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QTest>

using namespace qm;

namespace {

// A game on the real question engine, with scripted time. What the game
// returns is played out at once, as the window's runner would: the
// recordings each cue stands for are listed, each wait moves the clock on.
struct Fixture {
    // Members are built in declaration order. play below takes ts.clock, so ts must come before
    // it.
    test::TestServices ts;
    NumbersGame game{programSources()};
    // One picture of the window at a Changed: the answer text, label4's caption, visibility and
    // left edge, the face, both grids' shown flags, whether the preview lock runs, and the typed
    // box.
    struct Snap {
        QString correctAns;
        QString label4;
        bool label4Visible;
        int label4Left;
        bool happy;
        std::array<std::array<CellShown, kCells>, 2> shown;
        bool lock;
        QString typed;
    };
    QList<Snap> snaps;  // what the window would draw at each Changed
    // Declared after game and ts, which it refers to. The references below alias its logs and
    // hooks so tests can read and set them through the fixture.
    test::PlayOut play{game, ts.clock};
    QStringList& sounds = play.sounds;
    QList<int>& waits = play.waits;
    QList<bool>& bonusGames = play.bonusGames;
    std::function<bool()>& askPlayAgain = play.askPlayAgain;
    std::function<bool()>& closeMain = play.closeMain;

    // gamtype, variant, range; players 1 or 2.
    Fixture(int gamtype, int variant, int range, int players, int speed = 2)
    {
        // While frozen, start() only marks a timer as running, so every tick in these tests is
        // driven by hand.
        GameTimer::setLive(false);
        qs() = {};
        test::setupGame(gamtype, variant, range, players, speed);
        game.clearboard();
        // Each Snap copies its values, so later changes to the game never alter earlier snapshots.
        play.changed = [this] {
            const QuestionArea& a = area();
            snaps << Snap{game.view.correctAns, a.label4Caption, a.label4Visible, a.label4Left,
                          game.view.happy, game.board.shown, game.previewLock.running(),
                          game.view.typed};
        };
    }
    // The question area as the window would show it now.
    const QuestionArea& area() { return followGame(questionArea(), game); }
    void tick() { play(game.answerTick()); }
    // Passes at the fake clock's time of day, which decides whether a quick second press counts.
    void pass() { play(game.pass(ts.clock.tod)); }
    // Begins with player 1 (or player 2) to answer first.
    void begin(int firstTurn = 0)
    {
        // Only a two-player game draws who starts: the scripted 0.9 gives player 2 the first turn,
        // and 0.1 gives it to player 1. With one player nothing is scripted and player 1 starts.
        if (state().players == 2)
            ts.rng.script({firstTurn == 1 ? 0.9 : 0.1});
        play(game.begin());
    }
    // Index of the first covered cell on grid g that matches the current question, or -1 if there
    // is none.
    int matching(int g) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && cellmatches(game.board.cell(g, i)))
                return i;
        return -1;
    }
    // Index of the first covered cell on grid g that does not match, or -1 if there is none.
    int wrong(int g) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && !cellmatches(game.board.cell(g, i)))
                return i;
        return -1;
    }
    // Poses `answer` on player 1's grid: one covered cell shows `text`, no
    // other has its value. Returns that cell.
    int pose(const QString& text, double answer)
    {
        // The answer goes both into state() and into a copy of the current question, which
        // setQuestion installs. The rest of the question stays as it was.
        state().answer = answer;
        Question x = *game.question();
        x.answer = answer;
        game.setQuestion(x);
        int at = -1;
        for (int i = 0; i < kCells; ++i) {
            Cell& c = game.board.cell(0, i);
            if (!c.covered)
                continue;
            // Every other covered cell gets 99, so only the returned cell can match while the
            // answer is not 99. Uncovered cells keep their text, and -1 comes back when no cell is
            // covered.
            setCellText(c, at < 0 ? text : QStringLiteral("99"));
            if (at < 0)
                at = i;
        }
        return at;
    }
    QStringList played() const { return sounds; }
    // What was shown while the answer was on the screen.
    Snap answerShown() const
    {
        // Returns the first such snapshot. When none matches, a value-initialized Snap comes back
        // with an empty caption and false flags, which callers can loop on.
        for (const Snap& s : snaps)
            if (s.label4Visible && s.label4 == QLatin1String("The answer is"))
                return s;
        return {};
    }
    void clearLog()
    {
        // Clears only the logs; bonusGames and the hooks are kept.
        sounds.clear();
        waits.clear();
        snaps.clear();
    }
};

}  // namespace

class tst_turns : public QObject {
    Q_OBJECT
private slots:
    void beginPosesTheFirstQuestion()
    {
        // A two-player arithmetic game at medium speed, started with player 2 to answer first.
        Fixture f(2, 3, 6, 2);
        f.begin(1);
        NumbersGame& g = f.game;
        QCOMPARE(g.turn(), 1);
        QVERIFY(g.answerTimer.running());
        // 2700 ms is a person's first interval at speed 2.
        QCOMPARE(g.answerTimer.interval(), 2700);
        QVERIFY(g.blinkTimer.running());
        QCOMPARE(f.game.ticks, 0);
        QCOMPARE(f.game.keepTurn, 0);
        QCOMPARE(g.view.text1, QStringLiteral("0 %"));
        QVERIFY(!g.view.menu(Menu::Tutorials));
        QVERIFY(!g.view.menu(Menu::TellTime));
        QVERIFY(g.view.menu(Menu::GameOptions) && g.view.menu(Menu::File));
        QVERIFY(!g.view.currgam);
        QVERIFY(g.view.beginagain);
        QVERIFY(!g.view.calcIcon && !g.view.tablesIcon && !g.view.clockIcon);
        QVERIFY(g.view.eyesVisible && g.view.happy);
        // Two sounds and one 1000 ms wait introduce the question.
        QCOMPARE(f.played(), (QStringList{"fx2.wav", "2.wav"}));
        QCOMPARE(f.waits, QList<int>{1000});
        QVERIFY(f.area().label9Visible);
        QCOMPARE(f.area().label9Left, 6840);
        // The question must have an answer on player 2's grid, since player 2 answers first.
        QVERIFY(f.matching(1) >= 0);
        for (int gr = 0; gr < 2; ++gr)
            for (int i = 0; i < kCells; ++i)
                QVERIFY(!g.board.cell(gr, i).text.isEmpty());
        // Begin again does nothing while the game runs.
        f.clearLog();
        // Calling begin again while the game runs plays nothing.
        f.play(g.begin());
        QVERIFY(f.played().isEmpty());
    }

    void previewsAvailable_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("stars1");
        QTest::addColumn<bool>("stars2");
        QTest::addColumn<int>("prev1");
        QTest::addColumn<int>("prev2");
        // Range is 20 for arithmetic and 3 otherwise. The computer's side shows no stars and
        // starts with previewsUsed at 3; counting hides both sides' stars and presets both counts
        // to 3.
        QTest::newRow("two players") << 2 << 2 << true << true << 0 << 0;
        QTest::newRow("against the computer") << 3 << 1 << true << false << 0 << 3;
        QTest::newRow("counting") << 1 << 2 << false << false << 3 << 3;
    }
    void previewsAvailable()
    {
        QFETCH(int, gamtype);
        QFETCH(int, players);
        Fixture f(gamtype, 2, gamtype == 2 ? 20 : 3, players);
        f.begin();
        QTEST(f.game.view.starsVisible[0], "stars1");
        QTEST(f.game.view.starsVisible[1], "stars2");
        QTEST(f.game.previewsUsed[0], "prev1");
        QTEST(f.game.previewsUsed[1], "prev2");
    }

    void rightAnswerUncoversAndHandsOver()
    {
        Fixture f(2, 1, 20, 2);
        f.begin();
        f.clearLog();
        const int i = f.matching(0);
        // The first matching cell is clicked; once uncovered, the grid shows its symbol instead of
        // its text.
        f.play(f.game.cellClicked(0, i, false));
        const NumbersGame& g = f.game;
        QVERIFY(!g.board.cell(0, i).covered);
        QVERIFY(!g.board.shown[0][i].text && g.board.shown[0][i].sym);
        QCOMPARE(f.played(), (QStringList{"r.wav", "2.wav"}));
        QCOMPARE(g.turn(), 1);
        QVERIFY(g.answerTimer.running());
        QCOMPARE(f.game.faults[0], 0);
        QVERIFY(f.matching(1) >= 0);
        // Clicks on the waiting side's cells are ignored.
        const auto before = g.board.shown;
        // Falls back to cell 0 when player 1's grid has no match for the new question.
        f.play(f.game.cellClicked(0, f.matching(0) >= 0 ? f.matching(0) : 0, false));
        QCOMPARE(g.turn(), 1);
        QVERIFY(g.board.shown == before);
    }

    // First wrong click: a fault, same player, timer on. Second: the answer is
    // shown on the player's side for five seconds and the turn moves on.
    void twoWrongClicksShowTheAnswer_data()
    {
        QTest::addColumn<int>("firstTurn");
        QTest::addColumn<int>("left");
        // left is where label4 is drawn: 1150 on player 1's side and 6060 on player 2's.
        QTest::newRow("player 1") << 0 << 1150;
        QTest::newRow("player 2") << 1 << 6060;
    }
    void twoWrongClicksShowTheAnswer()
    {
        QFETCH(int, firstTurn);
        QFETCH(int, left);
        Fixture f(2, 2, 30, 2);
        f.begin(firstTurn);
        f.clearLog();
        NumbersGame& g = f.game;
        // The same wrong cell is clicked twice; it stays covered after the first click.
        const int w = f.wrong(firstTurn);
        f.play(g.cellClicked(firstTurn, w, false));
        // Bound by reference to the answering side's count, so the later checks see its updates.
        int& faults = firstTurn == 0 ? f.game.faults[0] : f.game.faults[1];
        QCOMPARE(faults, 1);
        QCOMPARE(f.game.wrongCount, 1);
        QVERIFY(g.answerTimer.running());
        QCOMPARE(g.turn(), firstTurn);
        QVERIFY(!g.view.happy);
        QCOMPARE(f.played(), QStringList{"w.wav"});

        // Read before the second click, because the turn then moves on to a new question.
        const QString expected = correctanstext();
        f.play(g.cellClicked(firstTurn, w, false));
        QCOMPARE(faults, 3);  // the wrong click and the shown answer
        QCOMPARE(f.played().mid(0, 4), (QStringList{"w.wav", "w.wav", "4a.wav", "4b.wav"}));
        // 5000 ms with the answer on screen, then 1000 ms before the next question.
        QCOMPARE(f.waits, (QList<int>{5000, 1000}));
        const Fixture::Snap shown = f.answerShown();
        QCOMPARE(shown.label4, QStringLiteral("The answer is"));
        QVERIFY(shown.label4Visible);
        QCOMPARE(shown.label4Left, left);
        QCOMPARE(shown.correctAns, expected);
        QVERIFY(!shown.happy);
        QCOMPARE(g.turn(), 1 - firstTurn);
        // Once the turn has moved on, the answer text and label4 are gone.
        QVERIFY(g.view.correctAns.isEmpty());
        QVERIFY(!f.area().label4Visible);
        QVERIFY(!g.view.menu(Menu::Tutorials));
    }

    void personTimesOutAtTheTenthTick()
    {
        // Speed 3, so a person starts at 1700 ms.
        Fixture f(2, 1, 20, 2, 3);
        f.begin();
        f.clearLog();
        NumbersGame& g = f.game;
        QList<int> intervals;
        for (int t = 1; t <= 9; ++t) {
            f.tick();
            intervals << g.answerTimer.interval();
        }
        // Each tick takes 0.9 of the interval, as in the shrinking rows: 1700 → 1530 → 1377 →
        // 1239.
        QCOMPARE(intervals.mid(0, 3), (QList<int>{1530, 1377, 1239}));
        QCOMPARE(g.view.text1, QStringLiteral("90 %"));
        // Nine ticks of 250 twips each.
        QCOMPARE(g.view.barTwips, 2250);
        QVERIFY(g.view.barVisible);
        // The tick sounds alternate, starting with beat6.wav.
        QCOMPARE(f.played(), (QStringList{"beat6.wav", "beat2.wav", "beat6.wav", "beat2.wav",
                                          "beat6.wav", "beat2.wav", "beat6.wav", "beat2.wav",
                                          "beat6.wav"}));
        f.clearLog();
        // The tenth tick is the time-out: one fault, 8.wav first, and the answer shown.
        f.tick();
        QCOMPARE(f.game.faults[0], 1);
        QCOMPARE(f.played().first(), QStringLiteral("8.wav"));
        QVERIFY(f.answerShown().label4Visible);
        QCOMPARE(g.turn(), 1);
        QCOMPARE(g.answerTimer.interval(), 1700);  // the new player's time starts afresh
    }

    void tickSoundOff()
    {
        Fixture f(2, 1, 20, 2);
        state().tsoundoff = 1;
        f.begin();
        f.clearLog();
        f.tick();
        QVERIFY(f.played().isEmpty());
        // With tsoundoff set, only the beat sounds go; progress still moves 10 % per tick.
        QCOMPARE(f.game.view.text1, QStringLiteral("10 %"));
    }

    void timerOffGivesUnlimitedTime()
    {
        Fixture f(2, 1, 20, 2);
        state().timeroff = 1;
        f.begin();
        f.clearLog();
        for (int t = 0; t < 30; ++t)
            f.tick();
        // With timeroff set, ticks change nothing: no shrink, progress, bar, sound or time-out.
        // Player 1 still has the turn after 30 ticks.
        QCOMPARE(f.game.answerTimer.interval(), 2700);
        QCOMPARE(f.game.view.text1, QStringLiteral("0 %"));
        QVERIFY(!f.game.view.barVisible);
        QVERIFY(f.played().isEmpty());
        QCOMPARE(f.game.turn(), 0);
    }

    void passGuards_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("accepted");
        // Each row sets one condition after begin. A pass counts only if the turn goes to player 2
        // and p.wav plays.
        QTest::newRow("plain") << "" << true;
        QTest::newRow("ten ticks") << "ticks" << false;
        QTest::newRow("ten ticks, timer off") << "untimed" << true;
        QTest::newRow("timer stopped") << "stopped" << false;
        QTest::newRow("after a win") << "won" << false;
        QTest::newRow("after two wrong") << "wrong3" << false;
    }
    void passGuards()
    {
        QFETCH(QString, setup);
        QFETCH(bool, accepted);
        Fixture f(2, 1, 20, 2);
        f.begin();
        f.clearLog();
        State& s = state();
        if (setup == "ticks") {
            // Ten ticks is where a person times out, so a pass is refused there.
            f.game.ticks = 10;
        } else if (setup == "untimed") {
            // No time-out ever comes: twelve ticks still leave the question open.
            s.timeroff = 1;
            // Twelve ticks is past the ten at which a timed person would be out.
            for (int t = 0; t < 12; ++t)
                f.tick();
        } else if (setup == "stopped") {
            f.game.answerTimer.stop();
        } else if (setup == "won") {
            f.game.winner = 0;
        } else if (setup == "wrong3") {
            f.game.wrongCount = 3;
        }
        f.pass();
        QCOMPARE(f.game.turn() == 1, accepted);
        QCOMPARE(f.played().contains("p.wav"), accepted);
        // No row charges a fault, whether the pass is accepted or not.
        QCOMPARE(f.game.faults[0], 0);
    }

    void passTwiceWithinASecondPassesOnce()
    {
        Fixture f(2, 1, 20, 2);
        f.begin();
        // (time of day of the press, whose turn after it). A pause moves the
        // fake clock on, so each press sets the time itself; past midnight
        // the clock starts again at 0 and Pass still works.
        const QList<std::pair<double, int>> presses{
            {36000, 1}, {36000.5, 1}, {36001.2, 0}, {0.3, 1}};
        // The third press comes 0.7 s after the ignored one but 1.2 s after the accepted one, so
        // the one-second window counts from the last accepted pass. The last press has a time of
        // day below the one before it and is still accepted.
        for (const auto& [tod, turn] : presses) {
            f.ts.clock.tod = tod;
            f.pass();
            QCOMPARE(f.game.turn(), turn);
        }
    }

    void computerCannotBePassedFor()
    {
        Fixture f(2, 1, 20, 1);
        f.begin();
        // Player 1 passes to the computer. A pass 5 s later leaves the computer's turn and its
        // timer as they were.
        f.pass();
        QCOMPARE(f.game.turn(), 1);
        f.ts.clock.advance(5);
        f.pass();
        QCOMPARE(f.game.turn(), 1);
        QVERIFY(f.game.answerTimer.running());
    }

    void previews()
    {
        // Decimals with two players; each preview is a click flagged as a preview, on a wrong
        // cell.
        Fixture f(3, 3, 2, 2);
        f.begin();
        f.clearLog();
        NumbersGame& g = f.game;
        // Four previews, the stars dropping by one each time down to none.
        const QStringList stars{"* * *", "* *", "*", ""};
        for (int n = 0; n < 4; ++n) {
            const int i = f.wrong(0);
            // Only this click's snapshots are kept, so first() is the view while the symbol shows.
            f.snaps.clear();
            f.play(g.cellClicked(0, i, true));
            QCOMPARE(g.view.stars[0], stars[n]);
            QCOMPARE(f.game.previewsUsed[0], n + 1);
            // While the symbol shows, the lock is on and the text hidden.
            QVERIFY(f.snaps.first().shown[0][i].sym);
            QVERIFY(!f.snaps.first().shown[0][i].text);
            QVERIFY(f.snaps.first().lock);
            // After PlayOut has run the 1000 ms wait, the text is back, the cell is still covered
            // and the lock is off.
            QVERIFY(g.board.shown[0][i].text && !g.board.shown[0][i].sym);
            QVERIFY(g.board.cell(0, i).covered);
            QVERIFY(!g.previewLock.running());
        }
        QCOMPARE(f.waits, (QList<int>{1000, 1000, 1000, 1000}));
        f.clearLog();
        f.play(g.cellClicked(0, f.wrong(0), true));  // a fifth does nothing
        f.play(g.cellClicked(1, f.wrong(1), true));  // nor does the waiting player's grid
        QVERIFY(f.waits.isEmpty());
        QCOMPARE(f.game.previewsUsed[1], 0);
        // Player 2 still has all four stars.
        QCOMPARE(g.view.stars[1], QStringLiteral("* * * *"));
        QCOMPARE(f.game.faults[0], 0);
        QCOMPARE(g.turn(), 0);
    }

    void noPreviewInCounting()
    {
        Fixture f(1, 1, 5, 2);
        f.begin();
        f.clearLog();
        // A preview click in counting waits nothing and uses no preview; the count stays at its
        // preset 3.
        f.play(f.game.cellClicked(0, f.wrong(0), true));
        QVERIFY(f.waits.isEmpty());
        QCOMPARE(f.game.previewsUsed[0], 3);
    }

    void countingSaysTheNumber_data()
    {
        QTest::addColumn<int>("soundoff");
        QTest::newRow("sound on") << 0;
        QTest::newRow("sound off") << 1;
    }
    void countingSaysTheNumber()
    {
        QFETCH(int, soundoff);
        Fixture f(1, 2, 5, 2);
        state().soundoff = soundoff;
        f.begin();
        f.clearLog();
        // Read before the click, because a right answer moves on to a new question.
        const int answer = int(f.game.question()->answer);
        f.play(f.game.cellClicked(0, f.matching(0), false));
        const QString number = QStringLiteral("number%1.wav").arg(answer);
        if (soundoff == 1) {
            // Sound off means no sound at all, spoken numbers included.
            QVERIFY(f.played().isEmpty());
        } else {
            QCOMPARE(f.played().mid(0, 2), (QStringList{"r.wav", number}));
        }
        // The 1000 ms wait comes even with sound off.
        QCOMPARE(f.waits.first(), 1000);
    }

    void clicksAreIgnored()
    {
        Fixture f(2, 1, 20, 1);
        f.begin();
        NumbersGame& g = f.game;
        // The timer stopped.
        g.answerTimer.stop();
        f.play(g.cellClicked(0, f.wrong(0), false));
        QCOMPARE(f.game.faults[0], 0);
        g.answerTimer.start();
        // During a preview.
        g.previewLock.start();
        f.play(g.cellClicked(0, f.wrong(0), false));
        QCOMPARE(f.game.faults[0], 0);
        g.previewLock.stop();
        // An uncovered cell.
        const int i = f.matching(0);
        // A right click hands the turn to the computer.
        f.play(g.cellClicked(0, i, false));
        QCOMPARE(g.turn(), 1);
        // The computer's grid, even on its turn.
        f.play(g.cellClicked(1, f.matching(1), false));
        QCOMPARE(f.game.faults[1], 0);
        // The computer's matching cell stays covered.
        QVERIFY(g.board.cell(1, f.matching(1)).covered);
    }

    // The computer answers at the first tick reaching its delay; with the
    // timer on it runs out at its fifth tick; with the timer off it answers
    // at the sixth.
    void computerAnswers_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("timeroff");
        // tick is the tick that ends the computer's turn, by an answer or a time-out.
        QTest::addColumn<int>("tick");
        QTest::addColumn<bool>("answers");
        QTest::newRow("r 0") << 0.0 << 0 << 1 << true;
        QTest::newRow("r 0.3") << 0.3 << 0 << 3 << true;
        QTest::newRow("r 0.95 times out") << 0.95 << 0 << 5 << false;
        QTest::newRow("r 0.95 timer off") << 0.95 << 1 << 6 << true;
    }
    void computerAnswers()
    {
        QFETCH(double, r);
        QFETCH(int, timeroff);
        QFETCH(int, tick);
        QFETCH(bool, answers);
        Fixture f(2, 1, 20, 1);
        state().timeroff = timeroff;
        f.begin();
        NumbersGame& g = f.game;
        // Player 1 answers right, so the computer takes the turn at 2200 ms, the medium computer
        // interval.
        f.play(g.cellClicked(0, f.matching(0), false));
        QVERIFY(g.computerTurn());
        QCOMPARE(g.answerTimer.interval(), 2200);
        // Set directly, so the row's r picks the answering tick just as in the computerDelay test.
        f.game.computerWait = qm::compdelay(r);
        // Read before any tick, while the cell is still covered.
        const int target = f.matching(1);
        f.clearLog();
        for (int t = 1; t < tick; ++t) {
            f.tick();
            QVERIFY(g.computerTurn());
        }
        if (timeroff == 0 && tick > 1) {
            QCOMPARE(g.view.text1, percentText(tick - 1, true));
            // Before the last tick the computer shows 20 % and 500 twips per tick; at tick 3 that
            // is 40 % and 1000.
            QCOMPARE(g.view.barTwips, (tick - 1) * 500);
        }
        f.tick();
        QCOMPARE(g.turn(), 0);
        QCOMPARE(!g.board.cell(1, target).covered, answers);
        if (answers) {
            // The computer's uncovered cell reads 111, the marker that compchoice skips.
            QCOMPARE(g.board.cell(1, target).text, QStringLiteral("111"));
            QVERIFY(f.played().contains("r.wav"));
            QCOMPARE(f.game.faults[1], 0);
        } else {
            QCOMPARE(f.game.faults[1], 1);
            // The time-out shows the answer at 6060, on player 2's side.
            QCOMPARE(f.answerShown().label4Left, 6060);
            QVERIFY(f.played().contains("8.wav"));
        }
    }

    void computerIntervalsShrinkFaster()
    {
        Fixture f(2, 1, 20, 1, 1);
        f.begin();
        f.play(f.game.cellClicked(0, f.matching(0), false));
        // A wait of 5.3 is past both ticks below, so the computer does not answer here.
        f.game.computerWait = 5.3;
        QCOMPARE(f.game.answerTimer.interval(), 3200);
        f.tick();
        // Each computer tick takes 0.7 of the interval: 3200 → 2240 → 1568. Two computer ticks
        // show 40 %.
        QCOMPARE(f.game.answerTimer.interval(), 2240);
        f.tick();
        QCOMPARE(f.game.answerTimer.interval(), 1568);
        QCOMPARE(f.game.view.text1, QStringLiteral("40 %"));
    }

    void questionMarkBlinks_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("arithmetic") << 2 << 1 << true;
        QTest::newRow("of fractions") << 3 << 2 << true;
        QTest::newRow("counting sums") << 1 << 2 << true;
        QTest::newRow("pies") << 3 << 1 << false;
        QTest::newRow("decimals") << 3 << 3 << false;
        QTest::newRow("percentages") << 3 << 4 << false;
        QTest::newRow("counting") << 1 << 1 << false;
    }
    void questionMarkBlinks()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(bool, blinks);
        // Range is 20 for arithmetic, 5 for counting and 2 otherwise.
        Fixture f(gamtype, variant, gamtype == 2 ? 20 : gamtype == 1 ? 5 : 2, 2);
        f.begin();
        const auto mark = [&f] { return f.area().label9Visible; };
        QCOMPARE(mark(), blinks);
        f.game.blinkTick();  // stays still at first
        QCOMPARE(mark(), blinks);
        // The second blink hides the mark and the third brings it back. Variants that never blink
        // keep it hidden throughout.
        f.game.blinkTick();
        QCOMPARE(mark(), false);
        f.game.blinkTick();
        QCOMPARE(mark(), blinks);
        // Only while the answer timer runs.
        f.game.answerTimer.stop();
        const bool before = mark();
        f.game.blinkTick();
        QCOMPARE(mark(), before);
    }

    // A right answer completing five of a kind wins: the five blink twelve
    // times, then "Play again?" and an empty board.
    void winBlinksThenPlaysAgain_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("winner");
        QTest::addColumn<QStringList>("sound");
        // Two players still get the usual win sounds when player 2 is named Computer. 3.wav plays
        // only when the one-player opponent keeps that name.
        QTest::newRow("player 1") << 2 << "Ben" << 0 << QStringList{"v.wav", "7.wav"};
        QTest::newRow("player 2") << 2 << "Computer" << 1 << QStringList{"v.wav", "7.wav"};
        QTest::newRow("the computer") << 1 << "Computer" << 1 << QStringList{"3.wav"};
        QTest::newRow("a named computer") << 1 << "Teddy" << 1 << QStringList{"v.wav", "7.wav"};
    }
    void winBlinksThenPlaysAgain()
    {
        QFETCH(int, players);
        QFETCH(QString, name2);
        QFETCH(int, winner);
        QFETCH(QStringList, sound);
        Fixture f(2, 1, 20, players);
        state().name2 = name2;
        int asked = 0;
        // Counts each Play again question and answers Yes.
        f.askPlayAgain = [&] { return ++asked, true; };
        f.begin(winner);
        NumbersGame& g = f.game;
        // For the computer to win it needs the turn, so player 1 answers first.
        if (players == 1 && winner == 1)
            f.play(g.cellClicked(0, f.matching(0), false));
        // Four uncovered symbols of kind 2, and the answer's cell a fifth.
        const int i = f.matching(winner);
        // The answer's cell and four other covered cells get kind 2, and the four are uncovered by
        // hand, so answering cell i completes five.
        g.board.cell(winner, i).sym = 2;
        int four = 0;
        for (int k = 0; k < kCells && four < 4; ++k) {
            if (k == i || !g.board.cell(winner, k).covered)
                continue;
            g.board.cell(winner, k).sym = 2;
            g.board.uncover(winner, k);
            ++four;
        }
        f.clearLog();
        if (players == 1 && winner == 1) {
            // A wait of 0.75 makes the computer answer on the first tick.
            f.game.computerWait = 0.75;
            f.tick();
        } else {
            f.play(g.cellClicked(winner, i, false));
        }
        QCOMPARE(f.game.winner, winner);
        QCOMPARE(f.waits, QList<int>{2000});
        // The first sound is skipped; the rest is the win cue.
        QCOMPARE(f.played().mid(1), sound);
        QVERIFY(!g.answerTimer.running());
        QVERIFY(g.celebrationTimer.running());
        QVERIFY(!g.view.beginagain && !g.view.menu(Menu::GameOptions));
        int shownNow = 0;
        // On the win the winner's grid shows all five symbols and no text.
        for (int k = 0; k < kCells; ++k) {
            QVERIFY(!g.board.shown[winner][k].text);
            shownNow += g.board.shown[winner][k].sym;
        }
        QCOMPARE(shownNow, 5);

        // Ticks 1 to 11 alternate: odd ticks hide all five symbols and even ticks show them. The
        // blink timer stays off and Begin again stays disabled.
        for (int t = 1; t < 12; ++t) {
            f.play(g.celebrationTick());
            int shown = 0;
            for (int k = 0; k < kCells; ++k)
                shown += g.board.shown[winner][k].sym;
            QCOMPARE(shown, t % 2 ? 0 : 5);
            QVERIFY(!g.blinkTimer.running());
            QVERIFY(!g.view.beginagain);
        }
        QCOMPARE(asked, 0);
        f.clearLog();
        // The twelfth tick ends the celebration: one Play again question, a.wav, an empty board
        // with player 1's turn, and the tools and menus back.
        f.play(g.celebrationTick());
        QCOMPARE(asked, 1);
        QCOMPARE(f.played(), QStringList{"a.wav"});
        QVERIFY(!g.celebrationTimer.running());
        // winner reads 10 once the board is reset.
        QCOMPARE(f.game.winner, 10);
        QCOMPARE(g.turn(), 0);
        QVERIFY(g.board.cell(0, 1).text.isEmpty());
        QVERIFY(g.view.menu(Menu::Tutorials) && g.view.menu(Menu::TellTime) && g.view.currgam);
        QVERIFY(g.view.clockIcon && g.view.calcIcon && g.view.tablesIcon);
        QVERIFY(!g.view.beginagain);
        QVERIFY(!g.view.starsVisible[0] && !g.view.starsVisible[1]);
        QCOMPARE(state().restarting, 0);
    }

    // No: the window is asked to close; when the user cancels there, the
    // board is emptied as after Yes.
    void playAgainNoThenCancel()
    {
        Fixture f(2, 1, 20, 2);
        int closes = 0;
        f.askPlayAgain = [] { return false; };
        f.closeMain = [&] { return ++closes, false; };
        f.begin();
        f.game.winner = 0;
        f.game.celebrationTimer.start();
        // A win is set by hand, with ticks at 11 so the next celebration tick is the last.
        f.game.ticks = 11;
        f.play(f.game.celebrationTick());
        // closeMain was asked once and cancelled, and the board is emptied as after Yes.
        QCOMPARE(closes, 1);
        QVERIFY(f.game.board.cell(0, 1).text.isEmpty());
        QVERIFY(f.game.view.menu(Menu::Tutorials));
    }

    // The game itself sums up the game won and decides the bonus game, with
    // no win window to ask: a faultless winner earns one, a fault spoils it,
    // and the menu's choice of pictures is kept.
    void theGameDecidesTheBonus_data()
    {
        QTest::addColumn<int>("faults1");
        QTest::addColumn<QList<bool>>("bonusGames");   // the pictures flag of each one shown
        QTest::newRow("faultless") << 0 << QList<bool>{true};
        QTest::newRow("one fault") << 1 << QList<bool>{};
    }
    void theGameDecidesTheBonus()
    {
        QFETCH(int, faults1);
        QFETCH(QList<bool>, bonusGames);
        Fixture f(2, 1, 20, 2);
        f.begin();
        // Set after begin, so the pictures flag comes from the menu choice at the time of the win.
        state().alwayspic = 1;
        f.game.faults[0] = faults1;
        f.game.faults[1] = 3;
        f.game.winner = kPlayer1Won;
        f.game.celebrationTimer.start();
        f.game.ticks = 11;
        f.play(f.game.celebrationTick());
        // A faultless winner gets one bonus game, shown with pictures because alwayspic is set.
        // One fault gives none.
        QCOMPARE(f.bonusGames, bonusGames);
        const GameResult& r = f.game.result();
        // result() records both names, the game description and the counts from state() and the
        // game.
        QCOMPARE((QStringList{r.name1, r.name2, r.gamedesc}), (QStringList{"Anna", "Ben", "addition"}));
        QVERIFY(r.player1Won);
        QCOMPARE((QList<int>{r.players, r.gamtype, r.optype, r.qmax, r.faults1, r.faults2}),
                 (QList<int>{2, 2, 1, 20, faults1, 3}));
        QCOMPARE(f.game.bonus().earned, !bonusGames.isEmpty());
    }

    void startNewGame()
    {
        Fixture f(3, 1, 1, 2);
        f.begin();
        NumbersGame& g = f.game;
        // Stops the timer and empties the board, restores menus and tools, hides the pie and
        // refills player 1's stars to four.
        g.startNewGame();
        QVERIFY(!g.answerTimer.running());
        QVERIFY(g.board.cell(0, 1).text.isEmpty());
        QVERIFY(g.view.menu(Menu::Tutorials) && g.view.menu(Menu::TellTime));
        QVERIFY(g.view.clockIcon && g.view.calcIcon && g.view.currgam);
        QVERIFY(!g.view.beginagain);
        QVERIFY(!f.area().pie.visible);
        QCOMPARE(g.view.stars[0], QStringLiteral("* * * *"));
        // And a new game begins.
        f.begin();
        QVERIFY(g.answerTimer.running());
        // The pie comes back only once begin poses a question.
        QVERIFY(f.area().pie.visible);
    }

    void activationShowsToolsOnlyWhenIdle_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<bool>("clock");
        QTest::newRow("arithmetic idle") << 2 << false << true << true;
        // The calculator and tables show only when idle and not counting. The clock and Tell time
        // show whenever the answer timer is not running.
        QTest::newRow("counting idle") << 1 << false << false << true;
        QTest::newRow("timer running") << 2 << true << false << false;
    }
    void activationShowsToolsOnlyWhenIdle()
    {
        QFETCH(int, gamtype);
        QFETCH(bool, running);
        Fixture f(gamtype, 2, gamtype == 2 ? 20 : 5, 2);
        // Started without begin, only to make the timer report that it runs.
        if (running)
            f.game.answerTimer.start();
        f.game.activated();
        QTEST(f.game.view.calcIcon, "tools");
        QTEST(f.game.view.tablesIcon, "tools");
        QTEST(f.game.view.clockIcon, "clock");
        QTEST(f.game.view.menu(Menu::TellTime), "clock");
    }

    void menusLockAndUnlock()
    {
        Fixture f(2, 1, 20, 2);
        NumbersGame& g = f.game;
        // menusoff clears every one of the kMenus entries.
        g.menusoff();
        for (int m = 0; m < kMenus; ++m)
            QVERIFY(!g.view.menus[m]);
        // menuson turns Tell time on only while the clock icon shows, and leaves Tutorials off.
        g.view.clockIcon = false;
        g.menuson();
        QVERIFY(g.view.menu(Menu::File) && g.view.menu(Menu::Options) && g.view.menu(Menu::Help));
        QVERIFY(g.view.menu(Menu::GameOptions) && g.view.menu(Menu::Bonus));
        QVERIFY(!g.view.menu(Menu::Tutorials));
        QVERIFY(!g.view.menu(Menu::TellTime));
        g.view.clockIcon = true;
        g.menuson();
        QVERIFY(g.view.menu(Menu::TellTime));
    }
    // A typed answer and Enter pick the cell that shows it, as a click on it
    // would: right answers in every written form of the families.
    void typedRightAnswer_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("suffix");
        // Range 100 lets addition answers reach 200; the other families use range 3.
        QTest::newRow("addition") << 2 << 1 << 100 << QString();
        QTest::newRow("decimals") << 3 << 3 << 3 << QString();
        QTest::newRow("pie fractions") << 3 << 1 << 3 << QString();
        QTest::newRow("percentages, typed with %") << 3 << 4 << 3 << QStringLiteral("%");
        QTest::newRow("percentages, typed plain") << 3 << 4 << 3 << QString();
    }
    void typedRightAnswer()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, range);
        QFETCH(QString, suffix);
        Fixture f(gamtype, variant, range, 2);
        f.begin();
        NumbersGame& g = f.game;
        const int i = f.matching(0);
        // The cell's own text plus the row's suffix, typed one key at a time; each key must be
        // accepted.
        const QString text = g.board.cell(0, i).text + suffix;
        for (QChar c : text)
            QVERIFY2(g.keyTyped(c), qPrintable(QStringLiteral("typing %1 of %2").arg(c).arg(text)));
        QCOMPARE(g.view.typed, text);
        // The suffix does not change which cell shows the answer.
        QCOMPARE(g.cellShowing(text), g.cellShowing(g.board.cell(0, i).text));
        const int picked = g.cellShowing(text);
        QVERIFY(picked >= 0 && cellmatches(g.board.cell(0, picked)));
        f.clearLog();
        f.play(g.typedEntered());
        QVERIFY(!g.board.cell(0, picked).covered);
        QCOMPARE(f.game.faults[0], 0);
        QCOMPARE(f.played().value(0), QStringLiteral("r.wav"));
        // The next question goes to the other player, with an empty box.
        QCOMPARE(g.turn(), 1);
        QVERIFY(g.view.typed.isEmpty());
    }

    // A wrong typed answer is a wrong click; one on no cell is too; the
    // second shows the answer and ends the turn.
    void typedWrongAnswers_data()
    {
        QTest::addColumn<bool>("onGrid");
        QTest::newRow("a wrong cell's text") << true;
        QTest::newRow("on no cell") << false;
    }
    void typedWrongAnswers()
    {
        QFETCH(bool, onGrid);
        Fixture f(2, 1, 20, 2);
        f.begin();
        NumbersGame& g = f.game;
        // Either a wrong cell's text or 999, which no cell shows.
        const QString text = onGrid ? g.board.cell(0, f.wrong(0)).text : QStringLiteral("999");
        QCOMPARE(g.cellShowing(text) >= 0, onGrid);
        const auto before = g.board.shown;
        for (QChar c : text)
            g.keyTyped(c);
        f.clearLog();
        f.play(g.typedEntered());
        QCOMPARE(f.game.faults[0], 1);
        QCOMPARE(f.game.wrongCount, 1);
        QCOMPARE(f.played(), QStringList{"w.wav"});
        QVERIFY(!g.view.happy);
        QCOMPARE(g.turn(), 0);
        // A wrong typed answer changes nothing drawn on the board.
        QVERIFY(g.board.shown == before);
        // The box is empty for the next try; Backspace edits it; the second
        // wrong answer shows the answer.
        QVERIFY(g.view.typed.isEmpty());
        for (QChar c : text)
            g.keyTyped(c);
        // Backspace drops the last character; typing it again restores the full wrong answer.
        g.typedBackspace();
        QCOMPARE(g.view.typed, text.chopped(1));
        g.keyTyped(text.back());
        f.play(g.typedEntered());
        // The second wrong answer adds one fault, and the shown answer adds another, as with
        // clicks.
        QCOMPARE(f.game.faults[0], 3);
        QCOMPARE(f.answerShown().label4, QStringLiteral("The answer is"));
        QCOMPARE(g.turn(), 1);
        QVERIFY(g.view.typed.isEmpty());
    }

    // 6 + 13: "18" Enter is one fault and empties the box; the child's
    // correction, typed or the ringed cell with Enter, is judged on its own.
    void correctedTypedAnswer_data()
    {
        QTest::addColumn<bool>("typedAgain");
        QTest::newRow("19 typed") << true;
        QTest::newRow("Enter on the ringed 19") << false;
    }
    void correctedTypedAnswer()
    {
        QFETCH(bool, typedAgain);
        Fixture f(2, 1, 20, 2);
        f.begin();
        NumbersGame& g = f.game;
        // 19 is posed in one cell, and 18 goes into the next one, wrapping to cell 0 from the
        // last.
        const int right = f.pose(QStringLiteral("19"), 19);
        setCellText(g.board.cell(0, (right + 1) % kCells), QStringLiteral("18"));
        for (QChar c : QStringLiteral("18"))
            g.keyTyped(c);
        f.play(g.typedEntered());
        QCOMPARE(f.game.faults[0], 1);
        QVERIFY(g.view.typed.isEmpty());
        if (typedAgain) {
            for (QChar c : QStringLiteral("19"))
                g.keyTyped(c);
            f.play(g.typedEntered());
        } else {
            // enterOnCell answers with that cell, as a click would.
            f.play(g.enterOnCell(0, right));
        }
        QVERIFY(!g.board.cell(0, right).covered);
        // Still one fault: the correction adds none.
        QCOMPARE(f.game.faults[0], 1);
        QCOMPARE(g.turn(), 1);
    }

    // The same number written another way is the cell's answer; a fraction
    // is compared by its value, as a click on the cell is.
    void typedOtherWays_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("typed");
        // cell is the posed text and answer its value; typed is the other way of writing it that
        // must find that cell.
        QTest::newRow("07 for 7") << 2 << 1 << "7" << 7.0 << "07";
        QTest::newRow(".75 for 0.75") << 3 << 3 << "0.75" << 0.75 << ".75";
        QTest::newRow("0.750 for 0.75") << 3 << 3 << "0.75" << 0.75 << "0.750";
        QTest::newRow("1 for 1.0") << 3 << 3 << "1.0" << 1.0 << "1";
        QTest::newRow("2/4 for 1/2") << 3 << 1 << "1/2" << 0.5 << "2/4";
        QTest::newRow("2/6 for 1/3") << 3 << 1 << "1/3" << 0.33 << "2/6";
        QTest::newRow("075% for 75") << 3 << 4 << "75" << 75.0 << "075%";
        QTest::newRow("Arabic-Indic digits for 7") << 2 << 1 << "7" << 7.0 << "\u0660\u0667";
    }
    void typedOtherWays()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(QString, cell);
        QFETCH(double, answer);
        QFETCH(QString, typed);
        // Range 3 for every row.
        Fixture f(gamtype, variant, 3, 2);
        f.begin();
        NumbersGame& g = f.game;
        const int i = f.pose(cell, answer);
        for (QChar c : typed)
            QVERIFY2(g.keyTyped(c), qPrintable(typed));
        // cellShowing maps the typed form to the posed cell.
        QCOMPARE(g.cellShowing(g.view.typed), i);
        f.play(g.typedEntered());
        QVERIFY(!g.board.cell(0, i).covered);
        QCOMPARE(f.game.faults[0], 0);
    }

    // What is no number yet is not judged: it stays to be finished. Every
    // judgement empties the box: a pass and a time-out too.
    void unfinishedAndEmptiedBox()
    {
        Fixture f(3, 1, 3, 2);
        f.begin();
        NumbersGame& g = f.game;
        f.pose(QStringLiteral("3/4"), 0.75);
        // "3/" is no number yet, so Enter leaves it in the box and charges nothing.
        for (QChar c : QStringLiteral("3/"))
            g.keyTyped(c);
        f.play(g.typedEntered());
        QCOMPARE(f.game.faults[0], 0);
        QCOMPARE(g.view.typed, QStringLiteral("3/"));
        // A zero denominator matches no cell either.
        QCOMPARE(g.cellShowing(QStringLiteral("3/0")), -1);

        // Not even the wait before the next question shows it.
        f.ts.clock.advance(2);
        f.clearLog();
        // A pass is a judgement too, so every snapshot taken during its waits has an empty box.
        f.pass();
        QVERIFY(!f.snaps.isEmpty());
        for (const Fixture::Snap& snap : f.snaps)
            QVERIFY(snap.typed.isEmpty());
        // A digit typed after the pass must be gone when the time-out shows the answer. The loop
        // ticks until the answer appears, at most 100 times.
        g.keyTyped(u'1');
        for (int t = 0; t < 100 && f.answerShown().label4.isEmpty(); ++t)
            f.tick();
        QCOMPARE(f.answerShown().label4, QStringLiteral("The answer is"));
        QVERIFY(f.answerShown().typed.isEmpty());
    }

    // Only what answers can hold is typed, and only while a person may
    // answer; Enter with nothing typed answers with the focused cell.
    void typingRules()
    {
        Fixture f(2, 1, 20, 1);
        NumbersGame& g = f.game;
        QVERIFY(!g.keyTyped(u'5'));  // no game yet
        f.begin();
        // Letters, separators, signs and spaces are refused for addition.
        for (QChar c : {u'a', u'.', u'/', u'%', u'-', u' '})
            QVERIFY2(!g.keyTyped(c), qPrintable(QString(c)));
        // Eight digits fit and a ninth is refused.
        for (int n = 0; n < 8; ++n)
            QVERIFY(g.keyTyped(u'1'));
        QVERIFY(!g.keyTyped(u'1'));
        QCOMPARE(g.view.typed, QStringLiteral("11111111"));
        // Nine backspaces on eight characters: the extra one on an empty box does nothing.
        for (int n = 0; n < 9; ++n)
            g.typedBackspace();
        QVERIFY(g.view.typed.isEmpty());
        f.play(g.typedEntered());  // nothing typed: nothing happens
        QCOMPARE(f.game.faults[0], 0);

        // With the box empty, Enter on player 1's matching cell answers with that cell.
        f.play(g.enterOnCell(0, f.matching(0)));
        QCOMPARE(g.turn(), 1);
        QCOMPARE(f.game.faults[0], 0);
        // The computer's turn: nothing is typed, and player 1's grid keeps
        // the keyboard.
        QVERIFY(g.computerTurn());
        QVERIFY(!g.keyTyped(u'1'));
        QCOMPARE(g.keyboardGrid(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_turns)
#include "tst_turns.moc"
