/*
 * Gives each win-window item a fixed twip box with its size and colour, or its picture, and builds
 * the printable certificate from those same places. certificatePage asks winPlace for each item it
 * adds and shifts every box by kPaperMargin. It adds the date and bonus lines only when the
 * content or the caller asks for them.
 */
#include "certificate/paper.h"

namespace qm {

WinPlace winPlace(WinItem item)
{
    const QColor red(255, 0, 0), navy(0, 0, 128), purple(128, 0, 128);
    switch (item) {
    case WinItem::Title:
        return {{2610, 480, 4335, 615}, 24, red, {}};
    case WinItem::Name:
        return {{2700, 1470, 4095, 555}, 21.75, navy, {}};
    case WinItem::Game:
        return {{-15, 2550, 7320, 375}, 12.75, purple, {}};
    case WinItem::Date:
        return {{1320, 2880, 5325, 375}, 12.75, purple, {}};
    case WinItem::Bonus:
        return {{300, 3300, 2310, 435}, 18, red, {}};
    case WinItem::WellDone:
        return {{870, 270, 1485, 2250}, 0, {}, QStringLiteral(":/pictures/welldone.svg")};
    case WinItem::HardLuck:
        return {{540, 270, 2115, 2115}, 0, {}, QStringLiteral(":/pictures/hardluck.svg")};
    }
    // Reached only for a value outside the enumerators; it gives an empty box and no picture.
    return {};
}

Certificate certificatePage(const WinContent& c, const QDate& date, bool bonus,
                            const QLocale& locale)
{
    Certificate page;
    // The window's own width and height, with a margin for the border.
    page.size = QSizeF(7290 + 2 * kPaperMargin, 3885 + 2 * kPaperMargin);
    // Every item goes onto the page at its window place, moved right and down by the margin: the
    // Title's box at 2610,480 lands at 2970,840.
    const auto add = [&](WinItem item, const QString& text = QString()) {
        const WinPlace p = winPlace(item);
        page.items << CertificateItem{QRectF(p.box.translated(kPaperMargin, kPaperMargin)), text,
                                      p.picture, p.points, p.colour};
    };
    // The picture is added first, so it is the page's first item; exactly one of the two pictures
    // is added.
    add(c.hardLuck ? WinItem::HardLuck : WinItem::WellDone);
    add(WinItem::Title, c.label1);
    add(WinItem::Name, c.label2);
    add(WinItem::Game, c.label3);
    if (c.dateLine)
        add(WinItem::Date, QStringLiteral("on ") + dateText(date, locale, true));
    if (bonus)
        add(WinItem::Bonus, QStringLiteral("Bonus !"));
    return page;
}

}  // namespace qm
