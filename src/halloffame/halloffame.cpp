/*
 * Reads, ranks, writes and clears the Hall of Fame score files, one file per game list. offerScore
 * is the asynchronous path: it reads the list, finds the score's rank and asks for a name. store
 * then shifts the lower entries down, writes the file atomically and opens the window, with each
 * step chained by callbacks to the caller's done. readhs and clearhs work synchronously through
 * blocking message boxes.
 */
#include "halloffame/halloffame.h"

#include "dialogs/modal.h"
#include "halloffame/hiscorpair.h"
#include "core/result.h"
#include "shell/optfile.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {
// Six records are short; a file this long is damaged past the records
// anyone could still want.
constexpr qint64 kMaxHscBytes = 64 * 1024;
}  // namespace

bool noEntries(const QString& path)
{
    const QFileInfo fi(path);
    // A path that exists but is not a regular file, or a file of any size other than 1, counts as
    // holding entries.
    return !fi.exists() || (fi.isFile() && fi.size() == 1);
}

ScoreList pairsScores(const State& s)
{
    // One list for picture matching, one per operation and per fraction kind.
    const GameSettings g = gameSettings(s);
    // For division, operation code 4, the list is "pairs5.hsc"; a picture game overrides any
    // family to 1.
    int n = 1;
    if (g.family == Family::arithmetic)
        n = code(g.operation) + 1;
    if (g.family == Family::fractions)
        n = code(g.fraction) + 5;
    if (pictureBonus(g.family, g.fraction, g.alwaysPictures))
        n = 1;
    return {QStringLiteral("pairs%1.hsc").arg(n), Ranking::FewerIsBetter};
}

ScoreList clockScores() { return {QStringLiteral("hiclock.hsc"), Ranking::MoreIsBetter}; }

namespace {

const QString kReadProblem = QStringLiteral(
    "There was a problem reading the High Score file. You may wish to clear all to clear all high "
    "scores (select 'High Scores' from the menu bar).");

// The six entries of `list`'s file; false when it could not read them all.
bool readScores(const ScoreList& list, HallOfFame& h)
{
    QFile f(dataFile(list.file));
    int read = 0;
    // At most kMaxHscBytes are read. A file that cannot be opened leaves every rank cleared and
    // counts as a failed read.
    if (openForReading(f))
        read = parseScores(f.read(kMaxHscBytes), h);
    else
        clearRanks(h);
    return read == kRanks;
}

// Puts `name` in at rank `k` of `h`, writes the list and shows it.
void store(QWidget* parent, const ScoreList& list, HallOfFame h, int k, int score,
           const QString& name, std::function<void()> done)
{
    // An empty name, as from Cancel, ends the offer without writing anything.
    if (name.isEmpty()) {
        done();
        return;
    }
    // Entries from rank k on move down one place, making room for the new entry at k.
    for (int i = kRanks; i > k; --i) {
        h.hscores[i] = h.hscores[i - 1];
        h.hsnames[i] = h.hsnames[i - 1];
    }
    h.hscores[k] = score;
    h.hsnames[k] = name;
    // With no earlier file, the ranks moved down came from an empty list, so clearRanks resets
    // them starting from rank 1.
    if (k == 0 && noEntries(dataFile(list.file)))
        clearRanks(h, 1);
    if (!saveAtomically(dataFile(list.file), formatScores(h))) {
        messageThen(parent, MsgIcon::Exclamation, QStringLiteral("Sorry, unable to store High Scores."),
                    [done](bool) { done(); });
        return;
    }
    openHallOfFame(parent, list, done);
}

}  // namespace

HallOfFame readhs(QWidget* parent, const ScoreList& list)
{
    HallOfFame h;
    if (!readScores(list, h))
        message(parent, MsgIcon::Exclamation, kReadProblem);
    return h;
}

QString askname(QWidget* parent)
{
    return inputName(parent, QStringLiteral("Type in your first name"), QStringLiteral("High Score"),
                     kMaxHsName);
}

void offerScore(QWidget* parent, const ScoreList& list, int score, std::function<void()> done)
{
    // An empty done becomes a no-op, so every path below can call it unconditionally.
    if (!done)
        done = [] {};
    // The name box, then the list written and shown.
    auto askAt = [parent, list, score, done](const HallOfFame& h, int k) {
        inputNameThen(parent, QStringLiteral("Type in your first name"), QStringLiteral("High Score"),
                      kMaxHsName, [parent, list, score, done, h, k](const QString& name) {
                          store(parent, list, h, k, score, name, done);
                      });
    };
    // With no entries any score takes first place, and no file is read.
    if (noEntries(dataFile(list.file))) {
        askAt(HallOfFame{}, 0);
        return;
    }
    HallOfFame h;
    const bool whole = readScores(list, h);
    // rankFor gives -1 when the score earns no place; the offer then just calls done.
    const int k = rankFor(h, score, list.ranking);
    auto rank = [askAt, done, h, k] {
        if (k < 0)
            done();
        else
            askAt(h, k);
    };
    // After a partial read the score is still ranked against what was read, once the warning is
    // dismissed.
    if (whole)
        rank();
    else
        messageThen(parent, MsgIcon::Exclamation, kReadProblem, [rank](bool) { rank(); });
}

void clearhs(QWidget* parent, const ScoreList& list, const QString& question)
{
    if (!message(parent, MsgIcon::Question, question))
        return;
    QFile f(dataFile(list.file));
    if (f.exists())
        f.remove();
}

}  // namespace qm
