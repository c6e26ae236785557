#include "clock/clockwindow.h"
#include "clock/face.h"
#include "core/clockspeech.h"
#include "dialogs/dialogtest.h"
#include "dialogs/selector.h"
#include "halloffame/halloffame.h"
#include "numbers/timers.h"
#include "numbers/widgets.h"
#include "shell/buttons.h"
#include "shell/answers.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "support/mouse.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QTest>

#include <memory>

using namespace qm;

namespace {

double pick(int k, int n) { return (k + 0.5) / (n + 1); }

QWidget* balloon(ClockWindow& w) { return w.findChild<QWidget*>("Picture4"); }

// The clock window, loaded and shown offscreen, with scripted time, draws,
// sound and dialogs; the main window it talks to is a recorder.
struct Opened : test::DialogTest {
    std::unique_ptr<ClockWindow> w;
    int menusOff = 0;
    int menusOn = 0;
    QList<bool> covers;
    QStringList modals;
    QStringList elementTexts;
    std::function<void(QDialog*)> during;

    explicit Opened(bool load = true)
    {
        GameTimer::setLive(false);
        clock.tod = 10 * 3600;
        onModal = [this](QDialog* d) {
            modals << d->objectName();
            if (auto* l = d->findChild<QLabel*>("Label1"); l && d->objectName() == "element")
                elementTexts << l->text();
            if (during)
                during(d);
        };
        // The leaving question has Yes and No but no icon.
        DialogHooks h;
        h.modal = [this](QDialog* d) { onModal(d); };
        h.message = [this](MsgIcon icon, const QString& text) {
            messages << text;
            const bool yesNo = icon == MsgIcon::Question
                || text == QLatin1String("Are you sure you want to leave the clock section?");
            return !yesNo || (answers.isEmpty() ? false : answers.takeFirst());
        };
        h.input = [this](const QString&, const QString&) {
            return inputs.isEmpty() ? QString() : inputs.takeFirst();
        };
        setDialogHooks(h);
        if (load)
            open();
    }
    ~Opened() { w.reset(); }
    void open()
    {
        w = std::make_unique<ClockWindow>();
        w->host.menusoff = [this] { ++menusOff; };
        w->host.menuson = [this] { ++menusOn; };
        w->host.cover = [this](bool on) { covers << on; };
        w->load();
        w->show();
    }
    // Clicks and plays out what follows.
    void click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        test::settle();
    }
    // The game option and Begin: the first target is 9 o'clock.
    void begin()
    {
        click(w->gameSelector);
        rng.script({pick(9, 11)});
        click(w->beginButton);
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(w->face, k);
        test::settle();
    }
    void tick()
    {
        w->gameTimerTick();
        test::settle();
    }
    void clickFace() { click(w->face); }
    // Recordings played since the last call, without their endings.
    QStringList played()
    {
        QStringList out;
        for (const QString& f : std::as_const(sound.played))
            out << f.section(QLatin1Char('.'), 0, 0);
        sound.played.clear();
        sound.waited.clear();
        return out;
    }
    void moveOver(QWidget* c, QPoint pos = QPoint(3, 3))
    {
        QMouseEvent e(QEvent::MouseMove, pos, c->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(c, &e);
    }
    QStringList captions() const
    {
        QStringList out;
        for (QLabel* l : w->face->faceNumbers)
            out << l->text();
        return out;
    }
};

// A record that knows one weak time and answers, as the real one, later.
struct WeakRecord : ProgressSink {
    QStringList asked;
    void answer(const AnswerNote&) override {}
    void game(const GameNote&) override {}
    void weakFacts(const QString& player, WeakFacts done) override
    {
        asked << player;
        QMetaObject::invokeMethod(
            qApp, [done] { done({{{op::time, 5, 0, 1}, QStringLiteral("5:00"), {2, {}}}}); }, Qt::QueuedConnection);
    }
};

}  // namespace

class tst_clock : public QObject {
    Q_OBJECT

private slots:
    // With "Practise my weak facts" Begin asks the record for the child's
    // weak times; a practised target is marked, and what moved is shown
    // right after "Game Over", whose text stays as it is.
    void practisedTimesAreMarked()
    {
        WeakRecord record;
        Opened t;
        ClockWindow& w = *t.w;
        QVERIFY(writePractise(true));
        services().progress = &record;
        state().name1 = QStringLiteral("Anna");
        t.click(w.gameSelector);
        QCOMPARE(record.asked, QStringList{"Anna"});
        QCoreApplication::processEvents();   // the record's answer
        t.rng.script({pick(9, 11), 0.1, 0.0});   // 9:00 drawn, then practice takes it: 5:00
        t.click(w.beginButton);
        QCOMPARE(w.model.thour, 5);
        QVERIFY(w.practiceMark->isVisible());
        t.clock.advance(1);
        t.rng.script({pick(6, 11)});
        t.clickFace();
        t.click(w.okButton);
        for (int i = 0; i < kGameTicks; ++i)
            t.tick();
        QCOMPARE(t.elementTexts, (QStringList{"\nYou have scored 0 points.", "5:00: missed, back to box 1"}));
        QVERIFY(w.practiceMark->isHidden());
        services().progress = nullptr;
        QVERIFY(writePractise(false));
    }

    void loadsWithDefaults()
    {
        Opened t;
        ClockWindow& w = *t.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillomath: Tell theTime"));
        QCOMPARE(t.menusOff, 1);
        QCOMPARE(w.core.level, 1);
        QCOMPARE(clockopen(), 1);
        QVERIFY(w.basicItem->isChecked() && !w.intermediateItem->isChecked() && !w.higherItem->isChecked());
        QVERIFY(w.faceNumbersItem->isChecked() && w.helpNumbersItem->isChecked());
        QVERIFY(!w.romanItem->isChecked() && !w.twentyFourHourItem->isChecked());
        QCOMPARE(t.captions().join(' '), QStringLiteral("12 1 2 3 4 5 6 7 8 9 10 11"));
        QVERIFY(w.face->helpNumbers[8]->isVisible());
        QCOMPARE(w.face->helpNumbers[8]->text(), QStringLiteral("30"));
        // 12:03 on the face; learning selected; the game's controls hidden.
        QCOMPARE(w.model.minDeg, 18.0);
        QCOMPARE(w.model.hourDeg, 0.0);
        QVERIFY(w.learningSelector->isChecked() && !w.gameSelector->isChecked());
        QVERIFY(w.randomButton->isVisible() && w.nowButton->isVisible() && w.exitButton->isVisible());
        QVERIFY(w.beginButton->isHidden() && w.okButton->isHidden() && w.clickMe->isHidden());
        // The captions and their looks; Begin and Exit scale with the window.
        const double xs = state().xscale;
        const auto look = [](PaintedButton* b) {
            return QStringList{b->caption(), QString::number(b->look().bevel), b->look().halign,
                               b->look().valign, QString::number(b->look().wrap)};
        };
        QCOMPARE(look(w.exitButton), (QStringList{"Exit", "1", "center", "center", "0"}));
        QCOMPARE(w.exitButton->font().pointSizeF(), 10 * xs);
        QCOMPARE(look(w.beginButton), (QStringList{"Begin", "2", "center", "center", "-1"}));
        QCOMPARE(w.beginButton->font().pointSizeF(), 11 * xs);
        QCOMPARE(look(w.okButton), (QStringList{"OK  ", "2", "right", "center", "0"}));
        QCOMPARE(look(w.randomButton), (QStringList{"Random Time", "2", "center", "center", "-1"}));
        QCOMPARE(look(w.nowButton), (QStringList{"Time Now", "2", "center", "center", "-1"}));
        // Showing it shows the main window's cover.
        QVERIFY(t.covers.isEmpty() || t.covers.last());
    }

    void optionsAreKept()
    {
        Opened t;
        t.w->romanItem->trigger();
        QCOMPARE(t.captions().join(' '), QStringLiteral("XII I II III IV V VI VII VIII IX X XI"));
        t.w->faceNumbersItem->trigger();
        QVERIFY(t.w->face->faceNumbers[0]->isHidden());
        QVERIFY(!t.w->romanItem->isEnabled() && !t.w->twentyFourHourItem->isEnabled());
        t.w->higherItem->trigger();
        QVERIFY(t.w->higherItem->isChecked() && !t.w->basicItem->isChecked());
        QCOMPARE(t.w->core.level, 3);
        t.w->close();
        QCOMPARE(t.readFile("clock.opt"), QByteArray("3\r\n1\r\n2\r\n1\r\n"));
        QCOMPARE(t.menusOn, 1);
        QCOMPARE(t.covers.last(), false);
        QCOMPARE(clockopen(), 0);

        t.open();
        ClockWindow& w = *t.w;
        QVERIFY(!w.faceNumbersItem->isChecked() && w.face->faceNumbers[0]->isHidden());
        QVERIFY(w.romanItem->isChecked() && !w.romanItem->isEnabled());
        QVERIFY(w.higherItem->isChecked() && !w.basicItem->isChecked());
        QCOMPARE(w.core.level, 3);
        // Showing the numbers again shows the current style's captions.
        w.faceNumbersItem->trigger();
        QVERIFY(w.face->faceNumbers[0]->isVisible() && w.romanItem->isEnabled());
        QCOMPARE(w.face->faceNumbers[0]->text(), QStringLiteral("XII"));
    }

    void badOptionsGiveTheDefaults()
    {
        Opened t(false);
        t.writeFile("clock.opt", "0\r\n7\r\n5\r\n9\r\n");
        t.open();
        ClockWindow& w = *t.w;
        QVERIFY(w.basicItem->isChecked() && w.faceNumbersItem->isChecked() && w.helpNumbersItem->isChecked());
        QVERIFY(!w.romanItem->isChecked() && !w.twentyFourHourItem->isChecked());
        QCOMPARE(w.opts.numstyle, 3);
        w.twentyFourHourItem->trigger();
        QCOMPARE(w.face->faceNumbers[0]->text(), QStringLiteral("24"));
        QCOMPARE(w.face->faceNumbers[1]->text(), QStringLiteral("13"));
        w.romanItem->trigger();
        QVERIFY(!w.twentyFourHourItem->isChecked());
        w.romanItem->trigger();
        QCOMPARE(w.opts.numstyle, 3);
        QCOMPARE(w.face->faceNumbers[0]->text(), QStringLiteral("12"));
        w.helpNumbersItem->trigger();
        QVERIFY(w.face->helpNumbers[0]->isHidden());
        w.close();
        QCOMPARE(t.readFile("clock.opt"), QByteArray("1\r\n3\r\n1\r\n2\r\n"));
    }

    // The clock speaks the language chosen in the settings file once its
    // recordings are in the program's folder, and its words follow.
    void speaksTheChosenLanguage()
    {
        Opened t(false);
        QVERIFY(QDir().mkpath(t.path("config/Quillomath")));
        t.writeFile("config/Quillomath/Quillomath.ini", "[window]\nlanguage=de\n");
        t.open();
        QCOMPARE(t.w->core.speech.language(), QStringLiteral("en"));   // no recordings yet

        QFile rules(":/speech/de.rules");
        QVERIFY(rules.open(QIODevice::ReadOnly));
        QVERIFY(QDir().mkpath(t.path("de")));
        for (const QString& r : ClockSpeech::parse(rules.readAll())->recordings())
            t.writeFile(r + ".wav", "");
        t.w.reset();
        t.open();
        ClockWindow& w = *t.w;
        t.rng.script({pick(2, 11)});
        t.click(w.randomButton);
        t.played();
        QCOMPARE(w.face->accessibleName(), QStringLiteral("zwei Uhr"));
        t.clickFace();
        QCOMPARE(t.played(), (QStringList{"zwei", "uhr"}));
    }

    void learningSpeaksTheFace()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.clickFace();
        QCOMPARE(t.messages.value(0),
                 QStringLiteral("Please click on the 'Random Time' button or the 'Time Now' button first."));

        t.rng.script({pick(4, 11)});
        t.click(w.randomButton);
        QVERIFY(w.clickMe->isVisible());
        QCOMPARE(w.model.thour, 4);
        QCOMPARE(w.model.tmin, 0);
        QCOMPARE(t.played(), QStringList{"2"});
        // A screen reader hears the time the face shows, in words.
        QCOMPARE(w.face->accessibleName(), QStringLiteral("four o'clock"));
        t.clickFace();
        QCOMPARE(t.played(), (QStringList{"Number4", "oclock"}));
        // The same second again, by the face or by "Click Me": nothing.
        t.click(w.clickMe);
        QVERIFY(t.played().isEmpty());
        t.clock.advance(1);
        t.click(w.face->faceNumbers[5]);
        QCOMPARE(t.played(), (QStringList{"Number4", "oclock"}));

        // Time Now: the live clock, spoken rounded with its hint.
        t.clock.tod = 14 * 3600 + 22 * 60 + 10;
        t.click(w.nowButton);
        QVERIFY(w.liveClock->running());
        QCOMPARE(t.played(), QStringList{"2"});
        w.liveClockTick();
        QCOMPARE(w.model.minDeg, 132.0);
        QVERIFY(!w.model.secVisible);
        t.clock.advance(1.25);
        w.liveClockTick();
        QCOMPARE(t.sound.played, QStringList{"tick.WAV"});
        // The next tick comes just after the next second begins.
        QCOMPARE(w.liveClock->timer()->interval(), 755);
        QVERIFY(w.model.secVisible);
        t.played();
        t.click(w.nowButton);   // running already: nothing
        QVERIFY(t.played().isEmpty());
        t.clickFace();
        QCOMPARE(t.played(), (QStringList{"justgone", "Number20", "past", "Number2"}));
        QCOMPARE(w.face->accessibleName(), QStringLiteral("just gone twenty past two"));
        QVERIFY(w.liveClock->running());
        QCOMPARE(w.model.tickcount, 0);
        // Random Time takes the face from the live clock.
        t.clock.advance(1);
        t.click(w.randomButton);
        QVERIFY(!w.liveClock->running() && !w.model.secVisible);
        QVERIFY(w.model.thour != 4);
    }

    // A whole game at level 1, played with the real controls and keys.
    void gameFromBeginToGameOver()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.click(w.gameSelector);
        QVERIFY(w.beginButton->isVisible() && w.okButton->isVisible() && w.findChild<QWidget*>("Picture2")->isVisible());
        QVERIFY(w.randomButton->isHidden() && w.nowButton->isHidden());
        QVERIFY(w.face->helpNumbers[0]->isHidden() && !w.helpNumbersItem->isChecked() && !w.helpNumbersItem->isEnabled());
        QVERIFY(!w.okButton->isEnabled());
        QCOMPARE(w.model.minDeg, 18.0);
        // In the game the face keeps its time to itself: the child reads the hands.
        QCOMPARE(w.face->accessibleName(), QStringLiteral("clock face"));
        QVERIFY(w.face->accessibleDescription().isEmpty());
        t.clickFace();
        QCOMPARE(t.messages.takeLast(), QStringLiteral("Please click on the 'Begin' button first."));
        t.played();

        t.rng.script({pick(9, 11)});
        t.click(w.beginButton);
        QVERIFY(w.gameTimer->running());
        QCOMPARE(w.gameTimer->interval(), 5000);
        QCOMPARE(w.model.thour, 9);
        QCOMPARE(t.played(), (QStringList{"2", "Number9", "oclock"}));
        QCOMPARE(w.beginButton->caption(), QStringLiteral("Say  ~Again  "));
        QCOMPARE(w.beginButton->look().halign, QStringLiteral("right"));
        QCOMPARE(w.beginButton->look().wrap, -1);
        QCOMPARE(w.beginButton->font().pointSizeF(), 8 * state().xscale);
        QCOMPARE(w.exitButton->caption(), QStringLiteral("End Game"));
        QCOMPARE(w.exitButton->look().bevel, 1);
        QCOMPARE(w.exitButton->font().pointSizeF(), 9 * state().xscale);
        QVERIFY(w.gameIcon->isVisible() && w.clickMe->isVisible() && w.okButton->isEnabled());
        QVERIFY(!w.levelMenu->isEnabled() && w.fileMenu->isEnabled());

        // Say Again, a second later.
        t.clock.advance(1);
        t.click(w.beginButton);
        QCOMPARE(t.played(), (QStringList{"Number9", "oclock"}));

        // The face shows the target (the one-in-three draw); Enter is OK.
        t.rng.script({pick(2, 2)});
        t.key(Qt::Key_Space);
        QCOMPARE(w.model.clockflag, 1);
        // The bonus picture moves, stays hidden (r = 0), then the next target.
        t.rng.script({0.5, 0.5, 0.0, 0.5, pick(3, 11)});
        t.played();
        t.key(Qt::Key_Return);
        QCOMPARE(w.core.gamescore, 3);
        QCOMPARE(w.points->text(), QStringLiteral("3"));
        QCOMPARE(w.points->accessibleName(), QStringLiteral("Points: 3"));
        QCOMPARE(w.gameTimer->interval(), 4545);
        QVERIFY(w.bonusPicture->isHidden());
        QCOMPARE(w.model.thour, 3);
        QCOMPARE(t.played(), (QStringList{"r", "Number3", "oclock"}));
        QVERIFY(w.exitButton->isEnabled() && w.beginButton->isEnabled());

        // A wrong time: one point off, the timer slower; twice in the
        // same second counts once.
        t.clock.advance(1);
        // No roll straight after a click that showed the target.
        t.rng.script({pick(6, 11)});
        t.clickFace();
        QCOMPARE(w.model.clockflag, 0);
        QCOMPARE(w.model.dhour, 6);
        t.click(w.okButton);
        QCOMPARE(w.core.gamescore, 2);
        QCOMPARE(w.gameTimer->interval(), 5000);
        QVERIFY(w.okButton->isEnabled());
        t.click(w.okButton);
        QCOMPARE(w.core.gamescore, 2);
        QCOMPARE(t.played(), (QStringList{"2", "sfx1"}));

        // The time bar runs out after 20 ticks.
        const int full = w.timeBar->height();
        for (int i = 0; i < 19; ++i)
            t.tick();
        QVERIFY(w.timeBar->height() < full / 10);
        QVERIFY(t.modals.isEmpty());
        QCOMPARE(state().ticks, 19);
        t.inputs << QStringLiteral("Ann");
        t.tick();
        QCOMPARE(t.elementTexts, QStringList{"\nYou have scored 2 points."});
        QCOMPARE(t.modals, (QStringList{"element", "hiscorpair"}));
        QVERIFY(t.readFile("hiclock.hsc").startsWith("2,\"Ann\"\r\n"));
        QCOMPARE(t.messages.last(), QStringLiteral("Do you want to play another game?"));
        // No: back to learning.
        QVERIFY(!w.gameTimer->running());
        QVERIFY(w.learningSelector->isChecked() && w.randomButton->isVisible() && w.beginButton->isHidden());
        QVERIFY(w.points->isHidden() && w.points->text() == QStringLiteral("0"));
        QVERIFY(w.helpNumbersItem->isChecked() && w.face->helpNumbers[0]->isVisible());
        QVERIFY(w.levelMenu->isEnabled());
    }

    // The press returns at once; while the right answer is scored ("r" and
    // the second after it) the face, Say Again, End Game and "&File" stay
    // held, and a click on them does nothing.
    void aRightAnswerHoldsTheControlsWhileItPlays()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.begin();
        t.rng.script({pick(2, 2)});
        t.key(Qt::Key_Space);
        QCOMPARE(w.model.clockflag, 1);
        t.played();
        t.rng.script({0.5, 0.5, 0.0, 0.5, pick(3, 11)});
        QTest::keyClick(w.face, Qt::Key_Return);
        QCOMPARE(w.core.gamescore, 3);
        QCOMPARE(w.points->text(), QStringLiteral("3"));
        auto held = [&] {
            return !w.beginButton->isEnabled() && !w.exitButton->isEnabled() && !w.okButton->isEnabled()
                && !w.fileMenu->isEnabled() && w.clickMe->isHidden();
        };
        QVERIFY(held());
        QCOMPARE(t.played(), QStringList{"r"});
        t.sound.finish();
        QVERIFY(t.clock.timerPending());   // the second after "r"
        QTest::mouseClick(w.face, Qt::LeftButton, {}, w.face->rect().center());
        QTest::mouseClick(w.exitButton, Qt::LeftButton, {}, w.exitButton->rect().center());
        QVERIFY(t.played().isEmpty());
        QVERIFY(held() && w.gameTimer->running());
        test::settle();
        QCOMPARE(t.played(), (QStringList{"Number3", "oclock"}));
        QVERIFY(w.exitButton->isEnabled() && w.beginButton->isEnabled() && w.clickMe->isVisible());
    }

    // In the game a double click on the face is one click: one new time,
    // one click sound.
    void doubleClickOnTheFaceIsOneClick()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.begin();
        t.played();
        test::doubleClick(w.face);
        QCOMPARE(t.played(), QStringList{"2"});
    }

    void noPointsNoHallOfFameAndPlayAgain()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.click(w.gameSelector);
        t.click(w.beginButton);
        t.answers << true;
        for (int i = 0; i < 20; ++i)
            t.tick();
        QCOMPARE(t.modals, QStringList{"element"});
        QVERIFY(!QFile::exists(t.path("hiclock.hsc")));
        // Yes: the idle game again.
        QVERIFY(w.beginButton->isVisible() && w.gameIcon->isHidden() && w.clickMe->isHidden());
        QCOMPARE(w.beginButton->caption(), QStringLiteral("Begin"));
        QVERIFY(w.timeBar->isVisible());
        QCOMPARE(w.model.minDeg, 18.0);
    }

    void endGameAndLeaving()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.click(w.gameSelector);
        t.click(w.beginButton);
        // Choosing the game again while one runs does nothing.
        t.click(w.gameSelector);
        QVERIFY(w.gameTimer->running());
        t.click(w.exitButton);
        QVERIFY(!w.gameTimer->running() && w.gameIcon->isHidden());
        QCOMPARE(w.core.gamescore, 0);
        QCOMPARE(w.exitButton->caption(), QStringLiteral("Exit"));
        QVERIFY(t.messages.isEmpty());

        // Exit asks; No keeps the window.
        state().clockchosen = 1;
        t.click(w.exitButton);
        QCOMPARE(t.messages.last(), QStringLiteral("Are you sure you want to leave the clock section?"));
        QVERIFY(w.isVisible());
        t.answers << true;
        t.click(w.exitButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(state().clockchosen, 0);
        QCOMPARE(state().quitall, 0);
        QVERIFY(QFile::exists(t.path("clock.opt")));
    }

    void quitEndsTheProgram()
    {
        Opened t;
        t.w->exitProgramItem->trigger();
        QCOMPARE(t.messages.last(), QStringLiteral("Are you sure you want to quit the program?"));
        QVERIFY(t.w->isVisible());
        t.answers << true;
        t.w->exitProgramItem->trigger();
        QVERIFY(!t.w->isVisible());
        QCOMPARE(state().quitall, 1);
        QCOMPARE(t.menusOn, 1);
    }

    void hallOfFamePausesTheGame()
    {
        Opened t;
        ClockWindow& w = *t.w;
        t.writeFile("hiclock.hsc", "9,\"Bo\"\r\n0,\"****\"\r\n0,\"****\"\r\n0,\"****\"\r\n0,\"****\"\r\n0,\"****\"\r\n");
        t.click(w.gameSelector);
        t.click(w.beginButton);
        bool runningDuring = true;
        // A click meanwhile (on the game option, refused) does not start it.
        t.during = [&](QDialog*) {
            t.click(w.gameSelector);
            runningDuring = w.gameTimer->running();
        };
        w.viewHallItem->trigger();
        QCOMPARE(t.modals, QStringList{"hiscorpair"});
        QVERIFY(!runningDuring);
        QVERIFY(w.gameTimer->running());
        // Clearing asks, then removes the file.
        t.answers << true;
        w.clearHallItem->trigger();
        QCOMPARE(t.messages.last(),
                 QStringLiteral("Are you sure you want to completely erase previous high scores?"));
        QVERIFY(!QFile::exists(t.path("hiclock.hsc")));
    }

    void helpIndexGetsTheClockFile()
    {
        Opened t;
        QString file;
        setHelpOpener([&](QWidget*, const QString& f) { file = f; });
        t.w->helpIndexItem->trigger();
        setHelpOpener({});
        QCOMPARE(file, QStringLiteral("clock.hyp"));
        t.w->playingItem->trigger();
        QVERIFY(t.messages.last().endsWith(
            "available.\n\nFor extra speed, you can use the spacebar to change the displayed time "
            "and press 'Enter' when the time is correct."));
    }

    void popUpHelpBalloon()
    {
        Opened t(false);
        state().pophelp = 1;
        t.open();
        ClockWindow& w = *t.w;
        QVERIFY(w.popUpHelpItem->isChecked());
        t.moveOver(w.randomButton);
        QVERIFY(balloon(w)->isVisible());
        QCOMPARE(balloon(w)->accessibleName(), QStringLiteral("Displays a random time on the clock."));
        // Another control does not move a visible balloon ...
        t.moveOver(w.nowButton);
        QCOMPARE(balloon(w)->accessibleName(), QStringLiteral("Displays a random time on the clock."));
        // ... until the mouse crosses the background.
        t.moveOver(w.findChild<QWidget*>("area"), QPoint(2, 300));
        QVERIFY(balloon(w)->isHidden());
        t.moveOver(w.nowButton);
        QCOMPARE(balloon(w)->accessibleName(), QStringLiteral("Displays the current time on the clock."));
        t.moveOver(w.findChild<QWidget*>("area"), QPoint(2, 300));
        w.popUpHelpItem->trigger();
        QCOMPARE(state().pophelp, 0);
        t.moveOver(w.face);
        QVERIFY(balloon(w)->isHidden());
    }

    // The face draws its numbers itself, over the hands: it looks as it would
    // with plain labels on it, in each number style, and a moving hand
    // repaints its strip with the numbers it crosses.
    void numbersLookLikeLabelsOverTheHands()
    {
        ClockModel model;
        model.minDeg = 0;     // under the 12
        model.secDeg = 90;    // under the 3
        model.hourDeg = 300;  // towards the 10
        model.secVisible = true;
        ClockFace face(model, nullptr);
        face.resize(390, 372);
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        const std::array<QString, 12> romans{"XII", "I", "II", "III", "IV", "V",
                                             "VI", "VII", "VIII", "IX", "X", "XI"};
        const std::array<QString, 12> standard{"12", "1", "2", "3", "4", "5",
                                               "6", "7", "8", "9", "10", "11"};
        const std::array<QString, 12> day{"24", "13", "14", "15", "16", "17",
                                          "18", "19", "20", "21", "22", "23"};
        const std::pair<std::array<QString, 12>, double> styles[] = {
            {standard, 15}, {romans, 12}, {day, 14}};
        for (const auto& [captions, pt] : styles) {
            face.setNumbers(captions, pt);
            model.secDeg = 90;
            face.handsChanged();
            const QImage drawn = face.grab().toImage();
            // The same face under plain labels.
            std::vector<std::unique_ptr<QLabel>> plain;
            for (QLabel* n : face.faceNumbers) {
                auto l = std::make_unique<QLabel>(n->text(), &face);
                l->setFont(n->font());
                l->setPalette(n->palette());
                l->setAlignment(n->alignment());
                l->setGeometry(n->geometry());
                l->show();
                n->hide();
                plain.push_back(std::move(l));
            }
            QVERIFY2(drawn == face.grab().toImage(), qPrintable(captions[0]));
            plain.clear();
            for (QLabel* n : face.faceNumbers)
                n->show();
            // The second hand leaves the 3 in steps; only its boxes repaint.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            for (double deg : {84.0, 78.0, 45.0, 96.0}) {
                model.secDeg = deg;
                face.handsChanged();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            }
            const auto onScreen = [&face] {
                return face.screen()->grabWindow(face.winId()).toImage().convertToFormat(
                    QImage::Format_RGB32);
            };
            QVERIFY2(onScreen() == face.grab().toImage().convertToFormat(QImage::Format_RGB32),
                     qPrintable(captions[0]));
            // The minute and hour hands move on: their boxes repaint as a new
            // face would draw them.
            model.minDeg = 6;
            model.hourDeg = 300.5;
            face.handsChanged();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            ClockFace fresh(model, nullptr);
            fresh.resize(face.size());
            fresh.setNumbers(captions, pt);
            QVERIFY2(onScreen() == fresh.grab().toImage().convertToFormat(QImage::Format_RGB32),
                     qPrintable(captions[0]));
            model.minDeg = 0;
            model.hourDeg = 300;
        }
    }
};

QTEST_MAIN(tst_clock)
#include "tst_clock.moc"
