#include "clock/clockgame.h"
#include "clock/clockopt.h"
#include "clock/speech.h"
#include "halloffame/halloffame.h"
#include "numbers/timers.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QTest>

#include <sys/stat.h>

using namespace qm;

namespace {

double pick(int k, int n) { return (k + 0.5) / (n + 1); }

// A clock whose pause() can run something while it waits, as the game
// timer's tick would.
class WaitingClock : public test::FakeClock {
public:
    std::function<void()> duringPause;
    void pause(int n) override
    {
        if (duringPause)
            duringPause();
        FakeClock::pause(n);
    }
};

// Whole clock games on the logic alone: time, draws and sound are faked,
// the modal windows are recorders.
struct Play {
    test::TestServices ts;
    WaitingClock clock;
    ClockModel model;
    GameTimer live{QStringLiteral("Timer1"), 50, nullptr};
    ClockGame game{model, &live};
    QStringList gameOvers;
    QList<int> offered;
    QList<bool> playAgain;
    // The places where the game lets events run or waits while its timer
    // runs, counted; the game timer ticks at the one numbered `tickAt`.
    int points = 0;
    int tickAt = -1;
    qsizetype playedAtGameOver = -1;

    explicit Play(int level = 1)
    {
        GameTimer::setLive(false);
        services().clock = &clock;
        game.level = level;
        game.hooks.showGameOver = [this](const QString& t) { gameOvers << t; };
        game.hooks.offerHallOfFame = [this](int score) { offered << score; };
        game.hooks.askPlayAgain = [this] { return !playAgain.isEmpty() && playAgain.takeFirst(); };
        game.hooks.letEventsRun = [this] { point(); };
        clock.duringPause = [this] { point(); };
    }
    void point()
    {
        if (!game.gameTimer->running())
            return;
        if (points++ == tickAt)
            game.gameTimerTick();
    }
    void begin()
    {
        QVERIFY(game.chooseGame());
        ts.rng.script({pick(9, 11)});
        game.beginReleased();
        clock.advance(1);
    }
    // Clicks the face until it shows the target, or another time.
    void setFace(bool target)
    {
        for (int i = 0; i < 50 && (model.clockflag == kFaceTarget) != target; ++i)
            QCOMPARE(game.faceClicked(), ClockGame::FaceClick::Changed);
        QCOMPARE(model.clockflag == kFaceTarget, target);
    }
    void answer(bool right)
    {
        setFace(right);
        game.okReleased();
        clock.advance(1);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            game.gameTimerTick();
    }
    // The files played after the last play of `file`.
    QStringList playedAfter(const QString& file) const
    {
        const QStringList& p = ts.sound.played;
        return p.mid(p.lastIndexOf(file) + 1);
    }
    // The game option before Begin, as after "Yes" to another game.
    void checkIdle()
    {
        const ClockView& v = game.view;
        QCOMPARE(game.gameState(), GameState::Waiting);
        QVERIFY(!game.gameTimer->running() && !game.bonusTimer->running());
        QCOMPARE(game.gamescore, 0);
        QVERIFY(!v.gameIcon && !v.clickMe && !v.light && !v.sayAgain && !v.endGame);
        QVERIFY(!v.okEnabled && !v.okAvailable);
        QVERIFY(v.beginEnabled && v.beginAvailable && v.exitEnabled && v.exitAvailable);
        QVERIFY(v.fileMenu && v.levelMenu && v.barVisible);
        QCOMPARE(game.faceClicked(), ClockGame::FaceClick::NotBegun);
        QVERIFY(!game.okMayBePressed());
    }
};

}  // namespace

class tst_clockgame : public QObject {
    Q_OBJECT

private slots:
    void points()
    {
        QCOMPARE(rightPoints(1, false), 3);
        QCOMPARE(rightPoints(2, false), 4);
        QCOMPARE(rightPoints(3, false), 5);
        QCOMPARE(rightPoints(1, true), 6);
        QCOMPARE(rightPoints(3, true), 10);
        QCOMPARE(wrongScore(0), 0);
        QCOMPARE(wrongScore(4), 3);
    }

    void intervals()
    {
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

    void gameOverText_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("19") << 19 << QStringLiteral("\nYou have scored 19 points.");
        QTest::newRow("20") << 20 << QStringLiteral("Well done!\nYou have scored 20 points.");
        QTest::newRow("0") << 0 << QStringLiteral("\nYou have scored 0 points.");
    }
    void gameOverText()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QCOMPARE(qm::gameOverText(score), text);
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
        test::TestServices ts;
        ts.rng.script(std::vector<double>(draws.begin(), draws.end()));
        const BonusDraw d = drawBonus(level, score, ticks);
        QCOMPARE(d.shown, shown);
        QCOMPARE(d.life, life);
        QCOMPARE(ts.rng.scriptedLeft(), size_t(0));
    }

    // With the sound off the target is shown in the words the clock speaks,
    // from the first question to the end of the game; with it on, never.
    void targetInWordsWithSoundOff_data()
    {
        QTest::addColumn<int>("soundoff");
        QTest::newRow("sound off") << 1;
        QTest::newRow("sound on") << 0;
    }
    void targetInWordsWithSoundOff()
    {
        QFETCH(int, soundoff);
        Play p;
        state().soundoff = soundoff;
        QVERIFY(p.game.chooseGame());
        QCOMPARE(p.game.targetWords(), QString());
        p.begin();
        const QString nine = soundoff == 1 ? QStringLiteral("nine o'clock") : QString();
        QCOMPARE(p.game.targetWords(), nine);
        p.ts.rng.script({0.5, 0.5, 0.0, 0.5, pick(4, 11)});
        p.answer(true);
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QCOMPARE(p.game.targetWords(),
                 soundoff == 1 ? phrasesInWords(saytimPhrases(p.model.thour, p.model.tmin)) : QString());
        QVERIFY(soundoff != 1 || p.game.targetWords() != nine);   // another hour each time
        p.game.endGame();
        QCOMPARE(p.game.targetWords(), QString());
    }

    // Level 1 from Begin to "No": right answers, the bonus doubling, a
    // wrong answer, the bonus running out and the 20 ticks.
    void wholeGame()
    {
        Play p;
        QVERIFY(p.game.chooseGame());
        QCOMPARE(p.game.faceClicked(), ClockGame::FaceClick::NotBegun);
        QVERIFY(!p.game.okMayBePressed());
        p.ts.sound.played.clear();

        p.ts.rng.script({pick(9, 11)});
        p.game.beginReleased();
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QVERIFY(p.game.gameTimer->running());
        QCOMPARE(p.game.gameTimer->interval(), 5000);
        QCOMPARE(p.ts.sound.played, (QStringList{"2.wav", "Number9.wav", "oclock.wav"}));
        QCOMPARE(p.game.qcount, 1);
        const ClockView& v = p.game.view;
        QVERIFY(v.gameIcon && v.sayAgain && v.endGame && v.light && v.clickMe);
        QVERIFY(p.game.okMayBePressed() && !v.levelMenu);
        // Say Again speaks the target again; twice in one second, once.
        p.ts.sound.played.clear();
        p.game.beginReleased();
        p.game.beginReleased();
        QCOMPARE(p.ts.sound.played, (QStringList{"Number9.wav", "oclock.wav"}));
        QCOMPARE(p.game.gameState(), GameState::Answering);
        p.clock.advance(1);

        // Right, no bonus (r = 0): 3 points, a faster timer, the next question.
        p.setFace(true);
        p.ts.rng.script({0.5, 0.5, 0.0, 0.5, pick(4, 11)});
        p.game.okReleased();
        QCOMPARE(p.game.gamescore, 3);
        QCOMPARE(p.game.gameTimer->interval(), 4545);
        QVERIFY(!p.game.bonusShown);
        QCOMPARE(p.model.thour, 4);
        QCOMPARE(p.game.qcount, 2);
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QCOMPARE(p.playedAfter("r.wav"), (QStringList{"Number4.wav", "oclock.wav"}));
        QCOMPARE(*v.bonusAt, QPointF(6400, 2300));

        // Right again, the bonus appears (r = 5, lifetime 25 + 0 ticks)...
        p.setFace(true);
        p.ts.rng.script({0.5, 0.5, 0.99, 0.0, 0.0});
        p.game.okReleased();
        QCOMPARE(p.game.gamescore, 6);
        QVERIFY(p.game.bonusShown && p.game.bonusTimer->running());
        QCOMPARE(p.game.bonuslife, 25);
        // ... and doubles the next right answer.
        p.setFace(true);
        p.game.okReleased();
        QCOMPARE(p.game.gamescore, 12);

        // Wrong: a point off, the timer slower, the bonus gone; a second
        // wrong try in the same second costs nothing.
        p.clock.advance(1);
        const int ms = p.game.gameTimer->interval();
        p.setFace(false);
        p.game.okReleased();
        QCOMPARE(p.game.gamescore, 11);
        QCOMPARE(p.game.gameTimer->interval(), slowerInterval(ms));
        QVERIFY(!p.game.bonusShown && p.game.bonusTimer->running());
        QCOMPARE(p.ts.sound.played.last(), QStringLiteral("sfx1.wav"));
        QVERIFY(p.game.okMayBePressed());
        p.game.okReleased();
        QCOMPARE(p.game.gamescore, 11);
        // The bonus timer stops itself at the end of the lifetime.
        for (int i = 0; i < 25; ++i)
            p.game.bonusTimerTick();
        QVERIFY(!p.game.bonusTimer->running());

        // The time bar: 19 ticks go by, the 20th ends the game.
        const double full = v.barHeight;
        p.ticks(19);
        QCOMPARE(v.barHeight, full - 1900);
        QVERIFY(p.gameOvers.isEmpty());
        QCOMPARE(state().ticks, 19);
        p.ticks(1);
        QCOMPARE(p.gameOvers, QStringList{"\nYou have scored 11 points."});
        QCOMPARE(p.offered, QList<int>{11});
        QCOMPARE(p.playedAfter("tick.WAV").value(0), QStringLiteral("8.wav"));
        // No: the learning option.
        QVERIFY(!p.game.gameMode);
        QCOMPARE(p.game.gameState(), GameState::Waiting);
        QVERIFY(!v.gameControls && !p.game.gameTimer->running());
    }

    // The closing message and the Hall of Fame offer follow the points.
    void gameOver_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("wrongs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("no answers") << 1 << 0 << 0 << "\nYou have scored 0 points." << QList<int>{};
        QTest::newRow("a wrong answer at 0") << 1 << 0 << 1 << "\nYou have scored 0 points." << QList<int>{};
        QTest::newRow("19") << 2 << 5 << 1 << "\nYou have scored 19 points." << QList<int>{19};
        QTest::newRow("20") << 3 << 4 << 0 << "Well done!\nYou have scored 20 points." << QList<int>{20};
    }
    void gameOver()
    {
        QFETCH(int, level);
        QFETCH(int, rights);
        QFETCH(int, wrongs);
        QFETCH(QString, text);
        QFETCH(QList<int>, offered);
        Play p(level);
        p.begin();
        for (int i = 0; i < rights; ++i) {
            p.ts.rng.script({0.5, 0.5, 0.0, 0.5});   // no bonus
            p.answer(true);
        }
        for (int i = 0; i < wrongs; ++i)
            p.answer(false);
        p.playAgain << true;
        p.ticks(20);
        QCOMPARE(p.gameOvers, QStringList{text});
        QCOMPARE(p.offered, offered);
        // Yes: the game option again, ready for Begin.
        QVERIFY(p.game.gameMode);
        p.checkIdle();
        QCOMPARE(p.model.minDeg, 18.0);
        p.begin();
        QCOMPARE(p.game.gameState(), GameState::Answering);
        QCOMPARE(p.game.gameticks, 0);
    }

    // The last tick may come wherever a routine lets events run or waits:
    // the routine then stops, and the game is over and ready for Begin. No
    // time is spoken after the closing sound, and "Click Me" stays hidden.
    void tickWhileHandling_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("begin") << "begin";
        QTest::newRow("say again") << "say again";
        QTest::newRow("right answer") << "right";
        QTest::newRow("right answer, sound off") << "right, sound off";
        QTest::newRow("wrong answer") << "wrong";
    }
    void tickWhileHandling()
    {
        QFETCH(QString, action);
        auto play = [&](int tickAt) {
            auto p = std::make_unique<Play>();
            state().soundoff = action.endsWith(QLatin1String("sound off")) ? 1 : 0;
            p->playAgain << true;
            p->game.hooks.showGameOver = [q = p.get()](const QString& t) {
                q->gameOvers << t;
                q->playedAtGameOver = q->ts.sound.played.size();
            };
            if (action == QLatin1String("begin")) {
                p->game.chooseGame();
                p->game.gameticks = kGameTicks - 1;   // as if the bar had run down
                p->points = 0;
                p->tickAt = tickAt;
                p->game.beginReleased();
                return p;
            }
            p->begin();
            p->ticks(kGameTicks - 1);
            if (action == QLatin1String("say again")) {
                p->points = 0;
                p->tickAt = tickAt;
                p->game.beginReleased();
            } else {
                p->setFace(action.startsWith(QLatin1String("right")));
                p->points = 0;
                p->tickAt = tickAt;
                p->game.okReleased();
            }
            return p;
        };
        const int points = play(-1)->points;
        QVERIFY(points >= 2);
        for (int n = 0; n < points; ++n) {
            const QString at = QStringLiteral("tick at point %1 of %2").arg(n).arg(points);
            auto p = play(n);
            QVERIFY2(p->gameOvers.size() == 1, qPrintable(at));
            const QStringList after = p->ts.sound.played.mid(p->playedAtGameOver);
            QVERIFY2(after.isEmpty(), qPrintable(at + QStringLiteral(", then played: ") + after.join(' ')));
            p->checkIdle();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
        }
    }

    void readOptions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("values");   // level, style, face, help after checkvals
        QTest::newRow("missing") << QByteArray() << QList<int>{1, 3, 1, 1};
        QTest::newRow("one byte holds no data") << QByteArray("3") << QList<int>{1, 3, 1, 1};
        QTest::newRow("as written") << QByteArray("3\r\n1\r\n2\r\n1\r\n") << QList<int>{3, 1, 2, 1};
        QTest::newRow("out of range: 0 7 5 9") << QByteArray("0\r\n7\r\n5\r\n9\r\n")
                                               << QList<int>{1, 3, 1, 1};
        QTest::newRow("fewer lines keep the defaults") << QByteArray("2\r\n2\r\n")
                                                       << QList<int>{2, 2, 1, 1};
        QTest::newRow("bare line feeds, no last line end") << QByteArray("2\n1\n2\n2")
                                                           << QList<int>{2, 1, 2, 2};
        QTest::newRow("blanks and text") << QByteArray(" 3 \r\nabc\r\n-1\r\n2x\r\n")
                                         << QList<int>{3, 3, 1, 2};
        QTest::newRow("a number beyond int") << QByteArray("99999999999999\r\n2\r\n")
                                             << QList<int>{1, 2, 1, 1};
        QTest::newRow("an over-long line ends the reading")
            << QByteArray("2\r\n" + QByteArray(5000, '1') + "\r\n2\r\n2\r\n") << QList<int>{2, 3, 1, 1};
        QTest::newRow("binary") << QByteArray("\0\xff\r\n\x80\x01", 6) << QList<int>{1, 3, 1, 1};
    }
    void readOptions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);
        test::TestServices ts;
        ts.writeFile("Clock.OPT", bytes);
        if (bytes.isEmpty())
            QFile::remove(ts.path("Clock.OPT"));
        ClockOptions o;
        o.numstyle = 0;   // as the window starts
        // Matched without regard to case.
        readClockOptions(dataFile(QStringLiteral("clock.opt")), o);
        checkvals(o);
        QCOMPARE((QList<int>{o.clocklevel, o.numstyle, o.facenums, o.helpnums}), values);
    }

    void notAFile()
    {
        test::TestServices ts;
        QDir(ts.dir.path()).mkdir(QStringLiteral("clock.opt"));
        ClockOptions o;
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.clocklevel, 1);
        QVERIFY(!writeClockOptions(ts.path("clock.opt"), o));
        QDir(ts.dir.path()).rmdir(QStringLiteral("clock.opt"));
        // A pipe is never opened: reading it would wait for a writer.
        QVERIFY(mkfifo(QFile::encodeName(ts.path("clock.opt")).constData(), 0600) == 0);
        readClockOptions(ts.path("clock.opt"), o);
        QCOMPARE(o.numstyle, 3);
    }

    void writeAndReadBack()
    {
        test::TestServices ts;
        const ClockOptions o{3, 1, 2, 1};
        QVERIFY(writeClockOptions(ts.path("clock.opt"), o));
        QCOMPARE(ts.readFile("clock.opt"), QByteArray("3\r\n1\r\n2\r\n1\r\n"));
        ClockOptions back;
        readClockOptions(ts.path("clock.opt"), back);
        QCOMPARE(formatClockOptions(back), formatClockOptions(o));
    }
};

QTEST_GUILESS_MAIN(tst_clockgame)
#include "tst_clockgame.moc"
