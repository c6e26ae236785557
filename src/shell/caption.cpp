#include "shell/caption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace qm {

QStringList breakCaption(const QString& text, double avail, const WidthFn& width)
{
    // Indexes are 1-based as in the rule: s starts the line, b is the last
    // break candidate in it (0 = none), j may be set back to rescan a word.
    QStringList lines;
    const qsizetype len = text.size();
    qsizetype s = 1;
    qsizetype b = 0;
    QString t;
    for (qsizetype j = 1; j <= len + 1; ++j) {
        const QString c = j <= len ? QString(text.at(j - 1)) : QString();
        const bool end = c.isEmpty() || c == QLatin1String("~");
        if (c == QLatin1String(" "))
            b = j;
        // Without the empty-line case a character wider than the box would
        // end an empty line and be rescanned for ever.
        const bool fits = width(t) + width(c) < avail || (t.isEmpty() && c != QLatin1String(" "));
        if (fits && !end) {
            t += c;
            continue;
        }
        if (end)
            b = j;
        if (b == 0) {
            b = j - 1;
            lines << t.left(j - s);
        } else {
            lines << t.left(b - s);
        }
        if (!c.isEmpty()) {
            t.clear();
            s = b + 1;
            j = b;
            b = 0;
        }
    }
    return lines;
}

namespace {

double verticalFactor(const QString& valign)
{
    const QString v = valign.toLower();
    if (v == QLatin1String("top"))
        return 0;
    if (v == QLatin1String("bottom"))
        return 1;
    return 0.6;
}

double lineLeft(const CaptionRect& r, const QString& halign, double lineWidth)
{
    if (halign == QLatin1String("left"))
        return r.x1;
    if (halign == QLatin1String("right"))
        return r.x2 - lineWidth;
    return r.x1 + (r.x2 - r.x1) / 2 - lineWidth / 2;
}

}  // namespace

QList<CaptionLine> layoutCaption(const CaptionRect& r, const QString& text,
                                 const CaptionStyle& style, const WidthFn& width,
                                 double lineHeight)
{
    const double f = verticalFactor(style.valign);
    const QStringList lines =
        style.wrap == -1 ? breakCaption(text, r.x2 - r.x1, width) : QStringList{text};
    // The total is kept whole after every line, so it may differ from
    // lines × lineHeight when the height has a fraction.
    double total = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        total = std::nearbyint(total + lineHeight);
    double top = std::max(r.y1, r.y1 + (r.y2 - r.y1) * f - total * f);
    QList<CaptionLine> placed;
    for (const QString& line : lines) {
        placed.append({line, QPointF(lineLeft(r, style.halign, width(line)), top)});
        top += lineHeight;
    }
    return placed;
}

void drawcaption(QPainter& p, const CaptionRect& r, const QString& text, const QString& halign,
                 const QString& valign, int wrap)
{
    const QFontMetricsF fm(p.font(), p.device());
    const auto width = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    const auto lines = layoutCaption(r, text, {halign, valign, wrap}, width, fm.height());
    for (const CaptionLine& line : lines)
        p.drawText(line.topLeft + QPointF(0, fm.ascent()), line.text);
}

}  // namespace qm
