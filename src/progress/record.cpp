/*
 * Keeps a child's progress in an SQLite file through Qt SQL, and turns it into the figures and
 * texts the Progress window shows. ProgressStore::open makes, upgrades or migrates the file, or
 * sets a damaged one aside, before any read or write; every other method works on the store's own
 * named connection and needs `open_` set. Writes go through inTransaction, where triggers update
 * the weeks, facts and players summaries as answers and games are inserted, and moveBoxes updates
 * the practice boxes. Reads build ChildFigures from those summaries; the free functions lay out
 * the maps and word the lines. A failed statement records a RecordState and message through
 * failed().
 */
#include "progress/record.h"

#include "questions/engine.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <map>

namespace qm {

namespace {

// Numbers each store's connection name. fetch_add is atomic, so stores made on different threads
// never share a connection name.
std::atomic<int> connections{0};

// SQLite's result codes that decide what the parents are told.
enum : int { kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kNotADb = 26 };

// The schema for a new record and for a migrated one. Its triggers keep the weeks, facts and
// players tables in step with every insert, so readers query summaries instead of scanning
// answers. Only first answers feed weeks and facts, and facts leave out ops '', 'count' and
// 'time'. Worked example: bits 0b101 and a right answer give (0b101 << 1) | 1 = 0b1011, masked by
// 1023 to the last ten; `recent` stops at 10.
const char* const kSchema[] = {
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, player TEXT NOT NULL, at TEXT NOT NULL,"
    " week TEXT NOT NULL, family TEXT NOT NULL, variant INTEGER NOT NULL, op TEXT NOT NULL,"
    " a INTEGER NOT NULL, b INTEGER NOT NULL, c INTEGER NOT NULL, answer TEXT NOT NULL,"
    " shown TEXT NOT NULL, chosen TEXT NOT NULL, typed INTEGER NOT NULL, outcome TEXT NOT NULL,"
    " seconds REAL NOT NULL, first INTEGER NOT NULL)",
    "CREATE INDEX answers_by_player ON answers(player)",
    "CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT NOT NULL, at TEXT NOT NULL,"
    " week TEXT NOT NULL, family TEXT NOT NULL, variant INTEGER NOT NULL, won INTEGER NOT NULL,"
    " score INTEGER NOT NULL)",
    "CREATE INDEX games_by_player ON games(player)",
    "CREATE TABLE players(name TEXT PRIMARY KEY, lastat TEXT NOT NULL)",
    // A fact's last ten askings as bits, the newest lowest: 1 right first time.
    "CREATE TABLE facts(player TEXT NOT NULL, op TEXT NOT NULL, a INTEGER NOT NULL,"
    " b INTEGER NOT NULL, c INTEGER NOT NULL, answer TEXT NOT NULL, bits INTEGER NOT NULL,"
    " recent INTEGER NOT NULL, asked INTEGER NOT NULL, lastid INTEGER NOT NULL,"
    " PRIMARY KEY(player, op, a, b, c)) WITHOUT ROWID",
    "CREATE TABLE weeks(player TEXT NOT NULL, family TEXT NOT NULL, variant INTEGER NOT NULL,"
    " week TEXT NOT NULL, played INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0,"
    " best INTEGER NOT NULL DEFAULT 0, asked INTEGER NOT NULL DEFAULT 0,"
    " rightfirst INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player, family, variant, week)) WITHOUT ROWID",
    "CREATE TRIGGER answers_summary AFTER INSERT ON answers WHEN NEW.first = 1 BEGIN"
    " INSERT INTO weeks(player, family, variant, week, asked, rightfirst)"
    "  VALUES (NEW.player, NEW.family, NEW.variant, NEW.week, 1, NEW.outcome = 'right')"
    "  ON CONFLICT(player, family, variant, week) DO UPDATE SET asked = asked + 1,"
    "  rightfirst = rightfirst + excluded.rightfirst;"
    " INSERT INTO facts(player, op, a, b, c, answer, bits, recent, asked, lastid)"
    "  SELECT NEW.player, NEW.op, NEW.a, NEW.b, NEW.c, NEW.answer, NEW.outcome = 'right', 1, 1, NEW.id"
    "  WHERE NEW.op NOT IN ('', 'count', 'time')"
    "  ON CONFLICT(player, op, a, b, c) DO UPDATE SET bits = ((bits << 1) | excluded.bits) & 1023,"
    "  recent = min(recent + 1, 10), asked = asked + 1, lastid = excluded.lastid, answer = excluded.answer;"
    " END",
    "CREATE TRIGGER answers_player AFTER INSERT ON answers BEGIN"
    " INSERT INTO players(name, lastat) VALUES (NEW.player, NEW.at)"
    "  ON CONFLICT(name) DO UPDATE SET lastat = max(lastat, excluded.lastat);"
    " END",
    "CREATE TRIGGER games_summary AFTER INSERT ON games BEGIN"
    " INSERT INTO weeks(player, family, variant, week, played, won, best)"
    "  VALUES (NEW.player, NEW.family, NEW.variant, NEW.week, 1, NEW.won <> 0, NEW.score)"
    "  ON CONFLICT(player, family, variant, week) DO UPDATE SET played = played + 1,"
    "  won = won + excluded.won, best = max(best, excluded.best);"
    " INSERT INTO players(name, lastat) VALUES (NEW.player, NEW.at)"
    "  ON CONFLICT(name) DO UPDATE SET lastat = max(lastat, excluded.lastat);"
    " END",
};

// What each later version adds, from version 2 on: a record moves up through
// each step once, in one transaction.
const std::vector<std::vector<const char*>> kSteps = {
    // 2: each fact's practice box; `day` the day it last moved up, `changed`
    // the day of its last change and `was` the box before it.
    {"CREATE TABLE boxes(player TEXT NOT NULL, op TEXT NOT NULL, a INTEGER NOT NULL, b INTEGER NOT NULL,"
     " c INTEGER NOT NULL, box INTEGER NOT NULL, day TEXT NOT NULL, changed TEXT NOT NULL,"
     " was INTEGER NOT NULL, PRIMARY KEY(player, op, a, b, c)) WITHOUT ROWID"},
};

// An invalid date becomes empty text rather than NULL, because the boxes columns are NOT NULL.
QString isoDay(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral(""); }

// Facts that have a box: those the practice asks (not the counting pictures).
bool boxed(const Asked& k) { return !k.op.isEmpty() && k.op != op::count; }

// A clock time is practised per level: its box is keyed by the level.
int boxC(const Asked& k) { return k.op == op::time ? k.variant : k.c; }

// A null text would be stored as NULL.
QString text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// A fixed-width local time to the second. Text of this shape sorts in time order, which the
// triggers' max(lastat, ...) relies on.
QString stamp(const QDateTime& t) { return text(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))); }

// The Monday of the week.
QString monday(const QDate& d) { return text(d.addDays(1 - d.dayOfWeek()).toString(Qt::ISODate)); }

// These names fill the outcome column. The triggers compare against 'right', and oldOutcome reads
// the same names back. A value outside the enum gives empty text.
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

// Sixteen placeholders, bound by position in insertAnswer; the binding order must follow this
// column list.
const QString kInsertAnswer = QStringLiteral(
    "INSERT INTO answers(player, at, week, family, variant, op, a, b, c, answer, shown, chosen, typed,"
    " outcome, seconds, first) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertGame = QStringLiteral(
    "INSERT INTO games(player, at, week, family, variant, won, score) VALUES (?, ?, ?, ?, ?, ?, ?)");

// `at` and `week` as stored: a record from before versions has them already.
bool insertAnswer(QSqlQuery& q, const AnswerNote& n, const QString& at, const QString& week)
{
    // Each text goes through text(), so a null QString is stored as '' in the NOT NULL columns;
    // `typed` and `first` are stored as 0 or 1.
    const Asked& k = n.asked;
    for (const QVariant& v :
         {QVariant(text(n.player)), QVariant(text(at)), QVariant(text(week)), QVariant(text(k.family)),
          QVariant(k.variant), QVariant(text(k.op)), QVariant(k.a), QVariant(k.b), QVariant(k.c),
          QVariant(text(k.answer)), QVariant(text(k.shown)), QVariant(text(n.chosen)), QVariant(n.typed ? 1 : 0),
          QVariant(QString::fromLatin1(outcomeName(n.outcome))), QVariant(n.seconds), QVariant(n.first ? 1 : 0)})
        q.addBindValue(v);
    // On false the caller reads q.lastError() to set the record's state.
    return q.exec();
}

bool insertAnswer(QSqlQuery& q, const AnswerNote& n)
{
    // The week is kept as the Monday's ISO date. A Wednesday (dayOfWeek 3) gives addDays(1 - 3),
    // two days back.
    return insertAnswer(q, n, stamp(n.when), monday(n.when.date()));
}

// Same positional binding as insertAnswer, for the seven game columns.
bool insertGame(QSqlQuery& q, const GameNote& n, const QString& at, const QString& week)
{
    for (const QVariant& v : {QVariant(text(n.player)), QVariant(text(at)), QVariant(text(week)),
                              QVariant(text(n.family)), QVariant(n.variant), QVariant(n.won ? 1 : 0),
                              QVariant(n.score)})
        q.addBindValue(v);
    return q.exec();
}

bool insertGame(QSqlQuery& q, const GameNote& n)
{
    // A game's `at` and `week` are derived from `when`, as for answers.
    return insertGame(q, n, stamp(n.when), monday(n.when.date()));
}

// ------------------------------------------------------------ the old record
// Records before versions were kept: families and variants by their English
// names, the question only as shown. Read once, into the columns.

QString oldFamily(const QString& name)
{
    // Maps an old English family name, in any case, to its code. An unknown name is kept as its
    // first 40 characters.
    for (const QString* code : {&family::counting, &family::arithmetic, &family::fractions, &family::clock})
        if (name.compare(*code, Qt::CaseInsensitive) == 0)
            return *code;
    return text(name.left(40));
}

int oldVariant(const QString& familyCode, const QString& name)
{
    // A clock variant is read from "level N", with a single digit; anything else gives 0.
    if (familyCode == family::clock) {
        static const QRegularExpression level(QStringLiteral("^level (\\d)$"));
        const QRegularExpressionMatch m = level.match(name);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // Families other than counting and arithmetic look among the gamtype 3 variants. A name
    // matches the variant table's name trimmed; a one-table variant is stored as 5, and no match
    // gives 0.
    const int gamtype = familyCode == family::counting ? 1 : familyCode == family::arithmetic ? 2 : 3;
    for (const VariantInfo& v : variants())
        if (v.gamtype == gamtype && QString::fromLatin1(v.name).trimmed() == name)
            return v.onetable ? 5 : v.code;
    return 0;
}

// The operation and operands of a question as it was shown.
void oldQuestion(Asked& k)
{
    // Worked examples of shown text: "7 x 8" gives op "x" with a 7 and b 8; "3/4 of 12" gives `of`
    // with a 3, b 4, c 12. A bare "3/4" is read as a pie only in fractions. A clock "7:05" gives
    // time with a 7 and b 5. Text that matches none of these leaves k unchanged.
    static const QRegularExpression sum(QStringLiteral("^(\\d+) ([x+/-]) (\\d+)$"));
    static const QRegularExpression of(QStringLiteral("^(\\d+)/(\\d+) of (\\d+)$"));
    static const QRegularExpression pie(QStringLiteral("^(\\d+)/(\\d+)$"));
    static const QRegularExpression count(QStringLiteral("^How Many \\? (\\d+) pictures$"));
    static const QRegularExpression time(QStringLiteral("^(\\d+):(\\d\\d)$"));
    // At most nine digits are read, so toInt cannot overflow an int (999,999,999 < 2^31).
    auto num = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).left(9).toInt(); };
    QRegularExpressionMatch m;
    if (k.family == family::clock) {
        if ((m = time.match(k.shown)).hasMatch())
            k = {k.family, k.variant, op::time, num(m, 1), num(m, 2), 0, k.answer, k.shown};
    } else if ((m = sum.match(k.shown)).hasMatch()) {
        QString o = m.captured(2);
        // In fractions, "/" is a percent question in variant 4 and a decimal one otherwise.
        if (k.family == family::fractions && o == op::divide)
            o = k.variant == 4 ? op::percent : op::decimal;
        k = {k.family, k.variant, o, num(m, 1), num(m, 3), 0, k.answer, k.shown};
    } else if ((m = of.match(k.shown)).hasMatch()) {
        k = {k.family, k.variant, op::of, num(m, 1), num(m, 2), num(m, 3), k.answer, k.shown};
    } else if (k.family == family::fractions && (m = pie.match(k.shown)).hasMatch()) {
        k = {k.family, k.variant, op::pie, num(m, 1), num(m, 2), 0, k.answer, k.shown};
    } else if ((m = count.match(k.shown)).hasMatch()) {
        k = {k.family, k.variant, op::count, num(m, 1), 0, 0, k.answer, k.shown};
    }
}

// Anything that is not right, timeout or pass is read as Wrong, unknown text included.
Outcome oldOutcome(const QString& s)
{
    if (s == QLatin1String("right"))
        return Outcome::Right;
    if (s == QLatin1String("timeout"))
        return Outcome::TimeOut;
    if (s == QLatin1String("pass"))
        return Outcome::Pass;
    return Outcome::Wrong;
}


// QSQLITE reports SQLite's extended code as text; its low byte is the primary code. For example
// 261 & 0xff = 5 (busy). Text that is not a number gives 0, which failed() treats as Failed.
int primaryCode(const QSqlError& e) { return e.nativeErrorCode().toInt() & 0xff; }

}  // namespace

// ------------------------------------------------------------ opening

ProgressStore::ProgressStore()
    : name_(QStringLiteral("quillomath.progress.%1").arg(connections.fetch_add(1)))
{
}

// Closes the connection and removes it from Qt's list, so its name is never left registered.
ProgressStore::~ProgressStore() { disconnect(); }

// The inner scope ends the QSqlDatabase handle before removeDatabase runs; Qt warns when a
// connection is removed while a handle to it is still alive.
void ProgressStore::disconnect()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
    open_ = false;
}

// Keeps the state and message, and returns false so callers can write `return fail(...)`.
bool ProgressStore::fail(RecordState s, const QString& what)
{
    state_ = s;
    error_ = what;
    return false;
}

// What a failed statement says of the record.
bool ProgressStore::failed(const QSqlError& e)
{
    // Busy and locked read as Locked, read-only as ReadOnly, corrupt and not-a-database as
    // Damaged, and anything else as Failed.
    switch (primaryCode(e)) {
    case kBusy:
    case kLocked: return fail(RecordState::Locked, e.text());
    case kReadOnly: return fail(RecordState::ReadOnly, e.text());
    case kCorrupt:
    case kNotADb: return fail(RecordState::Damaged, e.text());
    default: return fail(RecordState::Failed, e.text());
    }
}

// Runs one statement on this store's connection; a failure sets the state and gives false.
bool ProgressStore::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    return q.exec(sql) || failed(q.lastError());
}

// Worked example: busyMs 2000 with readOnly gives
// "QSQLITE_BUSY_TIMEOUT=2000;QSQLITE_OPEN_READONLY". A failed open sets the state and leaves
// `open_` false.
bool ProgressStore::connect(bool readOnly, int busyMs)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                             .arg(busyMs)
                             .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db.open())
        return failed(db.lastError());
    open_ = true;
    return true;
}

// True only for an existing file the owner may write whose user_version is 0 and which has an
// answers table, the record before versions. It checks with a throwaway store opened read-only
// with no busy wait, so the real store is untouched; any failure answers false.
bool ProgressStore::needsMoving(const QString& path)
{
    if (!QFileInfo(path).isFile() || !(QFile::permissions(path) & QFileDevice::WriteOwner))
        return false;
    ProgressStore s;
    s.path_ = path;
    if (!s.connect(true, 0))
        return false;
    QSqlQuery q(QSqlDatabase::database(s.name_, false));
    return q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version) = 0 AND"
                                 " EXISTS (SELECT 1 FROM sqlite_master WHERE name = 'answers')")) &&
           q.next() && q.value(0).toBool();
}

// Kept beside the record under a name of its own; the -wal and -shm files go with it.
bool ProgressStore::putAside()
{
    // The connection is closed before the rename. The name is path.damaged-STAMP, then -2, -3 and
    // so on if taken. The -wal and -shm files are renamed beside it so the moved file keeps its
    // unwritten pages; a failed rename of these is ignored.
    disconnect();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString to = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(to); ++n)
        to = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path_, to))
        return false;
    for (const char* side : {"-wal", "-shm"})
        if (QFileInfo::exists(path_ + QLatin1String(side)))
            QFile::rename(path_ + QLatin1String(side), to + QLatin1String(side));
    setAside_ = to;
    return true;
}

// A new record gets the base schema and every step at once, reaching kRecordVersion directly; any
// failure rolls all of it back.
bool ProgressStore::create()
{
    return inTransaction([this] {
        for (const char* sql : kSchema)
            if (!exec(QString::fromLatin1(sql)))
                return false;
        for (const auto& step : kSteps)
            for (const char* sql : step)
                if (!exec(QString::fromLatin1(sql)))
                    return false;
        return exec(QStringLiteral("PRAGMA user_version=%1").arg(kRecordVersion));
    });
}

// A record of an earlier version moved up, step by step, in one transaction.
bool ProgressStore::upgrade(int from)
{
    // kSteps[0] is version 2, hence the index v - 2. A record at 0 is treated as 1, and one at 1
    // runs kSteps[0] and each later step.
    return inTransaction([this, from] {
        for (int v = qMax(from, 1) + 1; v <= kRecordVersion; ++v)
            for (const char* sql : kSteps[size_t(v - 2)])
                if (!exec(QString::fromLatin1(sql)))
                    return false;
        return exec(QStringLiteral("PRAGMA user_version=%1").arg(kRecordVersion));
    });
}

// Order: check the path, make the file if allowed, tighten permissions, connect, read the version,
// then either show it unwritten or make, upgrade or migrate it.
bool ProgressStore::open(const QString& path, bool create, int busyMs, bool onlyRead)
{
    disconnect();
    path_ = path;
    error_.clear();
    const QFileInfo info(path);
    // A folder or other non-file at the path is never opened.
    if (info.exists() && !info.isFile())
        return fail(RecordState::Failed, QStringLiteral("It is not an ordinary file."));
    if (!info.exists()) {
        // A missing file is Missing unless creating is allowed and the caller may write.
        if (!create || onlyRead)
            return fail(RecordState::Missing, QString());
        // Only this account may read a child's answers.
        const QString folder = info.absolutePath();
        if (!QDir().mkpath(folder))
            return fail(RecordState::Failed, QStringLiteral("The folder cannot be made."));
        // The per-user data folder, whoever made it first.
        if (QFileInfo(folder).ownerId() == QFileInfo(QDir::homePath()).ownerId())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // NewOnly fails if the file appeared meanwhile. The file is made empty and owner-only, and
        // SQLite treats an empty file as a new database.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(RecordState::Failed, f.errorString());
    }
    // A file made read-only means "leave it", even to root.
    const bool readOnly = onlyRead || !(QFile::permissions(path) & QFileDevice::WriteOwner);
    // Owner-only permissions are set on the record and its side files only when it may be written.
    if (!readOnly) {
        for (const char* side : {"", "-wal", "-shm"})
            if (QFileInfo::exists(path + QLatin1String(side)))
                QFile::setPermissions(path + QLatin1String(side), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (!connect(readOnly, busyMs))
        return false;
    // Two reads in one condition: the comma expression stores user_version before the count of
    // schema objects is asked. Either failure sets the state through failed().
    QSqlQuery q(QSqlDatabase::database(name_, false));
    int version = 0;
    bool hasTables = false;
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next() ||
        (version = q.value(0).toInt(), !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) ||
        !q.next()) {
        failed(q.lastError());
        // The query is dropped so no statement keeps the connection busy before it is closed or
        // the file is renamed.
        q = QSqlQuery();
        // Only a damaged file is set aside; a locked, read-only or otherwise failing one stays
        // where it is with its state kept.
        if (state_ != RecordState::Damaged) {
            disconnect();
            return false;
        }
        const QString why = error_;
        // A read-only caller never moves a file: it gets Damaged with the reason.
        if (onlyRead) {
            disconnect();
            return fail(RecordState::Damaged, why);
        }
        // If the rename fails, Damaged is kept with the original reason.
        if (!putAside())
            return fail(RecordState::Damaged, why);
        // With nothing made, the set-aside file leaves the record Missing.
        if (!create)
            return fail(RecordState::Missing, QString());
        // The path is now free, so this open makes a new record there.
        return this->open(path, true, busyMs);
    }
    // No schema objects means a new, empty file, which decides create() below and the auto_vacuum
    // setting.
    hasTables = q.value(0).toInt() > 0;
    q = QSqlQuery();
    // A version-0 record is not reconnected, so `open_` stays false and the call returns false
    // with the message. A version 1 or later record is reopened read-only and returns whether that
    // worked.
    if (version > kRecordVersion || readOnly) {
        // Shown as it is: never written, never brought up to this version.
        disconnect();
        // A record of version 1 lacks only the boxes, which are read as box 1.
        const bool older = version < 1;
        if (!older)
            connect(true, busyMs);
        state_ = version > kRecordVersion ? RecordState::Newer : RecordState::ReadOnly;
        error_ = older ? QStringLiteral("It was made by an older version, and cannot be shown until it may be "
                                        "written.")
                       : QString();
        return open_;
    }
    state_ = RecordState::Ok;
    // Space given back as it is freed: set before the file's first page is written.
    if (!hasTables && !exec(QStringLiteral("PRAGMA auto_vacuum=INCREMENTAL")))
        return disconnect(), false;
    // WAL: a write never waits for a reader. NORMAL is safe with WAL: a
    // crash loses at most the last answers, never the file.
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return disconnect(), false;
    // A moved record is rewritten once, so it too gives freed space back.
    const bool ready = version == kRecordVersion ? true
                       : !hasTables ? this->create()
                       : version > 0 ? upgrade(version)
                                     : migrate() && upgrade(1) && exec(QStringLiteral("PRAGMA auto_vacuum=INCREMENTAL")) &&
                                           exec(QStringLiteral("VACUUM"));
    // Without a ready record the connection is dropped, so `open_` is false and nothing can write
    // to it; inTransaction has already rolled back.
    if (!ready)
        disconnect();
    return ready;
}

// The record before versions, read into this version's tables in one transaction.
bool ProgressStore::migrate()
{
    // The old tables are renamed aside and their indexes dropped, the new schema is made, each row
    // is copied through the insert helpers (which fire the triggers), and the old tables are
    // dropped. Boxes are not filled here; upgrade(1) adds the empty table afterwards.
    return inTransaction([this] {
        for (const char* sql : {"ALTER TABLE answers RENAME TO old_answers", "ALTER TABLE games RENAME TO old_games",
                                "ALTER TABLE players RENAME TO old_players",
                                "DROP INDEX IF EXISTS answers_map", "DROP INDEX IF EXISTS answers_question",
                                "DROP INDEX IF EXISTS answers_week", "DROP INDEX IF EXISTS games_week"})
            if (!exec(QString::fromLatin1(sql)))
                return false;
        for (const char* sql : kSchema)
            if (!exec(QString::fromLatin1(sql)))
                return false;
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        QSqlQuery old(db);
        old.setForwardOnly(true);
        QSqlQuery put(db);
        if (!put.prepare(kInsertAnswer))
            return failed(put.lastError());
        // Read a batch, then write it: a write while a read of the same
        // connection is open costs many times as much.
        old.prepare(QStringLiteral("SELECT id, player, at, family, variant, question, answer, chosen, outcome,"
                                   " seconds, first, week FROM old_answers WHERE id > ? ORDER BY id LIMIT 5000"));
        // The same question comes again and again: read once.
        QHash<QString, Asked> read;
        struct Old {
            AnswerNote n;
            QString at, week;
        };
        // Keyset paging: each page reads rows with id above the last one seen, 5000 at a time. The
        // start at the smallest qint64 lets the first page begin at any id.
        for (qint64 last = std::numeric_limits<qint64>::min();;) {
            old.addBindValue(last);
            if (!old.exec())
                return failed(old.lastError());
            QList<Old> batch;
            while (old.next()) {
                // `last` ends at the page's highest id, so the next page follows on without
                // overlap.
                last = old.value(0).toLongLong();
                Old o;
                AnswerNote& n = o.n;
                n.player = old.value(1).toString();
                o.at = old.value(2).toString();
                const QString family = old.value(3).toString(), variant = old.value(4).toString(),
                              question = old.value(5).toString();
                const QString key = family + QLatin1Char('\n') + variant + QLatin1Char('\n') + question;
                auto it = read.constFind(key);
                if (it == read.cend()) {
                    Asked k;
                    k.family = oldFamily(family);
                    k.variant = oldVariant(k.family, variant);
                    k.shown = question;
                    oldQuestion(k);
                    it = read.insert(key, k);
                }
                n.asked = *it;
                // The answer comes from each row, not from the cached parse, because the cache
                // holds the first row's values.
                n.asked.answer = old.value(6).toString();
                n.chosen = old.value(7).toString();
                n.outcome = oldOutcome(old.value(8).toString());
                n.seconds = old.value(9).toDouble();
                n.first = old.value(10).toInt() != 0;
                o.week = old.value(11).toString();
                batch << o;
            }
            // An empty page ends the loop; otherwise the page just read is written before the next
            // read.
            old.finish();
            if (batch.isEmpty())
                break;
            // Each insert fires the triggers, so the facts, weeks and players summaries are
            // rebuilt from the old answers.
            for (const Old& o : std::as_const(batch))
                if (!insertAnswer(put, o.n, o.at, o.week))
                    return failed(put.lastError());
        }
        // Games are read in one pass, each row copied as read. On failure the read's error is
        // reported if it has one, otherwise the prepare's.
        if (!old.exec(QStringLiteral("SELECT player, at, family, variant, won, week FROM old_games ORDER BY id")) ||
            !put.prepare(kInsertGame))
            return failed(old.lastError().isValid() ? old.lastError() : put.lastError());
        while (old.next()) {
            GameNote g;
            g.player = old.value(0).toString();
            g.family = oldFamily(old.value(2).toString());
            g.variant = oldVariant(g.family, old.value(3).toString());
            g.won = old.value(4).toInt() != 0;
            if (!insertGame(put, g, old.value(1).toString(), old.value(5).toString()))
                return failed(put.lastError());
        }
        // Both queries are released before DROP TABLE, because SQLite refuses to drop a table
        // while a statement on the connection is still reading.
        old = QSqlQuery();
        put = QSqlQuery();
        for (const char* sql : {"DROP TABLE old_answers", "DROP TABLE old_games", "DROP TABLE old_players"})
            if (!exec(QString::fromLatin1(sql)))
                return false;
        // Marked as version 1, from which open() upgrades the record to the current version.
        return exec(QStringLiteral("PRAGMA user_version=1"));
    });
}

// ------------------------------------------------------------ writing

bool ProgressStore::inTransaction(const std::function<bool()>& write)
{
    // Gives false without a state change when nothing is open. A write that gives false is rolled
    // back, and has set the state itself.
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.transaction())
        return failed(db.lastError());
    if (!write()) {
        db.rollback();
        return false;
    }
    // A failed commit records its error, then rolls back; the comma expression yields false.
    return db.commit() || (failed(db.lastError()), db.rollback(), false);
}

// All notes and their box moves share one transaction, so a failure stores none of them.
bool ProgressStore::addMany(const QList<AnswerNote>& notes)
{
    if (!writable())
        return false;
    return inTransaction([this, &notes] {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(kInsertAnswer);
        for (const AnswerNote& n : notes)
            if (!insertAnswer(q, n))
                return failed(q.lastError());
        return moveBoxes(notes);
    });
}

// Each first answer moves its fact's box by the practice rule; a fact gets a
// box with its first miss.
bool ProgressStore::moveBoxes(const QList<AnswerNote>& notes)
{
    // Only first answers to facts with boxes move a box. A right answer to a fact with no box is
    // skipped, and a box that would not change is not written.
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    QSqlQuery get(db), put(db);
    get.prepare(QStringLiteral("SELECT box, day, changed, was FROM boxes WHERE player = ? AND op = ? AND a = ? AND b = ? AND c = ?"));
    put.prepare(QStringLiteral("INSERT OR REPLACE INTO boxes(player, op, a, b, c, box, day, changed, was)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const AnswerNote& n : notes) {
        const Asked& k = n.asked;
        if (!n.first || !boxed(k))
            continue;
        // The clock's times use the level as `c`, so a time has one box per level.
        const QVariantList key{text(n.player), text(k.op), k.a, k.b, boxC(k)};
        for (const QVariant& v : key)
            get.addBindValue(v);
        if (!get.exec())
            return failed(get.lastError());
        const bool had = get.next();
        // With no row, a default FactBox goes to Practice::moved.
        const FactBox was = had ? FactBox{get.value(0).toInt(), QDate::fromString(get.value(1).toString(), Qt::ISODate)}
                                : FactBox{};
        const QVariant lastChange = had ? get.value(2) : QVariant(), lastWas = had ? get.value(3) : QVariant();
        // The read is finished before the write on the same table.
        get.finish();
        const bool right = n.outcome == Outcome::Right;
        if (!had && right)
            continue;
        const QDate today = n.when.date();
        const FactBox now = Practice::moved(was, right, today);
        if (had && now.box == was.box && now.day == was.day)
            continue;
        for (const QVariant& v : key)
            put.addBindValue(v);
        // A new row or a changed box records today as `changed` and the box before it as `was`; a
        // new row records its own box. Example: box 2 moving to 3 stores changed = today and was =
        // 2. When only `day` moves, the earlier `changed` and `was` are kept.
        const bool changed = !had || now.box != was.box;
        for (const QVariant& v : {QVariant(now.box), QVariant(isoDay(now.day)),
                                  changed ? QVariant(isoDay(today)) : QVariant(text(lastChange.toString())),
                                  changed ? QVariant(had ? was.box : now.box) : QVariant(lastWas.toInt())})
            put.addBindValue(v);
        if (!put.exec())
            return failed(put.lastError());
    }
    return true;
}

// A single answer goes through the same path as many.
bool ProgressStore::add(const AnswerNote& n) { return addMany({n}); }

bool ProgressStore::add(const GameNote& n)
{
    if (!writable())
        return false;
    return inTransaction([this, &n] {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(kInsertGame);
        // The game's insert fires games_summary, which updates weeks and players in the same
        // transaction.
        return insertGame(q, n) || failed(q.lastError());
    });
}

// Deletes the child from every table, including boxes, and lastly from players, in one
// transaction. The freed pages are then returned and the WAL is truncated, so the removed answers
// leave the files.
bool ProgressStore::remove(const QString& player)
{
    if (!writable())
        return false;
    const bool done = inTransaction([this, &player] {
        for (const char* table : {"answers", "games", "facts", "weeks", "boxes"}) {
            QSqlQuery q(QSqlDatabase::database(name_, false));
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE player = ?").arg(QLatin1String(table)));
            q.addBindValue(player);
            if (!q.exec())
                return failed(q.lastError());
        }
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(QStringLiteral("DELETE FROM players WHERE name = ?"));
        q.addBindValue(player);
        return q.exec() || failed(q.lastError());
    });
    // The freed pages go back to the disc (a record from before versions
    // keeps them until it is cleared).
    return done && exec(QStringLiteral("PRAGMA incremental_vacuum")) &&
           exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// Empties all six tables in one transaction, then sets incremental auto_vacuum and VACUUMs so the
// setting takes effect, then truncates the WAL.
bool ProgressStore::clear()
{
    if (!writable())
        return false;
    const bool done = inTransaction([this] {
        for (const char* table : {"answers", "games", "players", "facts", "weeks", "boxes"})
            if (!exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
                return false;
        return true;
    });
    // An empty record is small: VACUUM rewrites it at once, with the space
    // given back as it is freed from then on.
    return done && exec(QStringLiteral("PRAGMA auto_vacuum=INCREMENTAL")) && exec(QStringLiteral("VACUUM")) &&
           exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// ------------------------------------------------------------ reading

QStringList ProgressStore::players()
{
    // Sorted without regard to case, with exact name breaking ties. A failed read sets the state
    // and gives an empty list.
    QStringList out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (!q.exec(QStringLiteral("SELECT name FROM players ORDER BY name COLLATE NOCASE, name")))
        failed(q.lastError());
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// The child with the latest `lastat`, or an empty string when there are none or the read fails.
QString ProgressStore::lastPlayer()
{
    if (!open_)
        return {};
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (!q.exec(QStringLiteral("SELECT name FROM players ORDER BY lastat DESC LIMIT 1")))
        failed(q.lastError());
    return q.next() ? q.value(0).toString() : QString();
}

// A failed count reads as 0 and leaves the state unchanged.
int ProgressStore::answerCount()
{
    if (!open_)
        return 0;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM answers"));
    return q.next() ? q.value(0).toInt() : 0;
}

// Variants are summed per family and week. Rows come ordered by family, so a new FamilyWeeks
// starts whenever the family changes, and a week that is not a valid date is skipped.
QList<FamilyWeeks> ProgressStore::weeks(const QString& player)
{
    QList<FamilyWeeks> out;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT family, week, sum(played), sum(won), max(best), sum(asked), sum(rightfirst)"
                             " FROM weeks WHERE player = ? GROUP BY 1, 2 ORDER BY 1, 2"));
    q.addBindValue(player);
    if (!q.exec())
        failed(q.lastError());
    while (q.next()) {
        const QDate d = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        if (!d.isValid())
            continue;
        const QString f = q.value(0).toString();
        if (out.isEmpty() || out.back().family != f)
            out.append({f, {}});
        Week w;
        w.monday = d;
        w.played = q.value(2).toInt();
        w.won = q.value(3).toInt();
        w.best = q.value(4).toInt();
        // A Share is {right, asked}: right first time out of first askings.
        w.answers = {q.value(6).toInt(), q.value(5).toInt()};
        out.back().weeks << w;
    }
    return out;
}

namespace {

// A fact's box, its last move (from `was` to the box) and the day of that change.
struct BoxRow {
    FactBox box;
    BoxMove moved;
    QDate on;
};

}  // namespace

// A child's boxes. A record whose boxes cannot be read (a newer one that
// keeps them otherwise) shows its facts without.
static QHash<Fact, BoxRow> readBoxes(const QString& connection, const QString& player)
{
    // The op is cut to 8 characters, as in figures(), so the keys match. Box values are clamped to
    // 1..kLearnt. A failed read gives an empty hash and no state, so facts are shown without
    // boxes.
    QHash<Fact, BoxRow> out;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT op, a, b, c, box, day, changed, was FROM boxes WHERE player = ?"));
    q.addBindValue(player);
    if (!q.exec())
        return out;
    while (q.next()) {
        const Fact f{q.value(0).toString().left(8), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        const auto box = [](const QVariant& v) { return qBound(1, v.toInt(), Practice::kLearnt); };
        BoxRow r;
        r.box = {box(q.value(4)), QDate::fromString(q.value(5).toString(), Qt::ISODate)};
        r.on = QDate::fromString(q.value(6).toString(), Qt::ISODate);
        r.moved = {f, box(q.value(7)), r.box.box};
        out.insert(f, r);
    }
    return out;
}

// The clock's times by level (in `c`), with their last askings at that
// level, read from the answers: the facts' summary leaves the times out.
static QList<FactFigures> clockTimes(const QString& connection, const QString& player)
{
    // Rows come newest first, so the first row for a time sets its answer and `last`, and only the
    // first kRecentAskings rows count toward `recent`. A failed read gives an empty list.
    QHash<Fact, FactFigures> times;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT variant, a, b, answer, outcome = 'right', id FROM answers"
                             " WHERE player = ? AND family = 'clock' AND op = 'time' AND first = 1 ORDER BY id DESC"));
    q.addBindValue(player);
    if (!q.exec())
        return {};
    while (q.next()) {
        const Fact k{op::time, q.value(1).toInt(), q.value(2).toInt(), q.value(0).toInt()};
        FactFigures& f = times[k];
        if (f.asked == 0) {
            f.op = k.op;
            f.a = k.a;
            f.b = k.b;
            f.c = k.c;
            f.answer = q.value(3).toString().left(16);
            f.last = q.value(5).toLongLong();
        }
        ++f.asked;
        if (f.recent.asked < kRecentAskings) {
            ++f.recent.asked;
            f.recent.right += q.value(4).toBool() ? 1 : 0;
        }
    }
    // Each time takes its box if it has one; the time's move is filled in by figures().
    const QHash<Fact, BoxRow> boxes = readBoxes(connection, player);
    QList<FactFigures> out;
    for (auto it = times.begin(); it != times.end(); ++it) {
        const auto b = boxes.constFind(it.key());
        if (b != boxes.cend())
            it->box = b->box;
        out << *it;
    }
    return out;
}

// Everything missed recently, with no limit, taken from figures(): the facts first, then the
// clock's times.
QList<WeakFact> ProgressStore::weakFacts(const QString& player)
{
    QList<WeakFact> out;
    QHash<QString, QList<FactFigures>> sums = figures(player).facts;
    // take() removes the times from `sums`, so they appear only in the second pass.
    const QList<FactFigures> times = sums.take(op::time);
    // The clock's times come after the facts: a game keeps only what it can ask.
    for (const QHash<QString, QList<FactFigures>>& facts : {sums, QHash<QString, QList<FactFigures>>{{op::time, times}}})
        for (const FactFigures& x : toPractise(facts, std::numeric_limits<int>::max()))
            out << WeakFact{{x.op, x.a, x.b, x.c}, x.answer, x.box};
    return out;
}

// Returns empty figures when nothing is open; failed reads set the state and leave their part
// empty.
ChildFigures ProgressStore::figures(const QString& player, const QDate& today)
{
    ChildFigures out;
    if (!open_)
        return out;
    out.weeks = weeks(player);
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT op, a, b, c, answer, bits, recent, asked, lastid FROM facts WHERE player = ?"));
    q.addBindValue(player);
    if (!q.exec())
        failed(q.lastError());
    while (q.next()) {
        FactFigures f;
        f.op = q.value(0).toString().left(8);
        f.a = q.value(1).toInt();
        f.b = q.value(2).toInt();
        f.c = q.value(3).toInt();
        f.answer = q.value(4).toString().left(16);
        // Only the last `recent` bits count. Example: recent 3 and bits 0b1101 give mask 0b111, so
        // 0b101 and a popcount of 2: two right of the last three.
        const int recent = qBound(0, q.value(6).toInt(), kRecentAskings);
        const unsigned bits = unsigned(q.value(5).toLongLong()) & ((1u << recent) - 1);
        f.recent = {std::popcount(bits), recent};
        // Asked is never below the recent count, even if the columns disagree.
        f.asked = qMax(recent, q.value(7).toInt());
        f.last = q.value(8).toLongLong();
        out.facts[f.op] << f;
    }
    // The clock's times, per level, beside the facts: weak ones are listed
    // to practise and their boxes' moves shown with the facts'.
    if (QList<FactFigures> times = clockTimes(name_, player); !times.isEmpty())
        out.facts[op::time] = times;
    const QHash<Fact, BoxRow> boxes = readBoxes(name_, player);
    for (QList<FactFigures>& list : out.facts) {
        for (FactFigures& f : list) {
            const auto b = boxes.constFind(Fact{f.op, f.a, f.b, f.c});
            if (b == boxes.cend())
                continue;
            f.box = b->box;
            f.moved = b->moved;
            f.movedOn = b->on;
            // A fact is listed as moved when its box changed on a valid day that is not after
            // today and less than kMovedDays before it.
            if (f.movedOn.isValid() && f.moved.from != f.moved.to && f.movedOn <= today &&
                f.movedOn.daysTo(today) < kMovedDays)
                out.moved << f;
        }
    }
    // Newest move first; on the same day, the fact asked most recently first.
    std::sort(out.moved.begin(), out.moved.end(), [](const FactFigures& x, const FactFigures& y) {
        return x.movedOn != y.movedOn ? x.movedOn > y.movedOn : x.last > y.last;
    });
    // Practice uses toPractise's own default limit.
    out.practise = toPractise(out.facts);
    QSqlQuery l(QSqlDatabase::database(name_, false));
    // Right-first shares per clock level, from weeks with askings, ordered by level.
    l.prepare(QStringLiteral("SELECT variant, sum(rightfirst), sum(asked) FROM weeks"
                             " WHERE player = ? AND family = 'clock' AND asked > 0 GROUP BY 1 ORDER BY 1"));
    l.addBindValue(player);
    if (!l.exec())
        failed(l.lastError());
    while (l.next())
        out.levels << LevelShare{l.value(0).toInt(), {l.value(1).toInt(), l.value(2).toInt()}};
    return out;
}

// Keeps facts missed at least once recently, most missed first, then by newest last answer; mid(0,
// most) cuts to `most`.
QList<FactFigures> toPractise(const QHash<QString, QList<FactFigures>>& facts, int most)
{
    QList<FactFigures> out;
    for (const QList<FactFigures>& list : facts)
        for (const FactFigures& f : list)
            if (f.missed() > 0)
                out << f;
    std::sort(out.begin(), out.end(), [](const FactFigures& x, const FactFigures& y) {
        if (x.missed() != y.missed())
            return x.missed() > y.missed();
        return x.last > y.last;
    });
    return out.mid(0, most);
}

// ------------------------------------------------------------ maps

namespace {

// The bounds of the adding and taking-away maps.
constexpr int kSmallestMap = 20;
constexpr int kLargestMap = 100;           // the largest range the games ask

// The largest a or b; 0 when there are no facts.
int largestOperand(const QList<FactFigures>& facts)
{
    int most = 0;
    for (const FactFigures& f : facts)
        most = qMax(most, qMax(f.a, f.b));
    return most;
}

}  // namespace

// Figures are found by (a, b). QHash::insert keeps the last of any duplicates. Each cell gets its
// table row and column counted from the shape's start, the fact that cell stands for, and its
// figures or null.
void forEachCell(const MapShape& shape, const QList<FactFigures>& figures,
                 const std::function<void(int row, int col, const FactFigures& fact, const FactFigures* f)>& cell)
{
    QHash<std::pair<int, int>, const FactFigures*> by;
    for (const FactFigures& f : figures)
        by.insert({f.a, f.b}, &f);
    for (int r = shape.rowFrom; r <= shape.rowTo; ++r)
        for (int c = shape.colFrom; c <= shape.colTo; ++c)
            if (shape.has(r, c)) {
                const FactFigures fact = shape.fact(r, c);
                cell(r - shape.rowFrom, c - shape.colFrom, fact, by.value({fact.a, fact.b}));
            }
}

// Taking away shows only col <= row, so no answer is below zero.
bool MapShape::has(int row, int col) const
{
    if (row < rowFrom || row > rowTo || col < colFrom || col > colTo)
        return false;
    return op != op::minus || col <= row;
}

// Example: divide at row 3, column 4 gives 12 / 3 with answer 4. Taking away at 9, 4 gives answer
// 5.
FactFigures MapShape::fact(int row, int col) const
{
    FactFigures f;
    f.op = op;
    if (op == op::divide) {
        f.a = row * col;   // rows the number divided by, columns the answer
        f.b = row;
        f.answer = QString::number(col);
    } else {
        f.a = row;
        f.b = col;
        f.answer = QString::number(op == op::plus ? row + col : op == op::minus ? row - col : row * col);
    }
    return f;
}

// Adding and taking away run from 0 to the largest operand, clamped: operands up to 7 give 20, 150
// gives 100. Division rows start at 1 so nothing divides by 0. Any other op gets the times map.
MapShape mapShape(const QString& o, const QList<FactFigures>& facts)
{
    const int far = qBound(kSmallestMap, largestOperand(facts), kLargestMap);
    if (o == op::plus)
        return {o, QStringLiteral("Adding"), QStringLiteral("the first number"), QStringLiteral("the second"), 0, far,
                0, far};
    if (o == op::minus)
        return {o, QStringLiteral("Taking away"), QStringLiteral("the number taken from"),
                QStringLiteral("the number taken away"), 0, far, 0, far};
    if (o == op::divide)
        return {o, QStringLiteral("Division"), QStringLiteral("the number divided by"), QStringLiteral("the answer"),
                1, 12, 0, 12};
    return {op::times, QStringLiteral("Times tables"), QStringLiteral("the first number"), QStringLiteral("the second"),
            0, 12, 0, 12};
}

// Example: "... : 3 right of the last 4, asked 9 times". A fact with no figures, or none asked,
// says "never asked".
QString cellText(const FactFigures& f, const FactFigures* figures)
{
    const QString fact = factText(f.op, f.a, f.b, f.c);
    if (!figures || figures->asked == 0)
        return fact + QStringLiteral(": never asked");
    return QStringLiteral("%1: %2 right of the last %3, asked %4 %5")
        .arg(fact)
        .arg(figures->recent.right)
        .arg(figures->recent.asked)
        .arg(figures->asked)
        .arg(figures->asked == 1 ? QStringLiteral("time") : QStringLiteral("times"));
}

// The clock's weeks show the best score, the others the games won; the right share appears only
// when something was asked.
QString weekText(const Week& w, bool clock)
{
    QString s = QStringLiteral("Week of %1: %2 played").arg(dateText(w.monday)).arg(w.played);
    s += clock ? QStringLiteral(", best score %1").arg(w.best) : QStringLiteral(", %1 won").arg(w.won);
    if (w.answers.asked > 0)
        s += QStringLiteral(", %1 right first time").arg(percentText(w.answers));
    return s + QLatin1Char('.');
}

// The user's locale names the month.
QString dateText(const QDate& d) { return QLocale().toString(d, QStringLiteral("d MMM yyyy")); }

// ------------------------------------------------------------ texts

QString familyTitle(const QString& code)
{
    // An unknown code is shown as its first 40 characters.
    if (code == family::counting)
        return QStringLiteral("Counting");
    if (code == family::arithmetic)
        return QStringLiteral("Arithmetic");
    if (code == family::fractions)
        return QStringLiteral("Fractions");
    if (code == family::clock)
        return QStringLiteral("Clock");
    return code.left(40);
}

// Clock times name their level, pies show no answer, and percents add " %". A box at kLearnt or
// above reads "learnt".
QString practiseLine(const FactFigures& f)
{
    QString fact = factText(f.op, f.a, f.b, f.c);
    if (f.op == op::time)
        fact += QStringLiteral(" on the clock, level %1").arg(f.c);
    else if (f.op != op::pie)
        fact += QStringLiteral(" = ") + f.answer + (f.op == op::percent ? QStringLiteral(" %") : QString());
    const QString box = f.box.box >= Practice::kLearnt ? QStringLiteral("learnt")
                                                       : QStringLiteral("box %1").arg(f.box.box);
    return QStringLiteral("%1: missed %2 of the last %3, %4").arg(fact).arg(f.missed()).arg(f.recent.asked).arg(box);
}

// The lines to practise, or a single line when there are none, then the moves under a heading.
QStringList practiseTexts(const ChildFigures& f)
{
    QStringList out;
    for (const FactFigures& x : f.practise)
        out << practiseLine(x);
    if (f.practise.isEmpty())
        out << QStringLiteral("Nothing to practise: no fact was missed in its last askings.");
    if (!f.moved.isEmpty())
        out << QStringLiteral("What moved in the last week:");
    for (const FactFigures& x : f.moved)
        out << moveText(x.moved);
    return out;
}

// share() times 100, rounded: 0.666… shows as "67 %".
QString percentText(const Share& s) { return QStringLiteral("%1 %").arg(qRound(100 * s.share())); }

// Levels 1 to 3 are named. Any other value, such as 0 from an unread old variant, reads "Level not
// recorded".
QString levelLine(const LevelShare& l)
{
    const QString level = l.level >= 1 && l.level <= 3 ? QStringLiteral("Level %1").arg(l.level)
                                                        : QStringLiteral("Level not recorded");
    return QStringLiteral("%1: %2 right first time (%3 of %4)")
        .arg(level, percentText(l.answers))
        .arg(l.answers.right)
        .arg(l.answers.asked);
}

}  // namespace qm
