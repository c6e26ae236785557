#pragma once
// The parents' progress record: every answer a person gives and every
// game's end, in "progress.sqlite" in the per-user data folder, and the
// figures the Progress window shows. No widgets.
//
// Summaries (a fact's last askings, a week's figures) are kept as answers
// come, by the database's triggers, so reading a child's figures costs the
// same at a thousand answers as at a million. The file is read as untrusted
// input: any value in it is shown or left out, never trusted.

#include "core/practice.h"
#include "shell/answers.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlError;
class QSqlQuery;

namespace qm {

// The schema this program writes; user_version in the file.
constexpr int kRecordVersion = 2;

// Askings count a question once, by its first answer: right first time or not.
constexpr int kRecentAskings = 10;
constexpr int kPractiseFacts = 10;

struct Share {
    int right = 0;
    int asked = 0;
    double share() const { return asked > 0 ? qBound(0.0, double(right) / asked, 1.0) : 0; }
};

// A fact and its figures: the operation and operands of Asked.
struct FactFigures {
    QString op;
    int a = 0;
    int b = 0;
    int c = 0;
    QString answer;
    Share recent;       // over the last kRecentAskings askings
    int asked = 0;      // every asking
    qint64 last = 0;    // the latest asking, in the order answers came
    FactBox box;        // its practice box, box 1 when it has none yet
    BoxMove moved;      // the box's last change
    QDate movedOn;      // when; none when it never changed
    int missed() const { return recent.asked - recent.right; }
};

struct Week {
    QDate monday;
    int played = 0;
    int won = 0;
    int best = 0;       // the best score (the clock)
    Share answers;
};

struct FamilyWeeks {
    QString family;     // a family code
    QList<Week> weeks;  // oldest first, weeks with neither games nor answers left out
};

struct LevelShare {
    int level = 0;
    Share answers;
};

// Everything the window shows of one child.
struct ChildFigures {
    QList<FamilyWeeks> weeks;
    QHash<QString, QList<FactFigures>> facts;   // by operation
    QList<FactFigures> practise;
    QList<FactFigures> moved;   // boxes changed lately, the latest first
    QList<LevelShare> levels;
};

// How long a box's change is shown as news.
constexpr int kMovedDays = 7;

// The facts to practise: those missed in their recent askings, the most
// missed first, then the latest asked; at most kPractiseFacts.
QList<FactFigures> toPractise(const QHash<QString, QList<FactFigures>>& facts, int most = kPractiseFacts);

// How the record stands when opened.
enum class RecordState {
    Ok,         // read and written
    Missing,    // no record yet
    ReadOnly,   // the file may not be written: shown only
    Newer,      // made by a newer version: shown only, never written
    Damaged,    // not a record, or a damaged one
    Locked,     // another program holds it
    Failed,     // cannot be made or read (no room, no folder, ...)
};

// One SQLite connection, in the thread that opened it.
class ProgressStore {
public:
    ProgressStore();
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens (and when `create`, makes) the record at `path`, bringing an
    // older one up to this version. A damaged record is set aside (kept, see
    // setAside()) and, when `create`, a new one started. A read-only or newer
    // record is opened for reading only. True when it can be read.
    // `onlyRead`: never written, never moved up, even when it may be.
    bool open(const QString& path, bool create = true, int busyMs = 1000, bool onlyRead = false);
    bool isOpen() const { return open_; }
    // The record at `path` is one from before versions, which opening it to
    // write will bring up to date (seconds for a large one).
    static bool needsMoving(const QString& path);
    bool writable() const { return open_ && state_ == RecordState::Ok; }
    RecordState state() const { return state_; }
    QString error() const { return error_; }
    QString path() const { return path_; }
    // Where a damaged record was put, empty when none was.
    QString setAside() const { return setAside_; }

    // One small transaction each. False with state() and error() set on failure.
    bool add(const AnswerNote& n);
    bool add(const GameNote& n);
    // Many notes in one transaction (benchmarks and fixtures).
    bool addMany(const QList<AnswerNote>& notes);
    // Everything, or one name's answers and games; the file gives the space back.
    bool clear();
    bool remove(const QString& player);

    QStringList players();          // by name
    QString lastPlayer();           // the child who played last
    // `today`: what counts as lately for the boxes' changes.
    ChildFigures figures(const QString& player, const QDate& today = QDate::currentDate());
    // The child's facts to practise, every one by the same rule as the
    // window's list, with their boxes; learnt ones too. Then the clock's
    // times missed in their recent askings at a level, by the same rule,
    // with the level in `c`.
    QList<WeakFact> weakFacts(const QString& player);
    int answerCount();

private:
    bool fail(RecordState s, const QString& what);
    bool failed(const QSqlError& e);
    bool exec(const QString& sql);
    bool connect(bool readOnly, int busyMs);
    void disconnect();
    bool putAside();
    bool create();
    bool migrate();
    bool upgrade(int from);
    bool moveBoxes(const QList<AnswerNote>& notes);
    bool inTransaction(const std::function<bool()>& write);
    QList<FamilyWeeks> weeks(const QString& player);
    QString name_;
    QString path_;
    QString error_;
    QString setAside_;
    RecordState state_ = RecordState::Missing;
    bool open_ = false;
};

// A map: rows and columns, and which fact each cell is.
struct MapShape {
    QString op;
    QString name;        // "Times tables"
    QString rowsAre;     // "the first number"
    QString columnsAre;
    int rowFrom = 0;
    int rowTo = 0;
    int colFrom = 0;
    int colTo = 0;
    bool has(int row, int col) const;        // the cell holds a fact
    FactFigures fact(int row, int col) const;   // its operation and operands
};
// The map of `op` for these facts: adding and taking away as far as the
// largest number asked (20 at least, 100 at most), times and division to 12.
MapShape mapShape(const QString& op, const QList<FactFigures>& facts);
// What a map cell says to a screen reader: "7 x 8: 3 right of the last 5, asked 12 times".
QString cellText(const FactFigures& fact, const FactFigures* figures);
// A week as a line: "Week of 7 Dec 2026: 3 played, 1 won, 43 % right first time."
QString weekText(const Week& w, bool clock);
// Each cell of a map that holds a fact, with the fact's figures (null:
// never asked), by its place counted from 0.
void forEachCell(const MapShape& shape, const QList<FactFigures>& figures,
                 const std::function<void(int row, int col, const FactFigures& fact, const FactFigures* f)>& cell);
QString dateText(const QDate& d);   // "7 Dec 2026"

// What a parent reads: a family's title, a fact, a line of the facts to
// practise, a clock level's line. Any value read from the file gives a text.
QString familyTitle(const QString& code);
QString practiseLine(const FactFigures& f);
// The facts to practise as the window and its paper list them, then the
// boxes that moved in the last week.
QStringList practiseTexts(const ChildFigures& f);
QString levelLine(const LevelShare& l);
QString percentText(const Share& s);

}  // namespace qm
