// The effect runner with the fake clock and sound: the order effects play
// in, waits and sounds that end only when the test says so, and what an
// action does while effects are pending.
#include "shell/services.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "ui/effectrunner.h"

#include <QTest>

using namespace qm;
using namespace qm::test;

namespace {

Effects list(std::initializer_list<Effect> effects) { return Effects(effects); }

struct Run : TestServices {
    EffectRunner runner;
    QStringList log;   // what the window was asked to do
    int actions = 0;   // actions the core was asked for
    Run()
    {
        runner.show = [this](const Effect& e) {
            switch (e.kind) {
            case Effect::Kind::Changed: log << QStringLiteral("changed"); break;
            case Effect::Kind::OfferScore: log << QStringLiteral("offer %1").arg(e.value); break;
            case Effect::Kind::Closed:
                log << QStringLiteral("closed");
                runner.cancel();
                break;
            default: break;
            }
        };
    }
    // An action that returns `effects`, counted when it runs.
    std::function<Effects()> action(Effects effects)
    {
        return [this, effects] {
            ++actions;
            return effects;
        };
    }
};

}  // namespace

class tst_effectrunner : public QObject {
    Q_OBJECT
private slots:
    // Effects play in order; a cue's recordings one after another, each
    // when the last has ended; a wait for its time and no longer; a call's
    // effects before what follows it. The action itself returns at once.
    void orderWaitsAndSounds()
    {
        Run r;
        r.runner.act(r.action(list(
            {Effect::changed(), Effect::play(Cue::Win), Effect::offerScore(1), Effect::wait(300),
             Effect::call([] { return list({Effect::offerScore(2)}); }), Effect::offerScore(3)})));
        QCOMPARE(r.log, QStringList({"changed"}));
        QCOMPARE(r.sound.played, QStringList({"v.wav"}));
        QVERIFY(r.runner.sounding());
        r.sound.finish();
        QCOMPARE(r.sound.played, QStringList({"v.wav", "7.wav"}));
        QCOMPARE(r.log, QStringList({"changed"}));
        r.sound.finish();
        QCOMPARE(r.log, QStringList({"changed", "offer 1"}));
        QCOMPARE(r.clock.afters, QList<int>({300}));
        r.clock.advance(0.299);
        QCOMPARE(r.log.size(), 2);
        QVERIFY(!r.runner.idle());
        r.clock.advance(0.001);
        QCOMPARE(r.log, QStringList({"changed", "offer 1", "offer 2", "offer 3"}));
        QVERIFY(r.runner.idle());
        QVERIFY(!r.sound.playing());
    }

    // While a cue plays, actions wait and then run in order, once the
    // runner comes to a wait or to its end; during a wait an action runs at
    // once and its effects follow the pending ones.
    void actionsWhileEffectsArePending()
    {
        Run r;
        r.runner.act(r.action(list({Effect::play(Cue::Click), Effect::offerScore(1)})));
        r.runner.act(r.action(list({Effect::offerScore(2)})));
        r.runner.act(r.action(list({Effect::offerScore(3)})));
        QCOMPARE(r.actions, 1);
        QCOMPARE(r.runner.held(), 2);
        r.sound.finish();
        QCOMPARE(r.actions, 3);
        QCOMPARE(r.log, QStringList({"offer 1", "offer 2", "offer 3"}));

        // A held action that starts a cue holds the next one again.
        r.log.clear();
        r.runner.act(r.action(list({Effect::play(Cue::Click)})));
        r.runner.act(r.action(list({Effect::play(Cue::Right), Effect::offerScore(4)})));
        r.runner.act(r.action(list({Effect::offerScore(5)})));
        r.sound.finish();
        QCOMPARE(r.sound.played.mid(r.sound.played.size() - 2), QStringList({"2.wav", "r.wav"}));
        QCOMPARE(r.runner.held(), 1);
        r.sound.finish();
        QCOMPARE(r.log, QStringList({"offer 4", "offer 5"}));

        // Held until the wait begins, not until it ends.
        r.log.clear();
        r.actions = 0;
        r.runner.act(r.action(list({Effect::play(Cue::Click), Effect::wait(1000), Effect::offerScore(6)})));
        r.runner.act(r.action(list({Effect::offerScore(7)})));
        r.sound.finish();
        QCOMPARE(r.actions, 2);
        QCOMPARE(r.log, QStringList());
        r.runner.act(r.action({}));   // during the wait: at once
        QCOMPARE(r.actions, 3);
        r.clock.advance(1);
        QCOMPARE(r.log, QStringList({"offer 6", "offer 7"}));
    }

    // A tick's effects that take no time happen at once, even during a cue;
    // one that takes time queues.
    void ticks()
    {
        Run r;
        r.runner.act(r.action(list({Effect::play(Cue::Click), Effect::offerScore(1)})));
        r.runner.now(list({Effect::call([] { return list({Effect::changed()}); }), Effect::wait(500)}));
        QCOMPARE(r.log, QStringList({"changed"}));
        r.sound.finish();
        QCOMPARE(r.log, QStringList({"changed", "offer 1"}));
        QCOMPARE(r.clock.afters, QList<int>({500}));
    }

    // Cancelling forgets pending effects and held actions; a wait's end or a
    // sound's end from before is ignored. The window may cancel from inside
    // an effect (closing).
    void cancel()
    {
        Run r;
        r.runner.act(r.action(list({Effect::wait(1000), Effect::offerScore(1)})));
        r.runner.cancel();
        r.clock.advance(2);
        r.runner.act(r.action(list({Effect::play(Cue::Click), Effect::offerScore(2)})));
        r.runner.act(r.action(list({Effect::offerScore(3)})));
        r.runner.cancel();
        QCOMPARE(r.runner.held(), 0);
        r.sound.finish();
        QCOMPARE(r.log, QStringList());
        QVERIFY(r.runner.idle());
        r.runner.act(r.action(list({Effect::closed(), Effect::offerScore(4)})));
        QCOMPARE(r.log, QStringList({"closed"}));
    }

    // What the window shows without waiting suspends the runner: what
    // follows waits for the window's answer, whose effects come first; an
    // action meanwhile runs at once. An answer from before a cancel is
    // dropped, and one given at once (a test's dialog) goes straight on.
    void suspended()
    {
        Run r;
        std::function<void(Effects)> resume;
        r.runner.show = [&](const Effect& e) {
            r.log << QStringLiteral("%1").arg(e.value);
            if (e.value == 1)
                resume = r.runner.suspend();
            if (e.value == 5)
                r.runner.suspend()({Effect::offerScore(6)});
        };
        r.runner.act(r.action(list({Effect::offerScore(1), Effect::offerScore(2)})));
        QCOMPARE(r.log, QStringList({"1"}));
        QVERIFY(!r.runner.idle());
        r.runner.act(r.action(list({Effect::offerScore(3)})));
        QCOMPARE(r.actions, 2);
        resume({Effect::offerScore(4)});
        QCOMPARE(r.log, QStringList({"1", "4", "2", "3"}));
        QVERIFY(r.runner.idle());

        r.log.clear();
        r.runner.act(r.action(list({Effect::offerScore(1), Effect::offerScore(2)})));
        r.runner.cancel();
        resume({Effect::offerScore(4)});
        QCOMPARE(r.log, QStringList({"1"}));
        QVERIFY(r.runner.idle());

        r.log.clear();
        r.runner.act(r.action(list({Effect::offerScore(5), Effect::offerScore(7)})));
        QCOMPARE(r.log, QStringList({"5", "6", "7"}));
        QVERIFY(r.runner.idle());
    }

    // With sound off a quiet cue plays nothing and takes no time; with no
    // sound service the runner goes on once events run.
    void noSound()
    {
        Run r;
        state().soundoff = 1;
        r.runner.act(r.action(list({Effect::play(Cue::Right), Effect::play(Cue::Clear),
                                    Effect::offerScore(1)})));
        QCOMPARE(r.sound.played, QStringList({"9.wav"}));
        r.sound.finish();
        QCOMPARE(r.log, QStringList({"offer 1"}));
        services().sound = nullptr;
        r.runner.act(r.action(list({Effect::play(Cue::Clear), Effect::offerScore(2)})));
        QVERIFY(r.runner.sounding());
        QCoreApplication::processEvents();
        QCOMPARE(r.log, QStringList({"offer 1", "offer 2"}));
    }
};

QTEST_GUILESS_MAIN(tst_effectrunner)
#include "tst_effectrunner.moc"
