// Rules of the option dialogs that need no window.
#include "dialogs/rules.h"
#include "support/fakes.h"

#include <QTest>

using namespace qm;

// Tests the option rules as plain functions on a State and on RangeBar values, with no dialogs
// built.
class tst_rules : public QObject {
    Q_OBJECT
private slots:
    void scramble_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("abc") << "abc"
                             << "BDF";
        QTest::newRow("capitals and digits") << "Zz09"
                                             << "[\\3=";
        // The longest password: its last character goes up by 32, Z to z.
        QTest::newRow("32 characters")
            << QString(32, QLatin1Char('z')) << QStringLiteral("[\\]^_`abcdefghijklmnopqrstuvwxyz");
    }
    void scramble()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QCOMPARE(pwscramble(password), stored);
    }

    // The longest allowed length is 32. An accented letter counts as a bad character, like blanks
    // and punctuation.
    void passwordCheck_data()
    {
        QTest::addColumn<QString>("pw");
        QTest::addColumn<int>("result");
        QTest::newRow("empty") << "" << int(PasswordCheck::Empty);
        QTest::newRow("letters and digits") << "Tavo2024" << int(PasswordCheck::Ok);
        QTest::newRow("blank inside") << "my pw" << int(PasswordCheck::BadChars);
        QTest::newRow("punctuation") << "pass!" << int(PasswordCheck::BadChars);
        QTest::newRow("accented letter") << "caf\u00e9" << int(PasswordCheck::BadChars);
        QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << int(PasswordCheck::Ok);
        QTest::newRow("33 characters")
            << QString(33, QLatin1Char('a')) << int(PasswordCheck::TooLong);
    }
    void passwordCheck()
    {
        QFETCH(QString, pw);
        QFETCH(int, result);
        // The result is compared as an int so a mismatch prints a plain number.
        QCOMPARE(int(checkPassword(pw)), result);
    }

    // A limit changed past the value takes the value with it, in the order
    // the limits are set.
    void barLimits()
    {
        // Fields run value, min, max, small change, as the checks below read them.
        RangeBar b {50, 6, 100, 2};
        // Lowering the minimum to 3 leaves 50 untouched.
        setBarMin(b, 3);
        QCOMPARE(b.value, 50);
        // A maximum of 12 pulls the value down to 12.
        setBarMax(b, 12);
        QCOMPARE(b.value, 12);
        // A minimum of 20, above the maximum 12, raises the maximum and the value to 20 as well.
        setBarMin(b, 20);
        QCOMPARE(b.min, 20);
        QCOMPARE(b.max, 20);
        QCOMPARE(b.value, 20);
        // A value past the maximum leaves the bar at 20.
        setBarValue(b, 99);
        QCOMPARE(b.value, 20);
    }

    void operations()
    {
        // TestServices sets up the global state() used below.
        test::TestServices ts;
        State& s = state();
        setBarValue(s.numRange, 50);
        // Multiplication from 50 gives 4 within 3..12 with small change 1. Addition afterwards
        // gives 6 within up to 100 with small change 2.
        chooseOperation(s, 3);
        QCOMPARE(s.numRange.value, 4);
        QCOMPARE(s.numRange.min, 3);
        QCOMPARE(s.numRange.max, 12);
        QCOMPARE(s.numRange.smallChange, 1);
        chooseOperation(s, 1);
        QCOMPARE(s.numRange.value, 6);
        QCOMPARE(s.numRange.max, 100);
        QCOMPARE(s.numRange.smallChange, 2);

        chooseOperation(s, 3);
        setTableMode(s, true);
        setBarValue(s.numRange, 1);
        QCOMPARE(s.numRange.value, 1);
        // Multiplication chosen again keeps table 1 within reach.
        chooseOperation(s, 3);
        QCOMPARE(s.numRange.min, 1);
        QCOMPARE(s.onetable, 1);
        setBarValue(s.numRange, 1);
        // Leaving table mode with value 1 lifts it to the minimum 3.
        setTableMode(s, false);
        QCOMPARE(s.numRange.value, 3);
        setTableMode(s, true);
        // Choosing subtraction clears onetable.
        chooseOperation(s, 2);
        QCOMPARE(s.onetable, 0);
    }

    // Counting 12 under addition drops to 7 with minimum 3. Back to counting, the maximum is 14
    // and the value stays 7.
    void counting()
    {
        test::TestServices ts;
        State& s = state();
        setBarValue(s.cntRange, 12);
        chooseCounting(s, 2);
        QCOMPARE(s.cntRange.value, 7);
        QCOMPARE(s.cntRange.min, 3);
        chooseCounting(s, 1);
        QCOMPARE(s.cntRange.max, 14);
        QCOMPARE(s.cntRange.value, 7);
    }

    // The bar holds 4 within 3..12. rngmax is applied only when optsread is 1 and the value lies
    // within the limits, both ends included; otherwise 4 stays.
    void savedRange_data()
    {
        QTest::addColumn<int>("optsread");
        QTest::addColumn<int>("rngmax");
        QTest::addColumn<int>("value");
        QTest::newRow("within") << 1 << 9 << 9;
        QTest::newRow("at the limit") << 1 << 12 << 12;
        QTest::newRow("outside") << 1 << 50 << 4;
        QTest::newRow("not accepted") << 0 << 9 << 4;
    }
    void savedRange()
    {
        QFETCH(int, optsread);
        QFETCH(int, rngmax);
        QFETCH(int, value);
        // A local State, so the global one is not touched.
        State s;
        s.optsread = optsread;
        s.rngmax = rngmax;
        RangeBar b {4, 3, 12, 1};
        applySavedRange(s, b);
        QCOMPARE(b.value, value);
    }

    // A missing, empty or one-byte options file counts as a first run; the four saved lines do
    // not.
    void firstRun_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("first");
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("empty") << QByteArray() << true << true;
        QTest::newRow("one byte") << QByteArray("0") << true << true;
        QTest::newRow("saved") << QByteArray("0\r\n0\r\n\"\"\r\n0\r\n") << true << false;
    }
    void firstRun()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(bool, first);
        test::TestServices ts;
        if (create)
            ts.writeFile("NUMOPT.DAT", content);  // matched without regard to case
        QCOMPARE(noProgramOptions(), first);
    }

    // The second default name depends on the player count: 1 gives "Computer", 2 gives "Player 2".
    void defaultNames()
    {
        QCOMPARE(defaultName1(), QStringLiteral("Player 1"));
        QCOMPARE(defaultName2(1), QStringLiteral("Computer"));
        QCOMPARE(defaultName2(2), QStringLiteral("Player 2"));
    }
};

// Builds the application object and runs each private slot as a test with its _data rows.
QTEST_MAIN(tst_rules)
#include "tst_rules.moc"
