/*
 * Tests the progress record and the Recorder that writes it from games: the columns kept for each
 * answer in every game family, which facts count as weak and how their boxes move, the upgrade of
 * old records and records made before boxes, and what happens with newer, damaged, locked,
 * read-only or folder paths. It also covers notes held back by a lock or a full disc, file
 * permissions, and removing one child or clearing all. Played runs a real NumbersGame with a
 * Recorder installed as services().progress. written() flushes the Recorder and processes events
 * before reading the file. The helpers select and rows read the file through a SQLite connection
 * of their own, apart from the store being tested.
 */
#include "clock/clockwindow.h"
#include "core/clockgame.h"
#include "halloffame/halloffame.h"
#include "ui/gametimer.h"
#include "numbers/playout.h"
#include "numbers/timers.h"
#include "numbers/turns.h"
#include "progress/record.h"
#include "progress/recorder.h"
#include "questions/engine.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "history.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace qm;

namespace {

// One recorded answer as the file holds it.
struct Row {
    QString player, at, family;
    int variant;
    QString op;
    // The third operand, such as the whole in "3/4 of 20", where a is 3, b is 4 and c is 20.
    int a, b, c;
    QString answer, shown, chosen;
    // 1 when the answer was typed instead of clicked on a cell.
    int typed;
    QString outcome;
    double seconds;
    // 1 for a question's first answer, 0 for a later try at the same question.
    int first;
};

// Runs `sql` on the file at `path` with a connection of its own.
QList<QVariantList> select(const QString& path, const QString& sql)
{
    QList<QVariantList> out;
    {
        // The inner block destroys the query and connection handle before removeDatabase, which
        // would otherwise warn that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                out << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return out;
}

QList<Row> rows(const QString& path)
{
    QList<Row> out;
    // Rows come in id order, which is the order in which the answers were written.
    for (const QVariantList& v :
         select(path, QStringLiteral("SELECT player, at, family, variant, op, a, b, c, answer, shown, chosen, typed,"
                                     " outcome, seconds, first FROM answers ORDER BY id")))
        out << Row{v[0].toString(), v[1].toString(), v[2].toString(), v[3].toInt(), v[4].toString(),
                   v[5].toInt(), v[6].toInt(), v[7].toInt(), v[8].toString(), v[9].toString(),
                   v[10].toString(), v[11].toInt(), v[12].toString(), v[13].toDouble(), v[14].toInt()};
    return out;
}

// Each row becomes "player outcome" so a whole sequence can be compared at once.
QStringList outcomes(const QList<Row>& rs)
{
    QStringList out;
    for (const Row& r : rs)
        out << r.player + QLatin1Char(' ') + r.outcome;
    return out;
}

// A Numbers Game on the real engine, recorded to a file in a temporary folder.
struct Played {
    // Members are built in the order declared: the services first, then the path inside them, then
    // the Recorder on that path.
    test::TestServices ts;
    QString path = ts.path(QStringLiteral("progress.sqlite"));
    // The Recorder writes to the temporary file given by `path`; the two numbers are passed
    // through unchanged.
    Recorder rec{path, 0, 600000};
    QStringList told;   // what the parents were told
    NumbersGame game{programSources()};
    test::PlayOut play{game, ts.clock};

    Played(int gamtype, int variant, int range, int players)
    {
        // Live timers are off, so time moves only when a test advances the fake clock.
        GameTimer::setLive(false);
        qs() = {};
        test::setupGame(gamtype, variant, range, players);
        game.clearboard();
        // Games send their notes to services().progress; the destructor clears it again so no
        // later test sees this Recorder.
        services().progress = &rec;
        // Messages for the parents are collected here instead of being shown.
        rec.cannotKeep = [this](const QString& why) { told << why; };
    }
    ~Played() { services().progress = nullptr; }
    void begin(int firstTurn = 0)
    {
        // With two players, the scripted random value picks who starts: 0.9 for the second player,
        // 0.1 for the first.
        if (state().players == 2)
            ts.rng.script({firstTurn == 1 ? 0.9 : 0.1});
        play(game.begin());
    }
    // Index of the first covered cell on board g whose match equals `right`, or -1 if there is
    // none.
    int cell(int g, bool right) const
    {
        for (int i = 0; i < kCells; ++i)
            if (game.board.cell(g, i).covered && cellmatches(game.board.cell(g, i)) == right)
                return i;
        return -1;
    }
    QList<Row> written()
    {
        // flush() completes the Recorder's writes; the events processed afterwards carry any
        // message back to this thread before the file is read.
        rec.flush();
        QCoreApplication::processEvents();   // the message comes back to this thread
        return rows(path);
    }
};

// A record as the program wrote it before it kept a version.
const char* const kOldSchema[] = {
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
    " at TEXT NOT NULL, family TEXT NOT NULL, variant TEXT NOT NULL, question TEXT NOT NULL,"
    " fact TEXT, answer TEXT NOT NULL, chosen TEXT NOT NULL, outcome TEXT NOT NULL,"
    " seconds REAL NOT NULL, first INTEGER NOT NULL, week TEXT NOT NULL, map TEXT)",
    "CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
    " at TEXT NOT NULL, family TEXT NOT NULL, variant TEXT NOT NULL, won INTEGER NOT NULL,"
    " week TEXT NOT NULL)",
    "CREATE TABLE players(name TEXT PRIMARY KEY)",
    "CREATE INDEX answers_map ON answers(player, first, map, fact)",
    "CREATE INDEX games_week ON games(player, family, week, won)",
};

// The results of the schema statements are not checked; each insert must succeed, and its error
// text is printed otherwise.
void writeOld(const QString& path, const QStringList& inserts)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(path);
    db.open();
    {
        QSqlQuery q(db);
        for (const char* sql : kOldSchema)
            q.exec(QString::fromLatin1(sql));
        for (const QString& sql : inserts)
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
}

// The second arg call fills %7 with the minute padded to two digits, so minute 1 gives "17:01:00".
// Each row has an empty chosen answer, 2.5 seconds, first set to 1 and the same week.
QString oldAnswer(const QString& player, const QString& family, const QString& variant, const QString& question,
                  const QString& answer, const QString& outcome, int minute)
{
    return QStringLiteral("INSERT INTO answers(player, at, family, variant, question, answer, chosen, outcome,"
                          " seconds, first, week) VALUES ('%1', '2026-12-08 17:%7:00', '%2', '%3', '%4', '%5', '',"
                          " '%6', 2.5, 1, '2026-12-07')")
        .arg(player, family, variant, question, answer, outcome)
        .arg(minute, 2, 10, QLatin1Char('0'));
}

QStringList practiseOrder(const ChildFigures& f)
{
    QStringList out;
    for (const FactFigures& p : f.practise)
        out << factText(p.op, p.a, p.b, p.c);
    return out;
}

// Holds an exclusive lock on a record, as another program might.
struct Locker {
    QSqlDatabase db;
    explicit Locker(const QString& path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(path);
        db.open();
        // BEGIN EXCLUSIVE keeps the lock until the connection is closed, and closing ends the open
        // transaction.
        QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    void release()
    {
        // After a release the handle is invalid, so the destructor's second release does nothing.
        if (!db.isValid())
            return;
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    ~Locker() { release(); }
};

// Writes a record holding one clock game and no answers.
void makeRecord(const QString& path)
{
    ProgressStore s;
    QVERIFY(s.open(path));
    QVERIFY(s.add(GameNote{QStringLiteral("Zoe"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), family::clock, 1,
                           true, 22}));
}

}  // namespace

class tst_record : public QObject {
    Q_OBJECT
private slots:
    void aRightAnswerWithItsFact()
    {
        // A single-player arithmetic game with variant 3, which asks multiplication questions.
        Played p(2, 3, 12, 1);
        p.begin();
        const QString question = questiontext();
        const QString answer = correctanstext();
        const int i = p.cell(0, true);
        const QString chosen = p.game.board.cell(0, i).text;
        // The 3.5 seconds passed before the click are stored as the answer's seconds.
        p.ts.clock.advance(3.5);
        p.play(p.game.cellClicked(0, i, false));
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 1);
        const Row& r = rs[0];
        QCOMPARE(r.player, QStringLiteral("Anna"));
        // The time comes from the fake clock, not from the system clock.
        QCOMPARE(r.at, QStringLiteral("2026-12-14 10:00:00"));
        QCOMPARE(r.family, QStringLiteral("arithmetic"));
        QCOMPARE(r.variant, 3);
        QCOMPARE(r.op, QStringLiteral("x"));
        // The question is kept as operation and operands, and the shown text is kept as well.
        QCOMPARE(QStringLiteral("%1 x %2").arg(r.a).arg(r.b), question);
        QCOMPARE(r.answer, answer);
        QCOMPARE(QString::number(r.a * r.b), answer);
        QCOMPARE(r.shown, question);
        QCOMPARE(r.chosen, chosen);
        QCOMPARE(r.typed, 0);
        QCOMPARE(r.outcome, QStringLiteral("right"));
        QCOMPARE(r.seconds, 3.5);
        QCOMPARE(r.first, 1);
    }

    // With "Practise my weak facts" the answering child's questions mix in
    // that child's weak facts, marked on the window; the other child, who
    // has none, never gets one; a right first answer moves a fact's box.
    // With the choice off nothing is practised.
    void theNumbersGamePractisesTheChildsWeakFacts_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theNumbersGamePractisesTheChildsWeakFacts()
    {
        QFETCH(bool, on);
        Played p(2, 3, 12, 2);
        const QString anna = state().name1;
        QList<WeakFact> weak;
        QSet<QString> weakText;
        // Ten weak facts: 7 x 4 to 7 x 8 and 8 x 5 to 8 x 9, since the second operand is b + a -
        // 7.
        for (int b = 4; b <= 8; ++b)
            for (int a : {7, 8}) {
                weak << WeakFact{{op::times, a, b + a - 7, 0}, QString(), {}};
                weakText << factText(weak.back().fact);
            }
        p.game.practise = on;
        // Only the first child is given weak facts; the second has none.
        p.game.setWeakFacts(anna, weak);
        p.begin(0);
        int annas = 0, practised = 0;
        // At most 24 questions, stopping early if someone wins.
        for (int q = 0; q < 24 && p.game.winner == kGameRunning; ++q) {
            const int t = p.game.turn();
            const Asked k = p.game.question()->asked();
            if (t == 0) {
                ++annas;
                practised += p.game.view.practised ? 1 : 0;
                if (p.game.view.practised)
                    QVERIFY2(weakText.contains(factText(k.op, k.a, k.b, k.c)), qPrintable(k.shown));
            } else {
                QVERIFY(!p.game.view.practised);
            }
            // Every question is answered right so the game keeps moving.
            p.play(p.game.cellClicked(t, p.cell(t, true), false));
        }
        qInfo("%d of %d questions practised", practised, annas);
        QVERIFY(annas >= 5);
        // The second child has no practice at all.
        QVERIFY(!p.game.practice(1));
        if (!on) {
            QCOMPARE(practised, 0);
            QVERIFY(!p.game.practice(0));
            return;
        }
        QVERIFY(practised >= 2);
        // Right first answers on practised facts move them up, and each move reads "up to box 2".
        const QList<BoxMove> moved = p.game.practice(0)->moves();
        QVERIFY(!moved.isEmpty());
        for (const BoxMove& m : moved)
            QCOMPARE(moveText(m), factText(m.fact) + QStringLiteral(": right first time, up to box 2"));
    }

    // Every family's question is kept as its operation and operands, which
    // give its answer.
    void eachFamilysFact_data()
    {
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("op");
        // Game type 1 is counting, 2 arithmetic and 3 fractions, as the family check below maps
        // them.
        QTest::newRow("counting") << 1 << 1 << 5 << "count";
        QTest::newRow("counting sums") << 1 << 2 << 5 << "+";
        QTest::newRow("counting differences") << 1 << 3 << 5 << "-";
        QTest::newRow("addition") << 2 << 1 << 20 << "+";
        QTest::newRow("subtraction") << 2 << 2 << 20 << "-";
        QTest::newRow("division") << 2 << 4 << 12 << "/";
        QTest::newRow("pie") << 3 << 1 << 2 << "pie";
        QTest::newRow("of") << 3 << 2 << 2 << "of";
        QTest::newRow("decimals") << 3 << 3 << 2 << "dec";
        QTest::newRow("percentages") << 3 << 4 << 2 << "pct";
    }
    void eachFamilysFact()
    {
        QFETCH(int, gamtype);
        QFETCH(int, variant);
        QFETCH(int, range);
        QFETCH(QString, op);
        Played p(gamtype, variant, range, 1);
        p.begin();
        const QString shown = shownQuestion();
        p.play(p.game.cellClicked(0, p.cell(0, true), false));
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 1);
        const Row& r = rs[0];
        QCOMPARE(r.family, gamtype == 1 ? family::counting : gamtype == 2 ? family::arithmetic : family::fractions);
        QCOMPARE(r.variant, variant);
        QCOMPARE(r.op, op);
        // Only the answer's first word is read as a number, so an answer that has more text after
        // a space still compares.
        const double answer = r.answer.section(QLatin1Char(' '), 0, 0).toDouble();
        if (op == op::count)
            QCOMPARE(r.a, int(answer));
        else if (op == op::plus)
            QCOMPARE(r.a + r.b, int(answer));
        else if (op == op::minus)
            QCOMPARE(r.a - r.b, int(answer));
        else if (op == op::divide)
            QCOMPARE(r.a, int(answer) * r.b);
        else if (op == op::of)
            QCOMPARE(r.a * r.c / r.b, int(answer));
        else if (op == op::pie)
            QVERIFY2(r.answer.startsWith(QStringLiteral("%1/%2").arg(r.a).arg(r.b)), qPrintable(r.answer));
        else if (op == op::decimal)
            QCOMPARE(qRound(100.0 * r.a / r.b), qRound(100 * answer));
        else
            QCOMPARE(qRound(100.0 * r.a / r.b), int(answer));
        // The kept shown text matches what the game displayed.
        QCOMPARE(r.shown, shown);
    }

    // A typed answer on no cell is an answer too, with what was typed: the
    // share right first time counts it.
    void typedAnswersAreRecorded()
    {
        Played p(2, 1, 20, 1);
        p.begin();
        // Seven questions: the first three typed wrong (a number on no cell),
        // the fourth clicked wrong, all then answered right.
        for (int q = 0; q < 7; ++q) {
            if (q < 3) {
                // Typing "999" and pressing Enter is a wrong answer on no cell.
                for (QChar c : QStringLiteral("999"))
                    QVERIFY(p.game.keyTyped(c));
                p.play(p.game.typedEntered());
            } else if (q == 3) {
                p.play(p.game.cellClicked(0, p.cell(0, false), false));
            }
            p.play(p.game.cellClicked(0, p.cell(0, true), false));
            // The computer's turn: it passes the turn back.
            p.game.computerWait = 1;
            while (p.game.computerTurn())
                p.play(p.game.answerTick());
        }
        const QList<Row> rs = p.written();
        ProgressStore s;
        QVERIFY(s.open(p.path, false));
        const ChildFigures f = s.figures(QStringLiteral("Anna"));
        QCOMPARE(f.weeks.size(), 1);
        const Share share = f.weeks[0].weeks[0].answers;
        qInfo("share right first time: %d of %d, %s", share.right, share.asked, qPrintable(percentText(share)));
        // Rows: three questions with a typed miss and a right click make 6, the clicked miss and
        // its right click 2, and three straight right answers 3, so 11 in all. Right first time is
        // 3 of the 7 questions.
        QCOMPARE(share.asked, 7);
        QCOMPARE(share.right, 3);
        QCOMPARE(rs.size(), 11);
        QCOMPARE(rs[0].chosen, QStringLiteral("999"));
        // The typed miss keeps what was typed, is marked typed and is the question's first answer;
        // the right click after it is not.
        QCOMPARE(rs[0].typed, 1);
        QCOMPARE(rs[0].outcome, QStringLiteral("wrong"));
        QCOMPARE(rs[0].first, 1);
        QCOMPARE(rs[1].outcome, QStringLiteral("right"));
        QCOMPARE(rs[1].first, 0);
    }

    void aTypedRightAnswerIsMarkedTyped()
    {
        Played p(2, 1, 20, 1);
        p.begin();
        for (QChar c : correctanstext())
            QVERIFY(p.game.keyTyped(c));
        p.play(p.game.typedEntered());
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 1);
        QCOMPARE(rs[0].outcome, QStringLiteral("right"));
        QCOMPARE(rs[0].typed, 1);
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
        // The same wrong cell is clicked twice, and both clicks are recorded as answers.
        const int w = p.cell(firstTurn, false);
        p.play(p.game.cellClicked(firstTurn, w, false));
        p.play(p.game.cellClicked(firstTurn, w, false));
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{player + " wrong", player + " wrong"}));
        QCOMPARE(rs[0].first, 1);
        QCOMPARE(rs[1].first, 0);
        QCOMPARE(rs[1].chosen, p.game.board.cell(firstTurn, w).text);
        // The correct answer and the chosen text are kept apart.
        QVERIFY(rs[0].answer != rs[0].chosen);
    }

    void timeOutAndPassInATwoPlayerGame()
    {
        Played p(2, 2, 30, 2);
        p.begin(0);
        // Ten ticks run out the first child's time, and the turn goes to the second child.
        for (int t = 0; t < 10; ++t)
            p.play(p.game.answerTick());
        QCOMPARE(p.game.turn(), 1);
        p.ts.clock.advance(2);   // Pass takes one press a second
        // The pass is recorded with the question's family, variant and operation, like any answer.
        p.play(p.game.pass(p.ts.clock.tod));
        QCOMPARE(p.game.turn(), 0);
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{"Anna timeout", "Ben pass"}));
        QVERIFY(rs[0].chosen.isEmpty() && rs[1].chosen.isEmpty());
        QCOMPARE(rs[1].family, QStringLiteral("arithmetic"));
        QCOMPARE(rs[1].variant, 2);
        QCOMPARE(rs[1].op, QStringLiteral("-"));
    }

    // The computer's right answers and its time-outs leave no trace.
    void theComputerIsNotRecorded()
    {
        Played p(2, 1, 20, 1);
        p.begin();
        p.play(p.game.cellClicked(0, p.cell(0, true), false));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(p.game.computerTurn());
            // The first round the computer answers, the second it runs out of time.
            p.game.computerWait = round == 0 ? 1 : 99;
            while (p.game.computerTurn())
                p.play(p.game.answerTick());
            p.ts.clock.advance(2);
            // Each time the computer's turn ends, the child passes.
            p.play(p.game.pass(p.ts.clock.tod));
        }
        // faults[1] counts the computer's time-out, yet no row is written for it.
        QVERIFY(p.game.faults[1] > 0);   // the computer's time-out counted, unrecorded
        const QList<Row> rs = p.written();
        QCOMPARE(outcomes(rs), (QStringList{"Anna right", "Anna pass", "Anna pass"}));
        // The recorder reports three write timings, one for each of the child's three answers.
        QCOMPARE(p.rec.writeSeconds().size(), size_t(3));
    }

    void clockAnswersAndGames()
    {
        test::TestServices ts;
        GameTimer::setLive(false);
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        Recorder rec(path, 0);
        services().progress = &rec;
        state().name1 = QStringLiteral("Anna");
        ClockGame g(programClockSources());
        ClockModel& model = g.model;
        g.level = 2;
        // The game's effects as the clock window plays them, time faked.
        std::function<void(Effects)> play = [&](Effects effects) {
            for (Effect& e : effects) {
                if (e.kind == Effect::Kind::Call)
                    play(e.next());
                else if (e.kind == Effect::Kind::Note)
                    noteClock(e.data.value<ClockNote>());
                else if (e.kind == Effect::Kind::Wait)
                    ts.clock.advance(e.value / 1000.0);
                else if (e.kind == Effect::Kind::AskPlayAgain)
                    play(g.playAgain(true));
            }
        };
        play(g.chooseGame());
        play(g.beginReleased());
        QCOMPARE(g.gameState(), GameState::Answering);
        const QString target = clockText(model.thour, model.tmin);
        // Wrong: the face shows another time.
        model.clockflag = kFaceOther;
        model.dhour = (model.thour + 1) % 12;
        model.dmin = model.tmin;
        const QString shown = clockText(model.dhour, model.dmin);
        // Seconds are counted from the start of the question: 4 for the miss, then 6 for the right
        // answer two seconds later.
        ts.clock.advance(4);
        play(g.okReleased());
        // Right, two seconds later.
        ts.clock.advance(2);
        model.clockflag = kFaceTarget;
        play(g.okReleased());
        // The game timer is ticked until it stops, which ends the game and writes its note.
        for (int t = 0; t < kGameTicks; ++t)
            if (g.gameTimerRunning())
                play(g.gameTimerTick());
        rec.flush();
        services().progress = nullptr;
        const QList<Row> rs = rows(path);
        QCOMPARE(outcomes(rs), (QStringList{"Anna wrong", "Anna right"}));
        QCOMPARE(rs[0].family, QStringLiteral("clock"));
        QCOMPARE(rs[0].variant, 2);
        QCOMPARE(rs[0].op, QStringLiteral("time"));
        // The stored hour is taken modulo 12 because clockText reads hour 0 as 12.
        QCOMPARE(clockText(rs[0].a % 12, rs[0].b), target);
        QCOMPARE(rs[0].shown, target);
        QCOMPARE(rs[0].chosen, shown);
        QCOMPARE(rs[1].chosen, target);
        QCOMPARE(rs[0].seconds, 4.0);
        QCOMPARE(rs[1].seconds, 6.0);
        QCOMPARE(rs[1].first, 0);
        ProgressStore s;
        QVERIFY(s.open(path, false));
        const ChildFigures f = s.figures(QStringLiteral("Anna"));
        QCOMPARE(f.weeks.size(), 1);
        QCOMPARE(f.weeks[0].family, family::clock);
        QCOMPARE(f.weeks[0].weeks[0].played, 1);
        QCOMPARE(f.weeks[0].weeks[0].won, 0);   // 4 points: no "Well done!"
        QCOMPARE(f.weeks[0].weeks[0].best, 4);
        QCOMPARE(f.weeks[0].weeks[0].monday, QDate(2026, 12, 14));
        QCOMPARE(f.levels.size(), 1);
        // The level's share is 0 of 1, because the right answer was a second try and not an
        // asking.
        QCOMPARE(levelLine(f.levels[0]), QStringLiteral("Level 2: 0 % right first time (0 of 1)"));
    }

    void clockTextReadsAsAChildReadsIt()
    {
        // Hour 0 is shown as 12, minutes always have two digits, and there is no leading zero on
        // the hour.
        QCOMPARE(clockText(0, 5), QStringLiteral("12:05"));
        QCOMPARE(clockText(3, 15), QStringLiteral("3:15"));
        QCOMPARE(clockText(11, 0), QStringLiteral("11:00"));
    }

    // A fact missed in its last askings is to practise, the most missed and
    // the latest first; one right every recent time never is, however few
    // its askings. Division and fractions are facts too.
    void factsToPractise()
    {
        test::TestServices ts;
        ProgressStore s;
        QVERIFY(s.open(ts.path(QStringLiteral("progress.sqlite"))));
        QList<AnswerNote> notes;
        QDateTime t(QDate(2026, 11, 30), QTime(17, 0));
        // Each answer is one minute after the one before, which decides "latest first" among equal
        // misses.
        auto ask = [&](const QString& q, Outcome o, const QString& family = family::arithmetic) {
            notes << test::asked("Anna", family, q, o, t);
            t = t.addSecs(60);
        };
        // 2 x 5 and 3 x 5 are never missed, so they are never to practise, however few their
        // askings.
        for (int i = 0; i < 4; ++i)
            ask("2 x 5", Outcome::Right);
        for (int i = 0; i < 3; ++i)
            ask("3 x 5", Outcome::Right);
        ask("6 + 13", Outcome::Wrong);
        // A time-out counts as a miss, and so does a pass.
        ask("4 + 5", Outcome::TimeOut);
        ask("6 + 13", Outcome::Pass);
        ask("24 / 4", Outcome::Wrong);
        // Missed long ago, right in each of its last ten askings.
        ask("7 x 8", Outcome::Wrong);
        for (int i = 0; i < 10; ++i)
            ask("7 x 8", Outcome::Right);
        // A second try is no asking.
        ask("9 - 5", Outcome::Right);
        // A second try does not count as an asking, so this miss of 9 - 5 leaves it unpractised.
        notes << test::asked("Anna", family::counting, "9 - 5", Outcome::Wrong, t, false);
        AnswerNote of = test::asked("Anna", family::fractions, "", Outcome::Wrong, t.addSecs(60));
        of.asked = {family::fractions, 2, op::of, 3, 4, 20, QStringLiteral("15"), QStringLiteral("3/4 of 20")};
        notes << of;
        QVERIFY(s.addMany(notes));
        const ChildFigures f = s.figures(QStringLiteral("Anna"));
        // 6 + 13 was missed twice, so it comes first. The others were missed once each and come
        // latest first: 3/4 of 20, then 24 / 4, then 4 + 5.
        QCOMPARE(practiseOrder(f), (QStringList{"6 + 13", "3/4 of 20", "24 / 4", "4 + 5"}));
        QCOMPARE(practiseLine(f.practise[0]), QStringLiteral("6 + 13 = 19: missed 2 of the last 2, box 1"));
        QCOMPARE(practiseLine(f.practise[1]), QStringLiteral("3/4 of 20 = 15: missed 1 of the last 1, box 1"));
        // The times facts are 2 x 5, 3 x 5 and 7 x 8.
        QCOMPARE(f.facts.value(op::times).size(), 3);
        for (const FactFigures& x : f.facts.value(op::times))
            if (x.a == 7)
                QCOMPARE((std::pair{x.recent.right, x.asked}), (std::pair{10, 11}));
    }

    // The record before versions: read once into the columns, its families
    // and levels by their codes, an empty clock level kept as none.
    void anOldRecordIsBroughtUpToDate()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        // The old rows give families and variants as words, and a Dad clock answer has an empty
        // level.
        writeOld(path, {oldAnswer("Anna", "Arithmetic", "multiplication", "7 x 8", "56", "wrong", 1),
                        oldAnswer("Anna", "Arithmetic", "multiplication", "7 x 8", "56", "right", 2),
                        oldAnswer("Anna", "Arithmetic", "division", "24 / 4", "6", "wrong", 3),
                        oldAnswer("Anna", "Fractions", "working with fractions", "3/4 of 20", "15", "wrong", 4),
                        oldAnswer("Anna", "Fractions", "fractions to percentages", "1 / 4", "25", "right", 5),
                        oldAnswer("Anna", "Counting", "addition", "3 + 4", "7", "right", 6),
                        oldAnswer("Anna", "Clock", "level 2", "3:15", "3:15", "right", 7),
                        oldAnswer("Dad", "Clock", "", "3:15", "3:15", "wrong", 8),
                        "INSERT INTO games(player, at, family, variant, won, week) VALUES"
                        " ('Anna', '2026-12-08 17:30:00', 'Arithmetic', 'multiplication', 1, '2026-12-07')",
                        "INSERT INTO players(name) VALUES ('Anna'), ('Dad')"});
        ProgressStore s;
        QVERIFY2(s.open(path), qPrintable(s.error()));
        // Opening the old file writes the current version number into it.
        QCOMPARE(select(path, QStringLiteral("PRAGMA user_version"))[0][0].toInt(), kRecordVersion);
        QCOMPARE(select(path, QStringLiteral("PRAGMA auto_vacuum"))[0][0].toInt(), 2);   // incremental
        QCOMPARE(s.answerCount(), 8);
        QCOMPARE(s.players(), (QStringList{"Anna", "Dad"}));
        // The last player is found from the game, not from the order of the players table.
        QCOMPARE(s.lastPlayer(), QStringLiteral("Anna"));   // her game ended last
        const ChildFigures f = s.figures(QStringLiteral("Anna"));
        // 3/4 of 20 and 24 / 4 were missed latest; 7 x 8 was missed once in its last two askings
        // and still counts.
        QCOMPARE(practiseOrder(f), (QStringList{"3/4 of 20", "24 / 4", "7 x 8"}));
        // "fractions to percentages" becomes a percent fact, and counting's "addition" becomes a
        // plus fact.
        QCOMPARE(f.facts.value(op::percent).size(), 1);
        QCOMPARE(f.facts.value(op::plus).size(), 1);
        QCOMPARE(f.levels.size(), 1);
        QCOMPARE(f.levels[0].level, 2);
        QCOMPARE(f.weeks.size(), 4);   // arithmetic, clock, counting, fractions
        QCOMPARE(f.weeks[0].family, family::arithmetic);
        QCOMPARE(f.weeks[0].weeks[0].played, 1);
        QCOMPARE(f.weeks[0].weeks[0].won, 1);
        // Three arithmetic answers: two askings of 7 x 8 and one of 24 / 4.
        QCOMPARE(f.weeks[0].weeks[0].answers.asked, 3);
        const ChildFigures dad = s.figures(QStringLiteral("Dad"));
        QCOMPARE(dad.levels.size(), 1);
        // An empty old level is read as none.
        QCOMPARE(levelLine(dad.levels[0]), QStringLiteral("Level not recorded: 0 % right first time (0 of 1)"));
        // Written on in this version.
        QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, QDateTime::currentDateTime())));
    }

    // Each first answer moves its fact's box: a miss gives it box 1, a right
    // first answer moves it up once a day; on the third day it is learnt.
    // The window lists what moved in the last week and each fact's box, and
    // a game is given the weak facts with their boxes.
    void boxesFollowTheChild()
    {
        test::TestServices ts;
        ProgressStore s;
        QVERIFY(s.open(ts.path(QStringLiteral("progress.sqlite"))));
        const QDate mon(2026, 12, 7);
        auto on = [](const QDate& d, int minute) { return QDateTime(d, QTime(17, minute)); };
        // The first child's 7 x 8: a miss on day 0, with a second try and a same-day right that
        // move nothing, then right on day 1 and day 3. 6 x 9: a pass, right the next day, then
        // wrong.
        QList<AnswerNote> notes{
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Wrong, on(mon, 0)),
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, on(mon, 1), false),   // a second try
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, on(mon, 2)),
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, on(mon, 3)),          // the same day
            test::asked("Anna", family::arithmetic, "6 x 9", Outcome::Pass, on(mon, 4)),
            test::asked("Anna", family::arithmetic, "6 x 9", Outcome::Right, on(mon.addDays(1), 0)),
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, on(mon.addDays(1), 1)),
            test::asked("Anna", family::arithmetic, "3 x 3", Outcome::Right, on(mon.addDays(1), 2)),  // never missed
            test::asked("Ben", family::arithmetic, "7 x 8", Outcome::TimeOut, on(mon.addDays(1), 3)),
            test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, on(mon.addDays(3), 0)),
            test::asked("Anna", family::arithmetic, "6 x 9", Outcome::Wrong, on(mon.addDays(3), 1)),
            test::asked("Anna", family::clock, "3:15", Outcome::Wrong, on(mon.addDays(3), 2)),
        };
        QVERIFY(s.addMany(notes));
        // The box table after these notes: 7 x 8 is learnt on its third right day, 6 x 9 fell back
        // to box 1, the clock time sits in box 1 at level 1, and the second child's time-out gives
        // that child's 7 x 8 box 1.
        QCOMPARE(select(s.path(), QStringLiteral("SELECT player, op, a, b, box, day, changed, was FROM boxes"
                                                 " ORDER BY player, a")),
                 (QList<QVariantList>{{"Anna", "time", 3, 15, 1, "", "2026-12-10", 1},
                                      {"Anna", "x", 6, 9, 1, "", "2026-12-10", 2},
                                      {"Anna", "x", 7, 8, Practice::kLearnt, "2026-12-10", "2026-12-10", 3},
                                      {"Ben", "x", 7, 8, 1, "", "2026-12-08", 1}}));
        // The figures are taken as of day 3, which decides what counts as having moved in the last
        // week.
        const ChildFigures f = s.figures(QStringLiteral("Anna"), mon.addDays(3));
        // The clock's missed time is listed with the facts, the latest miss first among equals.
        QCOMPARE(practiseOrder(f), (QStringList{"6 x 9", "3:15", "7 x 8"}));
        // The last three askings of 6 x 9 were a pass, a right and a miss.
        QCOMPARE(practiseLine(f.practise[0]), QStringLiteral("6 x 9 = 54: missed 2 of the last 3, box 1"));
        // The five askings exclude the second try; a learnt fact with an old miss is still listed.
        QCOMPARE(practiseLine(f.practise[2]), QStringLiteral("7 x 8 = 56: missed 1 of the last 5, learnt"));
        QCOMPARE(practiseTexts(f), (QStringList{"6 x 9 = 54: missed 2 of the last 3, box 1",
                                                "3:15 on the clock, level 1: missed 1 of the last 1, box 1",
                                                "7 x 8 = 56: missed 1 of the last 5, learnt",
                                                "What moved in the last week:", "6 x 9: missed, back to box 1",
                                                "7 x 8: right first time 3 days running, learnt!"}));
        // A week later it is no news.
        QVERIFY(s.figures(QStringLiteral("Anna"), mon.addDays(3 + kMovedDays)).moved.isEmpty());
        // In the weak facts, arithmetic comes before the clock's times, unlike the practise list.
        const QList<WeakFact> weak = s.weakFacts(QStringLiteral("Anna"));
        QCOMPARE(weak.size(), 3);
        QCOMPARE(weak[0].fact, (Fact{op::times, 6, 9, 0}));
        QCOMPARE(weak[0].answer, QStringLiteral("54"));
        QCOMPARE(weak[1].box.box, Practice::kLearnt);
        // A clock time's level is kept in c.
        QCOMPARE(weak[2].fact, (Fact{op::time, 3, 15, 1}));
        QVERIFY(s.remove(QStringLiteral("Ben")));
        // Removing a child also deletes that child's boxes.
        QCOMPARE(select(s.path(), QStringLiteral("SELECT count(*) FROM boxes WHERE player = 'Ben'"))[0][0].toInt(), 0);
    }

    // The clock's times are weak per level, by the facts' rule over their
    // last ten askings at that level, and come after the facts with the
    // level in `c`; their boxes are kept per level too.
    void weakTimesPerLevel()
    {
        test::TestServices ts;
        ProgressStore s;
        QVERIFY(s.open(ts.path(QStringLiteral("progress.sqlite"))));
        const QDate mon(2026, 12, 7);
        int minute = 0;
        QList<AnswerNote> notes;
        // Clock answers are told apart by the colon. Each note is a minute later than the one
        // before, and the level is passed as the variant.
        auto note = [&](const char* shown, Outcome o, int level, int day = 0, bool first = true) {
            const QString family = QString::fromLatin1(shown).contains(':') ? family::clock : family::arithmetic;
            notes << test::asked("Anna", family, shown, o, QDateTime(mon.addDays(day), QTime(8, 0).addSecs(60 * minute++)),
                                 first, level);
        };
        note("3:15", Outcome::Wrong, 2);
        note("3:15", Outcome::Right, 3);             // right at level 3: weak only at level 2
        note("4:00", Outcome::Wrong, 1);
        for (int i = 0; i < kRecentAskings; ++i)
            note("4:00", Outcome::Right, 1);          // the miss is older than the last ten
        note("5:30", Outcome::Wrong, 2);
        note("5:30", Outcome::Right, 2, 0, false);    // a second try is not an asking
        note("5:30", Outcome::Wrong, 2);
        note("5:30", Outcome::Right, 2, 1);           // the next day: up to box 2
        note("7:45", Outcome::Right, 2);
        note("7:45", Outcome::Wrong, 2, 1);
        note("7 x 8", Outcome::Wrong, 1);
        notes << test::asked("Ben", family::clock, "6:00", Outcome::Wrong, QDateTime(mon, QTime(9, 0)));
        QVERIFY(s.addMany(notes));
        const QList<WeakFact> weak = s.weakFacts(QStringLiteral("Anna"));
        QStringList texts;
        for (const WeakFact& w : weak)
            texts << QStringLiteral("%1 L%2 box %3").arg(factText(w.fact)).arg(w.fact.c).arg(w.box.box);
        // 3:15 is weak only at level 2; 4:00 is not weak because its miss is older than the last
        // ten askings; 5:30 reached box 2 the next day; 7:45's miss the next day gave it box 1.
        QCOMPARE(texts, (QStringList{"7 x 8 L0 box 1", "5:30 L2 box 2", "7:45 L2 box 1", "3:15 L2 box 1"}));
        QCOMPARE(weak[1].answer, QStringLiteral("5:30"));
        // The Progress window lists the weak times too, each with its level
        // and box, and what moved.
        const QStringList lines = practiseTexts(s.figures(QStringLiteral("Anna"), mon.addDays(1)));
        QVERIFY2(lines.contains(QStringLiteral("5:30 on the clock, level 2: missed 2 of the last 3, box 2")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("7:45 on the clock, level 2: missed 1 of the last 2, box 1")));
        QVERIFY(lines.contains(QStringLiteral("5:30: right first time, up to box 2")));
    }

    // A game asks the recorder for a child's weak facts: read on its thread
    // after the notes handed over before, answered later on the game's
    // thread; no record is no weak fact, and no file is made for asking.
    void weakFactsThroughTheRecorder()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        Recorder rec(path, 0, 600000);
        QList<QList<WeakFact>> got;
        auto keep = [&got](const QList<WeakFact>& w) { got << w; };
        // No file exists yet, and the answer must still arrive, empty.
        rec.weakFacts(QStringLiteral("Anna"), keep);
        rec.flush();
        // The callback runs only once events are processed on the calling thread.
        QVERIFY(got.isEmpty());   // not within the call or on the recorder's thread
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 1);
        QVERIFY(got[0].isEmpty());
        // Asking for weak facts made no file.
        QVERIFY(!QFileInfo::exists(path));
        rec.answer(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Wrong, QDateTime::currentDateTime()));
        // This request is handed over after the answer, so the reply already counts that answer.
        rec.weakFacts(QStringLiteral("Anna"), keep);
        rec.flush();
        QCoreApplication::processEvents();
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[1].size(), 1);
        QCOMPARE(got[1][0].fact, (Fact{op::times, 7, 8, 0}));
        // A fact with no box yet is reported in box 1.
        QCOMPARE(got[1][0].box.box, 1);
    }

    // A record of the version before boxes gets its table once and keeps
    // every answer.
    void aRecordBeforeBoxesMovesUpOnce()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        {
            ProgressStore s;
            QVERIFY(s.open(path));
            QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Wrong,
                                      QDateTime(QDate(2026, 12, 7), QTime(9, 0)))));
        }
        // The boxes table is dropped and the version set back to 1, so the file looks like one
        // from the version before boxes.
        select(path, QStringLiteral("DROP TABLE boxes"));
        select(path, QStringLiteral("PRAGMA user_version=1"));
        ProgressStore s;
        QVERIFY2(s.open(path), qPrintable(s.error()));
        // Opening brings the record up to version 2.
        QCOMPARE(select(path, QStringLiteral("PRAGMA user_version"))[0][0].toInt(), 2);
        QCOMPARE(s.answerCount(), 1);
        // Its weak fact has no box yet: box 1.
        const QList<WeakFact> weak = s.weakFacts(QStringLiteral("Anna"));
        QCOMPARE(weak.size(), 1);
        QCOMPARE(weak[0].box.box, 1);
        QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right,
                                  QDateTime(QDate(2026, 12, 8), QTime(9, 0)))));
        // A right answer on a fact with no box makes no box row; the miss that follows creates box
        // 1.
        QCOMPARE(select(path, QStringLiteral("SELECT count(*) FROM boxes"))[0][0].toInt(), 0);   // right, no box yet
        QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Wrong,
                                  QDateTime(QDate(2026, 12, 8), QTime(9, 1)))));
        QCOMPARE(select(path, QStringLiteral("SELECT box FROM boxes"))[0][0].toInt(), 1);
        // Opened again: not moved a second time.
        ProgressStore again;
        QVERIFY(again.open(path));
        // A second open does not repeat the upgrade, so the single box row is kept.
        QCOMPARE(select(path, QStringLiteral("SELECT count(*) FROM boxes"))[0][0].toInt(), 1);
    }

    // A record of a newer version is read, never written.
    void aNewerRecordIsOnlyRead()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        makeRecord(path);
        // The version number is raised above what this program writes.
        select(path, QStringLiteral("PRAGMA user_version=7"));
        const QByteArray before = ts.readFile(QStringLiteral("progress.sqlite"));
        ProgressStore s;
        QVERIFY(s.open(path));
        QCOMPARE(s.state(), RecordState::Newer);
        QVERIFY(!s.writable());
        QCOMPARE(s.players(), QStringList{"Zoe"});
        QVERIFY(!s.add(test::asked("Zoe", family::arithmetic, "7 x 8", Outcome::Right, QDateTime::currentDateTime())));
        QVERIFY(!s.clear());
        // Neither the add nor the clear changed a single byte of the file.
        QCOMPARE(ts.readFile(QStringLiteral("progress.sqlite")), before);
    }

    // What is wrong with a record, and what becomes of it.
    void recordsThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("stateCode");
        QTest::addColumn<bool>("readable");
        QTest::newRow("not a database") << "text" << int(RecordState::Ok) << true;
        QTest::newRow("damaged") << "damaged" << int(RecordState::Ok) << true;
        QTest::newRow("read-only") << "read-only" << int(RecordState::ReadOnly) << true;
        // Read while another program writes; a write of ours waits.
        QTest::newRow("locked") << "locked" << int(RecordState::Ok) << true;
        QTest::newRow("a folder") << "folder" << int(RecordState::Failed) << false;
    }
    void recordsThatCannotBeUsed()
    {
        QFETCH(QString, kind);
        QFETCH(int, stateCode);
        const auto state = RecordState(stateCode);
        QFETCH(bool, readable);
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        std::unique_ptr<Locker> locker;
        if (kind == QLatin1String("text")) {
            // 4096 bytes of 'x' cannot be read as a database.
            ts.writeFile(QStringLiteral("progress.sqlite"), QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("folder")) {
            QDir().mkpath(path);
        } else {
            makeRecord(path);
            if (kind == QLatin1String("damaged")) {
                QByteArray bytes = ts.readFile(QStringLiteral("progress.sqlite"));
                // Only the first 16 bytes of a valid record are overwritten.
                bytes.replace(0, 16, "not SQLite here!");
                ts.writeFile(QStringLiteral("progress.sqlite"), bytes);
            } else if (kind == QLatin1String("read-only")) {
                QFile::setPermissions(path, QFileDevice::ReadOwner);
            } else {
                locker = std::make_unique<Locker>(path);
            }
        }
        // A folder has no bytes to compare, so an empty array stands in for them.
        const QByteArray before = QFileInfo(path).isFile() ? ts.readFile(QStringLiteral("progress.sqlite")) : "";
        ProgressStore s;
        QCOMPARE(s.open(path, true, 0), readable);
        QCOMPARE(s.state(), state);
        if (state != RecordState::Ok)
            QVERIFY(!s.error().isEmpty() || state == RecordState::ReadOnly);
        if (kind == QLatin1String("text") || kind == QLatin1String("damaged")) {
            // Kept aside as it was; a new record in its place.
            QVERIFY(s.setAside().startsWith(path + QStringLiteral(".damaged-")));
            QFile kept(s.setAside());
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
            QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right,
                                      QDateTime::currentDateTime())));
            QCOMPARE(s.players(), QStringList{"Anna"});
        } else if (kind != QLatin1String("folder")) {
            if (locker) {
                // The lock lets the file be read but makes a write fail, and the state then reads
                // Locked.
                QVERIFY(!s.add(GameNote{QStringLiteral("Anna"), QDateTime::currentDateTime(), family::clock, 1,
                                        true, 3}));
                QCOMPARE(s.state(), RecordState::Locked);
                locker->release();
            }
            // The lock left the file untouched.
            QCOMPARE(ts.readFile(QStringLiteral("progress.sqlite")), before);
        }
        if (kind == QLatin1String("read-only"))
            QCOMPARE(s.players(), QStringList{"Zoe"});
        // Write permission is restored so the temporary folder can be removed.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The window looking at a damaged record sets it aside but makes no new one.
    void lookingAtADamagedRecordMakesNoFile()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        ts.writeFile(QStringLiteral("progress.sqlite"), QByteArray(4096, 'x'));
        ProgressStore s;
        // Opened without making a file, a damaged record is still set aside, and the open reports
        // Missing.
        QVERIFY(!s.open(path, false));
        QCOMPARE(s.state(), RecordState::Missing);
        QVERIFY(!s.setAside().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }

    // A lock or a full disc holds the notes back; the next note after it
    // ends writes them all.
    void notesWaitAndAreWrittenLater_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("locked") << false;
        QTest::newRow("disc full") << true;
    }
    void notesWaitAndAreWrittenLater()
    {
        QFETCH(bool, full);
        Played p(2, 1, 20, 2);
        makeRecord(p.path);
        // A truncating checkpoint empties the journal, so the later writes must grow a file and
        // run into the size limit.
        select(p.path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        p.begin(0);
        // Answers the current question right and checks the turn passes to the other child.
        auto answer = [&p] {
            const int g = p.game.turn();
            p.play(p.game.cellClicked(g, p.cell(g, true), false));
            QCOMPARE(p.game.turn(), 1 - g);   // played on
        };
        {
            std::unique_ptr<Locker> locker;
            std::unique_ptr<test::DiscFullAt> disc;
            if (full)
                disc = std::make_unique<test::DiscFullAt>(512);
            else
                locker = std::make_unique<Locker>(p.path);
            for (int i = 0; i < 3; ++i)
                answer();
            p.written();
            // All three notes are held back, the reason can be read, and the parents are not told
            // during the game.
            QCOMPARE(p.rec.waiting(), 3);
            QVERIFY2(!p.rec.trouble().isEmpty(), "the parents can read why");
            QVERIFY(p.told.isEmpty());   // nothing while the game goes on
        }
        // With the lock gone or the limit lifted, the next notes write all five.
        for (int i = 0; i < 2; ++i)
            answer();
        const QList<Row> rs = p.written();
        QCOMPARE(rs.size(), 5);
        QCOMPARE(p.rec.waiting(), 0);
        QVERIFY(p.rec.trouble().isEmpty());
    }

    // The parents are told once, at the end of a game whose notes wait,
    // and never by a box that takes the keyboard from the game.
    void theParentsAreToldOnceAtTheEndOfAGame()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        makeRecord(path);
        Locker locker(path);
        Recorder rec(path, 0, 600000);
        QStringList told;
        rec.cannotKeep = [&told](const QString& why) { told << why; };
        const QDateTime t = QDateTime::currentDateTime();
        // Two answers held back by the lock tell the parents nothing.
        for (int i = 0; i < 2; ++i) {
            rec.answer(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, t));
            rec.flush();
            QCoreApplication::processEvents();
        }
        QVERIFY(told.isEmpty());
        // Two game ends with notes waiting produce exactly one message, which names the file's
        // native path.
        for (int game = 0; game < 2; ++game) {
            rec.game(GameNote{QStringLiteral("Anna"), t, family::arithmetic, 1, true, 0});
            rec.flush();
            QCoreApplication::processEvents();
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(path)), qPrintable(told[0]));
        // The two answers and two games are all still waiting.
        QCOMPARE(rec.waiting(), 4);
    }

    // Only this account reads a child's answers.
    void theRecordIsPrivate()
    {
        test::TestServices ts;
        // The data folder, made open to all by an option file written first.
        const QString folder = ts.path(QStringLiteral("data"));
        QDir().mkpath(folder);
        // The folder starts open to group and others for reading and entering.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
        const QString path = folder + QStringLiteral("/progress.sqlite");
        ProgressStore s;
        QVERIFY(s.open(path));
        QVERIFY(s.add(test::asked("Anna", family::arithmetic, "7 x 8", Outcome::Right, QDateTime::currentDateTime())));
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        for (const QString& f : {path, path + QStringLiteral("-wal")}) {
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
            // The record and its journal may be read and written only by their owner.
            QCOMPARE(QFile::permissions(f) & (owner | others), owner);
        }
        // The folder is closed to group and others.
        QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
        // One made before, open to all, is closed to others when opened.
        const QString old = ts.path(QStringLiteral("old.sqlite"));
        makeRecord(old);
        // A record made earlier and readable by others is closed to them when it is opened.
        QFile::setPermissions(old, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        ProgressStore o;
        QVERIFY(o.open(old));
        QCOMPARE(QFile::permissions(old) & others, QFileDevice::Permissions());
    }

    // One child's record goes, the others stay; Clear gives the space back.
    void removeOneChildAndClear()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        ProgressStore s;
        QVERIFY(s.open(path));
        QList<AnswerNote> notes;
        QDateTime t(QDate(2026, 12, 7), QTime(9, 0));
        // Every third note, where i % 3 is 0, belongs to the second name: 1000 notes against 2000.
        // That name's times run backwards from t while the others run forwards, so the first name
        // has the latest answer.
        for (int i = 0; i < 3000; ++i)
            notes << test::asked(i % 3 ? "Anna" : "Dad", family::arithmetic,
                                 QStringLiteral("%1 x %2").arg(i % 12).arg(i % 7), Outcome::Right,
                                 t.addSecs(i * (i % 3 ? 1 : -1)));
        QVERIFY(s.addMany(notes));
        QVERIFY(s.add(GameNote{QStringLiteral("Dad"), t, family::arithmetic, 1, true, 0}));
        // The latest answer outweighs the second name's game note at t.
        QCOMPARE(s.lastPlayer(), QStringLiteral("Anna"));
        // The journal is moved into the main file before its size is taken.
        select(path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const qint64 both = QFileInfo(path).size();
        QVERIFY(s.remove(QStringLiteral("Dad")));
        // Removing a child makes the file itself smaller.
        QVERIFY2(QFileInfo(path).size() < both, qPrintable(QStringLiteral("%1 of %2").arg(QFileInfo(path).size()).arg(both)));
        QCOMPARE(s.players(), QStringList{"Anna"});
        QCOMPARE(s.answerCount(), 2000);
        QVERIFY(s.figures(QStringLiteral("Dad")).weeks.isEmpty());
        QVERIFY(!s.figures(QStringLiteral("Anna")).weeks.isEmpty());
        const qint64 full = QFileInfo(path).size();
        QVERIFY(s.clear());
        QVERIFY(s.players().isEmpty());
        // Clearing leaves the file at less than a quarter of its size.
        QVERIFY2(QFileInfo(path).size() < full / 4, qPrintable(QString::number(QFileInfo(path).size())));
    }

    // Values no program of ours writes are shown or left out.
    void strangeValuesAreReadSafely()
    {
        test::TestServices ts;
        const QString path = ts.path(QStringLiteral("progress.sqlite"));
        makeRecord(path);
        // Rows with out-of-range, negative, NULL and empty values are written straight into the
        // facts and weeks tables.
        select(path, QStringLiteral(
                         "INSERT INTO facts VALUES ('Zoe', 'x', 99999999999, -5, NULL, NULL, -1, 99, -3, 'x'),"
                         " ('Zoe', '', 1, 2, 3, '', 1023, -4, 0, 0)"));
        select(path, QStringLiteral("INSERT INTO weeks VALUES ('Zoe', 'clock', 'level', 'not a date', 1, 1, 1, 1, 1),"
                                    " ('Zoe', NULL, 9999999999, '2026-12-07', -1, -1, -1, 5, 900)"));
        ProgressStore s;
        QVERIFY(s.open(path, false));
        const ChildFigures f = s.figures(QStringLiteral("Zoe"));
        for (const QList<FactFigures>& list : f.facts)
            for (const FactFigures& x : list) {
                // Recent counts are held within 0 to kRecentAskings, and rights never exceed
                // askings.
                QVERIFY(x.recent.asked >= 0 && x.recent.asked <= kRecentAskings);
                QVERIFY(x.recent.right >= 0 && x.recent.right <= x.recent.asked);
                // Called only to check that building the line from such values does not fail.
                practiseLine(x);
            }
        for (const FamilyWeeks& w : f.weeks)
            for (const Week& k : w.weeks) {
                // Each week has a valid Monday, and its share stays between 0 and 1.
                QVERIFY(k.monday.isValid());
                QVERIFY(k.answers.share() >= 0 && k.answers.share() <= 1);
            }
        for (const LevelShare& l : f.levels)
            QVERIFY(!levelLine(l).isEmpty());
    }
};

QTEST_MAIN(tst_record)
#include "tst_record.moc"
