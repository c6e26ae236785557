#include "halloffame/scores.h"

#include "shell/optfile.h"

#include <QBuffer>

namespace qm {

namespace {

const QString kFree = QStringLiteral("****");

// One record: a number, a comma, a quoted name.
bool parseRecord(const QByteArray& line, int& score, QString& name)
{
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
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    OptReader r(buf);
    for (int k = 0; k < kRanks; ++k) {
        QByteArray line;
        int score = 0;
        QString name;
        if (!r.line(line) || !parseRecord(line, score, name))
            return k;
        h.hscores[k] = score;
        h.hsnames[k] = name;
    }
    return kRanks;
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

int rankFor(const HallOfFame& h, int score, bool clock)
{
    for (int k = 0; k < kRanks; ++k) {
        const int at = h.hscores[k];
        if (at == 0 || (clock ? score > at : score < at))
            return k;
    }
    return -1;
}

}  // namespace qm
