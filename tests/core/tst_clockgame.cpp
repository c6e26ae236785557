// The clock game on the core alone: Qt Core and Qt Test, no window, no
// sound and no program-wide state. A small player plays the effects with
// the time of day as a number and the draws scripted.
#include "core/clockgame.h"
#include "core/asked.h"
#include "core/clockspeech.h"

#include <QFile>
#include <QTest>

#include <deque>
#include <random>

using namespace qm;

namespace {

// Whole random number k of 0..n comes from a draw in the middle of its slot.
double pick(int k, int n) { return (k + 0.5) / (n + 1); }

// Draws come from the script first, then from a seeded generator.
struct Draws {
    std::deque<double> script;
    std::mt19937_64 gen{7};
    int reseeds = 0;
    double next()
    {
        if (!script.empty()) {
            const double d = script.front();
            script.pop_front();
            return d;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    }
};

// Plays a game's effects: cues and speech become their recordings in the
// log, waits move the time on, Calls go back into the game. `atWait` runs
// at the start of each wait (a timer's tick may come then).
struct Player {
    Draws draws;
    double tod = 10 * 3600;   // 10:00:00
    ClockGame game{ClockSources{[this] { return draws.next(); }, [this] { ++draws.reseeds; },
                                [this] { return tod; }, [this] { return tod; }}};
    QStringList log;
    QList<ClockNote> notes;
    QList<int> gameOvers;
    QList<int> offered;
    QList<bool> playAgain;     // answers to "another game?", in turn
    int asked = 0;
    int waits = 0;
    int marked = 0;
    std::function<void()> atWait;

    explicit Player(int level = 1) { game.level = level; }

    void play(Effects effects)
    {
        for (Effect& e : effects) {
            switch (e.kind) {
            case Effect::Kind::Cue:
                log << cueRecordings(e.cue, game.soundOff);
                break;
            case Effect::Kind::Say:
                log << e.recordings;
                break;
            case Effect::Kind::Start:
                log << e.recordings.first() + QStringLiteral(" (on)");
                break;
            case Effect::Kind::Wait:
                ++waits;
                if (atWait)
                    atWait();
                tod += e.value / 1000.0;
                break;
            case Effect::Kind::Call:
                play(e.next());
                break;
            case Effect::Kind::Note:
                notes << e.data.value<ClockNote>();
                break;
            case Effect::Kind::GameOver:
                gameOvers << e.value;
                log << QStringLiteral("game over");
                break;
            case Effect::Kind::OfferScore:
                offered << e.value;
                log << QStringLiteral("offer %1").arg(e.value);
                break;
            case Effect::Kind::AskPlayAgain:
                ++asked;
                play(game.playAgain(!playAgain.isEmpty() && playAgain.takeFirst()));
                break;
            case Effect::Kind::Changed:
            case Effect::Kind::Closed:
                break;
            default:   // the Numbers Game's own effects: the log's comparisons fail on it
                log << QStringLiteral("unexpected effect");
                break;
            }
        }
    }
    // The log since the last call.
    QStringList heard()
    {
        const QStringList out = log;
        log.clear();
        return out;
    }
    void second() { tod = std::floor(tod) + 1; }
    // The game option, then Begin with the first target at `hour` o'clock.
    void begin(int hour = 9)
    {
        play(game.chooseGame());
        draws.script = {pick(hour, 11)};
        if (game.level > 1)
            draws.script.push_front(0.0);
        play(game.beginReleased());
        heard();
    }
    // Clicks the face until it shows the target, or another time.
    void setFace(bool target)
    {
        for (int i = 0; i < 50 && (game.model.clockflag == kFaceTarget) != target; ++i)
            play(game.faceClicked());
        QCOMPARE(game.model.clockflag == kFaceTarget, target);
        heard();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            play(game.gameTimerTick());
    }
    // The game option before Begin, as after "Yes" to another game.
    void checkIdle()
    {
        const ClockView& v = game.view;
        QCOMPARE(game.gameState(), GameState::Waiting);
        QVERIFY(game.gameMode);
        QVERIFY(!game.gameTimerRunning() && !game.bonusTimerRunning());
        QCOMPARE(game.gamescore, 0);
        QVERIFY(!v.gameIcon && !v.clickMe && !v.light && !v.sayAgain && !v.endGame);
        QVERIFY(!v.okEnabled && !v.okAvailable);
        QVERIFY(v.beginEnabled && v.beginAvailable && v.exitEnabled && v.exitAvailable);
        QVERIFY(v.fileMenu && v.levelMenu && v.barVisible);
        QCOMPARE(game.faceRefusal(), QStringLiteral("Please click on the 'Begin' button first."));
        QVERIFY(!game.okMayBePressed());
    }
};


// A game of `n` targets, each answered right at once; the targets as
// "h:mm", a practised one marked "*".
QStringList playTargets(Player& p, int n)
{
    p.begin();
    QStringList out;
    for (int i = 0; i < n; ++i) {
        out << clockText(p.game.model.thour, p.game.model.tmin) + (p.game.view.practised ? "*" : "");
        p.second();
        p.setFace(true);
        p.play(p.game.okReleased());
    }
    return out;
}

WeakFact weakTime(int hour, int min, int level, int box = 1)
{
    return {{op::time, hour, min, level}, clockText(hour % 12, min), {box, {}}};
}

}  // namespace

class tst_clockgame : public QObject {
    Q_OBJECT

private slots:
    // The child's weak times at the game's level take about half of the
    // targets, never the target before again, and only times the level asks.
    void practisedTimes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<WeakFact>>("weak");
        QTest::addColumn<QStringList>("practisable");
        // Six times the level asks (enough that their gaps leave room for
        // half the targets), and some it cannot.
        auto row = [](const char* name, int level, const QList<QPair<int, int>>& valid, QList<WeakFact> others) {
            QList<WeakFact> weak;
            QStringList practisable;
            for (int i = 0; i < valid.size(); ++i) {
                weak << weakTime(valid[i].first, valid[i].second, level, i % 3 + 1);
                practisable << clockText(valid[i].first % 12, valid[i].second);
            }
            QTest::newRow(name) << level << weak + others << practisable;
        };
        const WeakFact sum{{op::times, 7, 8, 0}, "56", {}};
        row("basic", 1, {{3, 0}, {12, 0}, {1, 0}, {5, 0}, {8, 0}, {11, 0}}, {sum, weakTime(3, 15, 1), weakTime(7, 0, 2)});
        row("intermediate", 2, {{3, 15}, {7, 45}, {12, 0}, {1, 30}, {6, 45}, {10, 0}}, {weakTime(9, 5, 2), weakTime(4, 0, 1)});
        row("higher", 3, {{11, 55}, {6, 20}, {12, 5}, {2, 40}, {4, 0}, {9, 35}},
            {weakTime(13, 5, 3), weakTime(2, 61, 3), weakTime(8, 30, 2)});
    }
    void practisedTimes()
    {
        QFETCH(int, level);
        QFETCH(QList<WeakFact>, weak);
        QFETCH(QStringList, practisable);
        Player p(level);
        p.game.setWeakTimes(weak, QDate(2026, 12, 8));
        const QStringList targets = playTargets(p, 200);
        int practised = 0;
        for (int i = 0; i < targets.size(); ++i) {
            const QString t = targets[i];
            // Every target, practised or not, has another hour than the one
            // before, and above the basic level other minutes.
            if (i > 0) {
                const QStringList now = t.chopped(t.endsWith('*') ? 1 : 0).split(':');
                QString was = targets[i - 1];
                const QStringList before = was.remove('*').split(':');
                QVERIFY2(now[0] != before[0] && (level == 1 || now[1] != before[1]),
                         qPrintable(targets.mid(i - 1, 2).join(' ')));
            }
            if (t.endsWith('*')) {
                ++practised;
                QVERIFY2(practisable.contains(t.chopped(1)), qPrintable(t));
                QVERIFY2(i == 0 || !targets[i - 1].startsWith(t.chopped(1)), qPrintable(targets.mid(i - 1, 2).join(' ')));
            }
        }
        qInfo("%lld of %lld targets practised", qint64(practised), qint64(targets.size()));
        QVERIFY(practised >= 70 && practised <= 130);
        QVERIFY(p.game.practice());
        // Right first time: each practised time moved up once, today only.
        for (const QString& m : p.game.practiceMoved())
            QVERIFY2(m.contains("up to box") || m.endsWith("learnt!"), qPrintable(m));
        QVERIFY(!p.game.practiceMoved().isEmpty());
    }

    // With nothing the level can practise, the targets and every other
    // draw are those of a game without a record.
    void nothingToPractiseDrawsAsBefore_data()
    {
        QTest::addColumn<QList<WeakFact>>("weak");
        QTest::newRow("no weak times") << QList<WeakFact>{};
        QTest::newRow("facts only") << QList<WeakFact>{{{op::times, 7, 8, 0}, "56", {}}};
        QTest::newRow("other levels") << QList<WeakFact>{weakTime(3, 15, 3), weakTime(3, 15, 1)};
        QTest::newRow("learnt") << QList<WeakFact>{weakTime(3, 15, 2, Practice::kLearnt)};
    }
    void nothingToPractiseDrawsAsBefore()
    {
        QFETCH(QList<WeakFact>, weak);
        Player before(2), now(2);
        now.game.setWeakTimes(weak, QDate(2026, 12, 8));
        QCOMPARE(playTargets(now, 40), playTargets(before, 40));
        QVERIFY(now.draws.gen == before.draws.gen);
        QCOMPARE(now.game.gamescore, before.game.gamescore);
        QVERIFY(!now.game.practice());
    }

    // A miss sends a practised time back to box 1; a new game starts from
    // the record's boxes, and without weak times draws as before.
    void practiceMovesAndEndsWithTheGame()
    {
        Player p(1);
        p.game.setWeakTimes({weakTime(5, 0, 1, 2)}, QDate(2026, 12, 8));
        p.play(p.game.chooseGame());
        p.draws.script = {pick(9, 11), 0.1, 0.0};   // 9:00 drawn, then practice takes it: 5:00
        p.play(p.game.beginReleased());
        QCOMPARE(clockText(p.game.model.thour, p.game.model.tmin), QStringLiteral("5:00"));
        QVERIFY(p.game.view.practised);
        p.second();
        p.setFace(false);
        p.play(p.game.okReleased());
        QCOMPARE(p.game.practiceMoved(), (QStringList{"5:00: missed, back to box 1"}));
        p.ticks(kGameTicks);
        QCOMPARE(p.game.practiceMoved().size(), 1);   // kept for after "Game Over"
        p.game.clearWeakTimes();
        p.begin();
        QVERIFY(!p.game.practice() && !p.game.view.practised);
        QVERIFY(p.game.practiceMoved().isEmpty());
    }

    void pointsAndIntervals()
    {
        QCOMPARE(rightPoints(1, false), 3);
        QCOMPARE(rightPoints(2, false), 4);
        QCOMPARE(rightPoints(3, false), 5);
        QCOMPARE(rightPoints(1, true), 6);
        QCOMPARE(rightPoints(3, true), 10);
        QCOMPARE(wrongScore(0), 0);
        QCOMPARE(wrongScore(4), 3);
        // Right answers: 5000 -> 4545 -> 4132, with no lower bound.
        QCOMPARE(fasterInterval(5000), 4545);
        QCOMPARE(fasterInterval(4545), 4132);
        QCOMPARE(fasterInterval(1), 1);
        // Wrong answers: 5000 -> 5500 -> 6050, then it stays.
        QCOMPARE(slowerInterval(5000), 5500);
        QCOMPARE(slowerInterval(5500), 6050);
        QCOMPARE(slowerInterval(6050), 6050);
        QCOMPARE(slowerInterval(5999), 6599);
        // Halves go to the even neighbour: 4545 x 1.1 = 4999.5.
        QCOMPARE(slowerInterval(4545), 5000);
        QCOMPARE(slowerInterval(4135), 4548);   // 4548.5
    }

    void bonus_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("life");
        QTest::newRow("r 0 never shows") << 1 << 0 << 0 << QList<double>{0.1, 0.5} << false << 0;
        QTest::newRow("few points: shown, longest life")
            << 1 << 0 << 0 << QList<double>{0.5, 0.5, 0.9999} << true << 114;
        QTest::newRow("shortest life") << 1 << 3 << 4 << QList<double>{0.99, 0.0, 0.0} << true << 25;
        // r = 3; 30 points in 4 ticks at level 3: (30 x 0.5 / 5) x 3 = 9.
        QTest::newRow("many points: not shown") << 3 << 30 << 4 << QList<double>{0.5, 0.5} << false << 0;
        // r = 5 > (30 x 0.1 / 5) x 3 = 1.8; life (5/35) x 0.8 x 90 + 25 = 35.
        QTest::newRow("many points, lucky") << 3 << 30 << 4 << QList<double>{0.9, 0.1, 0.8} << true << 35;
    }
    void bonus()
    {
        QFETCH(int, level);
        QFETCH(int, score);
        QFETCH(int, ticks);
        QFETCH(QList<double>, draws);
        QFETCH(bool, shown);
        QFETCH(int, life);
        Player p;
        p.draws.script.assign(draws.begin(), draws.end());
        const ClockSources src{[&p] { return p.draws.next(); }, [&p] { ++p.draws.reseeds; }, {}, {}};
        const BonusDraw d = drawBonus(src, level, score, ticks);
        QCOMPARE(d.shown, shown);
        QCOMPARE(d.life, life);
        QVERIFY(p.draws.script.empty());
        QCOMPARE(p.draws.reseeds, shown ? 2 : 1);
    }

    // Begin clicks, waits a second, starts the game timer and speaks the
    // first target; Say Again speaks it again, once in a second.
    void beginAndSayAgain()
    {
        Player p(2);
        p.play(p.game.chooseGame());
        QCOMPARE(p.heard(), QStringList{"2"});
        QCOMPARE(p.game.faceRefusal(), QStringLiteral("Please click on the 'Begin' button first."));
        p.draws.script = {pick(1, 3), pick(9, 11)};   // 9:15
        Effects e = p.game.beginReleased();
        // The press itself only holds the controls: everything else is effects.
        QVERIFY(!p.game.view.beginEnabled && !p.game.view.exitEnabled && !p.game.gameTimerRunning());
        p.play(std::move(e));
        QCOMPARE(p.heard(), (QStringList{"2", "quarter", "past", "Number9"}));
        QCOMPARE(p.waits, 2);   // a second after the click, and the speech's end
        QVERIFY(p.game.gameTimerRunning());
        QCOMPARE(p.game.gameInterval(), 5000);
        QCOMPARE(p.game.gameState(), GameState::Answering);
        const ClockView& v = p.game.view;
        QVERIFY(v.gameIcon && v.sayAgain && v.endGame && v.light && v.clickMe && !v.levelMenu);
        QVERIFY(p.game.okMayBePressed() && p.game.keysAct());
        QCOMPARE(v.focusFace, 1);

        p.second();
        p.play(p.game.beginReleased());
        QVERIFY(p.game.beginReleased().empty());   // the same second
        QCOMPARE(p.heard(), (QStringList{"quarter", "past", "Number9"}));
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QCOMPARE(p.game.qcount, 1);
    }

    // A right answer: points by level, doubled while the bonus shows, a
    // faster timer, then "r", a second, and the next target spoken.
    void rightAnswers()
    {
        Player p(2);
        p.begin();
        p.tod = 10 * 3600 + 5;   // four seconds after the question
        p.setFace(true);
        // The bonus picture moves and stays hidden (r = 0); the next target is 4:30.
        p.draws.script = {0.5, 0.5, 0.0, 0.5, pick(2, 3), pick(4, 11)};
        p.play(p.game.okReleased());
        QCOMPARE(p.game.gamescore, 4);
        QCOMPARE(p.game.gameInterval(), 4545);
        QVERIFY(!p.game.bonusShown);
        QCOMPARE(*p.game.view.bonusAt, QPointF(6400, 2300));
        QCOMPARE(p.heard(), (QStringList{"r", "half", "past", "Number4"}));
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QVERIFY(p.game.view.exitEnabled && p.game.view.fileMenu && p.game.view.clickMe);
        QCOMPARE(p.notes.size(), 1);
        QVERIFY(p.notes[0].right && p.notes[0].first);
        QCOMPARE(p.notes[0].hour, 9);
        QCOMPARE(p.notes[0].seconds, 4.0);

        // Right again: the bonus appears (r = 5, lifetime 25) ...
        p.setFace(true);
        p.draws.script = {0.5, 0.5, 0.99, 0.0, 0.0};
        p.play(p.game.okReleased());
        QCOMPARE(p.game.gamescore, 8);
        QCOMPARE(p.game.gameInterval(), 4132);
        QVERIFY(p.game.bonusShown && p.game.bonusTimerRunning());
        QCOMPARE(p.game.bonuslife, 25);
        // ... and doubles the next right answer.
        p.setFace(true);
        p.play(p.game.okReleased());
        QCOMPARE(p.game.gamescore, 16);
        // It goes at the end of its lifetime.
        for (int i = 0; i < 24; ++i)
            QVERIFY(p.game.bonusTimerTick().empty());
        QCOMPARE(p.game.bonusTimerTick().size(), size_t(1));
        QVERIFY(!p.game.bonusShown && !p.game.bonusTimerRunning());
    }

    // A wrong answer costs a point (never below 0) and slows the timer
    // while it is below 6000 ms; a second try in the same second is free.
    void wrongAnswers()
    {
        Player p;
        p.begin();
        int ms = 5000;
        for (int expected : {5500, 6050, 6050}) {
            p.second();
            p.setFace(false);
            p.play(p.game.okReleased());
            QCOMPARE(p.heard(), QStringList{"sfx1"});
            QCOMPARE(p.game.gamescore, 0);
            QCOMPARE(p.game.gameInterval(), expected);
            QVERIFY(p.game.okMayBePressed());
            QCOMPARE(p.game.gameState(), GameState::Answering);
            ms = expected;
        }
        QCOMPARE(p.notes.size(), 3);
        QVERIFY(!p.notes[0].right && p.notes[0].first && !p.notes[1].first);
        QCOMPARE(p.notes[0].shownHour, p.game.model.dhour);
        // The same second: nothing is paid, nothing is noted.
        p.play(p.game.okReleased());
        QVERIFY(p.heard().isEmpty());
        QCOMPARE(p.game.gameInterval(), ms);
        QCOMPARE(p.notes.size(), 3);
        // With the bonus shown, a wrong answer hides it.
        p.game.gamescore = 5;
        p.game.bonusShown = true;
        p.second();
        p.play(p.game.okReleased());
        QCOMPARE(p.game.gamescore, 4);
        QVERIFY(!p.game.bonusShown);
    }

    // The target is written in the language the clock speaks.
    void targetWordsFollowTheLanguage()
    {
        Player p;
        QFile f(QStringLiteral(":/speech/fr.rules"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        p.game.speech = *ClockSpeech::parse(f.readAll());
        p.game.soundOff = true;
        p.begin(7);
        QCOMPARE(p.game.targetWords(), QStringLiteral("sept heures"));
    }

    // With the sound off the cues are quiet but the clock still speaks, and
    // the target is written in its words.
    void soundOff()
    {
        Player p;
        p.game.soundOff = true;
        QCOMPARE(p.game.targetWords(), QString());
        p.begin(7);
        QCOMPARE(p.game.targetWords(), QStringLiteral("seven o'clock"));
        p.setFace(true);
        p.draws.script = {0.5, 0.5, 0.0, 0.5, pick(3, 11)};
        p.play(p.game.okReleased());
        QCOMPARE(p.heard(), (QStringList{"Number3", "oclock"}));
        QCOMPARE(p.game.targetWords(), QStringLiteral("three o'clock"));
        p.play(p.game.endGame());
        QCOMPARE(p.game.targetWords(), QString());
    }

    // The face: no clicks before Begin or while a target is spoken, and a
    // click in the game is its click sound and a new time.
    void faceClicks()
    {
        Player p;
        p.play(p.game.chooseGame());
        QVERIFY(p.game.faceClicked().empty());
        p.begin();
        p.draws.script = {pick(2, 2)};
        Effects e = p.game.faceClicked();
        QCOMPARE(e.size(), size_t(2));
        QCOMPARE(e[0].cue, Cue::Click);
        QCOMPARE(p.game.model.clockflag, kFaceTarget);
        // While a right answer is scored the face stays still.
        Effects right = p.game.okReleased();
        QCOMPARE(p.game.gameState(), GameState::Bonus);
        QVERIFY(p.game.faceClicked().empty());
        QVERIFY(!p.game.okMayBePressed());
        p.play(std::move(right));
        QCOMPARE(p.game.gameState(), GameState::Answering);
    }

    // End Game returns to the idle game option with no points and no
    // messages; what the answer it cut short still had to do is dropped.
    void endGameDuringARightAnswer()
    {
        Player p;
        p.begin();
        p.setFace(true);
        bool ended = false;
        p.atWait = [&] {
            if (!ended) {
                ended = true;
                p.play(p.game.endGame());
            }
        };
        p.play(p.game.okReleased());
        QCOMPARE(p.heard(), QStringList{"r"});
        p.checkIdle();
        QCOMPARE(p.game.model.minDeg, 18.0);
        QVERIFY(p.game.endGame().empty());   // no game: Exit leaves instead
    }

    // The closing sound, two seconds, "Game Over", the Hall of Fame offer
    // when there are points, and another game or the learning option.
    void timeRunsOut_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("wrongs");
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("no answers, No") << 1 << 0 << 0 << false << "\nYou have scored 0 points." << QList<int>{};
        QTest::newRow("a wrong answer at 0") << 1 << 0 << 1 << true << "\nYou have scored 0 points." << QList<int>{};
        QTest::newRow("19") << 2 << 5 << 1 << true << "\nYou have scored 19 points." << QList<int>{19};
        QTest::newRow("20, No") << 3 << 4 << 0 << false << "Well done!\nYou have scored 20 points." << QList<int>{20};
    }
    void timeRunsOut()
    {
        QFETCH(int, level);
        QFETCH(int, rights);
        QFETCH(int, wrongs);
        QFETCH(bool, again);
        QFETCH(QString, text);
        QFETCH(QList<int>, offered);
        Player p(level);
        p.begin();
        for (int i = 0; i < rights; ++i) {
            p.setFace(true);
            p.draws.script = {0.5, 0.5, 0.0, 0.5};   // no bonus
            p.play(p.game.okReleased());
        }
        for (int i = 0; i < wrongs; ++i) {
            p.second();
            p.setFace(false);
            p.play(p.game.okReleased());
        }
        const double full = p.game.view.barHeight;
        p.ticks(kGameTicks - 1);
        QCOMPARE(p.game.view.barHeight, full - 1900);
        QVERIFY(p.gameOvers.isEmpty());
        p.heard();
        p.playAgain << again;
        p.ticks(1);
        QStringList closing{"tick (on)", "8", "game over"};
        for (int score : offered)
            closing << QStringLiteral("offer %1").arg(score);
        if (!again)
            closing << "2";   // the learning selector's click
        QCOMPARE(p.heard(), closing);
        QCOMPARE(gameOverText(p.gameOvers.value(0, -1)), text);
        QCOMPARE(p.offered, offered);
        QCOMPARE(p.asked, 1);
        QVERIFY(p.notes.last().game);
        QCOMPARE(p.notes.last().level, level);
        QVERIFY(!p.game.gameTimerRunning());
        if (again) {
            p.checkIdle();
            p.begin();
            QCOMPARE(p.game.gameState(), GameState::Answering);
            QCOMPARE(p.game.gameticks, 0);
        } else {
            QVERIFY(!p.game.gameMode && !p.game.view.gameControls);
            QCOMPARE(p.game.gameState(), GameState::Waiting);
        }
    }

    // The last tick may come in any wait of Begin, Say Again or an answer
    // (a tick behind a sound waits for it): the game is over once, nothing
    // is spoken after the closing sound, and "Yes" leaves it ready for Begin.
    void lastTickInAnyWait_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("say again") << "say again";
        QTest::newRow("right answer") << "right";
        QTest::newRow("right answer, sound off") << "right, sound off";
        QTest::newRow("wrong answer") << "wrong";
    }
    void lastTickInAnyWait()
    {
        QFETCH(QString, action);
        auto play = [&](int tickAt) {
            auto p = std::make_unique<Player>();
            p->game.soundOff = action.endsWith(QLatin1String("sound off"));
            p->playAgain << true;
            p->begin();
            p->ticks(kGameTicks - 1);
            p->second();
            if (action != QLatin1String("say again"))
                p->setFace(action.startsWith(QLatin1String("right")));
            p->waits = 0;
            p->atWait = [q = p.get(), tickAt] {
                if (q->waits - 1 == tickAt)
                    q->play(q->game.gameTimerTick());
            };
            p->heard();
            p->play(action == QLatin1String("say again") ? p->game.beginReleased() : p->game.okReleased());
            p->marked = p->waits;
            if (tickAt < 0)
                p->play(p->game.gameTimerTick());
            return p;
        };
        const int waits = play(-1)->marked;
        for (int n = -1; n < waits; ++n) {
            const QString at = QStringLiteral("tick at wait %1 of %2").arg(n).arg(waits);
            auto p = play(n);
            QVERIFY2(p->gameOvers.size() == 1, qPrintable(at));
            const QStringList heard = p->heard();
            QStringList after = heard.mid(heard.indexOf(QStringLiteral("game over")) + 1);
            after.removeIf([](const QString& h) { return h.startsWith(QLatin1String("offer")); });
            QVERIFY2(after.isEmpty(), qPrintable(at + QStringLiteral(", then: ") + after.join(' ')));
            p->checkIdle();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
        }
    }

    // Learning: Random Time, the face spoken once a second at most, Time
    // Now spoken rounded with its hint, the live clock still meanwhile.
    void learning()
    {
        Player p;
        QCOMPARE(p.game.faceRefusal(),
                 QStringLiteral("Please click on the 'Random Time' button or the 'Time Now' button first."));
        p.draws.script = {pick(4, 11)};
        p.play(p.game.randomTime());
        QCOMPARE(p.heard(), QStringList{"2"});
        QCOMPARE(p.game.model.thour, 4);
        QVERIFY(p.game.view.clickMe && p.game.faceRefusal().isEmpty());
        p.play(p.game.faceClicked());
        QCOMPARE(p.heard(), (QStringList{"Number4", "oclock"}));
        QVERIFY(!p.game.view.busy);
        // In the second the speech ended: nothing.
        QVERIFY(p.game.faceClicked().empty());
        p.second();
        p.play(p.game.faceClicked());
        QCOMPARE(p.heard(), (QStringList{"Number4", "oclock"}));

        p.tod = 14 * 3600 + 22 * 60 + 10;
        p.play(p.game.timeNow());
        QVERIFY(p.game.liveClockRunning());
        QVERIFY(p.game.timeNow().empty());   // running already
        p.heard();
        p.second();
        Effects e = p.game.faceClicked();
        QVERIFY(!p.game.liveClockRunning() && p.game.view.busy);
        QCOMPARE(p.game.model.tickcount, 0);
        p.play(std::move(e));
        QCOMPARE(p.heard(), (QStringList{"justgone", "Number20", "past", "Number2"}));
        QVERIFY(p.game.liveClockRunning() && !p.game.view.busy);
        // Random Time takes the face from the live clock.
        p.second();
        QVERIFY(!p.game.randomTime().empty());
        QVERIFY(!p.game.liveClockRunning());
    }
};

QTEST_GUILESS_MAIN(tst_clockgame)
#include "tst_clockgame.moc"
