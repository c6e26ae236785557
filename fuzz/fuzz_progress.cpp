// Any bytes as the progress record: the file itself, the rows of this
// version's tables with values of any type, or the rows of a record from
// before versions, which is brought up to date. Whatever it holds, reading
// every child's figures and every text the window shows never crashes, and
// the figures keep to their bounds.
#include "progress/record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

namespace {

// Takes values from the fuzzer's bytes, in turn.
struct Bytes {
    const uint8_t* p;
    size_t n;
    // Once the input is used up every draw returns 0, so a short input still gives defined values;
    // an empty one picks mode 0 and writes an empty file.
    uint8_t byte() { return n ? (--n, *p++) : 0; }
    qint64 number()
    {
        qint64 v = 0;
        // The first byte modulo 9 says how many following bytes, 0 to 8, are shifted in, and one
        // more byte's low bit sets the sign: bytes 2, 1, 3, 1 give (1 << 8) | 3 = 259, then -259.
        for (int i = 0, k = byte() % 9; i < k; ++i)
            v = (v << 8) | byte();
        return byte() & 1 ? -v : v;
    }
    QString text()
    {
        static const char* const words[] = {"x", "+", "-", "/", "of", "pie", "dec", "pct", "count", "time",
                                            "clock", "arithmetic", "Clock", "Arithmetic", "Fractions", "Counting",
                                            "level 2", "", "right", "wrong", "2026-12-07", "7 x 8", "3/4 of 20",
                                            "1/3", "How Many ? 7 pictures", "3:15", "12 + 9", "multiplication"};
        const uint8_t k = byte();
        // Bytes under 200 pick a listed word by their remainder over the list's length; 200 to 255
        // give up to 23 raw bytes read as UTF-8, which may be malformed.
        if (k < 200)
            return QString::fromLatin1(words[k % (sizeof words / sizeof *words)]);
        QByteArray raw;
        for (int i = 0, len = byte() % 24; i < len; ++i)
            raw += char(byte());
        return QString::fromUtf8(raw);
    }
    QVariant value()
    {
        // One of five kinds per column, so any column can hold NULL, an integer, a real, a blob or
        // a text, whatever type it was declared with.
        switch (byte() % 5) {
        case 0: return QVariant();   // NULL
        case 1: return number();
        case 2: return double(number()) / 7.0;
        // A blob of 1 to 4 copies of one byte.
        case 3: return QByteArray(1 + byte() % 4, char(byte()));
        default: return text();
        }
    }
};

void fill(Bytes& b, QSqlDatabase& db, const char* table, int columns)
{
    QSqlQuery q(db);
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << QStringLiteral("?");
    q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QLatin1String(table), marks.join(QLatin1Char(','))));
    // Zero to five rows per table; exec's result is not checked, so a row the table refuses is
    // simply not there.
    for (int row = 0, rows = b.byte() % 6; row < rows; ++row) {
        for (int i = 0; i < columns; ++i)
            q.addBindValue(b.value());
        q.exec();
    }
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void readAll(const QString& path)
{
    qm::ProgressStore s;
    if (!s.open(path, false))
        return;
    QStringList children = s.players();
    // The last player is read as well, so a name kept only there is read too, even if the list
    // already holds it.
    children << s.lastPlayer();
    for (const QString& child : children) {
        const qm::ChildFigures f = s.figures(child);
        for (const qm::FamilyWeeks& w : f.weeks) {
            // The texts are made and dropped: only that making them never crashes is checked here.
            qm::familyTitle(w.family);
            for (const qm::Week& k : w.weeks) {
                check(k.monday.isValid());
                check(k.answers.share() >= 0 && k.answers.share() <= 1);
                qm::weekText(k, w.family == qm::family::clock);
            }
        }
        for (auto it = f.facts.cbegin(); it != f.facts.cend(); ++it) {
            for (const qm::FactFigures& x : it.value()) {
                check(x.recent.asked >= 0 && x.recent.asked <= qm::kRecentAskings);
                // Recent right answers stay within recent askings, which stay within
                // kRecentAskings and within all askings of the fact.
                check(x.recent.right >= 0 && x.recent.right <= x.recent.asked && x.asked >= x.recent.asked);
                check(x.box.box >= 1 && x.box.box <= qm::Practice::kLearnt);
                qm::practiseLine(x);
            }
            const qm::MapShape shape = qm::mapShape(it.key(), it.value());
            // A map's rows and columns each span at most 100 more than their start.
            check(shape.rowTo - shape.rowFrom <= 100 && shape.colTo - shape.colFrom <= 100);
            qm::forEachCell(shape, it.value(), [](int, int, const qm::FactFigures& fact, const qm::FactFigures* x) {
                qm::cellText(fact, x);
            });
        }
        check(f.practise.size() <= qm::kPractiseFacts);
        for (const qm::FactFigures& x : f.practise)
            check(x.missed() > 0);
        for (const qm::LevelShare& l : f.levels)
            qm::levelLine(l);
        for (const qm::FactFigures& x : f.moved) {
            check(x.moved.from != x.moved.to && x.movedOn.isValid());
            qm::moveText(x.moved);
        }
        // What a game would practise from it.
        qm::Practice p(s.weakFacts(child), QDate(2026, 12, 7));
        for (const qm::WeakFact& w : p.mix())
            check(w.box.box >= 1 && w.box.box < qm::Practice::kLearnt);
    }
}

// Tables of a record from before versions; the fills in mode 2 give answers 14 values, games 7 and
// players 1, as these columns count.
const char* const kOldSchema[] = {
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, player TEXT, at TEXT, family TEXT, variant TEXT,"
    " question TEXT, fact TEXT, answer TEXT, chosen TEXT, outcome TEXT, seconds REAL, first INTEGER,"
    " week TEXT, map TEXT)",
    "CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT, at TEXT, family TEXT, variant TEXT,"
    " won INTEGER, week TEXT)",
    "CREATE TABLE players(name TEXT PRIMARY KEY)",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // QSqlDatabase needs a Qt application object; the static one lasts the whole run.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One folder for the whole run, emptied of every file, hidden ones too, so nothing SQLite left
    // beside the previous input's record carries over.
    static QTemporaryDir dir;
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(f));
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    Bytes b{data, size};
    // 0 writes the bytes as the file, 1 fills this version's tables, 2 fills the old tables.
    const uint8_t mode = b.byte() % 3;
    if (mode == 0) {
        // The file itself.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(b.p), qint64(b.n));
    } else {
        {
            // In mode 1 the store makes this version's tables; it closes as the block ends, before
            // the plain connection opens the file.
            qm::ProgressStore made;
            if (mode == 1)
                made.open(path, true);
        }
        {
            // A connection of its own name, in a block, so the handle is gone before
            // removeDatabase drops the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
            db.setDatabaseName(path);
            db.open();
            if (mode == 1) {
                fill(b, db, "facts", 10);
                fill(b, db, "weeks", 9);
                fill(b, db, "players", 2);
                fill(b, db, "answers", 17);
                fill(b, db, "games", 8);
                fill(b, db, "boxes", 9);
            } else {
                for (const char* sql : kOldSchema)
                    QSqlQuery(db).exec(QString::fromLatin1(sql));
                fill(b, db, "answers", 14);
                fill(b, db, "games", 7);
                fill(b, db, "players", 1);
            }
            // Only when the next byte is 7 is user_version set, to any 64-bit number, so the
            // version the store reads is fuzzed as well.
            if (b.byte() == 7)
                QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=%1").arg(b.number()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
        if (mode == 2) {
            // Brought up to date as the recorder would.
            qm::ProgressStore s;
            // Opening the old tables as the recorder does brings them up to date before they are
            // read.
            s.open(path, true);
        }
    }
    readAll(path);
    return 0;
}
