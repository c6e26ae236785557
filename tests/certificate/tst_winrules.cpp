/*
 * Checks the rules behind the end-of-game window and its printed certificate, each a plain
 * function of a GameResult. winContent gives the window's labels, hard-luck flag and print button.
 * bonusFor decides whether a bonus is earned and whether it is a picture bonus. dateText,
 * certificateRect, paperFor, certificatePage and certificateFile format the day, place and lay out
 * the page, and pick a PDF name. Most checks are data-driven: each _data slot fills a table, and
 * QTest runs the matching slot once per row, where QTEST compares a result with the column of the
 * same name.
 */
#include "certificate/paper.h"
#include "certificate/winrules.h"
#include "print/printing.h"

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

// Runs under QTEST_GUILESS_MAIN, so no check here needs a window or a screen, only values and
// files.
class tst_winrules : public QObject {
    Q_OBJECT
private slots:
    // Who earns a bonus game and which one: faults spoil it, passes are not
    // counted at all, the computer never earns one; counting and pie
    // fractions are always picture matching, otherwise the menu tick says.
    void bonusAndGame_data()
    {
        // The columns' order and types must match the values pushed in every newRow below, or the
        // row fails at run time.
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("player1Won");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("faults1");
        QTest::addColumn<int>("faults2");
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("frtype");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("hardLuck");
        QTest::addColumn<bool>("earned");
        QTest::addColumn<bool>("pictures");

        // Only the winner's faults matter: player 1 won with none, so player 2's 3 faults do not
        // spoil the bonus.
        QTest::newRow("1 player, faultless, sums") << 1 << true << "Computer" << 0 << 3 << 2 << 0 << false << false << true << false;
        QTest::newRow("1 player, one fault") << 1 << true << "Computer" << 1 << 0 << 2 << 0 << false << false << false << false;
        // With sums, the tick alone decides between the picture bonus and the other one.
        QTest::newRow("1 player, ticked") << 1 << true << "Computer" << 0 << 0 << 2 << 0 << true << false << true << true;
        QTest::newRow("counting, unticked") << 1 << true << "Computer" << 0 << 0 << 1 << 0 << false << false << true << true;
        // gamtype 3 with frtype 1 gives pictures unticked, while frtype 2 in the next row does
        // not.
        QTest::newRow("pie fractions, unticked") << 1 << true << "Computer" << 0 << 0 << 3 << 1 << false << false << true << true;
        QTest::newRow("other fractions, unticked") << 2 << true << "Ben" << 0 << 0 << 3 << 2 << false << false << true << false;
        QTest::newRow("percentages, ticked") << 2 << true << "Ben" << 0 << 0 << 3 << 4 << true << false << true << true;
        // The mirror of the first rows: player 2 won faultless, so player 1's 5 faults are
        // ignored.
        QTest::newRow("2 players, player 2 faultless") << 2 << false << "Ben" << 5 << 0 << 2 << 0 << false << false << true << false;
        QTest::newRow("2 players, player 2 one fault") << 2 << false << "Ben" << 0 << 1 << 2 << 0 << false << false << false << false;
        QTest::newRow("2 players, player 1 one fault") << 2 << true << "Ben" << 1 << 0 << 2 << 0 << false << false << false << false;
        // With two players a second player named Computer is still a child: the bonus is earned
        // and the window is not hard luck.
        QTest::newRow("2 players, player 2 called Computer") << 2 << false << "Computer" << 3 << 0 << 1 << 0 << false << false << true << true;
        // The computer: no bonus.
        QTest::newRow("the computer won") << 1 << false << "Computer" << 0 << 0 << 1 << 0 << true << true << false << true;
        // Hard luck needs the name Computer, but with one player losing earns no bonus whatever
        // the opponent is called.
        QTest::newRow("a named computer won") << 1 << false << "Teddy" << 0 << 0 << 1 << 0 << false << false << false << true;
    }
    void bonusAndGame()
    {
        QFETCH(int, players);
        QFETCH(bool, player1Won);
        QFETCH(QString, name2);
        QFETCH(int, faults1);
        QFETCH(int, faults2);
        QFETCH(int, gamtype);
        QFETCH(int, frtype);
        QFETCH(bool, ticked);
        GameResult r;
        r.players = players;
        r.name1 = QStringLiteral("Anna");
        r.name2 = name2;
        r.player1Won = player1Won;
        r.faults1 = faults1;
        r.faults2 = faults2;
        r.gamtype = gamtype;
        // optype is the same in every row, so only gamtype, frtype and the tick choose the bonus
        // kind.
        r.optype = 1;
        r.frtype = frtype;
        QTEST(winContent(r, true).hardLuck, "hardLuck");
        const Bonus bonus = bonusFor(r, ticked);
        QTEST(bonus.earned, "earned");
        QTEST(bonus.pictures, "pictures");
    }

    void labels_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("player1Won");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("gamtype");
        QTest::addColumn<int>("optype");
        QTest::addColumn<int>("onetable");
        QTest::addColumn<int>("qmax");
        QTest::addColumn<QString>("gamedesc");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<bool>("dateLine");
        QTest::addColumn<bool>("printButton");

        // qmax gives the bound in "up to 20"; every winning child gets the date line and the print
        // button.
        QTest::newRow("addition")
            << 1 << true << "Anna" << "Computer" << 2 << 1 << 0 << 20 << "addition" << 1
            << "Well done" << "Anna !" << "You won a game of addition up to 20" << true << true;
        QTest::newRow("counting")
            << 1 << true << "Anna" << "Computer" << 1 << 0 << 0 << 9 << "counting" << 1
            << "Well done" << "Anna !" << "You won a game of counting up to 9" << true << true;
        // onetable set to 1 turns qmax into the table's number: qmax 7 gives "(7 times table)",
        // where the next row with 0 gives "up to 12".
        QTest::newRow("times table 7")
            << 2 << true << "Anna" << "Ben" << 2 << 3 << 1 << 7 << "multiplication tables" << 1
            << "Well done" << "Anna !" << "You won a game of multiplication (7 times table)" << true << true;
        QTest::newRow("multiplication, not one table")
            << 2 << true << "Anna" << "Ben" << 2 << 3 << 0 << 12 << "multiplication" << 1
            << "Well done" << "Anna !" << "You won a game of multiplication up to 12" << true << true;
        // gamtype 3 names fracLevel instead of qmax, and player1Won false puts player 2, Ben, in
        // label2.
        QTest::newRow("fractions level 3")
            << 2 << false << "Anna" << "Ben" << 3 << 0 << 0 << 5 << "decimals" << 3
            << "Well done" << "Ben !" << "You won a game of decimals, level 3" << true << true;
        // Losing to Computer keeps the child in label2 but drops the date line and the print
        // button.
        QTest::newRow("lost to Computer")
            << 1 << false << "Anna" << "Computer" << 2 << 1 << 0 << 20 << "addition" << 1
            << "Hard Luck" << "Anna !" << "Why not have another try?" << false << false;
        // Another name is congratulated as the winner, with the child named in label3; there is
        // still no date line or print button.
        QTest::newRow("lost to a named computer")
            << 1 << false << "Anna" << "Teddy" << 2 << 1 << 0 << 20 << "addition" << 1
            << "Well done" << "Teddy !" << "Hard luck Anna." << false << false;
        // A child who calls themselves Computer and wins is still congratulated.
        QTest::newRow("player 1 called Computer won")
            << 1 << true << "Computer" << "Computer" << 2 << 1 << 0 << 20 << "addition" << 1
            << "Well done" << "Computer !" << "You won a game of addition up to 20" << true << true;
        // Percent signs must come out literally; chained QString::arg calls on such text would
        // replace "%1" or "%2" with later arguments.
        QTest::newRow("a name with a percent sign")
            << 2 << true << "Anna %1" << "Ben" << 2 << 1 << 0 << 20 << "addition %2" << 1
            << "Well done" << "Anna %1 !" << "You won a game of addition %2 up to 20" << true << true;
    }
    void labels()
    {
        GameResult f;
        QFETCH(int, players);
        QFETCH(bool, player1Won);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(int, gamtype);
        QFETCH(int, optype);
        QFETCH(int, onetable);
        QFETCH(int, qmax);
        QFETCH(QString, gamedesc);
        QFETCH(int, level);
        f.players = players;
        f.player1Won = player1Won;
        f.name1 = name1;
        f.name2 = name2;
        f.gamtype = gamtype;
        f.optype = optype;
        f.onetable = onetable;
        f.qmax = qmax;
        f.gamedesc = gamedesc;
        f.fracLevel = level;
        // The ticked result is checked against every column; the unticked call below is checked
        // only for its print button.
        const WinContent c = winContent(f, true);
        QTEST(c.label1, "label1");
        QTEST(c.label2, "label2");
        QTEST(c.label3, "label3");
        QTEST(c.dateLine, "dateLine");
        QTEST(c.printButton, "printButton");
        // Unticked "&Certificate": never a print button.
        QVERIFY(!winContent(f, false).printButton);
    }

    void date_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Two spaces separate the day number and the month name in every locale here.
        QTest::newRow("English") << "en_GB" << "Monday, 5  March";
        QTest::newRow("French") << "fr_FR" << "lundi, 5  mars";
        QTest::newRow("German") << "de_DE" << "Montag, 5  M\u00e4rz";
    }
    void date()
    {
        QFETCH(QString, locale);
        // Without the third argument no year is added.
        QTEST(dateText(QDate(2029, 3, 5), QLocale(locale)), "text");
        // No leading zero on the day.
        QCOMPARE(dateText(QDate(2029, 3, 1), QLocale(QStringLiteral("en_GB"))),
                 QStringLiteral("Thursday, 1  March"));
        // Paper keeps the year.
        QFETCH(QString, text);
        // Passing true appends a space and the year to the same text.
        QCOMPARE(dateText(QDate(2029, 3, 5), QLocale(locale), true), text + QStringLiteral(" 2029"));
    }

    // The certificate fills the printable width (or height, when it is the
    // tighter), centred on the paper; uneven margins push it inside them.
    void certificateRect_data()
    {
        QTest::addColumn<QRectF>("printable");
        QTest::addColumn<QSizeF>("size");
        // The paper is 842 by 595 points (set in the test below). In the first row the scale is
        // 770/8010 ≈ 0.0961, so the height is 4605 × 0.0961 ≈ 442.7, centred at y = (595 −
        // 442.7)/2 ≈ 76.15.
        QTest::addColumn<QRectF>("where");
        // A4 on its side in points, half-inch margins.
        QTest::newRow("fills the width") << QRectF(36, 36, 770, 523) << QSizeF(8010, 4605)
                                         << QRectF(36, 76.15, 770, 442.7);
        // Height is tighter: the scale is 523/2000 = 0.2615, so the width is 261.5, centred at x =
        // (842 − 261.5)/2 = 290.25.
        QTest::newRow("too tall: fills the height") << QRectF(36, 36, 770, 523) << QSizeF(1000, 2000)
                                                    << QRectF(290.25, 36, 261.5, 523);
        // Width 706 gives a height of about 405.9 at y ≈ 94.6. Centring across the paper would put
        // x at (842 − 706)/2 = 68, left of the margin, so x stays at 100.
        QTest::newRow("wide left margin") << QRectF(100, 36, 706, 523) << QSizeF(8010, 4605)
                                          << QRectF(100, 94.6, 706, 405.9);
        // An empty certificate size yields a null rectangle.
        QTest::newRow("nothing to print") << QRectF(36, 36, 770, 523) << QSizeF() << QRectF();
    }
    void certificateRect()
    {
        QFETCH(QRectF, printable);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, where);
        const QRectF got = qm::certificateRect(QRectF(0, 0, 842, 595), printable, size);
        // Values are compared within 0.1 point because the expected ones are rounded; the message
        // shows what came back.
        const auto near = [](double a, double b) { return qAbs(a - b) < 0.1; };
        QVERIFY2(near(got.x(), where.x()) && near(got.y(), where.y()) &&
                     near(got.width(), where.width()) && near(got.height(), where.height()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }

    void paperByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        // The US, Canadian and Mexican locales expect Letter and the others A4; the QPageSize id
        // is compared as an int.
        QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("de_DE") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("en_AU") << "en_AU" << int(QPageSize::A4);
        QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("es_MX") << "es_MX" << int(QPageSize::Letter);
    }
    void paperByLocale()
    {
        QFETCH(QString, locale);
        QTEST(int(paperFor(QLocale(locale))), "paper");
    }

    // The page carries what the window shows, the date with its year and
    // "Bonus !" only when earned; everything stands inside the border.
    void certificatePage_data()
    {
        QTest::addColumn<bool>("computerWon");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("picture");
        // texts lists the text items in page order, and picture names the single picture item
        // expected.
        QTest::newRow("won with a bonus") << false << true
            << QStringList{"Well done", "Anna !", "You won a game of addition up to 20",
                           "on Monday, 14  December 2026", "Bonus !"}
            << ":/pictures/welldone.svg";
        QTest::newRow("won") << false << false
            << QStringList{"Well done", "Anna !", "You won a game of addition up to 20",
                           "on Monday, 14  December 2026"}
            << ":/pictures/welldone.svg";
        QTest::newRow("hard luck") << true << false
            << QStringList{"Hard Luck", "Anna !", "Why not have another try?"}
            << ":/pictures/hardluck.svg";
    }
    void certificatePage()
    {
        QFETCH(bool, computerWon);
        QFETCH(bool, bonus);
        QFETCH(QStringList, texts);
        QFETCH(QString, picture);
        GameResult f;
        f.players = 1;
        f.name1 = QStringLiteral("Anna");
        f.name2 = QStringLiteral("Computer");
        // One player losing to a second player named Computer is the hard-luck case from
        // bonusAndGame.
        f.player1Won = !computerWon;
        f.gamedesc = QStringLiteral("addition");
        f.qmax = 20;
        // The bonus flag comes from the row rather than from bonusFor, and the date is given with
        // its year.
        const Certificate page =
            qm::certificatePage(winContent(f, true), QDate(2026, 12, 14), bonus, QLocale(QStringLiteral("en_GB")));
        QStringList got;
        QStringList pictures;
        // Every item's box must lie at least 140 page units from each edge.
        const QRectF inside = QRectF(QPointF(), page.size).adjusted(140, 140, -140, -140);
        // Picture items go to pictures and the others to got, each list in page order, so the
        // comparison also checks the order of the texts.
        for (const CertificateItem& item : page.items) {
            (item.picture.isEmpty() ? got : pictures) << (item.picture.isEmpty() ? item.text : item.picture);
            QVERIFY2(inside.contains(item.box), qPrintable(item.text + item.picture));
        }
        QCOMPARE(got, texts);
        QCOMPARE(pictures, QStringList{picture});
    }

    // Named for the winner and the day; an earlier certificate is never
    // replaced; nothing in a name leads out of the folder.
    void certificateFileName()
    {
        // The folder starts empty, so numbering starts from the plain name.
        QTemporaryDir dir;
        const QDate d(2026, 12, 14);
        const QString first = certificateFile(dir.path(), QStringLiteral("Anna"), d);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Certificate for Anna 2026-12-14.pdf"));
        // Creating the first file makes the next call find that name taken and add "(2)".
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = certificateFile(dir.path(), QStringLiteral("Anna"), d);
        QCOMPARE(QFileInfo(second).fileName(),
                 QStringLiteral("Certificate for Anna 2026-12-14 (2).pdf"));
        QFile(second).open(QIODevice::WriteOnly);
        QCOMPARE(QFileInfo(certificateFile(dir.path(), QStringLiteral("Anna"), d)).fileName(),
                 QStringLiteral("Certificate for Anna 2026-12-14 (3).pdf"));

        // The path parts and the characters *, : and ? are dropped, leaving Zoë, and the file
        // stays directly in the folder.
        const QString odd = certificateFile(dir.path(), QStringLiteral("../../Zo\u00eb/*:?"), d);
        QCOMPARE(QFileInfo(odd).absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(QFileInfo(odd).fileName(), QStringLiteral("Certificate for Zo\u00eb 2026-12-14.pdf"));
        // A name made only of slashes leaves no winner, and "for" is left out too.
        QCOMPARE(QFileInfo(certificateFile(dir.path(), QStringLiteral("///"), d)).fileName(),
                 QStringLiteral("Certificate 2026-12-14.pdf"));
    }

    // A very long name is cut, by whole characters, so that every file
    // name, numbered ones too, fits the file system's 255 bytes, and a real
    // file of that name can be made.
    void longNamesFit_data()
    {
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("bytesPerChar");
        // bytesPerChar is each character's size in UTF-8, so é takes two. A value of 0 marks a
        // mix, where the whole-character check is skipped.
        QTest::newRow("200 accented") << QString(200, QChar(0xe9)) << 2;
        QTest::newRow("300 plain") << QString(300, QLatin1Char('a')) << 1;
        QTest::newRow("100 of three bytes") << QString(100, QChar(0x6f22)) << 3;
        QTest::newRow("mixed") << QString(QStringLiteral("Zo\u00eb Anna ")).repeated(30) << 0;
    }
    void longNamesFit()
    {
        QFETCH(QString, winner);
        QFETCH(int, bytesPerChar);
        QTemporaryDir dir;
        const QDate d(2026, 12, 14);
        QString previous;
        // Three calls, each creating its file, give the plain name, then "(2)", then "(3)".
        for (int n = 1; n <= 3; ++n) {
            const QString path = certificateFile(dir.path(), winner, d);
            const QString name = QFileInfo(path).fileName();
            const QByteArray bytes = QFile::encodeName(name);
            QVERIFY2(bytes.size() <= 255, bytes.constData());
            QVERIFY(bytes.size() > 200);   // cut no more than it must
            QCOMPARE(QFile::decodeName(bytes), name);   // no character cut in half
            // Only the first 20 characters are checked, since the rest may be cut.
            QVERIFY(name.startsWith(QStringLiteral("Certificate for ") + winner.left(20)));
            QVERIFY(name.endsWith(n == 1 ? QStringLiteral(" 2026-12-14.pdf")
                                         : QStringLiteral(" 2026-12-14 (%1).pdf").arg(n)));
            // 16 is the length of "Certificate for "; the winner part up to " 2026" must be a
            // whole number of characters.
            if (bytesPerChar)
                QCOMPARE(QFile::encodeName(name.mid(16, name.indexOf(QStringLiteral(" 2026")) - 16))
                                 .size() % bytesPerChar,
                         0);
            // Numbered names keep the plain name's stem. "Certificate for " takes 16 bytes and "
            // 2026-12-14 (3).pdf" takes 19, leaving at most 220 bytes for the winner, for example
            // 110 two-byte characters.
            if (n > 1)   // the same name with its number
                QCOMPARE(name.left(name.indexOf(QStringLiteral(" 2026"))),
                         previous.left(previous.indexOf(QStringLiteral(" 2026"))));
            QFile f(path);
            // NewOnly fails on an existing file, so each path must be unused and also accepted by
            // the file system.
            QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(f.errorString()));
            previous = name;
        }
    }
};

QTEST_GUILESS_MAIN(tst_winrules)
#include "tst_winrules.moc"
