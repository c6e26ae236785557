#pragma once
// The certificate on paper: the win window's texts and picture, laid out as
// the window lays them out, inside a border. The window and the paper share
// the places and styles below.

#include "certificate/winrules.h"
#include "print/printing.h"

#include <QColor>
#include <QRect>

namespace qm {

// The win window's texts and pictures.
enum class WinItem { Title, Name, Game, Date, Bonus, WellDone, HardLuck };

// Where one stands on the window (twips, unscaled), its size in points
// (Arial bold) and its colour; a picture's file.
struct WinPlace {
    QRect box;
    double points = 0;
    QColor colour;
    QString picture;
};
WinPlace winPlace(WinItem item);

// The design's margin around the window's layout on paper, in twips.
constexpr int kPaperMargin = 360;

// The certificate for what the window shows: its title, name and game
// line, the date with its year when the window shows a date, "Bonus !" when
// a bonus game was earned, and the picture shown.
Certificate certificatePage(const WinContent& c, const QDate& date, bool bonus,
                            const QLocale& locale = QLocale());

}  // namespace qm
