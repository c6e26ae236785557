#include "certificate/pdf.h"
#include "../progress/history.h"
#include "certificate/win.h"
#include "dialogs/modal.h"
#include "numbers/timers.h"
#include "numbers/widgets.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/state.h"
#include "support/fakes.h"
#include "ui/blinklabel.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QTest>

using namespace qm;

namespace {

// The win window, with messages recorded and the printer seam pointing
// where the test says.
struct Fixture {
    test::TestServices ts;
    struct Msg {
        MsgIcon icon;
        QString text;
        bool buttonsShown;    // the painted buttons while the message shows
        bool printingShown;   // "Printing  --  please be patient."
    };
    QList<Msg> messages;
    WinWindow* current = nullptr;

    Fixture()
    {
        GameTimer::setLive(false);
        setDialogHooks({nullptr,
                        [this](MsgIcon icon, const QString& text) {
                            const bool buttons = current && current->okButton->isVisible();
                            const bool printing = current && current->printingLabel->isVisible();
                            messages << Msg{icon, text, buttons, printing};
                            return true;
                        },
                        nullptr});
        // Never the real save dialog: it would wait for a person.
        setSaveDialog([this](QWidget*, const QString& suggested) {
            saveOffered << suggested;
            return QString();
        });
    }
    ~Fixture()
    {
        setDialogHooks({});
        setPrinterSeam({});
        setSaveDialog({});
    }
    QStringList saveOffered;   // the save dialog's suggested files
    QString folder() const { return ts.path(QStringLiteral("Documents")); }
    void noPrinter()
    {
        setPrinterSeam({[] { return QString(); }, nullptr, [this] { return folder(); }});
    }
    // A printer that writes what it prints to `file`.
    void printerTo(const QString& file)
    {
        setPrinterSeam({[] { return QStringLiteral("Office"); },
                        [file](QPrinter& p, const QString&) {
                            p.setOutputFormat(QPrinter::PdfFormat);
                            p.setOutputFileName(file);
                        },
                        [this] { return folder(); }});
    }
    static void click(PaintedButton* b)
    {
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
};

// A game of addition to 20 against the computer.
GameResult anna(const QString& name = QStringLiteral("Anna"), bool won = true)
{
    GameResult r;
    r.players = 1;
    r.name1 = name;
    r.name2 = QStringLiteral("Computer");
    r.player1Won = won;
    r.gamtype = 2;
    r.optype = 1;
    r.qmax = 20;
    r.gamedesc = QStringLiteral("addition");
    return r;
}

}  // namespace

class tst_win : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }

    void wellDoneWithBonus()
    {
        Fixture f;
        WinWindow w(anna(), true, true);
        w.load();
        QCOMPARE(w.titleLabel->text(), QStringLiteral("Well done"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("Anna !"));
        QCOMPARE(w.gameLabel->text(), QStringLiteral("You won a game of addition up to 20"));
        QCOMPARE(w.dateLabel->text(), QStringLiteral("on Monday, 14  December"));
        QVERIFY(!w.wellDonePicture->isHidden() && w.hardLuckPicture->isHidden());
        QVERIFY(!w.printButton->isHidden());
        // "Bonus !" blinks every half second where it stands; a screen
        // reader finds it only while it shows.
        QVERIFY(w.bonusBlinker->running());
        QCOMPARE(w.bonusBlinker->interval(), 500);
        w.show();
        QAccessibleInterface* bonus = QAccessible::queryAccessibleInterface(w.bonusLabel);
        QCOMPARE(bonus->role(), QAccessible::StaticText);
        QCOMPARE(bonus->text(QAccessible::Name), QStringLiteral("Bonus !"));
        for (bool lit : {false, true, false}) {
            QVERIFY(w.bonusLabel->isVisible());
            QCOMPARE(w.bonusLabel->lit(), lit);
            QCOMPARE(bonus->state().invisible, !lit);
            w.blinkBonus();
        }
        QVERIFY(w.printingLabel->isHidden());
    }

    void faultNoBonusNoCertificate()
    {
        Fixture f;
        WinWindow w(anna(), false, false);
        w.load();
        QVERIFY(!w.bonusBlinker->running());
        QVERIFY(w.printButton->isHidden());
        QVERIFY(w.practiceLines->isHidden());
    }

    // What practice moved shows under the buttons, a line a fact, in a
    // window made taller for it.
    void practiceSaysWhatMoved()
    {
        Fixture f;
        WinWindow plain(anna(), false, false);
        plain.load();
        GameResult r = anna();
        r.practiceMoved = {QStringLiteral("7 x 8: right first time 3 days running, learnt!"),
                           QStringLiteral("6 x 9: missed, back to box 1")};
        WinWindow w(r, false, false);
        w.load();
        QVERIFY(!w.practiceLines->isHidden());
        QCOMPARE(w.practiceLines->text(),
                 QStringLiteral("7 x 8: right first time 3 days running, learnt!\n6 x 9: missed, back to box 1"));
        QVERIFY(w.height() > plain.height());
        QVERIFY(w.practiceLines->geometry().top() > w.okButton->geometry().bottom());
        QVERIFY(w.rect().contains(w.practiceLines->geometry()));
    }

    void hardLuck()
    {
        Fixture f;
        WinWindow w(anna(QStringLiteral("Anna"), false), false, true);
        w.load();
        QCOMPARE(w.titleLabel->text(), QStringLiteral("Hard Luck"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("Anna !"));
        QCOMPARE(w.gameLabel->text(), QStringLiteral("Why not have another try?"));
        QVERIFY(w.dateLabel->text().isEmpty());
        QVERIFY(w.wellDonePicture->isHidden() && !w.hardLuckPicture->isHidden());
        QVERIFY(w.printButton->isHidden());
        QVERIFY(!w.bonusBlinker->running());
        QCOMPARE(w.accessibleName(), QStringLiteral("Hard Luck"));
    }

    // OK plays the click and closes the window; the caller goes on.
    void okCloses()
    {
        Fixture f;
        bool shown = false;
        setDialogHooks({[&](QDialog* d) {
                            auto* w = qobject_cast<WinWindow*>(d);
                            QVERIFY(w);
                            shown = w->isVisible();
                            f.ts.sound.played.clear();
                            Fixture::click(w->okButton);
                            QVERIFY(!w->isVisible());
                            QVERIFY(!w->bonusBlinker->running());
                        },
                        nullptr, nullptr});
        showWinWindow(nullptr, anna(), true, true);
        QVERIFY(shown);
        QCOMPARE(f.ts.sound.played, QStringList{QStringLiteral("2.wav")});  // the click
    }

    // No printer at all: a one-page PDF in the documents folder, and a
    // message saying where it went. A second certificate the same day does not replace the first.
    void noPrinterSavesPdf()
    {
        Fixture f;
        f.noPrinter();
        WinWindow w(anna(), true, true);
        f.current = &w;
        w.load();
        w.show();

        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 1);
        const Fixture::Msg m = f.messages[0];
        QCOMPARE(m.icon, MsgIcon::Information);
        const QString file = QDir(f.folder()).filePath(QStringLiteral("Certificate for Anna 2026-12-14.pdf"));
        QVERIFY2(m.text.endsWith(QDir::toNativeSeparators(file)), qPrintable(m.text));
        QVERIFY(m.text.startsWith(QLatin1String("There is no printer")));
        QVERIFY(m.printingShown);
        // The window is as it was.
        QVERIFY(w.okButton->isVisible() && w.printButton->isVisible());
        QVERIFY(w.printingLabel->isHidden());
        QVERIFY(w.bonusBlinker->running());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const test::PdfFacts facts = test::readPdf(pdf.readAll());
        QCOMPARE(facts.pages, 1);
        // Drawn, not a picture of the screen.
        QCOMPARE(facts.images.size(), 0);

        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.messages[1].text.endsWith(QStringLiteral("2026-12-14 (2).pdf")));
        QVERIFY(QFile::exists(file));
    }

    // A nearly full disc: no part of a certificate is left, nor reported saved.
    void aFullDiscLeavesNoPart()
    {
        Fixture f;
        f.noPrinter();
        QDir().mkpath(f.folder());
        WinWindow w(anna(), true, true);
        f.current = &w;
        w.load();
        w.show();
        {
            test::DiscFullAt full(8192);
            Fixture::click(w.printButton);
        }
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].icon, MsgIcon::Question);
        QVERIFY2(f.messages[0].text.contains(QStringLiteral("could not be written whole")),
                 qPrintable(f.messages[0].text));
        QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // The PDF as poppler reads it: the paper of the locale laid on its side,
    // the texts as text in embedded fonts (the date with its year, "Bonus !"
    // when earned), and the certificate filling the width, centred. A name
    // too long for its line is made smaller rather than run over the border.
    void certificateOnPaper_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("paper");
        QTest::newRow("Britain: A4") << "en_GB" << "Anna" << "(A4)";
        QTest::newRow("United States: Letter") << "en_US" << "Anna" << "(letter)";
        QTest::newRow("a long name") << "en_GB" << QStringLiteral("Anna-Kristina Wilhelmina Montgomery-Smythe")
                                     << "(A4)";
    }
    void certificateOnPaper()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QString, paper);
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.noPrinter();
        WinWindow w(anna(name), true, true);
        f.current = &w;
        w.load();
        Fixture::click(w.printButton);
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        QCOMPARE(f.messages.size(), 1);
        const QString file = f.messages[0].text.section(QLatin1Char('\n'), -1);
        QVERIFY2(QFile::exists(file), qPrintable(file));

        QString error;
        const QString info = QString::fromUtf8(test::poppler(QStringLiteral("pdfinfo"), {file}, &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts (\\S+)"));
        const auto m = size.match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        QCOMPARE(m.captured(3), paper);
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());  // on its side

        const QString text =
            QString::fromUtf8(test::poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}, &error))
                .simplified();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString& line : {QStringLiteral("Well done"), name + QStringLiteral(" !"),
                                    QStringLiteral("You won a game of addition up to 20"),
                                    QStringLiteral("on Monday, 14 December 2026"),
                                    QStringLiteral("Bonus !")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));

        // name type encoding emb sub uni object ID
        const QStringList fonts = QString::fromUtf8(test::poppler(QStringLiteral("pdffonts"), {file}, &error))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!fonts.isEmpty());
        static const QRegularExpression flags(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
        for (const QString& font : fonts)
            QVERIFY2(flags.match(font).captured(1) == QLatin1String("yes"), qPrintable(font));

        const QImage page = test::renderPage(file, 40, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        const QRect ink = test::inkBounds(page);
        QVERIFY2(ink.width() >= 0.70 * page.width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(ink.width()).arg(page.width())));
        QVERIFY(qAbs(ink.left() - (page.width() - 1 - ink.right())) <= 2);
        QVERIFY(qAbs(ink.top() - (page.height() - 1 - ink.bottom())) <= 2);
        // The border is the certificate's edge: the printable width (the
        // paper less its half-inch margins), with nothing beyond it.
        const int printable = page.width() - 40;
        QVERIFY2(qAbs(ink.width() - printable) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink.width()).arg(printable)));
    }

    // A winner's name of 200 accented letters (only a hand-edited options
    // file holds one) still gives certificates, the second one numbered.
    void longNameStillSaves()
    {
        Fixture f;
        f.noPrinter();
        const QString longName(200, QChar(0xe9));
        WinWindow w(anna(longName), true, true);
        f.current = &w;
        w.load();
        w.show();
        Fixture::click(w.printButton);
        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 2);
        QStringList files;
        for (const Fixture::Msg& m : f.messages) {
            QCOMPARE(m.icon, MsgIcon::Information);
            QVERIFY2(m.text.startsWith(QLatin1String("There is no printer")), qPrintable(m.text));
            files << m.text.mid(m.text.lastIndexOf(QLatin1Char('\n')) + 1);
        }
        QVERIFY(files[1].endsWith(QStringLiteral(" (2).pdf")));
        QVERIFY(f.saveOffered.isEmpty());
        for (const QString& file : files) {
            QVERIFY(QFileInfo(file).size() > 0);
            QVERIFY(QFile::encodeName(QFileInfo(file).fileName()).size() <= 255);
        }
    }

    // The documents folder cannot be made (a file stands in its way): the
    // message says why and where, and offers a save dialog; the file chosen
    // there gets the certificate. Cancel in the dialog gives up quietly.
    void unwritableFolderOffersAnother_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("saved elsewhere") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void unwritableFolderOffersAnother()
    {
        QFETCH(bool, choose);
        Fixture f;
        QFile blocker(f.ts.path(QStringLiteral("home")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString docs = f.ts.path(QStringLiteral("home/Documents"));
        setPrinterSeam({[] { return QString(); }, nullptr, [docs] { return docs; }});
        const QString chosen = f.ts.path(QStringLiteral("Anna's certificate.pdf"));
        QStringList suggested;
        setSaveDialog([&](QWidget*, const QString& s) {
            suggested << s;
            return choose ? chosen : QString();
        });
        WinWindow w(anna(), true, true);
        f.current = &w;
        w.load();
        w.show();
        Fixture::click(w.printButton);
        QCOMPARE(suggested.size(), 1);
        QVERIFY(suggested[0].endsWith(QStringLiteral(".pdf")));
        QCOMPARE(f.messages.size(), choose ? 2 : 1);
        const Fixture::Msg ask = f.messages[0];
        QCOMPARE(ask.icon, MsgIcon::Question);
        QVERIFY2(ask.text.startsWith(QStringLiteral("Error - unable to print certificate.")),
                 qPrintable(ask.text));
        QVERIFY(ask.text.contains(QDir::toNativeSeparators(docs)));
        QVERIFY(ask.text.contains(QStringLiteral("The folder cannot be made.")));
        QVERIFY(ask.text.endsWith(QStringLiteral("Do you want to save it in another folder?")));
        if (choose) {
            QCOMPARE(f.messages[1].icon, MsgIcon::Information);
            QCOMPARE(f.messages[1].text, QStringLiteral("The certificate was saved as a PDF file:\n\n")
                                             + QDir::toNativeSeparators(chosen));
            QFile pdf(chosen);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QCOMPARE(test::readPdf(pdf.readAll()).pages, 1);
        } else {
            QVERIFY(!QFile::exists(chosen));
        }
        QVERIFY(w.okButton->isVisible() && w.printButton->isVisible());
        QVERIFY(w.printingLabel->isHidden());
    }

    // A printer that cannot take the page: the two messages, once each, and
    // the window stays usable.
    void printerFails()
    {
        Fixture f;
        f.printerTo(f.ts.path(QStringLiteral("no/such/folder/page.pdf")));
        WinWindow w(anna(), true, true);
        f.current = &w;
        w.load();
        w.show();
        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(f.messages[0].icon, MsgIcon::Information);
        QCOMPARE(f.messages[0].text, QStringLiteral("Please check that your printer is ready. "));
        QVERIFY(f.messages[0].buttonsShown);
        QCOMPARE(f.messages[1].icon, MsgIcon::Exclamation);
        QCOMPARE(f.messages[1].text, QStringLiteral("Error - unable to print certificate."));
        QVERIFY(w.okButton->isVisible() && w.printButton->isVisible());
        QVERIFY(w.printingLabel->isHidden());
        QVERIFY(!QDir(f.folder()).exists());
    }

    // A working printer gets the same page: drawn, with the winner's name as text.
    void printerPrintsThePage()
    {
        Fixture f;
        const QString out = f.ts.path(QStringLiteral("printed.pdf"));
        f.printerTo(out);
        WinWindow w(anna(), true, true);
        f.current = &w;
        w.load();
        w.show();
        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 1);
        QFile pdf(out);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QCOMPARE(test::readPdf(bytes).pages, 1);
        QCOMPARE(test::readPdf(bytes).images.size(), 0);
        QString error;
        const QByteArray text = test::poppler(QStringLiteral("pdftotext"), {out, QStringLiteral("-")}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(text.contains("Anna !"));
        QVERIFY(!QDir(f.folder()).exists());
    }
};

QTEST_MAIN(tst_win)
#include "tst_win.moc"
