#include "clock/clockgame.h"
#include "halloffame/halloffame.h"
#include "ui/gametimer.h"
#include "numbers/turns.h"
#include "progress/record.h"
#include "progress/recorder.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "history.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace qm;

namespace {

// One recorded answer as the file holds it.
struct Row {
    QString player, at, family, variant, question, answer, chosen, outcome;
    double seconds;
    int first;
};

QList<Row> rows(const QString& path)
{
    QList<Row> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT player, at, family, variant, question, answer, chosen,"
                                  " outcome, seconds, first FROM answers ORDER BY id"));
            while (q.next())
                out << Row{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                           q.value(6).toString(), q.value(7).toString(), q.value(8).toDouble(),
                           q.value(9).toInt()};
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return out;
}

QStringList outcomes(const QList<Row>& rs)
{
    QStringList out;
    for (const Row& r : rs)
        out << r.player + QLatin1Char(' ') + r.outcome;
    return out;
}

// A Numbers Game on the real engine, recorded to a file in a temporary folder.
struct Played {
    test::TestServices ts;
    QString path = ts.path(QStringLiteral("progress.sqlite"));
    Recorder rec{path, 0};
    QStringList told;   // what the parents were told
    Game game;

    Played(int gamtype, int variant, int range, int players)
    {
        GameTimer::setLive(false);
        qs() = {};
        test::setupGame(gamtype, variant, range, players);
        game.clearboard();
        services().progress = &rec;
        rec.cannotKeep = [this](const QString&) { told << Recorder::cannotKeepText(); };
    }
    ~Played() { services().progress = nullptr; }
    void begin(int firstTurn = 0)
    {
        if (state().players == 2)
            ts.rng.script({firstTurn == 1 ? 0.9 : 0.1});
        game.beginClicked();
    }
    int cell(int g, bool right) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && cellmatches(game.board.cell(g, i)) == right)
                return i;
        return -1;
    }
    QList<Row> written()
    {
        rec.flush();
        QCoreApplication::processEvents();   // the message comes back to this thread
        return rows(path);
    }
};

}  // namespace

class tst_record : public QObject {
    Q_OBJECT
private slots:
    void aRightAnswerAsItWasShown()
    {
        Played p(2, 3, 12, 1);
        p.begin();
        const QString question = questiontext();
        const QString answer = correctanstext();
        const int i = p.cell(0, true);
        const QString chosen = p.game.board.cell(0, i).text;
        p.ts.clock.advance(3.5);
        p.game.cellClicked(0, i, false);
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 1);
        const Row& r = rs[0];
        QCOMPARE(r.player, QStringLiteral("Anna"));
        QCOMPARE(r.at, QStringLiteral("2026-12-14 10:00:00"));
        QCOMPARE(r.family, QStringLiteral("Arithmetic"));
        QCOMPARE(r.variant, QStringLiteral("multiplication"));
        QVERIFY(question.contains(QLatin1String(" x ")));
        QCOMPARE(r.question, question);
        QCOMPARE(r.answer, answer);
        QCOMPARE(r.chosen, chosen);
        QCOMPARE(r.outcome, QStringLiteral("right"));
        QCOMPARE(r.seconds, 3.5);
        QCOMPARE(r.first, 1);
    }

    // Both wrong clicks are answers; only the first is the question's asking.
    void twoWrongClicksAreTwoAnswers_data()
    {
        QTest::addColumn<int>("firstTurn");
        QTest::addColumn<QString>("player");
        QTest::newRow("player 1") << 0 << "Anna";
        QTest::newRow("player 2") << 1 << "Ben";
    }
    void twoWrongClicksAreTwoAnswers()
    {
        QFETCH(int, firstTurn);
        QFETCH(QString, player);
        Played p(2, 1, 20, 2);
        p.begin(firstTurn);
        const int w = p.cell(firstTurn, false);
        p.game.cellClicked(firstTurn, w, false);
        p.game.cellClicked(firstTurn, w, false);
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{player + " wrong", player + " wrong"}));
        QCOMPARE(rs[0].first, 1);
        QCOMPARE(rs[1].first, 0);
        QCOMPARE(rs[1].chosen, p.game.board.cell(firstTurn, w).text);
        QVERIFY(rs[0].answer != rs[0].chosen);
    }

    void timeOutAndPassInATwoPlayerGame()
    {
        Played p(2, 2, 30, 2);
        p.begin(0);
        for (int t = 0; t < 10; ++t)
            p.game.Timer1_Timer();
        QCOMPARE(p.game.turn(), 1);
        p.ts.clock.advance(2);   // Pass takes one press a second
        p.game.passClicked();
        QCOMPARE(p.game.turn(), 0);
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{"Anna timeout", "Ben pass"}));
        QVERIFY(rs[0].chosen.isEmpty() && rs[1].chosen.isEmpty());
        QCOMPARE(rs[1].family, QStringLiteral("Arithmetic"));
        QCOMPARE(rs[1].variant, QStringLiteral("subtraction"));
    }

    // The computer's right answers and its time-outs leave no trace; the
    // child's game is recorded as played and not won when the computer wins.
    void theComputerIsNotRecorded()
    {
        Played p(2, 1, 20, 1);
        p.begin();
        p.game.cellClicked(0, p.cell(0, true), false);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(p.game.computerTurn());
            // The first round the computer answers, the second it runs out of time.
            state().compwait = round == 0 ? 1 : 99;
            while (p.game.computerTurn())
                p.game.Timer1_Timer();
            p.ts.clock.advance(2);
            p.game.passClicked();
        }
        QVERIFY(state().faults2 > 0);   // the computer's time-out counted, unrecorded
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{"Anna right", "Anna pass", "Anna pass"}));
        QCOMPARE(p.rec.writeSeconds().size(), size_t(3));
    }

    void countingQuestionsAreReadable_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("counting") << 1 << "^How Many \\? \\d+ pictures$";
        QTest::newRow("adding") << 2 << "^\\d+ \\+ \\d+$";
        QTest::newRow("taking away") << 3 << "^\\d+ - \\d+$";
    }
    void countingQuestionsAreReadable()
    {
        QFETCH(int, variant);
        QFETCH(QString, pattern);
        Played p(1, variant, 5, 1);
        p.begin();
        p.game.cellClicked(0, p.cell(0, true), false);
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 1);
        QCOMPARE(rs[0].family, QStringLiteral("Counting"));
        QVERIFY2(QRegularExpression(pattern).match(rs[0].question).hasMatch(), qPrintable(rs[0].question));
    }

    // A record that cannot be kept: the parents are told once, the game goes on.
    void aRecordThatCannotBeKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("locked") << "locked";
        QTest::newRow("read-only") << "read-only";
    }
    void aRecordThatCannotBeKept()
    {
        QFETCH(QString, kind);
        Played p(2, 1, 20, 2);
        QByteArray before;
        QSqlDatabase locker;
        if (kind == QLatin1String("damaged")) {
            p.ts.writeFile(QStringLiteral("progress.sqlite"), QByteArray(4096, 'x'));
        } else {
            {
                ProgressStore s;
                QVERIFY(s.open(p.path));
                QVERIFY(s.add(GameNote{QStringLiteral("Zoe"), {}, QStringLiteral("Clock"), {}, true}));
            }
            if (kind == QLatin1String("read-only")) {
                QFile::setPermissions(p.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            } else {
                locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
                locker.setDatabaseName(p.path);
                QVERIFY(locker.open());
                QSqlQuery q(locker);
                QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            }
        }
        before = p.ts.readFile(QStringLiteral("progress.sqlite"));
        p.begin(0);
        for (int turn = 0; turn < 4; ++turn) {
            const int g = p.game.turn();
            p.game.cellClicked(g, p.cell(g, true), false);
            QCOMPARE(p.game.turn(), 1 - g);   // played on
            p.written();
        }
        QCOMPARE(p.told, QStringList{Recorder::cannotKeepText()});
        QVERIFY(p.rec.failed());
        QVERIFY(p.rec.writeSeconds().empty());
        if (kind == QLatin1String("locked")) {
            locker.close();
            locker = {};
            QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        }
        QCOMPARE(p.ts.readFile(QStringLiteral("progress.sqlite")), before);
        QFile::setPermissions(p.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void clockAnswersAndGames()
    {
        test::TestServices ts;
        GameTimer::setLive(false);
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        Recorder rec(path, 0);
        services().progress = &rec;
        state().name1 = QStringLiteral("Anna");
        ClockModel model;
        GameTimer live(QStringLiteral("Timer1"), 1000, nullptr);
        ClockGame g(model, &live);
        g.level = 2;
        g.hooks.askPlayAgain = [] { return true; };
        QVERIFY(g.chooseGame());
        g.beginReleased();
        QCOMPARE(g.gameState(), GameState::Answering);
        const QString target = clockText(model.thour, model.tmin);
        // Wrong: the face shows another time.
        model.clockflag = kFaceOther;
        model.dhour = (model.thour + 1) % 12;
        model.dmin = model.tmin;
        const QString shown = clockText(model.dhour, model.dmin);
        ts.clock.advance(4);
        g.okReleased();
        // Right, two seconds later.
        ts.clock.advance(2);
        model.clockflag = kFaceTarget;
        g.okReleased();
        for (int t = 0; t < kGameTicks; ++t)
            if (g.gameTimer->running())
                g.gameTimerTick();
        rec.flush();
        services().progress = nullptr;
        const QList<Row> rs = rows(path);
        QCOMPARE(outcomes(rs), (QStringList{"Anna wrong", "Anna right"}));
        QCOMPARE(rs[0].family, QStringLiteral("Clock"));
        QCOMPARE(rs[0].variant, QStringLiteral("level 2"));
        QCOMPARE(rs[0].question, target);
        QCOMPARE(rs[0].chosen, shown);
        QCOMPARE(rs[1].chosen, target);
        QCOMPARE(rs[0].seconds, 4.0);
        QCOMPARE(rs[1].seconds, 6.0);
        QCOMPARE(rs[1].first, 0);
        ProgressStore s;
        QVERIFY(s.open(path, false));
        const QList<FamilyWeeks> weeks = s.weeks(QStringLiteral("Anna"));
        QCOMPARE(weeks.size(), 1);
        QCOMPARE(weeks[0].family, QStringLiteral("Clock"));
        QCOMPARE(weeks[0].weeks[0].played, 1);
        QCOMPARE(weeks[0].weeks[0].won, 0);   // 4 points: no "Well done!"
        QCOMPARE(weeks[0].weeks[0].monday, QDate(2026, 12, 14));
    }

    void clockTextReadsAsAChildReadsIt()
    {
        QCOMPARE(clockText(0, 5), QStringLiteral("12:05"));
        QCOMPARE(clockText(3, 15), QStringLiteral("3:15"));
        QCOMPARE(clockText(11, 0), QStringLiteral("11:00"));
    }

    void factsOfTheMaps_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        QTest::newRow("times") << "Arithmetic" << "7 x 8" << "7x8";
        QTest::newRow("times 12") << "Arithmetic" << "12 x 12" << "12x12";
        QTest::newRow("times 0") << "Arithmetic" << "0 x 5" << "";
        QTest::newRow("times 13") << "Arithmetic" << "13 x 2" << "";
        QTest::newRow("sum 20") << "Arithmetic" << "12 + 8" << "12+8";
        QTest::newRow("sum 21") << "Arithmetic" << "12 + 9" << "";
        QTest::newRow("difference") << "Arithmetic" << "20 - 7" << "20-7";
        QTest::newRow("difference 21") << "Arithmetic" << "21 - 7" << "";
        QTest::newRow("counting sum") << "Counting" << "3 + 4" << "3+4";
        QTest::newRow("division") << "Arithmetic" << "24 / 4" << "";
        QTest::newRow("fraction") << "Fractions" << "3/4 of 20" << "";
        QTest::newRow("clock") << "Clock" << "3 + 4" << "";
    }
    void factsOfTheMaps()
    {
        QFETCH(QString, family);
        QFETCH(QString, question);
        QFETCH(QString, key);
        const std::optional<Fact> f = factOf(family, question);
        QCOMPARE(f ? f->key() : QString(), key);
    }

    // A scripted history: the maps count the last ten askings, by the
    // first answer to each question; facts to practise need three askings.
    void figuresFromAScriptedHistory()
    {
        test::TestServices ts;
        ProgressStore s;
        QVERIFY(s.open(ts.path(QStringLiteral("progress.sqlite"))));
        QList<AnswerNote> notes;
        QDateTime t(QDate(2026, 11, 30), QTime(17, 0));   // a Monday
        auto ask = [&](const QString& player, const QString& family, const QString& q,
                       Outcome o, bool first = true) {
            notes << test::asked(player, family, q, o, t, first);
            t = t.addSecs(600);
        };
        const QString A = QStringLiteral("Arithmetic");
        // 7 x 8: 12 askings, wrong the first five then right: the last ten hold 7 right.
        for (int i = 0; i < 12; ++i)
            ask("Anna", A, "7 x 8", i < 5 ? Outcome::Wrong : Outcome::Right);
        // 6 x 7: three askings, one right; second tries do not count.
        ask("Anna", A, "6 x 7", Outcome::Wrong);
        ask("Anna", A, "6 x 7", Outcome::Right, false);
        ask("Anna", A, "6 x 7", Outcome::TimeOut);
        ask("Anna", A, "6 x 7", Outcome::Right);
        // 3 + 4: twice, both right: in the map, not in the list.
        ask("Anna", A, "3 + 4", Outcome::Right);
        ask("Anna", A, "3 + 4", Outcome::Right);
        // 9 - 5: three passes.
        for (int i = 0; i < 3; ++i)
            ask("Anna", QStringLiteral("Counting"), "9 - 5", Outcome::Pass);
        // Ben's answers are his own.
        for (int i = 0; i < 4; ++i)
            ask("Ben", A, "7 x 8", Outcome::Right);
        t = QDateTime(QDate(2026, 12, 13), QTime(9, 0));   // a Sunday: the week of 7 Dec
        ask("Anna", QStringLiteral("Clock"), "3:15", Outcome::Right);
        ask("Anna", QStringLiteral("Clock"), "3:30", Outcome::Wrong);
        t = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        ask("Anna", QStringLiteral("Clock"), "5:00", Outcome::Right);
        QVERIFY(s.addMany(notes));
        for (int i = 0; i < 3; ++i)
            QVERIFY(s.add(GameNote{QStringLiteral("Anna"), QDateTime(QDate(2026, 12, 1), QTime(9, i)),
                                   A, QStringLiteral("multiplication"), i == 0}));

        QCOMPARE(s.players(), (QStringList{"Anna", "Ben"}));
        QHash<QString, FactFigures> times;
        for (const auto& [k, f] : s.map(QStringLiteral("Anna"), QLatin1Char('x')))
            times.insert(k, f);
        QCOMPARE(times.keys().size(), 2);
        QCOMPARE(times["7x8"].recent.right, 7);
        QCOMPARE(times["7x8"].recent.asked, 10);
        QCOMPARE(times["7x8"].asked, 12);
        QCOMPARE(times["6x7"].recent.right, 1);
        QCOMPARE(times["6x7"].recent.asked, 3);
        const auto plus = s.map(QStringLiteral("Anna"), QLatin1Char('+'));
        QCOMPARE(plus.size(), 1);
        QCOMPARE(plus[0].first, QStringLiteral("3+4"));
        QCOMPARE(plus[0].second.recent.right, 2);
        const auto minus = s.map(QStringLiteral("Anna"), QLatin1Char('-'));
        QCOMPARE(minus.size(), 1);
        QCOMPARE(minus[0].second.recent.right, 0);
        QCOMPARE(s.map(QStringLiteral("Ben"), QLatin1Char('x'))[0].second.recent.right, 4);

        const QList<FactFigures> practise = s.toPractise(QStringLiteral("Anna"));
        QStringList order;
        for (const FactFigures& f : practise)
            order << f.question;
        QCOMPARE(order, (QStringList{"9 - 5", "6 x 7", "7 x 8"}));

        const QList<LevelShare> levels = s.clockLevels(QStringLiteral("Anna"));
        QCOMPARE(levels.size(), 1);
        QCOMPARE(levels[0].answers.right, 2);
        QCOMPARE(levels[0].answers.asked, 3);

        const QList<FamilyWeeks> weeks = s.weeks(QStringLiteral("Anna"));
        QCOMPARE(weeks.size(), 3);   // Arithmetic, Clock, Counting
        const FamilyWeeks& arith = weeks[0];
        QCOMPARE(arith.family, A);
        QCOMPARE(arith.weeks.size(), 1);
        QCOMPARE(arith.weeks[0].monday, QDate(2026, 11, 30));
        QCOMPARE(arith.weeks[0].played, 3);
        QCOMPARE(arith.weeks[0].won, 1);
        QCOMPARE(arith.weeks[0].answers.asked, 12 + 3 + 2);
        QCOMPARE(arith.weeks[0].answers.right, 7 + 1 + 2);
        const FamilyWeeks& clock = weeks[1];
        QCOMPARE(clock.weeks.size(), 2);
        QCOMPARE(clock.weeks[0].monday, QDate(2026, 12, 7));
        QCOMPARE(clock.weeks[1].monday, QDate(2026, 12, 14));
        QCOMPARE(clock.weeks[0].played, 0);

        QVERIFY(s.clear());
        QVERIFY(s.players().isEmpty());
    }
};

QTEST_MAIN(tst_record)
#include "tst_record.moc"
