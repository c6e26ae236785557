/*
 * Turns a GameResult into the win window's texts and flags, and formats the date line in the
 * user's locale.
 */
#include "certificate/winrules.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

WinContent winContent(const GameResult& r, bool printable)
{
    WinContent c;
    c.label1 = QStringLiteral("Well done");
    c.label2 = (r.player1Won ? r.name1 : r.name2) + QStringLiteral(" !");
    // Only the computer's own win is a hard-luck screen: a child who called
    // themselves "Computer" and won is still congratulated.
    if (r.players == 1 && !r.player1Won && r.name2 == QLatin1String("Computer")) {
        c.hardLuck = true;
        c.label1 = QStringLiteral("Hard Luck");
        c.label2 = r.name1 + QStringLiteral(" !");
        c.label3 = QStringLiteral("Why not have another try?");
        return c;
    }
    // A one-player loss to a winner not named "Computer" falls to the last branch: label2 names
    // that winner, label3 says "Hard luck" to name1, and there is no date line or print button.
    if (r.player1Won || r.players == 2) {
        c.printButton = printable;
        const Family family = Family(r.gamtype);
        // A single multiplication table is named by qmax, so qmax 7 gives "(7 times table)";
        // families before fractions say "up to" qmax, and fractions and later families give
        // fracLevel.
        if (family == Family::arithmetic && Operation(r.optype) == Operation::multiply && r.onetable == 1)
            c.label3 = QStringLiteral("You won a game of multiplication (%1 times table)").arg(r.qmax);
        else if (code(family) < code(Family::fractions))
            c.label3 = QStringLiteral("You won a game of ") + r.gamedesc +
                       QStringLiteral(" up to ") + QString::number(r.qmax);
        else
            c.label3 = QStringLiteral("You won a game of ") + r.gamedesc +
                       QStringLiteral(", level ") + QString::number(r.fracLevel);
        c.dateLine = true;
    } else {
        c.label3 = QStringLiteral("Hard luck ") + r.name1 + QLatin1Char('.');
    }
    return c;
}

QString dateText(const QDate& date, const QLocale& locale, bool year)
{
    // Both formats put two spaces after the day number; the day and month names come from the
    // locale.
    return locale.toString(date, year ? QStringLiteral("dddd, d  MMMM yyyy")
                                      : QStringLiteral("dddd, d  MMMM"));
}

}  // namespace qm
