// quillosim: plays whole Numbers Games on the question engine and the grid
// data, for testing and measuring. No window is opened.
//
//   quillosim --gamtype G --variant V --range R [--onetable] --games N
//             --seed S [--trace FILE]
//
// Each game deals symbols, fills both grids and poses questions to the two
// players in turn, player 1 first. A player answers right with probability
// 0.8 and then uncovers the first covered matching cell; five uncovered
// symbols of one kind end the game. --trace writes one JSON line per question;
// a JSON summary line always ends the output. Bad arguments exit with 2.

#include "numbers/board.h"
#include "numbers/questionarea.h"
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

const char* const kUsage = "allowed --gamtype --variant --range --onetable --games --seed --trace";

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

QByteArray traceLine(qint64 game, int qno, const Board& b)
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
           + ",\"cells\":[" + cells + "],\"covered\":[" + covered + "]}\n";
}

// The answering player: right with probability 0.8, then the first covered
// matching cell in index order is uncovered.
void answer(Board& b, std::mt19937& player)
{
    if (std::uniform_real_distribution<double>(0, 1)(player) >= 0.8)
        return;
    for (Cell& c : b.grid[b.turn].cells) {
        if (c.covered && cellmatches(c)) {
            c.covered = false;
            return;
        }
    }
}

void playGame(qint64 game, Board& b, std::mt19937& player, Stats& s, QFile* trace)
{
    using clock = std::chrono::steady_clock;
    b = Board{};
    placesym(b);
    clearquestion(questionArea());
    b.turn = 0;
    fillgrids(b);
    for (int qno = 1;; ++qno) {
        const bool late = coveredCount(b.grid[b.turn]) <= 12;
        const auto t0 = clock::now();
        askquestion(b);
        const double ns = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
        s.ns += ns;
        ++s.questions;
        s.draws += qs().draws;
        s.drawsMax = std::max(s.drawsMax, qs().draws);
        if (late) {
            s.lateNs += ns;
            ++s.lateQuestions;
        }
        if (trace)
            trace->write(traceLine(game, qno, b));
        answer(b, player);
        if (countGrid(b.grid[b.turn]).five >= 0)
            return;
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

    Stats s;
    Board board;
    for (qint64 g = 1; g <= o.games; ++g)
        playGame(g, board, player, s, trace ? &*trace : nullptr);

    std::printf("{\"games\":%lld,\"questions\":%lld,\"draws_mean\":%.3f,\"draws_max\":%d,"
                "\"ns_per_question\":%.1f,\"late_questions\":%lld,\"late_ns_per_question\":%.1f}\n",
                qlonglong(o.games), qlonglong(s.questions), double(s.draws) / double(s.questions),
                s.drawsMax, s.ns / double(s.questions), qlonglong(s.lateQuestions),
                s.lateQuestions ? s.lateNs / double(s.lateQuestions) : 0.0);
    return 0;
}
