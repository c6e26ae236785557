// captionart: writes a line of text as an SVG outline, centred in a box the
// way a label centres it. The title window shows its captions from these
// outlines, so the title needs no font machinery until the main window.
//
//   captionart OUT.svg WIDTH HEIGHT COLOUR POINTS FAMILY [bold] [italic] -- TEXT
//
// WIDTH and HEIGHT are the label's size in pixels at 96 dots an inch. The
// title's captions were made with these two commands, each on two lines:
//
//   captionart resources/pictures/caption-name.svg 239 25 '#000080' 15.75
//       'Times New Roman' bold italic -- Quillomath
//   captionart resources/pictures/caption-strap.svg 333 22 '#ffffff' 10
//       'Times New Roman' -- "Incorporating 'Tavo's Numbers Game'"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

QString num(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$")); }

QString svgPath(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += "M" + num(e.x) + " " + num(e.y);
        } else if (e.isLineTo()) {
            d += "L" + num(e.x) + " " + num(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += "C" + num(e.x) + " " + num(e.y) + " " + num(c2.x) + " " + num(c2.y) + " " +
                 num(to.x) + " " + num(to.y);
            i += 2;
        }
    }
    return d;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const qsizetype dash = a.indexOf("--");
    if (a.size() < 8 || dash < 7 || dash + 1 >= a.size()) {
        std::fprintf(stderr, "usage: captionart OUT.svg WIDTH HEIGHT COLOUR POINTS FAMILY "
                             "[bold] [italic] -- TEXT\n");
        return 2;
    }
    const double w = a[2].toDouble();
    const double h = a[3].toDouble();
    QFont font(a[6]);
    // Points at 96 dots an inch, whatever the screen this runs on says.
    font.setPixelSize(qRound(a[5].toDouble() * 96 / 72));
    font.setBold(a.mid(7, dash - 7).contains("bold"));
    font.setItalic(a.mid(7, dash - 7).contains("italic"));
    const QString text = a.mid(dash + 1).join(' ');

    // A label centres the advance across and the line (ascent + descent) down.
    const QFontMetricsF fm(font);
    QPainterPath path;
    path.addText((w - fm.horizontalAdvance(text)) / 2, (h - fm.height()) / 2 + fm.ascent(),
                 font, text);

    QFile out(a[1]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "captionart: cannot write %s\n", qPrintable(a[1]));
        return 1;
    }
    QTextStream s(&out);
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(w) << "\" height=\"" << num(h)
      << "\" viewBox=\"0 0 " << num(w) << " " << num(h) << "\">\n"
      << "  <!-- \"" << text.toHtmlEscaped() << "\" in " << QFontInfo(font).family() << ", made by captionart -->\n"
      << "  <path fill=\"" << a[4] << "\" d=\"" << svgPath(path) << "\"/>\n"
      << "</svg>\n";
    return 0;
}
