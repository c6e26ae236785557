#pragma once
// The speaking clock: a time said as a row of recorded phrases.

#include <QStringList>

namespace qm {

// The target time hour:minutes (hour 0..11, minutes a multiple of 5).
QStringList saytimPhrases(int thour, int tmin);
// The time of day hour (0..23):minutes, rounded to five minutes with
// "almost" or "justgone" when it is not on a five.
QStringList saynowPhrases(int hour, int minutes);

// The phrases as words to read: "twenty past two", "seven o'clock".
QString phrasesInWords(const QStringList& phrases);

}  // namespace qm
