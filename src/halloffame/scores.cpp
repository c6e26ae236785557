/*
 * Reads, writes and ranks the Hall of Fame's six records. parseScores cuts the bytes into lines,
 * one per rank, and hands each line to parseRecord; a rank it cannot read gets score 0 and the
 * free name. formatScores writes all six ranks back, and rankFor finds where a new score goes.
 */
#include "halloffame/scores.h"

#include "shell/optfile.h"


namespace qm {

namespace {

// The free rank's name, shared by reading, clearing and writing.
const QString kFree = QStringLiteral("****");

// One record: a number, a comma, a quoted name.
bool parseRecord(const QByteArray& line, int& score, QString& name)
{
    // Only the first comma splits the line, so a comma inside the quoted name stays in the name.
    const int comma = line.indexOf(',');
    if (comma < 0)
        return false;
    const QByteArray number = line.left(comma).trimmed();
    const QByteArray text = line.mid(comma + 1).trimmed();
    if (number.isEmpty() || !(QChar::isDigit(uchar(number[0])) || number[0] == '-')
        || !text.startsWith('"'))
        return false;
    score = lenientNumber(number);
    name = unquoted(text);
    return true;
}

}  // namespace

void clearRanks(HallOfFame& h, int from)
{
    for (int k = from; k < kRanks; ++k) {
        h.hscores[k] = 0;
        h.hsnames[k] = kFree;
    }
}

int parseScores(const QByteArray& bytes, HallOfFame& h)
{
    // Each line on its own: one damaged record costs its rank only, never
    // the good ones after it.
    int good = 0;
    qsizetype at = 0;
    for (int k = 0; k < kRanks; ++k) {
        int score = 0;
        QString name;
        bool ok = false;
        if (at < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0)
                end = bytes.size();
            QByteArray line = bytes.mid(at, end - at);
            at = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            // A line longer than kMaxOptLine fails before it is parsed. When no newline is left,
            // `at` passes the end, so every rank after that becomes free.
            ok = line.size() <= kMaxOptLine && parseRecord(line, score, name);
        }
        h.hscores[k] = ok ? score : 0;
        h.hsnames[k] = ok ? name : kFree;
        good += ok;
    }
    return good;
}

QByteArray formatScores(const HallOfFame& h)
{
    QByteArray out;
    for (int k = 0; k < kRanks; ++k) {
        // A rank never filled is written as a free one.
        const QString name = h.hscores[k] == 0 && h.hsnames[k].isEmpty() ? kFree : h.hsnames[k];
        out += QByteArray::number(h.hscores[k]) + ',' + quoted(name) + "\r\n";
    }
    return out;
}

int rankFor(const HallOfFame& h, int score, Ranking ranking)
{
    for (int k = 0; k < kRanks; ++k) {
        const int at = h.hscores[k];
        // Example with fewer is better and scores 10, 12, 15, 0: a new 12 does not beat 10 and
        // only ties 12, so it beats 15 and takes index 2.
        if (at == 0 || (ranking == Ranking::MoreIsBetter ? score > at : score < at))
            return k;
    }
    return -1;
}

}  // namespace qm
