#pragma once
// The help files (".hyp"): plain Latin-1 text, a sequence of entries, each
// a title line, any number of text lines and a line holding exactly one
// double quote. No widgets here: the help index shows what this reads.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace qm {

// At most this many topics fit the index.
constexpr int kMaxHelpTopics = 50;
// Our help files are a few kilobytes; anything near this size is not a help
// file, and is refused before it is read.
constexpr qint64 kMaxHelpBytes = 1024 * 1024;

struct HelpTopics {
    QStringList helptopics;  // titles, in file order
    QStringList helptexts;   // each text line followed by a line break
    // False when the file was missing, unreadable, not text, too large, had
    // more than kMaxHelpTopics entries or ended inside an entry. The topics
    // read before the fault are kept; an entry cut off by the end of the
    // file keeps its title and the lines it had.
    bool ok = false;

    int helpcount() const { return int(helptopics.size()); }
    // The first topic with exactly this title, or -1.
    int find(const QString& title) const;
};

// The help file for a help request: the clock's while the clock window is
// open, otherwise the bonus games' while that flag is set, otherwise the
// Numbers Game's.
QString helpFileFor(int clockopen, int bonushelp);

// Reads entries from the bytes of a help file. A line ends at CR LF, LF or
// a lone CR; the last line may lack its end. A NUL byte marks a file that is
// not text: nothing is read.
HelpTopics parseHelp(QByteArrayView bytes);

// Reads the help file at `path`. Only an ordinary file of at most
// kMaxHelpBytes is read: a pipe, device or folder counts as missing.
HelpTopics readHelp(const QString& path);

}  // namespace qm
