/*
 * Checks how the shell picks its interface language. desktopLanguage is given an environment built
 * here and the list of languages the program speaks. chooseLanguage lets a user's own pick
 * override that result. readLanguage, writeLanguage and parseLanguage keep the pick under [window]
 * in the per-user settings file. Every row of desktop runs against the same five-language list, so
 * a row's expected value is also what chooseLanguage must fall back to.
 */
#include "shell/language.h"
#include "shell/settings.h"
#include "support/fakes.h"

#include <QDir>
#include <QTest>

using namespace qm;

class tst_language : public QObject {
    Q_OBJECT

private slots:
    // The desktop's language as gettext finds it, the first we speak.
    void desktop_data()
    {
        QTest::addColumn<QStringList>("env");   // NAME=value
        QTest::addColumn<QString>("language");
        // With no variable set at all, the result falls back to en.
        QTest::newRow("nothing set") << QStringList{} << "en";
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANG with a modifier") << QStringList{"LANG=fr_BE@euro"} << "fr";
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << "es";
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE's first we speak")
            << QStringList{"LANGUAGE=nl:pt_BR:es", "LANG=de_DE.UTF-8"} << "es";
        QTest::newRow("LANGUAGE none we speak, then the locale")
            << QStringList{"LANGUAGE=nl:sv", "LANG=it_CH.UTF-8"} << "it";
        // gettext ignores LANGUAGE under the C locale.
        QTest::newRow("C locale") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "en";
        // LC_ALL=POSIX overrides LANG=fr_FR and, like C, switches LANGUAGE off, so the fallback en
        // results.
        QTest::newRow("POSIX") << QStringList{"LANGUAGE=de", "LC_ALL=POSIX", "LANG=fr_FR"} << "en";
        QTest::newRow("not ours") << QStringList{"LANG=ja_JP.UTF-8"} << "en";
        // en_GB reduces to en, which is listed, so the de after it is never tried.
        QTest::newRow("English") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "en";
    }
    void desktop()
    {
        QFETCH(QStringList, env);
        QFETCH(QString, language);
        QProcessEnvironment e;
        for (const QString& kv : env)
            e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        const QStringList ours{"de", "en", "es", "fr", "it"};
        QCOMPARE(desktopLanguage(e, ours), language);
        // The user's own choice wins when it is one we speak.
        QCOMPARE(chooseLanguage("IT", e, ours), QStringLiteral("it"));
        // A choice the program does not speak, or an empty one, gives the same desktop result as
        // this row.
        QCOMPARE(chooseLanguage("nl", e, ours), language);
        QCOMPARE(chooseLanguage("", e, ours), language);
    }

    // The choice is the key language of [window] in the per-user settings
    // file, beside the full-screen key, each kept when the other is written.
    void settingsKey()
    {
        test::TestServices ts;
        // Before any settings file exists there is no stored choice, and the result is a null
        // QString.
        QCOMPARE(readLanguage(), QString());
        QVERIFY(QDir().mkpath(ts.path("config/Quillomath")));
        ts.writeFile("config/Quillomath/Quillomath.ini",
                     "[other]\nlanguage=es\n\n[window]\nfullScreen=true\n");
        // A language key under [other] is not taken; only the [window] section counts.
        QCOMPARE(readLanguage(), QString());
        QVERIFY(writeLanguage("fr"));
        QCOMPARE(readLanguage(), QStringLiteral("fr"));
        QVERIFY(readFullScreen());
        QVERIFY(writeFullScreen(false));
        QVERIFY(writeLanguage("de"));
        // Each write replaces only its own key. The [other] section survives byte for byte,
        // fullScreen keeps the false written just before, and language follows it.
        QCOMPARE(ts.readFile("config/Quillomath/Quillomath.ini"),
                 QByteArray("[other]\nlanguage=es\n\n[window]\nfullScreen=false\nlanguage=de\n"));
        // parseLanguage works on raw ini text and trims the blanks around the value.
        QCOMPARE(parseLanguage("[window]\nlanguage = it \n"), QStringLiteral("it"));
    }
};

QTEST_GUILESS_MAIN(tst_language)
#include "tst_language.moc"
