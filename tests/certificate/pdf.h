#pragma once
// Just enough of a PDF reader to check a saved certificate: its pages and
// the pictures they hold; and what poppler's tools make of it (its text, its
// fonts, its page drawn as a picture).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qm::test {

struct PdfFacts {
    int pages = 0;
    QList<QImage> images;   // every picture, decoded
};

inline PdfFacts readPdf(const QByteArray& pdf)
{
    PdfFacts f;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    auto it = page.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++f.pages;
    }
    // Each image object: its dictionary, then "stream" ... "endstream".
    static const QRegularExpression image(QStringLiteral(
        "<<([^>]*?/Subtype\\s*/Image[^>]*?)>>\\s*stream\\r?\\n"));
    auto im = image.globalMatch(QString::fromLatin1(pdf));
    while (im.hasNext()) {
        const auto m = im.next();
        const QString dict = m.captured(1);
        const auto num = [&](const char* key) {
            const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
            return re.match(dict).captured(1).toInt();
        };
        const int w = num("Width"), h = num("Height");
        // The length may be an indirect object: read up to "endstream".
        const qsizetype start = m.capturedEnd();
        const QByteArray data = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        QImage img;
        if (dict.contains(QLatin1String("/DCTDecode"))) {
            img = QImage::fromData(data, "JPEG");
        } else if (dict.contains(QLatin1String("/FlateDecode"))) {
            QByteArray sized(4, '\0');
            const quint32 n = quint32(w) * quint32(h) * 3;
            sized[0] = char(n >> 24);
            sized[1] = char(n >> 16);
            sized[2] = char(n >> 8);
            sized[3] = char(n);
            const QByteArray raw = qUncompress(sized + data);
            if (raw.size() >= qsizetype(n))  // zlib ignores what follows its end
                img = QImage(reinterpret_cast<const uchar*>(raw.constData()), w, h, w * 3,
                             QImage::Format_RGB888).copy();
        }
        if (img.isNull())
            img = QImage(w, h, QImage::Format_RGB888);  // size known, pixels not
        f.images << img;
    }
    return f;
}

// The output of one of poppler's tools run on `file`; empty, with `error`
// set, when it cannot run (scripts/setup.sh installs poppler-utils).
inline QByteArray poppler(const QString& tool, const QStringList& args, QString* error = nullptr)
{
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
        if (error)
            *error = tool + QStringLiteral(" is missing: scripts/setup.sh installs poppler-utils");
        return {};
    }
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        if (error)
            *error = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// The first page drawn at `dpi`, as poppler draws it.
inline QImage renderPage(const QString& file, int dpi, QString* error = nullptr)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), file, base},
            error);
    return QImage(base + QStringLiteral(".png"));
}

// The box holding everything on `page` that is not white paper.
inline QRect inkBounds(const QImage& page)
{
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 245)
                r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace qm::test
