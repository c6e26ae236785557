/*
 * Lists calculator cases as key sequences with the readout after each key, the click letters and
 * the count of divide-by-zero messages. Each field holds one item per key, separated by single
 * blanks; addCalcRows turns every entry into a Qt Test data row, and calcCaption turns the "/"
 * written here into the division sign the calculator uses. Tests must keep keys, readouts and
 * clicks the same length.
 */
#pragma once
// Key sequences for the calculator and the readout after each key, shared
// by the logic test and the window test (which types them on the keyboard).
// Keys are captions separated by blanks, "/" standing for "÷". `clicks`
// has one letter a key: c when it plays the click, . when it is ignored.

#include <QString>
#include <QStringList>
#include <QTest>

namespace qm::test {

struct CalcCase {
    // The Qt Test row name, so it should be unique within the table.
    const char* name;
    // Split on single blanks: a double blank would give an empty key.
    const char* keys;
    // One readout per key, including keys that leave the readout as it was.
    const char* readouts;
    // Example: "1 2 3 4 5" has clicks "cccc.", since the fifth digit is ignored and the readout
    // stays "1234".
    const char* clicks;
    int divideByZero;  // messages shown
};

// Example: "7 / 0 =" reads 7, 7, 0 and then 7 again, with one message, so a division by zero keeps
// the first number.
inline const CalcCase kCalcCases[] = {
    {"four characters at most", "1 2 3 4 5", "1 12 123 1234 1234", "cccc.", 0},
    {"point after four digits", "1 2 3 4 . 5", "1 12 123 1234 1234. 1234.", "ccccc.", 0},
    {"one point only", "1 . . 5", "1 1. 1. 1.5", "cc.c", 0},
    {"point first", ". 5", "0. 0.5", "cc", 0},
    {"negative point", "- . 5", "- -0. -0.5", "ccc", 0},
    {"a leading zero stays", "0 5", "0 05", "cc", 0},
    {"negative numbers have three digits", "- 1 2 3 4", "- -1 -12 -123 -123", "cccc.", 0},
    {"divide by zero", "7 / 0 =", "7 7 0 7", "cccc", 1},
    {"divide by zero point", "5 / 0 . =", "5 5 0 0. 5", "ccccc", 1},
    {"four decimals", "1 0 / 3 =", "1 10 10 3 3.3333", "ccccc", 0},
    {"four decimals below 1000", "2 0 0 0 / 3 =", "2 20 200 2000 2000 3 666.6667", "ccccccc",
     0},
    {"two decimals above 1000", "5 0 0 0 / 3 =", "5 50 500 5000 5000 3 1666.67", "ccccccc", 0},
    {"whole above 100000", "9 9 9 9 X 9 9 = / 7 =",
     "9 99 999 9999 9999 9 99 989901 989901 7 141414", "ccccccccccc", 0},
    {"three decimals kept", "1 / 8 =", "1 1 8 0.125", "cccc", 0},
    {"negative first number", "- 5 + 3 =", "- -5 -5 3 -2", "ccccc", 0},
    {"negative four decimals", "- 1 / 3 =", "- -1 -1 3 -0.3333", "ccccc", 0},
    {"negative second number", "5 + - 3 =", "5 5 - -3 2", "ccccc", 0},
    {"minus twice after a number", "5 - - 3 =", "5 5 5 3 2", "cc.cc", 0},
    {"minus twice at the start", "- - 5", "- - -5", "ccc", 0},
    {"subtractions chain", "5 - 3 - 1 =", "5 5 3 2 1 1", "cccccc", 0},
    {"left to right", "2 + 3 X 4 =", "2 2 3 5 4 20", "cccccc", 0},
    {"equals repeated", "2 + 3 = = =", "2 2 3 5 5 5", "cccccc", 0},
    {"a new number after equals", "2 + 3 = 4 + 1 =", "2 2 3 5 4 4 1 5", "cccccccc", 0},
    {"decimals add", ". 5 + . 2 5 =", "0. 0.5 0.5 0. 0.2 0.25 0.75", "ccccccc", 0},
    {"an operand that is only minus", "5 + - = 3 = 4 + 1 =", "5 5 - - -3 - 4 4 1 5",
     "cccccccccc", 0},
    {"cancel", "5 + 3 C 2 =", "5 5 3 0 2 2", "cccccc", 0},
    {"a 12-digit product", "9 9 9 9 X 9 9 9 9 = X 9 9 9 9 =",
     "9 99 999 9999 9999 9 99 999 9999 99980001 99980001 9 99 999 9999 999700029999",
     "cccccccccccccccc", 0},
    {"beyond the readout", "9 9 9 9 X 9 9 9 9 = X 9 9 9 9 = X 9 9 9 9 =",
     "9 99 999 9999 9999 9 99 999 9999 99980001 99980001 9 99 999 9999 999700029999 "
     "999700029999 9 99 999 9999 9.9960006E+15",
     "cccccccccccccccccccccc", 0},
};

// The table as Qt Test data rows: keys, readouts, clicks, divideByZero.
inline void addCalcRows()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("readouts");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("divideByZero");
    // Every case becomes one row, in table order.
    for (const CalcCase& k : kCalcCases)
        QTest::newRow(k.name) << QString::fromLatin1(k.keys).split(QLatin1Char(' '))
                              << QString::fromLatin1(k.readouts).split(QLatin1Char(' '))
                              << QString::fromLatin1(k.clicks) << k.divideByZero;
}

inline QString calcCaption(const QString& key)
{
    // Only "/" is mapped; every other caption passes unchanged.
    return key == QLatin1String("/") ? QStringLiteral("\u00F7") : key;
}

}  // namespace qm::test
