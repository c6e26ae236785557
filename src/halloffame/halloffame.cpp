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

HallOfFame& hof()
{
    static HallOfFame h;
    return h;
}

void hsname()
{
    const State& s = state();
    HallOfFame& h = hof();
    if (s.gamtype == 2)
        h.hsnum = s.optype + 1;
    if (s.gamtype == 3)
        h.hsnum = s.frtype + 5;
    if (s.gamtype == 1 || s.alwayspic == 1 || (s.gamtype == 3 && s.frtype == 1))
        h.hsnum = 1;
    h.hsfile = QStringLiteral("pairs%1.hsc").arg(h.hsnum);
}

void readhs(QWidget* parent)
{
    HallOfFame& h = hof();
    const QString path = dataFile(h.hsfile);
    QFile f(path);
    int read = 0;
    if (openForReading(f))
        read = parseScores(f.read(kMaxHscBytes), h);
    else
        clearRanks(h);  // never another game's entries
    if (read == kRanks)
        return;
    message(parent, MsgIcon::Exclamation,
            QStringLiteral("There was a problem reading the High Score file. You may wish to clear "
                           "all to clear all high scores (select 'High Scores' from the menu bar)."));
}

QString askname(QWidget* parent)
{
    QString& name = hof().hsnames[8];
    name = inputName(parent, QStringLiteral("Type in your first name"), QStringLiteral("High Score"),
                     kMaxHsName);
    return name;
}

void storehs(QWidget* parent)
{
    HallOfFame& h = hof();
    const bool clock = clockRule();
    if (!clock)
        hsname();
    if (noEntries(dataFile(h.hsfile))) {
        if (askname(parent).isEmpty())
            return;
        h.hscores[0] = h.gamescore;
        h.hsnames[0] = h.hsnames[8];
        clearRanks(h, 1);
    } else {
        readhs(parent);
        const int k = rankFor(h, h.gamescore, clock);
        if (k < 0 || askname(parent).isEmpty())
            return;
        for (int i = kRanks; i > k; --i) {
            h.hscores[i] = h.hscores[i - 1];
            h.hsnames[i] = h.hsnames[i - 1];
        }
        h.hscores[k] = h.gamescore;
        h.hsnames[k] = h.hsnames[8];
    }
    if (!saveAtomically(dataFile(h.hsfile), formatScores(h))) {
        message(parent, MsgIcon::Exclamation, QStringLiteral("Sorry, unable to store High Scores."));
        return;
    }
    showHallOfFame(parent);
}

void clearhs(QWidget* parent, const QString& question)
{
    if (!message(parent, MsgIcon::Question, question))
        return;
    HallOfFame& h = hof();
    if (!clockRule())
        hsname();
    QFile f(dataFile(h.hsfile));
    if (f.exists())
        f.remove();
    clearRanks(h);
}

}  // namespace qm
