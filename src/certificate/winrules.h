#pragma once
// What the win window says, without the window: the texts of its labels
// and the date line.

#include "core/result.h"

#include <QDate>
#include <QLocale>
#include <QSizeF>
#include <QString>

namespace qm {

// What the win window shows.
struct WinContent {
    bool hardLuck = false;    // the hard-luck picture and "Hard Luck"
    QString label1;
    QString label2;
    QString label3;
    bool dateLine = false;    // Label4 shows "on " and the date
    bool printButton = false;
};

// `printable`: "&Certificate" is ticked, so a person's win offers printing.
WinContent winContent(const GameResult& r, bool printable);

// "Monday, 5  March" in the user's language; "Monday, 5  March 2029" with
// the year, as paper keeps it.
QString dateText(const QDate& date, const QLocale& locale = QLocale(), bool year = false);

}  // namespace qm
