/*
 * Tests ClockSpeech, which parses per-language rule text and turns an hour and minutes into a list
 * of recording names. target() speaks an exact time, now() rounds the time of day with an "almost"
 * or "just gone" hint, and words() joins the recordings' written text. clockSpeechFor and
 * clockSpeechFrom use a language only when its rules parse and every recording exists as a .wav
 * file under the program folder; otherwise they give English. The helpers load the bundled rules,
 * parse them or stop the run, and fill a temporary folder with empty recordings.
 */
#include "core/clockspeech.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

namespace {

// Rules live in the Qt resource ":/speech/<language>.rules"; a resource that cannot be opened
// gives an empty array rather than an error.
QByteArray rules(const QString& language)
{
    QFile f(QStringLiteral(":/speech/%1.rules").arg(language));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A language whose bundled rules fail to parse ends the whole run through qFatal, with the reason
// parse wrote into why, so callers may use the result unchecked.
ClockSpeech speech(const QString& language)
{
    QString why;
    const std::optional<ClockSpeech> s = ClockSpeech::parse(rules(language), &why);
    if (!s)
        qFatal("%s: %s", qPrintable(language), qPrintable(why));
    return *s;
}

// A program folder holding every recording `s` names (empty files will do).
void record(const QTemporaryDir& dir, const ClockSpeech& s)
{
    // A name may carry a folder, as in "de/zwei": the folder is made first, then opening
    // "de/zwei.wav" for writing creates an empty file; English names such as "number2" land in the
    // folder itself.
    for (const QString& r : s.recordings()) {
        QDir().mkpath(QFileInfo(dir.filePath(r)).absolutePath());
        QFile f(dir.filePath(r + QStringLiteral(".wav")));
        // QVERIFY in a helper returns from the helper only, so a failure stops the loop while the
        // calling test goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

}  // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name.
class tst_clockspeech : public QObject {
    Q_OBJECT

private slots:
    void shipped()
    {
        // The shipped languages, in this order.
        QCOMPARE(speechLanguages(), (QStringList{"de", "en", "es", "fr", "it"}));
    }

    // What a child hears (and a screen reader reads) in each language. "now"
    // rows are the time of day, rounded with its hint.
    void times_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("now");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("words");
        // The row tag reads like "de now 14:58"; words are UTF-8 so umlauts and accents survive.
        auto row = [](const char* lang, bool now, int h, int m, const char* words) {
            QTest::addRow("%s %s %d:%02d", lang, now ? "now" : "target", h, m)
                << QString::fromLatin1(lang) << now << h << m << QString::fromUtf8(words);
        };
        row("en", false, 2, 30, "half past two");
        // At 23:58 the time of day rounds up to the next hour, hour 0, said as twelve with the
        // "almost" hint.
        row("en", true, 23, 58, "almost twelve o'clock");

        // Half is half *to* the next hour.
        row("de", false, 2, 30, "halb drei");
        row("de", false, 2, 15, "Viertel nach zwei");
        row("de", false, 2, 45, "Viertel vor drei");
        row("de", false, 2, 25, "fünf vor halb drei");
        row("de", false, 2, 35, "fünf nach halb drei");
        row("de", false, 1, 0, "ein Uhr");
        row("de", false, 0, 0, "zwölf Uhr");
        row("de", false, 0, 5, "fünf nach zwölf");
        row("de", false, 11, 30, "halb zwölf");
        row("de", false, 0, 30, "halb eins");
        row("de", false, 11, 40, "zwanzig vor zwölf");
        row("de", true, 14, 58, "fast drei Uhr");
        // 12:44 rounds to 12:45, said as a quarter to one with the "almost" hint.
        row("de", true, 12, 44, "fast Viertel vor eins");
        // 0:31 rounds down to 0:30 with the "just gone" hint, and hour 0 leads to "eins".
        row("de", true, 0, 31, "kurz nach halb eins");

        row("fr", false, 2, 45, "trois heures moins le quart");
        row("fr", false, 3, 15, "trois heures et quart");
        row("fr", false, 3, 30, "trois heures et demie");
        row("fr", false, 1, 0, "une heure");
        // French says hour 0 as "midi", and the hour after 11 is also "midi", as 11:45 shows.
        row("fr", false, 0, 0, "midi");
        row("fr", false, 0, 30, "midi et demi");
        row("fr", false, 11, 45, "midi moins le quart");
        row("fr", false, 0, 45, "une heure moins le quart");
        row("fr", false, 4, 5, "quatre heures cinq");
        row("fr", false, 4, 35, "cinq heures moins vingt-cinq");
        // 14:23 rounds up to 14:25, and hour 14 is said as "deux".
        row("fr", true, 14, 23, "presque deux heures vingt-cinq");
        row("fr", true, 0, 1, "un peu plus de midi");

        row("es", false, 3, 15, "las tres y cuarto");
        row("es", false, 2, 45, "las tres menos cuarto");
        row("es", false, 1, 30, "la una y media");
        row("es", false, 0, 45, "la una menos cuarto");
        row("es", false, 3, 0, "las tres en punto");
        row("es", false, 0, 25, "las doce y veinticinco");
        row("es", false, 11, 50, "las doce menos diez");
        row("es", true, 12, 58, "casi la una en punto");
        // 14:22 rounds down to 14:20, so the hint is "more than", not "almost".
        row("es", true, 14, 22, "un poco más de las dos y veinte");

        row("it", false, 3, 15, "le tre e un quarto");
        row("it", false, 2, 45, "le tre meno un quarto");
        row("it", false, 1, 30, "l'una e mezza");
        row("it", false, 0, 45, "l'una meno un quarto");
        row("it", false, 3, 0, "le tre in punto");
        row("it", false, 0, 20, "le dodici e venti");
        row("it", false, 5, 55, "le sei meno cinque");
        row("it", true, 23, 58, "quasi le dodici in punto");
        row("it", true, 1, 2, "poco dopo l'una in punto");
    }
    void times()
    {
        QFETCH(QString, language);
        QFETCH(bool, now);
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(QString, words);
        const ClockSpeech s = speech(language);
        // now rows go through the rounding path and the others through target().
        const QStringList said = now ? s.now(hour, minutes) : s.target(hour, minutes);
        QCOMPARE(s.words(said), words);
    }

    // A language speaks its own recordings, from its own folder: German "zwei"
    // is not the English "two".
    void ownRecordings()
    {
        // Recording names carry the language's folder as a prefix.
        QCOMPARE(speech("de").target(1, 30), (QStringList{"de/halb", "de/zwei"}));
        QCOMPARE(speech("fr").target(2, 45), (QStringList{"fr/trois_heures", "fr/moins", "fr/le_quart"}));
        QCOMPARE(speech("en").target(7, 45), (QStringList{"quarter", "number2", "Number8"}));
        // English names have no folder; every other language's names start with "<lang>/", and
        // language() reports the language the rules were loaded for.
        for (const QString& lang : speechLanguages()) {
            const ClockSpeech s = speech(lang);
            QCOMPARE(s.language(), lang);
            for (const QString& r : s.recordings())
                QVERIFY2(lang == "en" ? !r.contains(u'/') : r.startsWith(lang + u'/'), qPrintable(r));
        }
    }

    // Every time of every language is said, by recordings the rules make.
    void everyTimeIsSaid()
    {
        for (const QString& lang : speechLanguages()) {
            const ClockSpeech s = speech(lang);
            const QStringList known = s.recordings();
            // Every minute of the day goes through now(); target() is tried only for hours under
            // 12 and minutes on a five, and each name it gives must be among recordings().
            for (int h = 0; h < 24; ++h) {
                for (int m = 0; m < 60; ++m) {
                    QStringList said = s.now(h, m);
                    if (h < 12 && m % 5 == 0)
                        said += s.target(h, m);
                    QVERIFY2(!said.isEmpty(), qPrintable(QStringLiteral("%1 %2:%3").arg(lang).arg(h).arg(m)));
                    for (const QString& r : said)
                        QVERIFY2(known.contains(r), qPrintable(lang + u' ' + r));
                }
            }
        }
    }

    // Rules that would leave a time unsaid, or reach outside the folder, are
    // refused with the line at fault; the clock then speaks English.
    void damagedRules_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("why");
        // Each row replaces the text "from" in the German rules with "to" (an empty "to" deletes
        // it); "why" is a fragment the error must contain.
        QTest::newRow("a time missing") << QByteArray("time 30 halb $h+1\n") << QByteArray() << "no time 30";
        QTest::newRow("an hour missing") << QByteArray("hour voll 7 sieben uhr\n") << QByteArray()
                                         << "no hour 7 for $voll";
        QTest::newRow("an unknown form") << QByteArray("time 0 $voll") << QByteArray("time 0 $ganz")
                                         << "no hours for $ganz";
        QTest::newRow("a recording unsaid") << QByteArray("time 15 viertel") << QByteArray("time 15 dreiviertel")
                                            << "is not said";
        // A name reaching up with ".." is refused as a malformed say line.
        QTest::newRow("out of the folder") << QByteArray("say acht acht") << QByteArray("say ../acht acht")
                                           << "say needs a name and words";
        QTest::newRow("a foreign folder") << QByteArray("folder de") << QByteArray("folder en")
                                          << "the folder is not the language's";
        QTest::newRow("minutes off a five") << QByteArray("time 10 ") << QByteArray("time 12 ")
                                            << "time needs minutes";
        QTest::newRow("an unknown rule") << QByteArray("almost fast") << QByteArray("nearly fast")
                                         << "unknown rule";
        QTest::newRow("no hint") << QByteArray("justgone kurz nach") << QByteArray() << "no almost or justgone";
        // The language line becomes three bytes that are not text.
        QTest::newRow("not text") << QByteArray("language de") << QByteArray("\0\xff\xfe", 3) << "unknown rule";
    }
    void damagedRules()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, why);
        QByteArray text = rules(QStringLiteral("de"));
        // The replaced text must exist, or the rules would stay intact and the row would test
        // nothing.
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QString error;
        QVERIFY(!ClockSpeech::parse(text, &error));
        QVERIFY2(error.contains(why), qPrintable(error));

        // Even with every German recording in place, rules that fail to parse still give English.
        QTemporaryDir dir;
        record(dir, speech("de"));
        QCOMPARE(clockSpeechFrom(text, dir.path()).language(), QStringLiteral("en"));
    }

    // A language is spoken only when all of its recordings are there; one
    // missing, or a language without rules, and English is spoken instead.
    void fallsBackToEnglish()
    {
        QTemporaryDir dir;
        // An empty folder has none of the Italian recordings, so English is chosen.
        QCOMPARE(clockSpeechFor("it", dir.path()).language(), QStringLiteral("en"));
        record(dir, speech("it"));
        const ClockSpeech it = clockSpeechFor("it", dir.path());
        QCOMPARE(it.language(), QStringLiteral("it"));
        QCOMPARE(it.words(it.target(1, 30)), QStringLiteral("l'una e mezza"));
        // Removing one recording is enough to fall back to English.
        QVERIFY(QFile::remove(dir.filePath("it/mezza.wav")));
        const ClockSpeech lacking = clockSpeechFor("it", dir.path());
        QCOMPARE(lacking.language(), QStringLiteral("en"));
        QCOMPARE(lacking.words(lacking.target(1, 30)), QStringLiteral("half past one"));
        // A folder where a recording should be is not a recording.
        QVERIFY(QDir(dir.path()).mkpath("it/mezza.wav"));
        QCOMPARE(clockSpeechFor("it", dir.path()).language(), QStringLiteral("en"));
        // An unknown language, an empty name, a path out of the folder and an upper-case code all
        // fall back to English.
        for (const char* none : {"nl", "", "../it", "EN"})
            QCOMPARE(clockSpeechFor(QString::fromLatin1(none), dir.path()).language(), QStringLiteral("en"));
    }

    // What the voice speaks may differ from what is written.
    void voiceText()
    {
        // In a say line, the text after "|" is what the voice speaks; words() still gives the
        // written form.
        const QByteArray text = rules("es").replace("say y y", "say y y | i");
        const std::optional<ClockSpeech> s = ClockSpeech::parse(text);
        QVERIFY(s);
        QCOMPARE(s->voiceText("es/y"), QStringLiteral("i"));
        QCOMPARE(s->words(s->target(3, 15)), QStringLiteral("las tres y cuarto"));
        // A say line without "|" speaks its written words.
        QCOMPARE(s->voiceText("es/cuarto"), QStringLiteral("cuarto"));
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(tst_clockspeech)
#include "tst_clockspeech.moc"
