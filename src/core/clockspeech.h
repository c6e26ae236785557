#pragma once
// The speaking clock: a time said as a row of recorded phrases, by a
// language's rules. The rules are data (resources/speech/LANG.rules, compiled
// in); one interpreter reads them all, English included.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class ClockSpeech {
public:
    // The rules in `text`, or nothing (and why in `error`) when they are
    // damaged or leave a time unsaid.
    static std::optional<ClockSpeech> parse(const QByteArray& text, QString* error = nullptr);
    // The English rules, which are always there.
    static const ClockSpeech& english();

    QString language() const { return language_; }
    // The target time hour:minutes (hour 0..11, minutes a multiple of 5).
    QStringList target(int thour, int tmin) const;
    // The time of day hour (0..23):minutes, rounded to five minutes with the
    // "almost" or "just gone" words when it is not on a five.
    QStringList now(int hour, int minutes) const;
    // The phrases as words to read: "twenty past two", "halb drei".
    QString words(const QStringList& phrases) const;
    // Every recording the rules may say, each with what its voice speaks.
    QStringList recordings() const { return order_; }
    QString voiceText(const QString& recording) const;

private:
    struct Say {
        QString words;
        QString voice;
    };
    // A time's row: recordings, or an hour form (this hour or the next).
    struct Part {
        QString recording;
        QString form;
        int ahead = 0;
    };
    QStringList spoken(int hour, int minutes) const;

    QString language_;
    QString folder_;
    QHash<QString, Say> say_;          // by recording name, folder included
    QStringList order_;
    QHash<QString, QList<QStringList>> hours_;   // form -> 12 rows, hour 1 first
    QList<QList<Part>> times_;         // minutes / 5
    QStringList almost_, justgone_;
};

// The languages whose rules are compiled in: "en", "de", ...
QStringList speechLanguages();
// The speech for `language` when its rules are there and sound: every
// recording they name lies in `recordingsDir`. Otherwise English's, so the
// clock is never silent for want of a language.
ClockSpeech clockSpeechFor(const QString& language, const QString& recordingsDir);
// The same check on rules given as text (how a damaged file is handled).
ClockSpeech clockSpeechFrom(const QByteArray& rules, const QString& recordingsDir);

// The English clock, as the program has always said it.
QStringList saytimPhrases(int thour, int tmin);
QStringList saynowPhrases(int hour, int minutes);
QString phrasesInWords(const QStringList& phrases);

}  // namespace qm
