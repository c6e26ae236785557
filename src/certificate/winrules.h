#pragma once
// What the win window says and decides, without the window: the texts of
// its labels, whether a bonus game was earned and which one, and the date
// line.

#include <QDate>
#include <QLocale>
#include <QSizeF>
#include <QString>

namespace qm {

// Whether a bonus game is picture matching: always in counting games and
// in fractions shown as pies (variant 1), otherwise when "&Always use
// Picture Matching" is ticked.
bool pictureBonus(int gamtype, int frtype, bool alwaysPictures);

// Whether the winner earned a bonus game: a person who won without a
// wrong answer or a time-out. Passes are not faults; the computer never
// earns one.
bool earnsBonus(int players, bool player1Won, int faults1, int faults2);

// What the win window reads when it opens.
struct WinFacts {
    int players = 2;
    QString name1;            // the main window's name labels
    QString name2;
    bool player1Won = true;   // player 1's name label is the enabled one
    int gamtype = 2;
    int optype = 1;
    int frtype = 1;
    int onetable = 0;
    int qmax = 0;             // the range the game was played to (the table in times-table mode)
    QString gamedesc;         // the variant's name
    int fracLevel = 1;        // the fraction range bar
    int faults1 = 0;
    int faults2 = 0;
    bool certificate = false;     // "&Certificate" ticked
    bool alwaysPictures = false;  // "&Always use Picture Matching" ticked
};

// What the win window shows and sets.
struct WinContent {
    bool hardLuck = false;    // the hard-luck picture and "Hard Luck"
    QString label1;
    QString label2;
    QString label3;
    bool dateLine = false;    // Label4 shows "on " and the date
    bool printButton = false;
    bool personWon = false;
    int bonusok = 0;
    int alwayspic = -1;       // -1: left as it is
};

WinContent winContent(const WinFacts& f);

// "Monday, 5  March" in the user's language; "Monday, 5  March 2029" with
// the year, as paper keeps it.
QString dateText(const QDate& date, const QLocale& locale = QLocale(), bool year = false);

}  // namespace qm
