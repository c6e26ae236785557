/*
 * Picks the language the clock speaks: the settings' choice when supported, else the desktop's,
 * read from environment variables in gettext's order, else English. Every locale string is cut to
 * its language part before it is compared.
 */
#include "shell/language.h"

#include "core/clockspeech.h"
#include "shell/settings.h"

namespace qm {

namespace {

// "de_AT.UTF-8@euro" -> "de"; "C" and "POSIX" stay as they are.
QString languageOf(const QString& locale)
{
    QString l = locale.trimmed();
    // Each separator keeps what precedes its first occurrence: "de_AT.UTF-8@euro" becomes "de_AT"
    // after '.', then "de" after '_'.
    for (QChar stop : {u'.', u'@', u'_', u'-'})
        l = l.section(stop, 0, 0);
    return l;
}

bool plain(const QString& l) { return l == QLatin1String("C") || l == QLatin1String("POSIX"); }

}  // namespace

QString desktopLanguage(const QProcessEnvironment& env, const QStringList& supported)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    const QString mine = languageOf(locale);
    if (plain(mine))
        return QStringLiteral("en");
    QStringList wanted = env.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    // The locale's language goes last, so any LANGUAGE entry that is supported wins over it.
    wanted << mine;
    for (const QString& w : wanted) {
        const QString l = languageOf(w).toLower();
        if (supported.contains(l))
            return l;
    }
    return QStringLiteral("en");
}

QString chooseLanguage(const QString& chosen, const QProcessEnvironment& env, const QStringList& supported)
{
    const QString l = chosen.trimmed().toLower();
    // Trimmed and lower-cased first, so " DE " from the settings matches "de".
    return supported.contains(l) ? l : desktopLanguage(env, supported);
}

QString speechLanguage()
{
    return chooseLanguage(readLanguage(), QProcessEnvironment::systemEnvironment(), speechLanguages());
}

}  // namespace qm
