#include "progress/record.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <algorithm>
#include <deque>
#include <map>

namespace qm {

namespace {

std::atomic<int> connections{0};

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
    " at TEXT NOT NULL, family TEXT NOT NULL, variant TEXT NOT NULL, question TEXT NOT NULL,"
    " fact TEXT, answer TEXT NOT NULL, chosen TEXT NOT NULL, outcome TEXT NOT NULL,"
    " seconds REAL NOT NULL, first INTEGER NOT NULL, week TEXT NOT NULL, map TEXT)",
    "CREATE TABLE IF NOT EXISTS games(id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
    " at TEXT NOT NULL, family TEXT NOT NULL, variant TEXT NOT NULL, won INTEGER NOT NULL,"
    " week TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players(name TEXT PRIMARY KEY)",
    // The window asks per child: a map's facts, a question's askings (newest
    // last, by the rowid that ends every index), a family's weeks.
    "CREATE INDEX IF NOT EXISTS answers_map ON answers(player, first, map, fact)",
    "CREATE INDEX IF NOT EXISTS answers_question ON answers(player, first, family, question)",
    "CREATE INDEX IF NOT EXISTS answers_week ON answers(player, first, family, week, outcome)",
    "CREATE INDEX IF NOT EXISTS games_week ON games(player, family, week, won)",
};

// A null text would be stored as NULL.
QString text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QString stamp(const QDateTime& t) { return text(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))); }

// The Monday of the week.
QString monday(const QDateTime& t)
{
    const QDate d = t.date();
    return text(d.addDays(1 - d.dayOfWeek()).toString(Qt::ISODate));
}

}  // namespace

std::optional<Fact> factOf(const QString& family, const QString& question)
{
    if (family != QLatin1String("Arithmetic") && family != QLatin1String("Counting"))
        return std::nullopt;
    static const QRegularExpression re(QStringLiteral("^(\\d+) ([x+-]) (\\d+)$"));
    const QRegularExpressionMatch m = re.match(question);
    if (!m.hasMatch())
        return std::nullopt;
    Fact f{m.captured(2).at(0), m.captured(1).toInt(), m.captured(3).toInt()};
    const bool ok = f.op == QLatin1Char('x') ? f.a >= 1 && f.a <= 12 && f.b >= 1 && f.b <= 12
                    : f.op == QLatin1Char('+') ? f.a + f.b <= 20
                                               : f.a <= 20 && f.b <= f.a;
    if (!ok)
        return std::nullopt;
    return f;
}

const char* outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Right: return "right";
    case Outcome::Wrong: return "wrong";
    case Outcome::TimeOut: return "timeout";
    case Outcome::Pass: return "pass";
    }
    return "";
}

ProgressStore::ProgressStore()
    : name_(QStringLiteral("quillomath.progress.%1").arg(connections.fetch_add(1)))
{
}

ProgressStore::~ProgressStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

bool ProgressStore::fail(const QString& what)
{
    error_ = what;
    open_ = false;
    return false;
}

bool ProgressStore::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (q.exec(sql))
        return true;
    error_ = q.lastError().text();
    return false;
}

bool ProgressStore::open(const QString& path, bool create, int busyMs)
{
    const QFileInfo info(path);
    if (!info.exists() && !create)
        return fail(QStringLiteral("no record yet"));
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("not an ordinary file"));
    // Root may write anything; a file made read-only still means "leave it".
    if (info.exists() && !(QFile::permissions(path) & QFileDevice::WriteOwner))
        return fail(QStringLiteral("the file is read-only"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
    if (!db.open())
        return fail(db.lastError().text());
    open_ = true;
    // Reading the journal mode is the first read of the file: a damaged one fails here.
    // NORMAL is safe with WAL: a crash loses at most the last answers, never the file.
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return fail(error_);
    for (const char* sql : kSchema)
        if (!exec(QString::fromLatin1(sql)))
            return fail(error_);
    return true;
}

namespace {

bool insertAnswer(QSqlQuery& q, const AnswerNote& n)
{
    const std::optional<Fact> f = factOf(n.family, n.question);
    q.addBindValue(text(n.player));
    q.addBindValue(stamp(n.when));
    q.addBindValue(text(n.family));
    q.addBindValue(text(n.variant));
    q.addBindValue(text(n.question));
    q.addBindValue(f ? QVariant(f->key()) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(text(n.answer));
    q.addBindValue(text(n.chosen));
    q.addBindValue(QString::fromLatin1(outcomeName(n.outcome)));
    q.addBindValue(n.seconds);
    q.addBindValue(n.first ? 1 : 0);
    q.addBindValue(monday(n.when));
    q.addBindValue(f ? QVariant(QString(f->op)) : QVariant(QMetaType(QMetaType::QString)));
    return q.exec();
}

bool addPlayer(QSqlQuery& q, const QString& name)
{
    q.addBindValue(text(name));
    return q.exec();
}

const QString kInsertAnswer = QStringLiteral(
    "INSERT INTO answers(player, at, family, variant, question, fact, answer, chosen, outcome,"
    " seconds, first, week, map) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertPlayer = QStringLiteral("INSERT OR IGNORE INTO players(name) VALUES (?)");

}  // namespace

// One transaction: `write` inserts a row with the first query and its child's
// name with the second (prepared with kInsertPlayer).
bool ProgressStore::inTransaction(const std::function<bool(QSqlQuery&, QSqlQuery&)>& write)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery q(db);
    QSqlQuery p(db);
    p.prepare(kInsertPlayer);
    if (!write(q, p)) {
        error_ = (q.lastError().isValid() ? q : p).lastError().text();
        db.rollback();
        return false;
    }
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

bool ProgressStore::addMany(const QList<AnswerNote>& notes)
{
    return inTransaction([&notes](QSqlQuery& q, QSqlQuery& p) {
        q.prepare(kInsertAnswer);
        for (const AnswerNote& n : notes)
            if (!insertAnswer(q, n) || !addPlayer(p, n.player))
                return false;
        return true;
    });
}

bool ProgressStore::add(const AnswerNote& n) { return addMany({n}); }

bool ProgressStore::add(const GameNote& n)
{
    return inTransaction([&n](QSqlQuery& q, QSqlQuery& p) {
        q.prepare(QStringLiteral("INSERT INTO games(player, at, family, variant, won, week)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(text(n.player));
        q.addBindValue(stamp(n.when));
        q.addBindValue(text(n.family));
        q.addBindValue(text(n.variant));
        q.addBindValue(n.won ? 1 : 0);
        q.addBindValue(monday(n.when));
        return q.exec() && addPlayer(p, n.player);
    });
}

bool ProgressStore::clear()
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.transaction())
        return false;
    if (!exec(QStringLiteral("DELETE FROM answers")) || !exec(QStringLiteral("DELETE FROM games")) ||
        !exec(QStringLiteral("DELETE FROM players"))) {
        db.rollback();
        return false;
    }
    return db.commit();
}

QStringList ProgressStore::players()
{
    QStringList out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.exec(QStringLiteral("SELECT name FROM players ORDER BY 1 COLLATE NOCASE"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

int ProgressStore::answerCount()
{
    if (!open_)
        return 0;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM answers"));
    return q.next() ? q.value(0).toInt() : 0;
}

QList<FamilyWeeks> ProgressStore::weeks(const QString& player)
{
    std::map<QString, std::map<QDate, Week>> by;
    QList<FamilyWeeks> out;
    if (!open_)
        return out;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT family, week, COUNT(*), SUM(won) FROM games WHERE player = ?"
                             " GROUP BY 1, 2"));
    q.addBindValue(player);
    q.exec();
    while (q.next()) {
        const QDate d = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        Week& w = by[q.value(0).toString()][d];
        w.monday = d;
        w.played = q.value(2).toInt();
        w.won = q.value(3).toInt();
    }
    QSqlQuery a(db);
    a.prepare(QStringLiteral("SELECT family, week, SUM(outcome = 'right'), COUNT(*) FROM answers"
                             " WHERE player = ? AND first = 1 GROUP BY 1, 2"));
    a.addBindValue(player);
    a.exec();
    while (a.next()) {
        const QDate d = QDate::fromString(a.value(1).toString(), Qt::ISODate);
        Week& w = by[a.value(0).toString()][d];
        w.monday = d;
        w.answers = {a.value(2).toInt(), a.value(3).toInt()};
    }
    for (const auto& [family, weeks] : by) {
        FamilyWeeks f{family, {}};
        for (const auto& [d, w] : weeks)
            f.weeks << w;
        out << f;
    }
    return out;
}

namespace {

// Rows of (key, outcome, question, answer), each key's rows oldest first:
// the figures of each key over its last kRecentAskings askings. Counted
// here rather than by SQL window functions, which sort every asking.
QList<std::pair<QString, FactFigures>> recent(QSqlQuery& q)
{
    QList<std::pair<QString, FactFigures>> out;
    QString key;
    std::deque<bool> last;
    auto close = [&] {
        if (out.isEmpty())
            return;
        FactFigures& f = out.back().second;
        f.recent = {int(std::count(last.begin(), last.end(), true)), int(last.size())};
    };
    while (q.next()) {
        const QString k = q.value(0).toString();
        if (out.isEmpty() || k != key) {
            close();
            key = k;
            last.clear();
            out.append({k, FactFigures{q.value(2).toString(), q.value(3).toString(), {}, 0}});
        }
        last.push_back(q.value(1).toString() == QLatin1String("right"));
        if (last.size() > size_t(kRecentAskings))
            last.pop_front();
        ++out.back().second.asked;
    }
    close();
    return out;
}

}  // namespace

QList<std::pair<QString, FactFigures>> ProgressStore::map(const QString& player, QChar op)
{
    if (!open_)
        return {};
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT fact, outcome, question, answer FROM answers"
                             " WHERE player = ? AND first = 1 AND map = ? ORDER BY fact, id"));
    q.addBindValue(player);
    q.addBindValue(QString(op));
    q.exec();
    return recent(q);
}

QList<FactFigures> ProgressStore::toPractise(const QString& player)
{
    QList<FactFigures> all;
    if (!open_)
        return all;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT family || ':' || question, outcome, question, answer FROM answers"
                             " WHERE player = ? AND first = 1 AND family <> 'Clock'"
                             " ORDER BY family, question, id"));
    q.addBindValue(player);
    q.exec();
    for (const auto& [key, f] : recent(q))
        if (f.recent.asked >= kPractiseMinAskings)
            all << f;
    // Lowest recent share first; of equals, the fact asked more often.
    std::stable_sort(all.begin(), all.end(), [](const FactFigures& x, const FactFigures& y) {
        const double dx = x.recent.share(), dy = y.recent.share();
        if (dx != dy)
            return dx < dy;
        if (x.asked != y.asked)
            return x.asked > y.asked;
        return x.question < y.question;
    });
    return all.mid(0, kPractiseFacts);
}

QList<LevelShare> ProgressStore::clockLevels(const QString& player)
{
    QList<LevelShare> out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("SELECT variant, SUM(outcome = 'right'), COUNT(*) FROM answers"
                             " WHERE player = ? AND first = 1 AND family = 'Clock' GROUP BY 1 ORDER BY 1"));
    q.addBindValue(player);
    q.exec();
    while (q.next())
        out << LevelShare{q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt()}};
    return out;
}

}  // namespace qm
