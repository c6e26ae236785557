/*
 * Builds the win window from a GameResult: winContent decides its texts, pictures and print
 * button, load puts them on the labels, and the same content feeds the paper certificate through
 * certificatePage. Printing goes through the printing module. When there is no printer the module
 * saves a PDF, and when that fails too offerOtherFolder keeps asking for another file. The bonus
 * blinker runs only while the window shows and is held lit during printing. showWinWindow waits on
 * a stack window; openWinWindow leaves a heap window open and reports its closing through a
 * callback.
 */
#include "certificate/win.h"

#include "certificate/paper.h"

#include "dialogs/modal.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "sound/sound.h"
#include "ui/blinklabel.h"
#include "ui/gametimer.h"
#include "ui/make.h"
#include "ui/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace qm {

namespace {

const QColor kBack(192, 255, 192);

// Holds the save dialog set by setSaveDialog; while it is empty, offerOtherFolder falls back to
// realSaveDialog.
SaveDialog& saveDialog()
{
    static SaveDialog d;
    return d;
}

QString realSaveDialog(QWidget* parent, const QString& suggested)
{
    QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Save the certificate"),
                                                suggested, QStringLiteral("PDF files (*.pdf)"));
    // The .pdf ending is added only when missing, compared without case: "cert" becomes "cert.pdf"
    // and "Cert.PDF" stays as it is; a cancelled dialog's empty name stays empty.
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

// The window's labels: bold Arial, centred, in one colour.
template <class L>
L* colouredLabel(L* l, const char* name, QRect tw, double pt, const QColor& colour)
{
    placedLabel(l, name, tw, arial(pt, true));
    setTextColour(l, colour);
    return l;
}

// A label where the certificate has its item.
template <class L>
L* itemLabel(L* l, const char* name, WinItem item)
{
    const WinPlace p = winPlace(item);
    return colouredLabel(l, name, p.box, p.points, p.colour);
}

QLabel* label(QWidget* parent, const char* name, WinItem item, const QString& text = QString())
{
    return itemLabel(new QLabel(text, parent), name, item);
}

Picture* picture(QWidget* parent, const char* name, WinItem item, const QString& spoken)
{
    const WinPlace place = winPlace(item);
    auto* p = new Picture(parent);
    p->setObjectName(QString::fromLatin1(name));
    placeTwips(p, place.box.x(), place.box.y(), place.box.width(), place.box.height());
    p->setPicture(place.picture, spoken);
    return p;
}

}  // namespace

WinWindow::WinWindow(const GameResult& result, bool bonus, bool printable, QWidget* parent)
    : QDialog(parent), result_(result), bonus_(bonus), printable_(printable)
{
    setObjectName("win");
    setWindowTitle(QString());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(twips(7290), twips(3885));

    titleLabel = label(this, "Label1", WinItem::Title, QStringLiteral("Well done"));
    nameLabel = label(this, "Label2", WinItem::Name);
    gameLabel = label(this, "Label3", WinItem::Game);
    dateLabel = label(this, "Label4", WinItem::Date);
    // Starts unlit; once load starts the blinker for an earned bonus, blinkBonus flips it on each
    // 500 ms tick.
    bonusLabel = itemLabel(new BlinkLabel(QStringLiteral("Bonus !"), this), "Label5", WinItem::Bonus);
    bonusLabel->setLit(false);
    printingLabel = colouredLabel(new QLabel(QStringLiteral("Printing  --  please be patient."), this),
                            "Label22", {2685, 3390, 4275, 315}, 10, Qt::black);
    printingLabel->hide();
    // Practice's news takes a line each below the buttons; without any the
    // window is as it always was.
    const QStringList& moved = result.practiceMoved;
    constexpr int kLineTwips = 270;
    // One 270-twip line per moved entry, starting at the window's old bottom edge: two entries
    // make the label 540 twips tall.
    practiceLines = colouredLabel(new QLabel(moved.join(QLatin1Char('\n')), this), "practiceLines",
                                  {240, 3840, 6810, kLineTwips * int(moved.size())}, 10, Qt::black);
    practiceLines->setVisible(!moved.isEmpty());
    // The window grows by a 60-twip gap plus the lines: with two entries it is 3885 + 60 + 540 =
    // 4485 twips high.
    if (!moved.isEmpty())
        resize(twips(7290), twips(3885 + 60 + kLineTwips * int(moved.size())));
    wellDonePicture = picture(this, "picture1", WinItem::WellDone,
                       QStringLiteral("a gold cup with a star: well done"));
    hardLuckPicture = picture(this, "Image1", WinItem::HardLuck,
                     QStringLiteral("a rain cloud with a rainbow behind it: hard luck"));
    hardLuckPicture->hide();

    okButton = new PaintedButton(this);
    okButton->setObjectName("Picture5(1)");
    placeTwips(okButton, 3000, 3345, 1335, 390);
    printButton = new PaintedButton(this);
    printButton->setObjectName("Picture5(6)");
    placeTwips(printButton, 4950, 3345, 1785, 390);
    for (PaintedButton* b : {okButton, printButton}) {
        b->setFont(arial(10, true));
        b->setBackColor(QColor(255, 240, 170));
    }
    printButton->hide();

    bonusBlinker = new GameTimer(QStringLiteral("Timer1"), 500, this);
    connect(bonusBlinker, &GameTimer::timeout, this, &WinWindow::blinkBonus);
    connect(okButton, &PaintedButton::clicked, this, [this] {
        clicksnd();
        accept();
    });
    connect(printButton, &PaintedButton::clicked, this, &WinWindow::printClick);
}

void WinWindow::load()
{
    scaleform(this);
    centreform(this);
    okButton->setCaption(QStringLiteral("OK"));
    printButton->setCaption(QStringLiteral("Print Certificate"));

    // The content is worked out here and not in the constructor, so load must run before the
    // window shows or certificate() is called, since both read content_.
    content_ = winContent(result_, printable_);

    titleLabel->setText(content_.label1);
    nameLabel->setText(content_.label2);
    gameLabel->setText(content_.label3);
    // The window's date has no year; the certificate's date line asks dateText for one.
    dateLabel->setText(content_.dateLine
                        ? QStringLiteral("on ") + dateText(services().clock->now().date())
                        : QString());
    wellDonePicture->setVisible(!content_.hardLuck);
    hardLuckPicture->setVisible(content_.hardLuck);
    printButton->setVisible(content_.printButton);
    setAccessibleName(content_.label1);
    if (bonus_)
        bonusBlinker->start();
}

void WinWindow::blinkBonus() { bonusLabel->setLit(!bonusLabel->lit()); }

void WinWindow::printClick()
{
    // The readiness reminder comes only when a printer exists; with none, printfrm goes straight
    // to saving a PDF.
    if (!printerName().isEmpty())
        message(this, MsgIcon::Information, QStringLiteral("Please check that your printer is ready. "),
                QStringLiteral("Print"));
    // The blinker is stopped with "Bonus !" lit, so the label stays steady while printing runs; it
    // starts again afterwards.
    if (bonus_) {
        bonusBlinker->stop();
        bonusLabel->setLit(true);
    }
    printfrm();
    printingLabel->hide();
    if (bonus_)
        bonusBlinker->start();
}

Certificate WinWindow::certificate() const
{
    return certificatePage(content_, services().clock->now().date(), bonus_);
}

void WinWindow::printfrm()
{
    const Certificate page = certificate();
    printingLabel->show();
    // Paint the line now: the printer may keep us waiting.
    printingLabel->repaint();
    const QString printer = printerName();
    const QString winner = result_.player1Won ? result_.name1 : result_.name2;
    const PrintingModule* module = printingModule();
    // Without a module the outcome stays default, with ok false, so the error message below
    // follows.
    const PrintOutcome out =
        module ? module->printCertificate(page, printer, winner, services().clock->now().date())
               : PrintOutcome{};
    // A failure that comes with a reason leads to the offer of another folder in place of the
    // plain error.
    if (!out.ok && module && !out.why.isEmpty()) {
        offerOtherFolder(module, page, out);
        return;
    }
    // A success with savedTo set means there was no printer and a PDF was written; a success with
    // it empty means the page was printed, and nothing more is said.
    if (!out.ok)
        message(this, MsgIcon::Exclamation, QStringLiteral("Error - unable to print certificate."));
    else if (!out.savedTo.isEmpty())
        message(this, MsgIcon::Information,
                QStringLiteral("There is no printer on this computer, so the certificate was "
                               "saved as a PDF file:\n\n") +
                    out.savedTo);
}

void WinWindow::offerOtherFolder(const PrintingModule* module, const Certificate& page, PrintOutcome out)
{
    // The dialog is picked once per call and copied: the one set through setSaveDialog when there
    // is one, else the real one.
    const SaveDialog& choose = saveDialog() ? saveDialog() : SaveDialog(realSaveDialog);
    while (!out.ok) {
        // The folder shown is the one the module reports, or a general phrase when it reports
        // none.
        const QString where = out.folder.isEmpty() ? QStringLiteral("the documents folder")
                                                   : out.folder;
        if (!message(this, MsgIcon::Question,
                     QStringLiteral("Error - unable to print certificate.\n\nThere is no printer "
                                    "on this computer, and the certificate could not be saved as "
                                    "a PDF file in\n\n%1\n\n%2\n\nDo you want to save it in "
                                    "another folder?")
                         .arg(where, out.why)))
            return;
        // The suggested file keeps the name of the path that failed, put in the home folder; with
        // no such path it is Certificate.pdf.
        const QString name = out.tried.isEmpty() ? QStringLiteral("Certificate.pdf")
                                                 : QFileInfo(out.tried).fileName();
        const QString file = choose(this, QDir::home().filePath(name));
        if (file.isEmpty())
            return;
        // out is a by-value parameter, so each retry's outcome replaces it and drives the loop,
        // which ends on a saved file, a refused offer or a cancelled dialog.
        out = module->savePdf(page, file);
    }
    message(this, MsgIcon::Information,
            QStringLiteral("The certificate was saved as a PDF file:\n\n") + out.savedTo);
}

void setSaveDialog(SaveDialog dialog) { saveDialog() = std::move(dialog); }

void WinWindow::hideEvent(QHideEvent* e)
{
    // Stopping here keeps the blink timer from running on once OK or closing hides the window.
    bonusBlinker->stop();
    QDialog::hideEvent(e);
}

void showWinWindow(QWidget* parent, const GameResult& result, bool bonus, bool printable)
{
    WinWindow w(result, bonus, printable, parent);
    w.load();
    runModal(&w);
}

void openWinWindow(QWidget* parent, const GameResult& result, bool bonus, bool printable,
                   std::function<void()> closed)
{
    // Made on the heap because openModal returns at once; the check on closed lets callers pass an
    // empty callback.
    auto* w = new WinWindow(result, bonus, printable, parent);
    w->load();
    openModal(w, [closed = std::move(closed)](int) {
        if (closed)
            closed();
    });
}

}  // namespace qm
