#pragma once
// The value format of the program's small text files: one value per line,
// lines ended by CR LF, Latin-1 text. Numbers are written plainly and read
// leniently; texts are written inside double quotes.
//
// A double quote inside a text is written doubled ("") inside the quotes
// and read back as one. A line break inside a text is written as a blank
// (and a carriage return read as one), so every value keeps its own line.
// Characters outside Latin-1 become "?".
//
// Whatever the reader accepts, the writer writes back in a form the reader
// accepts again with the same values: a text is at most kMaxOptText
// characters, so even one made only of quotes fits a line once doubled.

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <utility>

class QFile;
class QIODevice;

namespace qm {

// No value of these files is anywhere near this long; a longer line is
// damage, not data, and ends the reading.
constexpr qint64 kMaxOptLine = 4096;
// The longest text value; a longer one is damage too.
constexpr qsizetype kMaxOptText = (kMaxOptLine - 2) / 2;

// Leading blanks, an optional sign and the leading digits; anything else
// (or nothing) gives 0. Values beyond int are held at its limits.
int lenientNumber(QByteArrayView line);

// `text` inside double quotes, with inner quotes doubled; cut to
// kMaxOptText characters.
QByteArray quoted(const QString& text);
// A quoted text without its quotes; a line that does not start with a
// quote (after blanks) is taken whole, without surrounding blanks.
QString unquoted(QByteArrayView line);

// Reads values line by line. After the end of the file, an over-long line
// or an over-long text every further read fails and leaves its variable alone.
class OptReader {
public:
    explicit OptReader(QIODevice& dev) : dev_(dev) {}
    // The next line without its line end.
    bool line(QByteArray& out);
    bool number(int& v);
    bool text(QString& v);

private:
    QIODevice& dev_;
    bool failed_ = false;
};

class OptWriter {
public:
    void number(int v);
    void text(const QString& t);
    void empty();
    const QByteArray& bytes() const { return out_; }

private:
    QByteArray out_;
};

// Opens `f` for reading when its name is an ordinary file (or a link to
// one). A pipe, device or folder in its place counts as a file that cannot
// be read: it is not waited on.
bool openForReading(QFile& f);

// Runs `read(QIODevice&)` on option-file text given as bytes.
template <class Read> auto readOptionBytes(const QByteArray& bytes, Read&& read)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    return read(static_cast<QIODevice&>(buf));
}

// Runs `read(QIODevice&)` on the option file at `path`. A file that cannot
// be opened is not read: the result is a default one.
template <class Read> auto readOptionFile(const QString& path, Read&& read)
{
    using Result = decltype(read(std::declval<QIODevice&>()));
    QFile f(path);
    if (!openForReading(f))
        return Result();
    return read(static_cast<QIODevice&>(f));
}

// Replaces the file as a whole, or leaves the old one untouched and
// returns false. Only an ordinary file is replaced (or a missing one
// created): anything else in its place counts as a file that cannot be
// written.
bool saveAtomically(const QString& path, const QByteArray& bytes);
// Deletes an ordinary file; true when it is gone or was never there.
bool removeFile(const QString& path);

// True when the file exists and is longer than 1 byte: a shorter one holds
// no data.
bool holdsData(const QString& path);

}  // namespace qm
