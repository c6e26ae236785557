#include "print/printing.h"

#include "shell/forms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace qm {

namespace {

// Off by default; QT_LOGGING_RULES="quillomath.certificate.info=true" shows it.
Q_LOGGING_CATEGORY(lcPrint, "quillomath.certificate", QtWarningMsg)

PrinterSeam& seam()
{
    static PrinterSeam s;
    return s;
}

QString realPrinterName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
        return name;
    const QStringList all = QPrinterInfo::availablePrinterNames();
    return all.isEmpty() ? QString() : all.first();
}

QString realDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace

QSizeF printedSize(const QSizeF& window, double printableWidth)
{
    if (window.width() <= printableWidth || window.width() <= 0)
        return window;
    const double k = printableWidth / window.width();
    return {printableWidth, window.height() * k};
}

namespace {

qsizetype fileNameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

}  // namespace

QString certificateFile(const QString& folder, const QString& winner, const QDate& date)
{
    QString name;
    for (const QChar ch : winner.trimmed()) {
        // Path separators, wildcards and control characters stay out.
        if (ch.isLetterOrNumber() || ch == QLatin1Char(' ') || ch == QLatin1Char('-') ||
            ch == QLatin1Char('_') || ch == QLatin1Char('\''))
            name += ch;
    }
    name = name.simplified();
    const QString day = QLatin1Char(' ') + date.toString(Qt::ISODate);
    const QString lead = QStringLiteral("Certificate for ");
    // The longest numbered name must fit the file system's limit on one
    // file name; a long name loses whole characters from its end.
    const qsizetype room = kMaxFileNameBytes
                         - fileNameBytes(lead + day + QStringLiteral(" (99999).pdf"));
    while (fileNameBytes(name) > room) {
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        name = name.trimmed();
    }
    const QString base = (name.isEmpty() ? QStringLiteral("Certificate") : lead + name) + day;
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

const PrinterSeam& printerSeam()
{
    PrinterSeam& s = seam();
    if (!s.printerName)
        s.printerName = realPrinterName;
    if (!s.select)
        s.select = [](QPrinter& p, const QString& name) { p.setPrinterName(name); };
    if (!s.documentsFolder)
        s.documentsFolder = realDocuments;
    return s;
}

void setPrinterSeam(PrinterSeam s) { seam() = std::move(s); }

QRectF certificateRect(const QPrinter& printer, const QSize& windowPixels)
{
    // Inches: the window's own size at 1440 twips an inch, against the page.
    const double perInch = 1440.0 / kTwipsPerPixel;
    const QSizeF window(windowPixels.width() / perInch, windowPixels.height() / perInch);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF size = printedSize(window, printable.width());
    const double dpi = printer.resolution();
    return {0, 0, size.width() * dpi, size.height() * dpi};
}

bool printImage(QPrinter& printer, const QImage& image, const QSize& windowPixels)
{
    if (image.isNull() || windowPixels.isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCInfo(lcPrint) << "cannot start a page on" << printer.printerName()
                           << printer.outputFileName();
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(certificateRect(printer, windowPixels), image);
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

PrintOutcome savePdf(const QImage& image, const QSize& windowPixels, const QString& file)
{
    PrintOutcome out;
    out.tried = file;
    out.folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    {
        // QPrinter says nothing of why a file cannot be written: try it first.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly)) {
            out.why = probe.errorString();
            return out;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Certificate"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    out.ok = printImage(printer, image, windowPixels) && QFileInfo(file).size() > 0;
    if (out.ok) {
        out.savedTo = QDir::toNativeSeparators(file);
    } else {
        out.why = QStringLiteral("The PDF file could not be written.");
        QFile::remove(file);
    }
    return out;
}

PrintOutcome printCertificate(const QImage& image, const QSize& windowPixels,
                              const QString& printerName, const QString& winner,
                              const QDate& date)
{
    const PrinterSeam& s = printerSeam();
    if (!printerName.isEmpty()) {
        PrintOutcome out;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Certificate"));
        s.select(printer, printerName);
        out.ok = printImage(printer, image, windowPixels);
        return out;
    }
    const QString folder = s.documentsFolder();
    PrintOutcome out;
    out.folder = QDir::toNativeSeparators(folder);
    if (folder.isEmpty()) {
        out.why = QStringLiteral("This computer names no documents folder.");
        return out;
    }
    if (!QDir().mkpath(folder)) {
        out.why = QStringLiteral("The folder cannot be made.");
        return out;
    }
    // A new name, so nothing of the user's is replaced or lost on failure.
    return savePdf(image, windowPixels, certificateFile(folder, winner, date));
}

}  // namespace qm

const qm::PrintingModule* quillomathPrinting()
{
    static const qm::PrintingModule module{
        [] { return qm::printerSeam().printerName(); },
        qm::printCertificate,
        qm::savePdf,
    };
    return &module;
}
