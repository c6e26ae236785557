#pragma once
// Printing the certificate: the win window's image on the default printer
// at the size rule, or, on a machine without any printer, a one-page PDF of
// the same image in the user's documents folder.
//
// This is a module of its own (libquillomath-print.so beside the program),
// loaded when the win window first asks for a printer: the printing library
// is large, and the program's start does not need it.

#include <QDate>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QImage;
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
// The certificate's size on the page, in the unit of both arguments: the
// window's own size, or scaled down to the printable width keeping its
// proportions when it is wider.
QSizeF printedSize(const QSizeF& window, double printableWidth);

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

// Where the certificate goes on `printer`'s page, in device pixels: the top
// left of the printable area, at the window's on-screen size (15 twips a
// pixel) or, when that is wider than the printable width, at that width
// with the proportions kept.
QRectF certificateRect(const QPrinter& printer, const QSize& windowPixels);

// Draws `image` on one page of `printer` at the top left of the printable
// area, at certificateRect. False when the page could not be started or
// finished.
bool printImage(QPrinter& printer, const QImage& image, const QSize& windowPixels);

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
PrintOutcome printCertificate(const QImage& image, const QSize& windowPixels,
                              const QString& printerName, const QString& winner,
                              const QDate& date);

// Saves the certificate as a one-page PDF in `file` (replacing it).
PrintOutcome savePdf(const QImage& image, const QSize& windowPixels, const QString& file);

// What the program calls, through the pointer the module hands out.
struct PrintingModule {
    QString (*printerName)();
    PrintOutcome (*printCertificate)(const QImage& image, const QSize& windowPixels,
                                     const QString& printerName, const QString& winner,
                                     const QDate& date);
    PrintOutcome (*savePdf)(const QImage& image, const QSize& windowPixels, const QString& file);
};

}  // namespace qm

// The module's one entry point, found by name when it is loaded.
extern "C" const qm::PrintingModule* quillomathPrinting();
