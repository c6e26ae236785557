#pragma once
// Window routines every window shares: placing controls in twips, scaling a
// window to the screen and centring it.

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qm {

constexpr int kTwipsPerPixel = 15;

inline int twips(double t) { return qRound(t / kTwipsPerPixel); }

// Place a control at a design position given in twips (unscaled).
void placeTwips(QWidget* w, int left, int top, int width, int height);

// Scale factors for a screen of the given size in pixels. On a screen that
// is not 4:3 both factors take the smaller value, so fonts (scaled by
// xscale) still fit their boxes.
struct Scale {
    double x;
    double y;
};
Scale scaleFor(int screenWidth, int screenHeight);

// Adapt a window and all its controls to the screen: positions, sizes and
// font sizes. A window whose "tag" property is "clockb" is reduced to 0.938
// on screens larger than 1.1 × the design size.
void scaleform(QWidget* frm);

// Scale a window's controls again, to `sc`, from the design places scaleform
// noted (a window whose size changes: full screen and back). The window's
// own size is the caller's. Sets xscale and yscale.
void rescaleform(QWidget* frm, Scale sc);

// Centre a normal (not minimised or maximised) window on the screen.
void centreform(QWidget* frm);

// A menu on `bar` and an item on a menu, named so that tests and screen
// readers find them: the menu's own action is called name + "Action".
QMenu* addNamedMenu(QMenuBar* bar, const char* name, const QString& text);
QAction* addNamedItem(QMenu* menu, const char* name, const QString& text, bool checkable = false);

// True when the data file `name` exists (matched without regard to case).
bool fexists(const QString& name);

}  // namespace qm
