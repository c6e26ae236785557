#include "halloffame/halloffame.h"

#include "dialogs/modal.h"
#include "halloffame/hiscorpair.h"
#include "shell/optfile.h"
#include "shell/program.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

bool noEntries(const QString& path)
{
    const QFileInfo fi(path);
    return !fi.exists() || (fi.isFile() && fi.size() == 1);
}

HallOfFame& hof() { return program().part<HallOfFame>(); }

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
    if (openForReading(f)) {
        // Six records are short; more bytes than that cannot change them.
        read = parseScores(f.read(kRanks * (kMaxOptLine + 2)), h);
    }
    if (read == kRanks)
        return;
    // What could not be read must not keep another game's entries.
    clearRanks(h, read);
    message(parent, MsgIcon::Exclamation,
            QStringLiteral("There was a problem reading the High Score file. You may wish to clear "
                           "all to clear all high scores (select 'High Scores' from the menu bar)."));
}

QString askname(QWidget* parent)
{
    QString& name = hof().hsnames[8];
    name = inputText(parent, QStringLiteral("Type in your first name"), QStringLiteral("High Score"),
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
