#include "halloffame/halloffame.h"

#include "dialogs/modal.h"
#include "halloffame/hiscorpair.h"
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
    return !fi.exists() || (fi.isFile() && fi.size() == 1);
}

ScoreList pairsScores(const State& s)
{
    int n = 1;
    if (s.gamtype == 2)
        n = s.optype + 1;
    if (s.gamtype == 3)
        n = s.frtype + 5;
    if (s.gamtype == 1 || s.alwayspic == 1 || (s.gamtype == 3 && s.frtype == 1))
        n = 1;
    return {QStringLiteral("pairs%1.hsc").arg(n), Ranking::FewerIsBetter};
}

ScoreList clockScores() { return {QStringLiteral("hiclock.hsc"), Ranking::MoreIsBetter}; }

HallOfFame readhs(QWidget* parent, const ScoreList& list)
{
    HallOfFame h;
    QFile f(dataFile(list.file));
    int read = 0;
    if (openForReading(f))
        read = parseScores(f.read(kMaxHscBytes), h);
    else
        clearRanks(h);
    if (read != kRanks)
        message(parent, MsgIcon::Exclamation,
                QStringLiteral("There was a problem reading the High Score file. You may wish to "
                               "clear all to clear all high scores (select 'High Scores' from the "
                               "menu bar)."));
    return h;
}

QString askname(QWidget* parent)
{
    return inputName(parent, QStringLiteral("Type in your first name"), QStringLiteral("High Score"),
                     kMaxHsName);
}

void storehs(QWidget* parent, const ScoreList& list, int score)
{
    HallOfFame h;
    if (noEntries(dataFile(list.file))) {
        const QString name = askname(parent);
        if (name.isEmpty())
            return;
        h.hscores[0] = score;
        h.hsnames[0] = name;
        clearRanks(h, 1);
    } else {
        h = readhs(parent, list);
        const int k = rankFor(h, score, list.ranking);
        if (k < 0)
            return;
        const QString name = askname(parent);
        if (name.isEmpty())
            return;
        for (int i = kRanks; i > k; --i) {
            h.hscores[i] = h.hscores[i - 1];
            h.hsnames[i] = h.hsnames[i - 1];
        }
        h.hscores[k] = score;
        h.hsnames[k] = name;
    }
    if (!saveAtomically(dataFile(list.file), formatScores(h))) {
        message(parent, MsgIcon::Exclamation, QStringLiteral("Sorry, unable to store High Scores."));
        return;
    }
    showHallOfFame(parent, list);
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
