#include "core/clockspeech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace qm {

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "quillomath.speech", QtInfoMsg)

constexpr int kTimes = 12;   // 0, 5, ... 55 minutes

// The hour a 1..12 face shows for `hour` (any whole number; 0 is twelve).
int faceHour(int hour)
{
    const int h = ((hour % 12) + 12) % 12;
    return h == 0 ? 12 : h;
}

bool fail(QString* error, int line, const QString& why)
{
    if (error)
        *error = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(why) : why;
    return false;
}

QByteArray resource(const QString& language)
{
    QFile f(QStringLiteral(":/speech/%1.rules").arg(language));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

std::optional<ClockSpeech> ClockSpeech::parse(const QByteArray& text, QString* error)
{
    // Names become file names: letters, digits and '_' only, so no rule can
    // reach outside the recordings' folder.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression language(QStringLiteral("^[a-z]{2,3}$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    ClockSpeech s;
    s.times_.resize(kTimes);
    QList<bool> timeSet(kTimes, false);
    QStringList rawOrder;
    QHash<QString, Say> rawSay;
    // Every recording a row names, with the line that names it.
    QList<std::pair<QString, int>> used;
    QHash<QString, int> formUsed;
    bool almost = false, justgone = false;

    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]).trimmed();
        const int at = n + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList f = line.split(blanks);
        const QString key = f.takeFirst();
        if (key == QLatin1String("language") || key == QLatin1String("folder")) {
            if (f.size() != 1 || !language.match(f[0]).hasMatch())
                return fail(error, at, key + QStringLiteral(" needs a short lower-case code")), std::nullopt;
            (key == QLatin1String("language") ? s.language_ : s.folder_) = f[0];
        } else if (key == QLatin1String("say")) {
            if (f.size() < 2 || !name.match(f[0]).hasMatch())
                return fail(error, at, QStringLiteral("say needs a name and words")), std::nullopt;
            if (rawSay.contains(f[0]))
                return fail(error, at, QStringLiteral("%1 is said twice").arg(f[0])), std::nullopt;
            const QString rest = line.section(blanks, 2);
            Say say{rest.section(u'|', 0, 0).trimmed(), rest.section(u'|', 1).trimmed()};
            if (say.words.isEmpty())
                return fail(error, at, QStringLiteral("say needs words")), std::nullopt;
            if (say.voice.isEmpty())
                say.voice = say.words;
            rawSay.insert(f[0], say);
            rawOrder << f[0];
        } else if (key == QLatin1String("hour")) {
            bool ok = false;
            const int h = f.size() >= 3 ? f[1].toInt(&ok) : 0;
            if (!ok || h < 1 || h > 12 || !name.match(f[0]).hasMatch())
                return fail(error, at, QStringLiteral("hour needs a form, 1..12 and recordings")), std::nullopt;
            QList<QStringList>& rows = s.hours_[f[0]];
            rows.resize(12);
            rows[h - 1] = f.mid(2);
            for (const QString& r : f.mid(2))
                used.append({r, at});
        } else if (key == QLatin1String("time")) {
            bool ok = false;
            const int m = f.size() >= 2 ? f[0].toInt(&ok) : -1;
            if (!ok || m < 0 || m > 55 || m % 5 != 0)
                return fail(error, at, QStringLiteral("time needs minutes 0..55 on a five and a row")), std::nullopt;
            QList<Part> row;
            for (const QString& p : f.mid(1)) {
                Part part;
                if (p.startsWith(u'$')) {
                    part.form = p.mid(1);
                    if (part.form.endsWith(QLatin1String("+1"))) {
                        part.form.chop(2);
                        part.ahead = 1;
                    }
                    formUsed.insert(part.form, at);
                } else {
                    part.recording = p;
                    used.append({p, at});
                }
                row << part;
            }
            s.times_[m / 5] = row;
            timeSet[m / 5] = true;
        } else if (key == QLatin1String("almost") || key == QLatin1String("justgone")) {
            if (f.isEmpty())
                return fail(error, at, key + QStringLiteral(" needs recordings")), std::nullopt;
            (key == QLatin1String("almost") ? s.almost_ : s.justgone_) = f;
            (key == QLatin1String("almost") ? almost : justgone) = true;
            for (const QString& r : f)
                used.append({r, at});
        } else {
            return fail(error, at, QStringLiteral("unknown rule \"%1\"").arg(key)), std::nullopt;
        }
    }

    if (s.language_.isEmpty())
        return fail(error, 0, QStringLiteral("no language")), std::nullopt;
    // The build makes a language's recordings in the folder of its name.
    if (!s.folder_.isEmpty() && s.folder_ != s.language_)
        return fail(error, 0, QStringLiteral("the folder is not the language's")), std::nullopt;
    for (int t = 0; t < kTimes; ++t)
        if (!timeSet[t])
            return fail(error, 0, QStringLiteral("no time %1").arg(t * 5)), std::nullopt;
    if (!almost || !justgone)
        return fail(error, 0, QStringLiteral("no almost or justgone")), std::nullopt;
    for (auto it = formUsed.cbegin(); it != formUsed.cend(); ++it) {
        const auto rows = s.hours_.constFind(it.key());
        if (rows == s.hours_.cend())
            return fail(error, it.value(), QStringLiteral("no hours for $%1").arg(it.key())), std::nullopt;
        for (int h = 0; h < 12; ++h)
            if ((*rows)[h].isEmpty())
                return fail(error, 0, QStringLiteral("no hour %1 for $%2").arg(h + 1).arg(it.key())), std::nullopt;
    }
    for (const auto& [r, at] : used)
        if (!rawSay.contains(r))
            return fail(error, at, QStringLiteral("%1 is not said").arg(r)), std::nullopt;

    // Recordings live in the language's folder beside the program's own.
    const QString prefix = s.folder_.isEmpty() ? QString() : s.folder_ + u'/';
    auto place = [&](QStringList& names) {
        for (QString& r : names)
            r.prepend(prefix);
    };
    for (const QString& r : rawOrder) {
        s.order_ << prefix + r;
        s.say_.insert(prefix + r, rawSay.value(r));
    }
    for (auto& rows : s.hours_)
        for (QStringList& row : rows)
            place(row);
    for (auto& row : s.times_)
        for (Part& p : row)
            if (!p.recording.isEmpty())
                p.recording.prepend(prefix);
    place(s.almost_);
    place(s.justgone_);
    return s;
}

const ClockSpeech& ClockSpeech::english()
{
    static const ClockSpeech en = [] {
        QString why;
        std::optional<ClockSpeech> s = parse(resource(QStringLiteral("en")), &why);
        // Compiled in and tested, so this is a broken build: quiet, not a crash.
        if (!s)
            qCCritical(lcSpeech).noquote() << "the English clock rules are damaged:" << why;
        return s.value_or(ClockSpeech());
    }();
    return en;
}

QStringList ClockSpeech::spoken(int hour, int minutes) const
{
    // An "almost" at five to the hour comes round to the next one.
    if (minutes >= 60) {
        ++hour;
        minutes -= 60;
    }
    QStringList out;
    for (const Part& p : times_.value(qBound(0, minutes / 5, kTimes - 1))) {
        if (!p.recording.isEmpty())
            out << p.recording;
        else
            out << hours_.value(p.form).value(faceHour(hour + p.ahead) - 1);
    }
    return out;
}

QStringList ClockSpeech::target(int thour, int tmin) const { return spoken(thour, tmin); }

QStringList ClockSpeech::now(int hour, int minutes) const
{
    // To the nearest five minutes, with a hint when it is not on one.
    int r = 5 * (minutes / 5);
    const QStringList* hint = &justgone_;
    if (minutes - r > 2) {
        hint = &almost_;
        r += 5;
    }
    QStringList out;
    if (minutes - r != 0)
        out << *hint;
    return out + spoken(hour > 12 ? hour - 12 : hour, r);
}

QString ClockSpeech::words(const QStringList& phrases) const
{
    QStringList out;
    for (const QString& p : phrases) {
        const auto it = say_.constFind(p);
        out << (it != say_.cend() ? it->words : p);
    }
    return out.join(u' ');
}

QString ClockSpeech::voiceText(const QString& recording) const { return say_.value(recording).voice; }

QStringList speechLanguages()
{
    QStringList out;
    for (const QString& f : QDir(QStringLiteral(":/speech")).entryList({QStringLiteral("*.rules")}, QDir::Files))
        out << QFileInfo(f).completeBaseName();
    return out;
}

ClockSpeech clockSpeechFrom(const QByteArray& rules, const QString& recordingsDir)
{
    QString why;
    std::optional<ClockSpeech> s = ClockSpeech::parse(rules, &why);
    if (!s) {
        qCWarning(lcSpeech).noquote() << "clock rules not used:" << why;
        return ClockSpeech::english();
    }
    // English's recordings are the program's own, found whatever their case.
    if (s->language() == QLatin1String("en"))
        return *s;
    const QDir dir(recordingsDir);
    for (const QString& r : s->recordings()) {
        if (!QFileInfo(dir.filePath(r + QStringLiteral(".wav"))).isFile()) {
            qCWarning(lcSpeech).noquote() << "clock speech" << s->language() << "lacks" << r << "- English is spoken";
            return ClockSpeech::english();
        }
    }
    return *s;
}

ClockSpeech clockSpeechFor(const QString& language, const QString& recordingsDir)
{
    if (language == QLatin1String("en") || !speechLanguages().contains(language))
        return ClockSpeech::english();
    return clockSpeechFrom(resource(language), recordingsDir);
}

QStringList saytimPhrases(int thour, int tmin) { return ClockSpeech::english().target(thour, tmin); }

QStringList saynowPhrases(int hour, int minutes) { return ClockSpeech::english().now(hour, minutes); }

QString phrasesInWords(const QStringList& phrases) { return ClockSpeech::english().words(phrases); }

}  // namespace qm
