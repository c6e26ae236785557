#pragma once
// Printing the certificate: drawn as text and vector pictures on a page of
// its own, on the default printer or, on a machine without any printer, as a
// one-page PDF in the user's documents folder.
//
// This is a module of its own (print/libquillomath-print.so in the program folder),
// loaded when the win window first asks for a printer: the printing library
// is large, and the program's start does not need it.

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace qm {

// The machine's printers, behind a seam so tests run without one.
struct PrinterSeam {
    // The printer to use: the default one, else the first installed; empty
    // when the machine has no printer at all.
    std::function<QString()> printerName;
    // Points `printer` at the printer called `name`.
    std::function<void(QPrinter& printer, const QString& name)> select;
    // Where a certificate is saved when there is no printer.
    std::function<QString()> documentsFolder;
};

// One text or picture of the certificate, placed in twips on its design.
struct CertificateItem {
    QRectF box;
    QString text;
    QString picture;      // an SVG file; then `text` is empty
    double points = 12;   // Arial bold
    QColor colour = Qt::black;
};

// The certificate as it goes on paper.
struct Certificate {
    QSizeF size;          // twips
    QColor border = Qt::darkGreen;
    QColor inner = QColor(218, 165, 32);
    QList<CertificateItem> items;
};

// The paper the shops sell where `locale` is used: Letter in North and
// Central America and the Philippines, A4 elsewhere.
QPageSize::PageSizeId paperFor(const QLocale& locale);

// Where a certificate of `size` goes on the paper: as wide as the printable
// area (less when that would make it too tall), keeping its proportions,
// centred on the paper and inside the printable area. All in one unit.
QRectF certificateRect(const QRectF& paper, const QRectF& printable, const QSizeF& size);

// Draws the certificate into `target` (painter units): its border, its
// texts as text (a text too long for its box is made smaller to fit) and its
// pictures as vectors.
void drawCertificate(QPainter& painter, const QRectF& target, const Certificate& c);

// The longest file name the file systems take, in the bytes they store.
constexpr qsizetype kMaxFileNameBytes = 255;

// A new file in `folder` for the certificate of `winner` on `date`; an
// earlier certificate of the same day is never replaced (" (2)" and on).
// Characters a file name cannot hold are left out of the name, and a long
// name is cut, by whole characters, so the file name fits kMaxFileNameBytes.
QString certificateFile(const QString& folder, const QString& winner, const QDate& date);

const PrinterSeam& printerSeam();
// Replaces the seam; an empty function falls back to the real one.
void setPrinterSeam(PrinterSeam seam);

// Sets up `printer` for a certificate: the paper of the user's locale, laid
// on its side, with half-inch margins where the printer allows them.
void preparePage(QPrinter& printer, const QLocale& locale = QLocale());

// Draws the certificate on one page of `printer`. False when the page could
// not be started or finished.
bool printPage(QPrinter& printer, const Certificate& c);

struct PrintOutcome {
    bool ok = false;
    QString savedTo;   // the PDF file, when there was no printer
    // When a PDF could not be saved: the file tried (when it came to one),
    // the folder it was to go in, and why.
    QString tried;
    QString folder;
    QString why;
};

// Prints the certificate of `winner` on the printer `printerName`, or, when
// that is empty, saves it as a PDF named for the winner and the date.
PrintOutcome printCertificate(const Certificate& c, const QString& printerName,
                              const QString& winner, const QDate& date);

// Saves the certificate as a one-page PDF in `file` (replacing it).
PrintOutcome savePdf(const Certificate& c, const QString& file);

// What the program calls, through the pointer the module hands out.
struct PrintingModule {
    QString (*printerName)();
    PrintOutcome (*printCertificate)(const Certificate& c, const QString& printerName,
                                     const QString& winner, const QDate& date);
    PrintOutcome (*savePdf)(const Certificate& c, const QString& file);
};

}  // namespace qm

// The module's one entry point, found by name when it is loaded.
extern "C" const qm::PrintingModule* quillomathPrinting();
