#include "certificate/winrules.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

bool pictureBonus(int gamtype, int frtype, bool alwaysPictures)
{
    return alwaysPictures || gamtype == 1 || (gamtype == 3 && frtype == 1);
}

bool earnsBonus(int players, bool player1Won, int faults1, int faults2)
{
    if (players == 2)
        return (player1Won ? faults1 : faults2) == 0;
    return players == 1 && player1Won && faults1 == 0;
}

WinContent winContent(const WinFacts& f)
{
    WinContent c;
    c.label1 = QStringLiteral("Well done");
    c.label2 = (f.player1Won ? f.name1 : f.name2) + QStringLiteral(" !");
    // Only the computer's own win is a hard-luck screen: a child who called
    // themselves "Computer" and won is still congratulated.
    if (f.players == 1 && !f.player1Won && f.name2 == QLatin1String("Computer")) {
        c.hardLuck = true;
        c.label1 = QStringLiteral("Hard Luck");
        c.label2 = f.name1 + QStringLiteral(" !");
        c.label3 = QStringLiteral("Why not have another try?");
        return c;
    }
    if (f.player1Won || f.players == 2) {
        c.personWon = true;
        c.printButton = f.certificate;
        if (f.gamtype == 2 && f.optype == 3 && f.onetable == 1)
            c.label3 = QStringLiteral("You won a game of multiplication (%1 times table)").arg(f.qmax);
        else if (f.gamtype < 3)
            c.label3 = QStringLiteral("You won a game of ") + f.gamedesc +
                       QStringLiteral(" up to ") + QString::number(f.qmax);
        else
            c.label3 = QStringLiteral("You won a game of ") + f.gamedesc +
                       QStringLiteral(", level ") + QString::number(f.fracLevel);
        c.dateLine = true;
    } else {
        c.label3 = QStringLiteral("Hard luck ") + f.name1 + QLatin1Char('.');
    }
    c.alwayspic = pictureBonus(f.gamtype, f.frtype, f.alwaysPictures) ? 1 : 0;
    c.bonusok = earnsBonus(f.players, f.player1Won, f.faults1, f.faults2) ? 1 : 0;
    return c;
}

QString dateText(const QDate& date, const QLocale& locale, bool year)
{
    return locale.toString(date, year ? QStringLiteral("dddd, d  MMMM yyyy")
                                      : QStringLiteral("dddd, d  MMMM"));
}

}  // namespace qm
