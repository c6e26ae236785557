// quillosim: plays whole Numbers Games on the question engine and the grid
// data, for testing and measuring. No window is opened.
//
//   quillosim --gamtype G --variant V --range R [--onetable] --games N
//             --seed S [--trace FILE] [--practice RECORD --player NAME [--day YYYY-MM-DD]]
//
// Each game deals symbols, fills both grids and poses questions to the two
// players in turn, player 1 first. A player answers right with probability
// 0.8 and then uncovers the first covered matching cell; five uncovered
// symbols of one kind end the game. --trace writes one JSON line per question;
// a JSON summary line always ends the output. Bad arguments exit with 2.
//
// --practice plays player 1 as NAME with that child's weak facts from the
// progress record RECORD, which is opened read-only and never changed; the
// boxes move in memory from game to game, all on --day (today when not
// given). The trace's lines then say whether each question was practised,
// and the summary ends with the practice's figures. A child with no weak
// fact this game can ask plays exactly as without --practice.

#include "core/practisedquestion.h"
#include "numbers/board.h"
#include "numbers/questionarea.h"
#include "progress/record.h"
#include "questions/engine.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

namespace {

using namespace qm;

// Repeatable draws: re-seeding keeps the sequence, so --seed decides a run.
class SeededRng : public Rng {
public:
    explicit SeededRng(quint64 seed) : gen_(seed) {}
    // The top 53 bits of one 64-bit output: uniform in [0, 1).
    double next() override { return double(gen_() >> 11) * 0x1.0p-53; }
    void randomize() override {}

private:
    std::mt19937_64 gen_;
};

struct Options {
    qint64 gamtype = 0;   // checked against the variant table before use
    qint64 variant = 0;
    qint64 range = 0;
    int onetable = 0;
    qint64 games = 1;
    quint64 seed = 1;
    QString trace;
    QString practice;   // the progress record
    QString player;
    QDate day = QDate::currentDate();
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "quillosim: %s\n", qPrintable(message));
    std::exit(2);
}

// What each argument takes, for the error messages.
QString allowedFor(const QString& arg)
{
    static const QHash<QString, QString> allowed = {
        {"--gamtype", "1, 2 or 3"},
        {"--variant", "1..3 for --gamtype 1, 1..4 for --gamtype 2 and 3"},
        {"--range", "a whole number within the variant's limits"},
        {"--games", "1 or more"},
        {"--seed", "a whole number"},
        {"--trace", "a file name"},
        {"--practice", "a progress record's file name"},
        {"--player", "a child's name in the record"},
        {"--day", "a date as YYYY-MM-DD"},
    };
    return allowed.value(arg);
}

qint64 number(const QString& arg, const QString& text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        fail(QStringLiteral("%1: \"%2\" is not a whole number; allowed %3")
                 .arg(arg, text, allowedFor(arg)));
    return v;
}

const char* const kUsage =
    "allowed --gamtype --variant --range --onetable --games --seed --trace --practice --player --day";

Options parse(const QStringList& args)
{
    Options o;
    bool haveG = false, haveV = false, haveR = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--onetable")) {
            o.onetable = 1;
            continue;
        }
        if (allowedFor(a).isEmpty())
            fail(QStringLiteral("unknown argument %1; %2").arg(a, QLatin1String(kUsage)));
        if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
            fail(QStringLiteral("%1: missing value; allowed %2").arg(a, allowedFor(a)));
        const QString v = args[++i];
        if (a == QLatin1String("--gamtype")) {
            o.gamtype = number(a, v);
            haveG = true;
        } else if (a == QLatin1String("--variant")) {
            o.variant = number(a, v);
            haveV = true;
        } else if (a == QLatin1String("--range")) {
            o.range = number(a, v);
            haveR = true;
        } else if (a == QLatin1String("--games")) {
            o.games = number(a, v);
        } else if (a == QLatin1String("--seed")) {
            o.seed = quint64(number(a, v));
        } else if (a == QLatin1String("--practice")) {
            o.practice = v;
        } else if (a == QLatin1String("--player")) {
            o.player = v;
        } else if (a == QLatin1String("--day")) {
            o.day = QDate::fromString(v, Qt::ISODate);
            if (!o.day.isValid())
                fail(QStringLiteral("--day: \"%1\" is not a date; allowed %2").arg(v, allowedFor(a)));
        } else {
            o.trace = v;
        }
    }
    const std::pair<bool, const char*> required[] = {
        {haveG, "--gamtype"}, {haveV, "--variant"}, {haveR, "--range"}};
    for (auto [have, arg] : required)
        if (!have)
            fail(QStringLiteral("%1: missing; allowed %2").arg(arg, allowedFor(arg)));
    if (o.games < 1)
        fail(QStringLiteral("--games: %1; allowed 1 or more").arg(o.games));
    if (o.practice.isEmpty() != o.player.isEmpty())
        fail(QStringLiteral("--practice and --player: each needs the other"));
    return o;
}

// Checks the settings against the variant table and applies them.
void applySettings(const Options& o)
{
    if (o.gamtype < 1 || o.gamtype > 3)
        fail(QStringLiteral("--gamtype: %1; allowed 1, 2 or 3").arg(o.gamtype));
    if (o.onetable == 1 && !(o.gamtype == 2 && o.variant == 3))
        fail(QStringLiteral("--onetable: allowed only with --gamtype 2 --variant 3"));
    const VariantInfo* v = o.variant >= 1 && o.variant <= 4
                               ? findVariant(Family(o.gamtype), int(o.variant), o.onetable == 1)
                               : nullptr;
    if (!v) {
        const int top = o.gamtype == 1 ? 3 : 4;
        fail(QStringLiteral("--variant: %1; allowed 1..%2 for --gamtype %3")
                 .arg(o.variant).arg(top).arg(o.gamtype));
    }
    if (o.range < v->min || o.range > v->max)
        fail(QStringLiteral("--range: %1; allowed %2..%3 for %4")
                 .arg(o.range).arg(v->min).arg(v->max)
                 .arg(QString::fromLatin1(v->name).trimmed()));
    State& st = state();
    st.gamtype = v->gamtype;
    st.cnttype = v->gamtype == 1 ? v->code : 1;
    st.optype = v->gamtype == 2 ? v->code : 1;
    st.frtype = v->gamtype == 3 ? v->code : 1;
    st.onetable = v->onetable;
    st.rngmax = int(o.range);
    st.players = 2;
    setlimits();
    familyBar(st, v->gamtype)->value = st.rngmax;
}

QByteArray jsonNumber(double v, bool single)
{
    char buf[64];
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, float(v))
                          : std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

QByteArray jsonText(const QString& s)
{
    QByteArray out = "\"";
    for (const QChar ch : s) {
        if (ch == u'"' || ch == u'\\')
            out += '\\';
        out += ch.toLatin1();
    }
    return out + '"';
}

struct Stats {
    qint64 questions = 0;
    qint64 draws = 0;
    int drawsMax = 0;
    double ns = 0;
    qint64 lateQuestions = 0;   // posed when at most 12 cells of the grid were covered
    double lateNs = 0;
};

int coveredCount(const Grid& g)
{
    int n = 0;
    for (const Cell& c : g.cells)
        n += c.covered ? 1 : 0;
    return n;
}

// Player 1's practice over the run: the weak facts with their boxes as they
// stand between games, this game's practice, and the figures.
struct Practising {
    QList<WeakFact> weak;
    QDate day;
    std::optional<Practice> game;
    qint64 childQuestions = 0;
    qint64 practised = 0;
    qint64 weakAsked = 0;           // practised or drawn
    // Between two askings of one weak fact in a game, in the child's
    // questions: any two, and those whose second was practised (a drawn
    // question may repeat a fact, as without practice).
    int shortestGap = -1;
    int shortestPractisedGap = -1;
    int childInGame = 0;
    QHash<Fact, int> lastAt;        // this game's askings of weak facts
    QSet<Fact> weakFacts;           // those this game can ask
    QSet<Fact> askedOfChild;
    QStringList moved;

    void beginGame()
    {
        game.emplace(weak, day);
        lastAt.clear();
        childInGame = 0;
    }
    // After the grids are filled, the practice keeps the facts this game can ask.
    void filled()
    {
        for (const WeakFact& w : game->mix())
            weakFacts << w.fact;
    }
    void asked(const Fact& f, bool practisedNow)
    {
        ++childQuestions;
        practised += practisedNow ? 1 : 0;
        askedOfChild << f;
        if (weakFacts.contains(f)) {
            ++weakAsked;
            const auto at = lastAt.constFind(f);
            const auto shorter = [&](int& gap) {
                if (at != lastAt.cend() && (gap < 0 || childInGame - *at < gap))
                    gap = childInGame - *at;
            };
            shorter(shortestGap);
            if (practisedNow)
                shorter(shortestPractisedGap);
            lastAt[f] = childInGame;
        }
        ++childInGame;
    }
    void endGame()
    {
        for (const WeakFact& m : game->mix())
            for (WeakFact& w : weak)
                if (w.fact == m.fact)
                    w.box = m.box;
        for (const BoxMove& m : game->moves())
            moved << moveText(m);
    }
};

// Every fact the settings can ask, as the pickers' range allows.
QSet<Fact> askableFacts(const GameSettings& g, const QuestionMemory& m)
{
    QSet<Fact> out;
    static const QString* const ops[] = {&op::plus, &op::minus, &op::times, &op::divide};
    if (g.family != Family::arithmetic || code(g.operation) < 1 || code(g.operation) > 4)
        return out;
    for (int a = 0; a <= 200; ++a)
        for (int b = 0; b <= 100; ++b)
            if (practisedQuestion({*ops[code(g.operation) - 1], a, b, 0}, g, m))
                out << Fact{*ops[code(g.operation) - 1], a, b, 0};
    return out;
}

QByteArray traceLine(qint64 game, int qno, const Board& b, const std::optional<bool>& practised = {})
{
    const QuestionVars& q = qs();
    const Grid& g = b.grid[b.turn];
    QByteArray cells, covered;
    for (const Cell& c : g.cells) {
        cells += (cells.isEmpty() ? "" : ",") + jsonText(c.text);
        covered += (covered.isEmpty() ? "" : ",") + QByteArray(c.covered ? "true" : "false");
    }
    return "{\"game\":" + QByteArray::number(game) + ",\"q\":" + QByteArray::number(qno)
           + ",\"player\":" + QByteArray::number(b.turn + 1)
           + ",\"num1\":" + QByteArray::number(q.num1)
           + ",\"num2\":" + jsonNumber(q.num2, false)
           + ",\"num3\":" + QByteArray::number(q.num3)
           + ",\"fracnum\":" + QByteArray::number(q.fracnum)
           + ",\"answer\":" + jsonNumber(state().answer, singleanswer())
           + ",\"shown\":" + jsonText(questiontext())
           + ",\"draws\":" + QByteArray::number(q.draws)
           + (practised ? QByteArray(",\"practised\":") + (*practised ? "true" : "false") : QByteArray())
           + ",\"cells\":[" + cells + "],\"covered\":[" + covered + "]}\n";
}

// The answering player: right with probability 0.8, then the first covered
// matching cell in index order is uncovered.
// Returns whether the answer was right.
bool answer(Board& b, std::mt19937& player)
{
    if (std::uniform_real_distribution<double>(0, 1)(player) >= 0.8)
        return false;
    for (Cell& c : b.grid[b.turn].cells) {
        if (c.covered && cellmatches(c)) {
            c.covered = false;
            return true;
        }
    }
    return true;
}

void playGame(qint64 game, Board& b, std::mt19937& player, Stats& s, QFile* trace, Practising* practising)
{
    using clock = std::chrono::steady_clock;
    b = Board{};
    placesym(b);
    clearquestion(questionArea());
    b.turn = 0;
    Practice* practice = nullptr;
    if (practising) {
        practising->beginGame();
        practice = &*practising->game;
    }
    fillgrids(b, {practice, nullptr});
    if (practising)
        practising->filled();
    // A child with nothing this game can ask plays as without practice.
    const bool marks = practice && practice->active();
    for (int qno = 1;; ++qno) {
        const bool late = coveredCount(b.grid[b.turn]) <= 12;
        const auto t0 = clock::now();
        askquestion(b, b.turn == 0 ? practice : nullptr);
        const double ns = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
        s.ns += ns;
        ++s.questions;
        s.draws += qs().draws;
        s.drawsMax = std::max(s.drawsMax, qs().draws);
        if (late) {
            s.lateNs += ns;
            ++s.lateQuestions;
        }
        const Fact fact = factOf(currentQuestion());
        if (practising && b.turn == 0)
            practising->asked(fact, qs().practised);
        if (trace)
            trace->write(traceLine(game, qno, b, marks ? std::optional<bool>(qs().practised) : std::nullopt));
        const bool right = answer(b, player);
        if (practice && b.turn == 0)
            practice->judged(fact, right);
        if (countGrid(b.grid[b.turn]).five >= 0) {
            if (practising)
                practising->endGame();
            return;
        }
        b.turn = 1 - b.turn;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Options o = parse(args);
    applySettings(o);

    SeededRng rng(o.seed);
    services().rng = &rng;
    std::mt19937 player(quint32(o.seed ^ 0x9e3779b9u));

    std::optional<QFile> trace;
    if (!o.trace.isEmpty()) {
        trace.emplace(o.trace);
        if (!trace->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "quillosim: --trace: cannot write %s\n", qPrintable(o.trace));
            return 1;
        }
    }

    std::optional<Practising> practising;
    if (!o.practice.isEmpty()) {
        ProgressStore record;
        if (!QFileInfo(o.practice).isFile() || !record.open(o.practice, false, 1000, true))
            fail(QStringLiteral("--practice: cannot read %1 %2").arg(o.practice, record.error()).trimmed());
        practising.emplace();
        practising->weak = record.weakFacts(o.player);
        practising->day = o.day;
    }

    Stats s;
    Board board;
    for (qint64 g = 1; g <= o.games; ++g)
        playGame(g, board, player, s, trace ? &*trace : nullptr, practising ? &*practising : nullptr);

    std::printf("{\"games\":%lld,\"questions\":%lld,\"draws_mean\":%.3f,\"draws_max\":%d,"
                "\"ns_per_question\":%.1f,\"late_questions\":%lld,\"late_ns_per_question\":%.1f",
                qlonglong(o.games), qlonglong(s.questions), double(s.draws) / double(s.questions),
                s.drawsMax, s.ns / double(s.questions), qlonglong(s.lateQuestions),
                s.lateQuestions ? s.lateNs / double(s.lateQuestions) : 0.0);
    if (practising) {
        const Practising& p = *practising;
        const QSet<Fact> others = askableFacts(gameSettings(state()), {{}, 0, qs().qmin, qs().qmax}) - p.weakFacts;
        QByteArray moved;
        for (const QString& m : p.moved)
            moved += (moved.isEmpty() ? "" : ",") + jsonText(m);
        std::printf(",\"practice\":{\"player\":%s,\"weak_facts\":%lld,\"child_questions\":%lld,"
                    "\"practised\":%lld,\"share\":%.3f,\"weak_asked\":%lld,\"shortest_gap\":%d,\"shortest_practised_gap\":%d,"
                    "\"other_facts\":%lld,"
                    "\"other_facts_asked\":%lld,\"moved\":[%s]}",
                    jsonText(o.player).constData(), qlonglong(p.weakFacts.size()), qlonglong(p.childQuestions),
                    qlonglong(p.practised), p.childQuestions ? double(p.practised) / double(p.childQuestions) : 0.0,
                    qlonglong(p.weakAsked),
                    p.shortestGap, p.shortestPractisedGap, qlonglong(others.size()), qlonglong((others & p.askedOfChild).size()),
                    moved.constData());
    }
    std::printf("}\n");
    return 0;
}
