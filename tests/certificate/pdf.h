#pragma once
// Just enough of a PDF reader to check a saved certificate: its pages and
// the pictures they hold.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRegularExpression>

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

}  // namespace qm::test
