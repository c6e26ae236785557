#include "shell/settings.h"

#include "shell/optfile.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

namespace qm {

namespace {

// A device of at most 1 byte holds no data; then nothing is read.
bool openWithData(QIODevice& dev)
{
    return (dev.isOpen() || dev.open(QIODevice::ReadOnly)) && dev.size() > 1;
}

void readProgramOptions(QIODevice& dev, ProgramOptions& o)
{
    if (!openWithData(dev))
        return;
    OptReader r(dev);
    r.number(o.soundoff);
    r.number(o.tsoundoff);
    QString pw;
    if (r.text(pw))
        o.unpass = pw.trimmed();
    r.number(o.usspell);
}

bool rangeFits(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The family variant and the range value, with their limits.
bool readFamily(OptReader& r, State& s)
{
    switch (s.gamtype) {
    case 1:
        if (!r.number(s.cnttype) || !rangeFits(s.cnttype, 1, 3) || !r.number(s.rngmax))
            return false;
        return rangeFits(s.rngmax, 3, s.cnttype == 1 ? 14 : 7);
    case 2:
        if (!r.number(s.optype) || !rangeFits(s.optype, 1, 4) || !r.number(s.rngmax))
            return false;
        if (s.optype <= 2)
            return rangeFits(s.rngmax, 6, 100);
        return rangeFits(s.rngmax, s.optype == 3 ? 1 : 3, 12);
    default:
        if (!r.number(s.frtype) || !rangeFits(s.frtype, 1, 4) || !r.number(s.rngmax))
            return false;
        return rangeFits(s.rngmax, 1, 3);
    }
}

// Everything after the range: players, names, times-table switch, speed,
// timer and bonus choice. Player 2's name is stored only at the end.
bool readRest(OptReader& r, State& s)
{
    QString name2;
    if (!r.number(s.players) || !r.text(s.name1) || !r.text(name2) || !r.number(s.onetable))
        return false;
    if (s.gamtype == 2 && s.optype == 3 && s.onetable != 1 && s.rngmax < 3)
        return false;
    if (!r.number(s.speed) || !r.number(s.timeroff) || !r.number(s.alwayspic))
        return false;
    s.name2 = name2;
    return s.players == 1 || s.players == 2;
}

GameOptionsRead readGameOptions(QIODevice& dev, State& s)
{
    GameOptionsRead result;
    if (!openWithData(dev))
        return result;
    OptReader r(dev);
    if (!r.number(s.gamtype) || !rangeFits(s.gamtype, 1, 3)) {
        s.gamtype = 2;
        return result;
    }
    result.rangeAccepted = readFamily(r, s);
    result.accepted = result.rangeAccepted && readRest(r, s);
    return result;
}

}  // namespace

void parseProgramOptions(const QByteArray& bytes, ProgramOptions& o)
{
    readOptionBytes(bytes, [&](QIODevice& dev) { readProgramOptions(dev, o); });
}

void readProgramOptions(const QString& path, ProgramOptions& o)
{
    readOptionFile(path, [&](QIODevice& dev) { readProgramOptions(dev, o); });
}

QByteArray formatProgramOptions(const ProgramOptions& o)
{
    OptWriter w;
    w.number(o.soundoff);
    w.number(o.tsoundoff);
    w.text(o.unpass);
    w.number(o.usspell);
    return w.bytes();
}

bool writeProgramOptions(const QString& path, const ProgramOptions& o)
{
    return saveAtomically(path, formatProgramOptions(o));
}

GameOptionsRead parseGameOptions(const QByteArray& bytes, State& s)
{
    return readOptionBytes(bytes, [&](QIODevice& dev) { return readGameOptions(dev, s); });
}

GameOptionsRead readGameOptions(const QString& path, State& s)
{
    return readOptionFile(path, [&](QIODevice& dev) { return readGameOptions(dev, s); });
}

QByteArray formatGameOptions(const State& s)
{
    OptWriter w;
    w.number(s.gamtype);
    // The family's variant and its range dialog's current value; a family
    // never chosen has neither.
    if (const RangeBar* bar = familyBar(s, s.gamtype)) {
        const int variant[] = {s.cnttype, s.optype, s.frtype};
        w.number(variant[s.gamtype - 1]);
        w.number(bar->value);
    } else {
        w.empty();
        w.empty();
    }
    w.number(s.players);
    w.text(s.name1);
    w.text(s.name2);
    w.number(s.gamtype == 2 && s.optype == 3 ? s.onetable : 0);
    w.number(s.speed);
    w.number(s.timeroff);
    w.number(s.alwayspic);
    return w.bytes();
}

bool writeGameOptions(const QString& path, const State& s)
{
    return saveAtomically(path, formatGameOptions(s));
}

ProgramOptions programOptions(const State& s)
{
    return {s.soundoff ? 1 : 0, s.tsoundoff ? 1 : 0, s.unpass, s.usspell ? 1 : 0};
}

// Deletes the data file `name`; true when nothing read in its place next
// time holds choices. What is not an ordinary file (a folder of that name)
// is never read, so it is left where it is. A copy the other folder still
// holds would be read again: an empty file in the data folder holds no data
// and is read first.
bool forgetDataFile(const QString& name)
{
    const QString path = dataFile(name);
    removeFile(path);
    return !holdsData(dataFileToRead(name)) || saveAtomically(path, QByteArray());
}

CloseSaving saveOnClose(bool keepGame, const State& s)
{
    CloseSaving result;
    if (keepGame) {
        result.written = writeGameOptions(dataFile(QStringLiteral("numgame.opt")), s);
    } else {
        for (const QString& name : {QStringLiteral("numgame.opt"), QStringLiteral("clock.opt")})
            if (!forgetDataFile(name))
                result.notRemoved << name;
    }
    if (!writeProgramOptions(dataFile(QStringLiteral("numopt.dat")), programOptions(s)))
        result.written = false;
    return result;
}

bool isStrayCopy(const QString& fileName)
{
    // One of our data files, a dot, and the six letters or digits of the
    // temporary copy a save writes before it renames it over the file.
    static const QRegularExpression stray(
        QStringLiteral("^(numopt\\.dat|numgame\\.opt|clock\\.opt|hiclock\\.hsc|pairs[1-9]\\.hsc)"
                       "\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    return stray.match(fileName).hasMatch();
}

int removeStrayCopies(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries)
        if (!fi.isSymLink() && fi.isFile() && isStrayCopy(fi.fileName())
            && QFile::remove(fi.absoluteFilePath()))
            ++removed;
    return removed;
}

void removeStrayCopies()
{
    const Services& s = services();
    removeStrayCopies(s.dataDir);
    if (!s.programDir.isEmpty() && QDir(s.programDir) != QDir(s.dataDir))
        removeStrayCopies(s.programDir);
}

namespace {

// Bigger than any settings file this program writes.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// Whether `line` opens a section, and which.
bool sectionLine(const QByteArray& line, QByteArray* name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[') || !t.endsWith(']'))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// The value of `key` on `line`, when the line sets it.
bool keyLine(const QByteArray& line, const QByteArray& key, QByteArray* value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed() != key)
        return false;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

const QByteArray kWindowSection("window");
const QByteArray kFullScreenKey("fullScreen");
const QByteArray kLanguageKey("language");
const QByteArray kGameSection("game");
const QByteArray kPractiseKey("practiseWeakFacts");

}  // namespace

QString userSettingsPath()
{
    // Asked of a settings object whose own file is never made, so that
    // learning where the file lies (which a test may move) opens nothing.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillomath"),
                          QStringLiteral("Quillomath.where"));
    return QFileInfo(probe.fileName()).dir().filePath(QStringLiteral("Quillomath.ini"));
}

namespace {

// The last value of `key` in [`inSection`], or nothing.
std::optional<QByteArray> sectionValue(const QByteArray& ini, const QByteArray& inSection, const QByteArray& key)
{
    QByteArray section, value;
    std::optional<QByteArray> found;
    for (const QByteArray& line : ini.split('\n')) {
        if (sectionLine(line, &section))
            continue;
        if (section == inSection && keyLine(line, key, &value))
            found = value;
    }
    return found;
}

// `ini` with `key` of [`inSection`] set; every other line is kept.
QByteArray withSectionValue(const QByteArray& ini, const QByteArray& inSection, const QByteArray& key,
                            const QByteArray& value)
{
    const QByteArray setting = key + '=' + value;
    QList<QByteArray> lines = ini.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QByteArray section, old;
    qsizetype sectionEnd = -1;   // after the section's last line
    bool set = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (sectionLine(lines[i], &section))
            continue;
        if (section != inSection)
            continue;
        if (keyLine(lines[i], key, &old)) {
            lines[i] = setting;
            set = true;
        }
        if (!lines[i].trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    if (!set) {
        if (sectionEnd < 0) {
            if (!lines.isEmpty())
                lines << QByteArray();
            lines << '[' + inSection + ']';
            sectionEnd = lines.size();
        }
        lines.insert(sectionEnd, setting);
    }
    return lines.join('\n') + '\n';
}

QByteArray readUserSettings()
{
    QFile f(userSettingsPath());
    return openForReading(f) ? f.read(kMaxSettingsBytes) : QByteArray();
}

bool writeSectionValue(const QByteArray& inSection, const QByteArray& key, const QByteArray& value)
{
    const QString path = userSettingsPath();
    QFile f(path);
    const QByteArray old = openForReading(f) ? f.read(kMaxSettingsBytes + 1) : QByteArray();
    f.close();
    // Not ours: cut short, its end would be lost.
    if (old.size() > kMaxSettingsBytes)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return saveAtomically(path, withSectionValue(old, inSection, key, value));
}

// A switch: on only when its value reads "true".
bool isOn(const std::optional<QByteArray>& value)
{
    return value.value_or(QByteArray()).compare("true", Qt::CaseInsensitive) == 0;
}

QByteArray switchValue(bool on) { return on ? "true" : "false"; }

}  // namespace

bool parseFullScreen(const QByteArray& ini) { return isOn(sectionValue(ini, kWindowSection, kFullScreenKey)); }

QByteArray withFullScreen(const QByteArray& ini, bool on)
{
    return withSectionValue(ini, kWindowSection, kFullScreenKey, switchValue(on));
}

bool readFullScreen() { return parseFullScreen(readUserSettings()); }

bool writeFullScreen(bool on) { return writeSectionValue(kWindowSection, kFullScreenKey, switchValue(on)); }

bool parsePractise(const QByteArray& ini) { return isOn(sectionValue(ini, kGameSection, kPractiseKey)); }

QByteArray withPractise(const QByteArray& ini, bool on)
{
    return withSectionValue(ini, kGameSection, kPractiseKey, switchValue(on));
}

bool readPractise() { return parsePractise(readUserSettings()); }

bool writePractise(bool on) { return writeSectionValue(kGameSection, kPractiseKey, switchValue(on)); }

QString parseLanguage(const QByteArray& ini)
{
    return QString::fromLatin1(sectionValue(ini, kWindowSection, kLanguageKey).value_or(QByteArray()));
}

QByteArray withLanguage(const QByteArray& ini, const QString& language)
{
    return withSectionValue(ini, kWindowSection, kLanguageKey, language.toLatin1());
}

QString readLanguage() { return parseLanguage(readUserSettings()); }

bool writeLanguage(const QString& language)
{
    return writeSectionValue(kWindowSection, kLanguageKey, language.toLatin1());
}

}  // namespace qm
