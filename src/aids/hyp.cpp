/*
 * Reads help files into titles and texts. readHelp checks that the path is an ordinary file within
 * the size limit, then reads its bytes. parseHelp walks those bytes line by line with Lines,
 * taking a title, then text lines up to a lone quote line, and repeats. Only a run that reaches
 * the end cleanly sets ok. helpFileFor picks which file a help request reads.
 */
#include "aids/hyp.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {

// Hands out the lines of a byte buffer one by one.
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : b_(bytes) {}
    bool atEnd() const { return pos_ >= b_.size(); }
    bool next(QByteArrayView& line)
    {
        if (atEnd())
            return false;
        qsizetype end = pos_;
        while (end < b_.size() && b_[end] != '\r' && b_[end] != '\n')
            ++end;
        // The line is a view into the caller's buffer, so that buffer must outlive its use.
        line = b_.sliced(pos_, end - pos_);
        pos_ = end;
        // CR LF counts as one ending: "a\r\nb" yields "a" then "b", not an empty line between
        // them.
        if (pos_ < b_.size() && b_[pos_] == '\r') {
            ++pos_;
            if (pos_ < b_.size() && b_[pos_] == '\n')
                ++pos_;
        } else if (pos_ < b_.size()) {
            ++pos_;  // LF
        }
        return true;
    }

private:
    QByteArrayView b_;
    qsizetype pos_ = 0;
};

}  // namespace

int HelpTopics::find(const QString& title) const
{
    // Exact and case-sensitive, returning the first match.
    return int(helptopics.indexOf(title));
}

QString helpFileFor(int clockopen, int bonushelp)
{
    if (clockopen == 1)
        return QStringLiteral("clock.hyp");
    if (bonushelp == 1)
        return QStringLiteral("bonus.hyp");
    return QStringLiteral("numbers.hyp");
}

HelpTopics parseHelp(QByteArrayView bytes)
{
    HelpTopics r;
    if (bytes.contains('\0'))
        return r;
    Lines lines(bytes);
    QByteArrayView line;
    do {
        // Exactly 50 entries followed by the end of the file still succeed; a 51st title returns
        // early with ok left false.
        if (r.helpcount() == kMaxHelpTopics || !lines.next(line))
            return r;
        r.helptopics << QString::fromLatin1(line);
        r.helptexts << QString();
        QString& text = r.helptexts.last();
        for (;;) {
            if (!lines.next(line))
                return r;  // the file ended inside the entry
            // Only a line holding just the one quote character ends an entry; a quote with spaces
            // around it is text.
            if (line == "\"")
                break;
            text += QLatin1StringView(line.data(), line.size());
            text += QLatin1Char('\n');
        }
    } while (!lines.atEnd());
    r.ok = true;
    return r;
}

HelpTopics readHelp(const QString& path)
{
    const QFileInfo fi(path);
    // The size is checked before opening, so an oversized file is never read.
    if (path.isEmpty() || !fi.isFile() || fi.size() > kMaxHelpBytes)
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Read one byte past the limit: a file that grew since the look above
    // shows itself.
    const QByteArray bytes = f.read(kMaxHelpBytes + 1);
    if (bytes.size() > kMaxHelpBytes)
        return {};
    return parseHelp(bytes);
}

}  // namespace qm
