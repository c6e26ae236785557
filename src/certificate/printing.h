#pragma once
// Printing the certificate: the win window's image on the default printer
// at the size rule, or, on a machine without any printer, a one-page PDF of
// the same image in the user's documents folder.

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
};

// Prints the certificate of `winner` on the printer `printerName`, or, when
// that is empty, saves it as a PDF named for the winner and the date.
PrintOutcome printCertificate(const QImage& image, const QSize& windowPixels,
                              const QString& printerName, const QString& winner,
                              const QDate& date);

}  // namespace qm
