#include "certificate/pdf.h"
#include "certificate/win.h"
#include "dialogs/modal.h"
#include "numbers/timers.h"
#include "numbers/widgets.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/state.h"
#include "support/fakes.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QtTest>

using namespace qm;

namespace {

// The win window after a game of addition to 20, with messages recorded
// and the printer seam pointing where the test says.
struct Fixture {
    test::TestServices ts;
    struct Msg {
        MsgIcon icon;
        QString text;
        bool buttonsShown;    // the painted buttons while the message shows
        bool printingShown;   // "Printing  --  please be patient."
    };
    QList<Msg> messages;
    win* current = nullptr;

    explicit Fixture(int players = 1)
    {
        GameTimer::setLive(false);
        qs() = {};
        State& s = state();
        s.gamtype = 2;
        s.optype = 1;
        s.players = players;
        s.numRange.value = 20;
        qs().qmax = 20;
        setDialogHooks({nullptr,
                        [this](MsgIcon icon, const QString& text) {
                            const bool buttons = current && current->okButton->isVisible();
                            const bool printing = current && current->Label22->isVisible();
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

MainFacts anna(bool certificate = true)
{
    return {QStringLiteral("Anna"), QStringLiteral("Computer"), true, certificate, false};
}

}  // namespace

class tst_win : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }

    void wellDoneWithBonus()
    {
        Fixture f;
        win w(anna());
        w.Form_Load();
        QCOMPARE(w.Label1->text(), QStringLiteral("Well done"));
        QCOMPARE(w.Label2->text(), QStringLiteral("Anna !"));
        QCOMPARE(w.Label3->text(), QStringLiteral("You won a game of addition up to 20"));
        QCOMPARE(w.Label4->text(), QStringLiteral("on Monday, 14  December"));
        QVERIFY(!w.picture1->isHidden() && w.Image1->isHidden());
        QVERIFY(!w.printButton->isHidden());
        QCOMPARE(state().bonusok, 1);
        QCOMPARE(state().alwayspic, 0);
        // "Bonus !" blinks every half second.
        QVERIFY(w.Timer1->running());
        QCOMPARE(w.Timer1->interval(), 500);
        QVERIFY(w.Label5->isHidden());
        w.Timer1_Timer();
        QVERIFY(!w.Label5->isHidden());
        w.Timer1_Timer();
        QVERIFY(w.Label5->isHidden());
        QVERIFY(w.Label22->isHidden());
    }

    void faultNoBonusNoCertificate()
    {
        Fixture f;
        state().faults1 = 1;
        state().bonusok = 1;
        win w(anna(false));
        w.Form_Load();
        QCOMPARE(state().bonusok, 0);
        QVERIFY(!w.Timer1->running());
        QVERIFY(w.printButton->isHidden());
    }

    void hardLuck()
    {
        Fixture f;
        state().bonusok = 1;
        state().alwayspic = 1;
        win w({QStringLiteral("Anna"), QStringLiteral("Computer"), false, true, false});
        w.Form_Load();
        QCOMPARE(w.Label1->text(), QStringLiteral("Hard Luck"));
        QCOMPARE(w.Label2->text(), QStringLiteral("Anna !"));
        QCOMPARE(w.Label3->text(), QStringLiteral("Why not have another try?"));
        QVERIFY(w.Label4->text().isEmpty());
        QVERIFY(w.picture1->isHidden() && !w.Image1->isHidden());
        QVERIFY(w.printButton->isHidden());
        QCOMPARE(state().bonusok, 0);
        QCOMPARE(state().alwayspic, 1);
        QVERIFY(!w.Timer1->running());
        QCOMPARE(w.accessibleName(), QStringLiteral("Hard Luck"));
    }

    // OK plays the click and closes the window; the caller goes on.
    void okCloses()
    {
        Fixture f;
        bool shown = false;
        setDialogHooks({[&](QDialog* d) {
                            auto* w = qobject_cast<win*>(d);
                            QVERIFY(w);
                            shown = w->isVisible();
                            f.ts.sound.played.clear();
                            Fixture::click(w->okButton);
                            QVERIFY(!w->isVisible());
                            QVERIFY(!w->Timer1->running());
                        },
                        nullptr, nullptr});
        showWinWindow(nullptr, anna());
        QVERIFY(shown);
        QCOMPARE(f.ts.sound.played, QStringList{QStringLiteral("2.wav")});  // the click
    }

    // No printer at all: a one-page PDF of the window, without its buttons,
    // in the documents folder, and a message saying where it went. A second
    // certificate the same day does not replace the first.
    void noPrinterSavesPdf()
    {
        Fixture f;
        f.noPrinter();
        win w(anna());
        f.current = &w;
        w.Form_Load();
        w.show();
        const QImage onScreen = w.grab().toImage();

        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 1);
        const Fixture::Msg m = f.messages[0];
        QCOMPARE(m.icon, MsgIcon::Information);
        const QString file = QDir(f.folder()).filePath(QStringLiteral("Certificate for Anna 2026-12-14.pdf"));
        QVERIFY2(m.text.endsWith(QDir::toNativeSeparators(file)), qPrintable(m.text));
        QVERIFY(m.text.startsWith(QLatin1String("There is no printer")));
        QVERIFY(m.printingShown && !m.buttonsShown);
        // The window is as it was.
        QVERIFY(w.okButton->isVisible() && w.printButton->isVisible());
        QVERIFY(w.Label22->isHidden());
        QVERIFY(w.Timer1->running());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const test::PdfFacts facts = test::readPdf(pdf.readAll());
        QCOMPARE(facts.pages, 1);
        QCOMPARE(facts.images.size(), 1);
        const QImage printed = facts.images[0];
        QCOMPARE(printed.size(), onScreen.size());
        // The buttons are not printed; "Bonus !" is, steadily. The picture
        // may be stored lossily, so colours are compared roughly.
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
                   qAbs(a.blue() - b.blue()) < 24;
        };
        const QColor back(192, 255, 192);
        const QPoint ok(w.okButton->x() + 6, w.okButton->geometry().center().y());
        QVERIFY(near(onScreen.pixelColor(ok), w.okButton->backColor()));
        QVERIFY(near(printed.pixelColor(ok), back));
        QVERIFY(near(printed.pixelColor(w.Label1->geometry().topLeft()), back));
        bool red = false;
        const QRect bonus = w.Label5->geometry();
        for (int x = bonus.left(); x < bonus.right() && !red; ++x)
            for (int y = bonus.top(); y < bonus.bottom() && !red; ++y)
                red = near(printed.pixelColor(x, y), QColor(255, 0, 0));
        QVERIFY(red);

        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.messages[1].text.endsWith(QStringLiteral("2026-12-14 (2).pdf")));
        QVERIFY(QFile::exists(file));
    }

    // A winner's name of 200 accented letters (only a hand-edited options
    // file holds one) still gives certificates, the second one numbered.
    void longNameStillSaves()
    {
        Fixture f;
        f.noPrinter();
        const QString longName(200, QChar(0xe9));
        win w({longName, QStringLiteral("Computer"), true, true, false});
        f.current = &w;
        w.Form_Load();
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
        win w(anna());
        f.current = &w;
        w.Form_Load();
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
        QVERIFY(w.Label22->isHidden());
    }

    // A printer that cannot take the page: the two messages, once each, and
    // the window stays usable.
    void printerFails()
    {
        Fixture f;
        f.printerTo(f.ts.path(QStringLiteral("no/such/folder/page.pdf")));
        win w(anna());
        f.current = &w;
        w.Form_Load();
        w.show();
        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(f.messages[0].icon, MsgIcon::Information);
        QCOMPARE(f.messages[0].text, QStringLiteral("Please check that your printer is ready. "));
        QVERIFY(f.messages[0].buttonsShown);
        QCOMPARE(f.messages[1].icon, MsgIcon::Exclamation);
        QCOMPARE(f.messages[1].text, QStringLiteral("Error - unable to print certificate."));
        QVERIFY(w.okButton->isVisible() && w.printButton->isVisible());
        QVERIFY(w.Label22->isHidden());
        QVERIFY(!QDir(f.folder()).exists());
    }

    // A working printer: the page holds the window at its own size.
    void printerPrintsAtWindowSize()
    {
        Fixture f;
        const QString out = f.ts.path(QStringLiteral("printed.pdf"));
        f.printerTo(out);
        win w(anna());
        f.current = &w;
        w.Form_Load();
        w.show();
        Fixture::click(w.printButton);
        QCOMPARE(f.messages.size(), 1);
        QFile pdf(out);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QCOMPARE(test::readPdf(bytes).pages, 1);
        QCOMPARE(test::readPdf(bytes).images.size(), 1);
        QVERIFY(!QDir(f.folder()).exists());
    }

    // The size rule on a real page: a window narrower than the printable
    // width keeps its size, a wider one shrinks to that width.
    void sizeOnThePage()
    {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
        const double dpi = p.resolution();
        // 486 x 259 pixels is 7290 x 3885 twips: 5.0625 x 2.6979 inches.
        const QRectF small = certificateRect(p, QSize(486, 259));
        QCOMPARE(small.topLeft(), QPointF(0, 0));
        QVERIFY(qAbs(small.width() - 5.0625 * dpi) < 0.01);
        QVERIFY(qAbs(small.height() - 259 / 96.0 * dpi) < 0.01);
        // 960 pixels is 10 inches; A4 less the margins is 7.27 inches wide.
        const double printable = 210 / 25.4 - 1;
        const QRectF wide = certificateRect(p, QSize(960, 480));
        // (The page layout gives inches to two places.)
        QVERIFY(qAbs(wide.width() - printable * dpi) < 0.01 * dpi);
        QCOMPARE(wide.height(), wide.width() / 2);
    }
};

QTEST_MAIN(tst_win)
#include "tst_win.moc"
