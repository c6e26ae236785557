#pragma once
// Which language the program speaks: the user's choice in the settings file
// when it is one we have, else the desktop's, else English.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qm {

// The desktop's first language among `supported`, read as gettext reads it:
// the locale is the first set of LC_ALL, LC_MESSAGES and LANG; when it is C
// or POSIX the answer is English, otherwise the colon-separated LANGUAGE list
// comes first and the locale after it. "de_AT.UTF-8@euro" is "de". "en" when
// none is supported.
QString desktopLanguage(const QProcessEnvironment& env, const QStringList& supported);
// `chosen` (the settings file's key, perhaps empty) when it is supported,
// else the desktop's.
QString chooseLanguage(const QString& chosen, const QProcessEnvironment& env, const QStringList& supported);

// The language the clock speaks on this computer now.
QString speechLanguage();

}  // namespace qm
