#include "shell/optfile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace qm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype skipBlanks(QByteArrayView s, qsizetype i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

}  // namespace

int lenientNumber(QByteArrayView line)
{
    qsizetype i = skipBlanks(line, 0);
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 v = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        v = std::min(limit, v * 10 + (line[i] - '0'));
    v = negative ? -v : std::min(v, limit - 1);
    return int(v);
}

QByteArray quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.truncate(kMaxOptText);
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + t.toLatin1() + '"';
}

QString unquoted(QByteArrayView line)
{
    qsizetype i = skipBlanks(line, 0);
    if (i >= line.size() || line[i] != '"')
        return QString::fromLatin1(line).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
    QByteArray t;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            t += line[i] == '\r' ? ' ' : line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            t += '"';
            ++i;
        } else {
            break;
        }
    }
    return QString::fromLatin1(t);
}

bool OptReader::line(QByteArray& out)
{
    if (failed_ || dev_.atEnd()) {
        failed_ = true;
        return false;
    }
    // Room for the longest accepted line and its CR LF; a longer line shows
    // itself by a missing line end before the end of the file.
    QByteArray l = dev_.readLine(kMaxOptLine + 3);
    const bool complete = l.endsWith('\n') || dev_.atEnd();
    if (l.endsWith('\n'))
        l.chop(1);
    if (l.endsWith('\r'))
        l.chop(1);
    if (!complete || l.size() > kMaxOptLine) {
        failed_ = true;
        return false;
    }
    out = l;
    return true;
}

bool OptReader::number(int& v)
{
    QByteArray l;
    if (!line(l))
        return false;
    v = lenientNumber(l);
    return true;
}

bool OptReader::text(QString& v)
{
    QByteArray l;
    if (!line(l))
        return false;
    QString t = unquoted(l);
    if (t.size() > kMaxOptText) {
        failed_ = true;
        return false;
    }
    v = t;
    return true;
}

void OptWriter::number(int v) { out_ += QByteArray::number(v) + "\r\n"; }
void OptWriter::text(const QString& t) { out_ += quoted(t) + "\r\n"; }
void OptWriter::empty() { out_ += "\r\n"; }

namespace {

// True when `path` names something (following links) that is not an
// ordinary file.
bool notOrdinary(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

bool openForReading(QFile& f)
{
    const QByteArray name = QFile::encodeName(f.fileName());
    if (name.isEmpty() || notOrdinary(f.fileName()))
        return false;
    // Not blocking: a pipe put in its place after the check above must not
    // hold up the opening. What was opened is checked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool saveAtomically(const QString& path, const QByteArray& bytes)
{
    if (notOrdinary(path))
        return false;
    // Unbuffered, so a short write (full disc, size limit) shows in the
    // count here: a buffered save file flushes at commit and takes a cut
    // file for a whole one. An uncommitted save file is thrown away.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}

bool removeFile(const QString& path)
{
    if (notOrdinary(path))
        return false;
    QFile f(path);
    return !f.exists() || f.remove();
}

bool holdsData(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.size() > 1;
}

}  // namespace qm
