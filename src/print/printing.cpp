/*
 * Lays out, draws and prints a certificate designed in twips. certificateRect fits it to the
 * paper, drawCertificate paints it, and printPage joins both to a printer's page layout.
 * printCertificate either prints on the named printer or builds a new file name and hands it to
 * savePdf. savePdf writes a temporary file beside the target, checks its tail for the PDF end mark
 * and only then renames it into place. Printer access goes through one function-local seam that
 * printerSeam fills lazily with the real functions and setPrinterSeam replaces. quillomathPrinting
 * exposes the entry points as a static table of function pointers.
 */
#include "print/printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>

namespace qm {

namespace {

// Off by default; QT_LOGGING_RULES="quillomath.certificate.info=true" shows it.
Q_LOGGING_CATEGORY(lcPrint, "quillomath.certificate", QtWarningMsg)

PrinterSeam& seam()
{
    // Created on first use and shared by printerSeam and setPrinterSeam.
    static PrinterSeam s;
    return s;
}

QString realPrinterName()
{
    // The default printer wins; otherwise the first installed one; an empty string when the
    // machine lists none.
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

QPageSize::PageSizeId paperFor(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::Venezuela:
    case QLocale::Colombia:
    case QLocale::Chile:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QRectF certificateRect(const QRectF& paper, const QRectF& printable, const QSizeF& size)
{
    if (size.isEmpty() || printable.isEmpty())
        return {};
    // Scaled to the printable size keeping its shape. For example, 16000×11000 twips into
    // 3000×2000 pixels is limited by height: 2909×2000.
    QRectF r(QPointF(), size.scaled(printable.size(), Qt::KeepAspectRatio));
    r.moveCenter(paper.center());
    // Uneven margins: what the printer cannot reach pushes it inwards. (Not
    // std::clamp: rounding may leave its bounds a hair the wrong way round.)
    r.moveLeft(std::max(printable.left(), std::min(r.left(), printable.right() - r.width())));
    r.moveTop(std::max(printable.top(), std::min(r.top(), printable.bottom() - r.height())));
    return r;
}

namespace {

// A twip is a twentieth of a point: fonts are given in twips on the design.
constexpr double kTwipsPerPoint = 20;

QFont certificateFont(const CertificateItem& item, const QRectF& box)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The painter works in twips here, so 12 points become 240 units; a size of at least 1 keeps
    // the font valid.
    f.setPixelSize(std::max(1, qRound(item.points * kTwipsPerPoint)));
    const double wide = QFontMetricsF(f).horizontalAdvance(item.text);
    // Shrunk in proportion to the overflow. A text 5000 wide at 240 in a box 4000 wide drops to
    // 192.
    if (wide > box.width() && wide > 0)
        f.setPixelSize(std::max(1, int(f.pixelSize() * box.width() / wide)));
    return f;
}

}  // namespace

void drawCertificate(QPainter& painter, const QRectF& target, const Certificate& c)
{
    if (c.size.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // One design twip maps onto the target. For example, 16000 twips across 2909 pixels gives a
    // scale of about 0.18; certificateRect keeps both axes equal.
    painter.scale(target.width() / c.size.width(), target.height() / c.size.height());
    // Twips from here on.
    const QRectF page(QPointF(), c.size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(c.border, 60, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A 60-twip pen centred 30 in puts the border's outer edge on the page edge; the 20-twip inner
    // line sits 130 in.
    painter.drawRect(page.adjusted(30, 30, -30, -30));
    painter.setPen(QPen(c.inner, 20, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(page.adjusted(130, 130, -130, -130));
    for (const CertificateItem& item : c.items) {
        if (!item.picture.isEmpty()) {
            QSvgRenderer svg(item.picture);
            if (!svg.isValid())
                continue;
            // The picture keeps its own proportions and is centred in its box; an unreadable SVG
            // is skipped and drawing goes on.
            QRectF box(QPointF(), QSizeF(svg.defaultSize()).scaled(item.box.size(), Qt::KeepAspectRatio));
            box.moveCenter(item.box.center());
            svg.render(&painter, box);
            continue;
        }
        painter.setFont(certificateFont(item, item.box));
        painter.setPen(item.colour);
        // TextDontClip lets a text that still overflows its box draw past it rather than be cut.
        painter.drawText(item.box, Qt::AlignCenter | Qt::TextDontClip, item.text);
    }
    painter.restore();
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
    // Only letters, digits, space, hyphen, underscore and apostrophe are kept.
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
        // Two units are removed when the last one is a low surrogate, so a surrogate pair is never
        // split; trimming then drops spaces the cut exposed.
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        name = name.trimmed();
    }
    // A name with nothing left falls back to "Certificate" and the day.
    const QString base = (name.isEmpty() ? QStringLiteral("Certificate") : lead + name) + day;
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // The isSymLink check also skips a dangling link, which exists reports as absent. Numbering
    // starts at 2.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

const PrinterSeam& printerSeam()
{
    PrinterSeam& s = seam();
    // Each empty function is filled on its own, so a seam that sets only some of them still works.
    if (!s.printerName)
        s.printerName = realPrinterName;
    if (!s.select)
        s.select = [](QPrinter& p, const QString& name) { p.setPrinterName(name); };
    if (!s.documentsFolder)
        s.documentsFolder = realDocuments;
    return s;
}

// Empty members are filled with the real ones on the next printerSeam call.
void setPrinterSeam(PrinterSeam s) { seam() = std::move(s); }

void preparePage(QPrinter& printer, const QLocale& locale)
{
    printer.setDocName(QStringLiteral("Certificate"));
    printer.setPageSize(QPageSize(paperFor(locale)));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
}

bool printPage(QPrinter& printer, const Certificate& c)
{
    if (c.size.isEmpty())
        return false;
    QPainter painter;
    // A page that cannot be started is logged under the certificate category and reported as
    // false.
    if (!painter.begin(&printer)) {
        qCInfo(lcPrint) << "cannot start a page on" << printer.printerName()
                           << printer.outputFileName();
        return false;
    }
    // The painter starts at the printable area's corner; the rule works on
    // the whole paper.
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    // Both rectangles are in device pixels at the printer's resolution, the same unit
    // certificateRect needs.
    const QRectF printable = layout.paintRectPixels(dpi);
    const QRectF where = certificateRect(layout.fullRectPixels(dpi), printable, c.size);
    // Moved by the printable corner because the painter's origin is there, not at the paper's
    // corner.
    drawCertificate(painter, where.translated(-printable.topLeft()), c);
    const bool ended = painter.end();
    // The printer's state is checked after end, as a failed or aborted job can still let end
    // succeed.
    return ended && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

namespace {

// A PDF ends with its end-of-file mark; one cut short by a full disc does not.
bool wholePdf(const QString& file)
{
    QFile f(file);
    // Reads only the last 64 bytes; a shorter file cannot pass.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64 || !f.seek(f.size() - 64))
        return false;
    return f.read(64).contains("%%EOF");
}

}  // namespace

PrintOutcome savePdf(const Certificate& c, const QString& file)
{
    PrintOutcome out;
    out.tried = file;
    out.folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    // Made beside it under a short name of its own, checked whole, and only
    // then put in its place: a full disc leaves no half a certificate.
    QTemporaryFile part(QFileInfo(file).absolutePath() + QStringLiteral("/.certificate-XXXXXX.part"));
    if (!part.open()) {
        out.why = part.errorString();
        return out;
    }
    // Closed so the PDF writer can open it by name; the QTemporaryFile object still owns it and
    // deletes it on any early return.
    part.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part.fileName());
    preparePage(printer);
    if (!printPage(printer, c) || !wholePdf(part.fileName())) {
        out.why = QStringLiteral("The PDF file could not be written whole: the disc may be full.");
        return out;
    }
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // std::rename replaces an existing file at the target; on failure the system error text is
    // reported.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(file).constData()) != 0) {
        out.why = QString::fromLocal8Bit(std::strerror(errno));
        return out;
    }
    // After the rename the file is the certificate, so it must not be removed when part goes out
    // of scope.
    part.setAutoRemove(false);
    out.ok = true;
    out.savedTo = QDir::toNativeSeparators(file);
    return out;
}

PrintOutcome printCertificate(const Certificate& c, const QString& printerName,
                              const QString& winner, const QDate& date)
{
    const PrinterSeam& s = printerSeam();
    // On a printer only ok is set; tried, folder and why stay empty.
    if (!printerName.isEmpty()) {
        PrintOutcome out;
        QPrinter printer(QPrinter::HighResolution);
        s.select(printer, printerName);
        preparePage(printer);
        out.ok = printPage(printer, c);
        return out;
    }
    const QString folder = s.documentsFolder();
    PrintOutcome out;
    out.folder = QDir::toNativeSeparators(folder);
    // An empty documents folder is reported rather than letting a relative path be used.
    if (folder.isEmpty()) {
        out.why = QStringLiteral("This computer names no documents folder.");
        return out;
    }
    if (!QDir().mkpath(folder)) {
        out.why = QStringLiteral("The folder cannot be made.");
        return out;
    }
    // A new name, so nothing of the user's is replaced or lost on failure.
    return savePdf(c, certificateFile(folder, winner, date));
}

}  // namespace qm

const qm::PrintingModule* quillomathPrinting()
{
    // A captureless lambda converts to the plain function pointer the table needs.
    static const qm::PrintingModule module{
        [] { return qm::printerSeam().printerName(); },
        qm::printCertificate,
        qm::savePdf,
    };
    return &module;
}
