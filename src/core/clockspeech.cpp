/*
 * Turns a time into the names of the recorded phrases that say it. The forms are "quarter/half
 * past or to", "N past or to H" and "H oclock". saynowPhrases first rounds a time of day to five
 * minutes and adds a hint word. phrasesInWords maps those same names back to readable words, so
 * the text and the speech stay in step.
 */
#include "core/clockspeech.h"


namespace qm {

namespace {

// Seven becomes "Number7"; phrasesInWords strips this six-letter prefix again.
QString number(int n) { return QStringLiteral("Number") + QString::number(n); }

// "past" or "to" (the recording "number2") and the hour; twelve for 0.
void sayHourAfter(QStringList& out, int sayhour, bool to)
{
    if (sayhour == 0)
        sayhour = 12;
    out << (to ? QStringLiteral("number2") : QStringLiteral("past")) << number(sayhour);
}

// The time hour:minutes in words; `minutes` 0..60 on a five, `hour` 0..12.
QStringList spoken(int hour, int minutes)
{
    QStringList out;
    // Counts on around the face: 11 gives 12 and 12 gives 1.
    auto nextHour = [](int h) { return h + 1 > 12 ? h + 1 - 12 : h + 1; };
    if (minutes == 15 || minutes == 45 || minutes == 30) {
        out << (minutes == 30 ? QStringLiteral("half") : QStringLiteral("quarter"));
        // 3:45 gives "quarter", "number2", "Number4", which reads "quarter to four".
        sayHourAfter(out, minutes == 45 ? nextHour(hour) : hour, minutes > 30);
        return out;
    }
    int saymin = minutes;
    // Past the half hour the minutes count down to the next hour: 3:50 becomes 10 to 4.
    if (minutes > 30) {
        saymin = 60 - minutes;
        hour = nextHour(hour);
    }
    if (hour == 0)
        hour = 12;
    if (saymin == 0) {
        out << number(hour) << QStringLiteral("oclock");
        return out;
    }
    out << number(saymin);
    // The same test as the countdown above chooses "to" rather than "past".
    sayHourAfter(out, hour, minutes > 30);
    return out;
}

}  // namespace

QStringList saytimPhrases(int thour, int tmin)
{
    return spoken(thour, tmin);
}

QStringList saynowPhrases(int hour, int minutes)
{
    // To the nearest five minutes, with a hint when it is not on one.
    int r = 5 * (minutes / 5);
    QString hint = QStringLiteral("justgone");
    if (minutes - r > 2) {
        hint = QStringLiteral("almost");
        r += 5;
    }
    QStringList out;
    // A time already on a five gets no hint word.
    if (minutes - r != 0)
        out << hint;
    // Hours 13..23 fold to 1..11. Hour 0 stays 0, and spoken() says it as twelve.
    return out + spoken(hour > 12 ? hour - 12 : hour, r);
}

QString phrasesInWords(const QStringList& phrases)
{
    static const char* const numbers[] = {"",       "one",   "two",    "three",  "four",
                                          "five",   "six",   "seven",  "eight",  "nine",
                                          "ten",    "eleven", "twelve"};
    QStringList words;
    for (const QString& p : phrases) {
        if (p.startsWith(QLatin1String("Number"))) {
            // For minutes on a five, 20 and 25 are the only counts above twelve that spoken()
            // produces, so they get their own words.
            const int n = p.mid(6).toInt();
            words << (n == 20   ? QStringLiteral("twenty")
                      : n == 25 ? QStringLiteral("twenty-five")
                                : QString::fromLatin1(numbers[qBound(0, n, 12)]));
        } else if (p == QLatin1String("number2")) {
            words << QStringLiteral("to");
        } else if (p == QLatin1String("oclock")) {
            words << QStringLiteral("o'clock");
        } else if (p == QLatin1String("justgone")) {
            words << QStringLiteral("just gone");
        } else {
            // Any other phrase name is shown as it is.
            words << p;   // quarter, half, past, almost
        }
    }
    return words.join(u' ');
}

}  // namespace qm
