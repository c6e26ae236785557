/*
 * Tests the clock's speech. saytimPhrases and saynowPhrases turn a time into the names of
 * recordings, phrasesInWords turns those names into the text a screen reader reads, and
 * EffectRunner plays a Say effect one recording at a time. "number2" stands for "to" and comes
 * with the next hour, and hour 0 is said as twelve.
 */
#include "core/clockspeech.h"
#include "support/fakes.h"
#include "ui/effectrunner.h"

#include <QTest>

using namespace qm;

class tst_speech : public QObject {
    Q_OBJECT

private slots:
    // Up to half past, the minutes are said past the hour; after that, the minutes left to the
    // next hour are said. So 7:40 is 60 − 40 = 20 to 8, and 11:45 is a quarter to 12.
    void saytim_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("7:00") << 7 << 0 << QStringList{"Number7", "oclock"};
        QTest::newRow("7:15") << 7 << 15 << QStringList{"quarter", "past", "Number7"};
        QTest::newRow("7:30") << 7 << 30 << QStringList{"half", "past", "Number7"};
        QTest::newRow("7:45") << 7 << 45 << QStringList{"quarter", "number2", "Number8"};
        QTest::newRow("7:05") << 7 << 5 << QStringList{"Number5", "past", "Number7"};
        QTest::newRow("7:40") << 7 << 40 << QStringList{"Number20", "number2", "Number8"};
        QTest::newRow("0:20") << 0 << 20 << QStringList{"Number20", "past", "Number12"};
        QTest::newRow("11:50") << 11 << 50 << QStringList{"Number10", "number2", "Number12"};
        QTest::newRow("0:00") << 0 << 0 << QStringList{"Number12", "oclock"};
        QTest::newRow("11:45") << 11 << 45 << QStringList{"quarter", "number2", "Number12"};
        QTest::newRow("0:15") << 0 << 15 << QStringList{"quarter", "past", "Number12"};
        QTest::newRow("5:35") << 5 << 35 << QStringList{"Number25", "number2", "Number6"};
        QTest::newRow("5:55") << 5 << 55 << QStringList{"Number5", "number2", "Number6"};
    }
    void saytim()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(QStringList, said);
        QCOMPARE(saytimPhrases(hour, minutes), said);
    }

    // The time is rounded to the nearest five minutes. One or two minutes after a five is
    // "justgone" and rounded down; three or four after is "almost" and rounded up. So 14:22 is
    // just gone twenty past two, 12:44 is almost a quarter to one, and 23:58 is almost twelve
    // o'clock.
    void saynow_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("said");
        // Seconds play no part: 14:20:40 is 14:20.
        QTest::newRow("14:20:40") << 14 << 20 << QStringList{"Number20", "past", "Number2"};
        QTest::newRow("14:22") << 14 << 22 << QStringList{"justgone", "Number20", "past", "Number2"};
        QTest::newRow("14:23") << 14 << 23 << QStringList{"almost", "Number25", "past", "Number2"};
        QTest::newRow("14:58") << 14 << 58 << QStringList{"almost", "Number3", "oclock"};
        QTest::newRow("12:44") << 12 << 44 << QStringList{"almost", "quarter", "number2", "Number1"};
        QTest::newRow("0:01") << 0 << 1 << QStringList{"justgone", "Number12", "oclock"};
        QTest::newRow("12:45") << 12 << 45 << QStringList{"quarter", "number2", "Number1"};
        QTest::newRow("0:00") << 0 << 0 << QStringList{"Number12", "oclock"};
        QTest::newRow("23:58 to midnight") << 23 << 58 << QStringList{"almost", "Number12", "oclock"};
        QTest::newRow("11:58 to noon") << 11 << 58 << QStringList{"almost", "Number12", "oclock"};
        QTest::newRow("12:58 to one") << 12 << 58 << QStringList{"almost", "Number1", "oclock"};
        QTest::newRow("0:32") << 0 << 32 << QStringList{"justgone", "half", "past", "Number12"};
        QTest::newRow("13:13") << 13 << 13 << QStringList{"almost", "quarter", "past", "Number1"};
    }
    void saynow()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(QStringList, said);
        QCOMPARE(saynowPhrases(hour, minutes), said);
    }

    // What a screen reader reads for the face: the same phrases, as words.
    void inWords_data()
    {
        // Number recordings become words, hyphenated when compound, "oclock" becomes "o'clock",
        // "number2" becomes "to" and "justgone" becomes "just gone".
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QString>("words");
        QTest::newRow("o'clock") << saytimPhrases(7, 0) << "seven o'clock";
        QTest::newRow("twenty past") << saytimPhrases(2, 20) << "twenty past two";
        QTest::newRow("twenty-five to") << saytimPhrases(5, 35) << "twenty-five to six";
        QTest::newRow("quarter to twelve") << saytimPhrases(11, 45) << "quarter to twelve";
        QTest::newRow("half past") << saytimPhrases(0, 30) << "half past twelve";
        QTest::newRow("ten to") << saytimPhrases(11, 50) << "ten to twelve";
        QTest::newRow("almost") << saynowPhrases(14, 23) << "almost twenty-five past two";
        QTest::newRow("just gone") << saynowPhrases(0, 1) << "just gone twelve o'clock";
    }
    void inWords()
    {
        QFETCH(QStringList, phrases);
        QFETCH(QString, words);
        QCOMPARE(phrasesInWords(phrases), words);
    }

    void phrasesPlayInTurn()
    {
        // Each phrase starts when the last has ended, with the sound off too.
        test::TestServices ts;
        state().soundoff = 1;
        EffectRunner runner;
        // 7:40 gives three recordings, each played as a .wav file. Each finish() ends the
        // recording playing and starts the next one, and the third finish ends the last, leaving
        // the runner idle.
        runner.act([] { return Effects{Effect::say(saytimPhrases(7, 40))}; });
        QCOMPARE(ts.sound.played, QStringList{"Number20.wav"});
        ts.sound.finish();
        QCOMPARE(ts.sound.played, (QStringList{"Number20.wav", "number2.wav"}));
        ts.sound.finish();
        ts.sound.finish();
        QCOMPARE(ts.sound.played, (QStringList{"Number20.wav", "number2.wav", "Number8.wav"}));
        // Each of the three recordings is started as one to wait for, which is what holds the next
        // one back until finish().
        QCOMPARE(ts.sound.waited, (QList<bool>{true, true, true}));
        QVERIFY(runner.idle());
    }
};

QTEST_GUILESS_MAIN(tst_speech)
#include "tst_speech.moc"
