#pragma once
// The parents' progress record: every answer a person gives and every
// game's end, in "progress.sqlite" in the per-user data folder, and the
// figures the Progress window shows. No widgets.

#include "shell/answers.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSqlQuery;

namespace qm {

// A fact the maps show: "7 x 8", "3 + 4", "9 - 5" (operands and result up to
// 20 for adding and taking away, 1..12 for times). Other questions are none.
struct Fact {
    QChar op;    // 'x', '+', '-'
    int a = 0;
    int b = 0;
    QString key() const { return QStringLiteral("%1%2%3").arg(a).arg(op).arg(b); }
};
std::optional<Fact> factOf(const QString& family, const QString& question);

const char* outcomeName(Outcome o);   // "right", "wrong", "timeout", "pass"

// Askings count a question once, by its first answer: right first time or not.
constexpr int kRecentAskings = 10;
constexpr int kPractiseMinAskings = 3;
constexpr int kPractiseFacts = 10;

struct Share {
    int right = 0;
    int asked = 0;
    double share() const { return asked ? double(right) / asked : 0; }
};

struct FactFigures {
    QString question;   // "7 x 8"
    QString answer;     // "56"
    Share recent;       // over the last kRecentAskings askings
    int asked = 0;      // every asking
};

struct Week {
    QDate monday;
    int played = 0;
    int won = 0;
    Share answers;
};

struct FamilyWeeks {
    QString family;
    QList<Week> weeks;   // oldest first, weeks with neither games nor answers left out
};

struct LevelShare {
    QString level;      // "level 1"
    Share answers;
};

// One SQLite connection, in the thread that opened it.
class ProgressStore {
public:
    ProgressStore();
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens (and when `create`, makes) the record at `path`. A file its owner
    // may not write is not written. False with error() set when it cannot be
    // used.
    bool open(const QString& path, bool create = true, int busyMs = 1000);
    bool isOpen() const { return open_; }
    QString error() const { return error_; }

    // One small transaction each.
    bool add(const AnswerNote& n);
    bool add(const GameNote& n);
    // Many notes in one transaction (benchmarks and fixtures).
    bool addMany(const QList<AnswerNote>& notes);
    bool clear();

    QStringList players();
    QList<FamilyWeeks> weeks(const QString& player);
    // Per fact of one map ('x', '+' or '-'), keyed by Fact::key().
    QList<std::pair<QString, FactFigures>> map(const QString& player, QChar op);
    QList<FactFigures> toPractise(const QString& player);
    QList<LevelShare> clockLevels(const QString& player);
    int answerCount();

private:
    bool exec(const QString& sql);
    bool inTransaction(const std::function<bool(QSqlQuery&, QSqlQuery&)>& write);
    bool fail(const QString& what);
    QString name_;
    QString error_;
    bool open_ = false;
};

}  // namespace qm
