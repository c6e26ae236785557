/*
 * Fits windows laid out for 640 by 480 to the screen, centres them, checks data files and makes
 * named menu entries. On first use, the design geometry and own font size of each control are
 * stored as widget properties. Every later scaling multiplies those stored values by factors that
 * are also written into the shared state. The window's own size and position are instead scaled
 * from their current values.
 */
#include "shell/forms.h"

#include "shell/services.h"
#include "shell/state.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace qm {

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

Scale scaleFor(int screenWidth, int screenHeight)
{
    // Both axes take the smaller factor, keeping the aspect: 1280 by 720 gives 2 and 1.5, so both
    // become 1.5.
    double x = screenWidth / 640.0;
    double y = screenHeight / 480.0;
    if (x != y)
        x = y = std::min(x, y);
    return {x, y};
}

namespace {

const char kDesignRect[] = "qmDesignRect";
const char kDesignPoints[] = "qmDesignPoints";

bool scaled(const QWidget* c)
{
    // Menus, menu bars and separate windows are never moved, resized or resized in font.
    return !qobject_cast<const QMenu*>(c) && !qobject_cast<const QMenuBar*>(c) && !c->isWindow();
}

// Notes the design place and own font size of the window and each control,
// once: scaling again starts from these, so it never drifts by rounding.
// A control that inherits its parent's font notes none, or it would be
// scaled twice.
void rememberDesign(QWidget* frm)
{
    if (!frm->property(kDesignPoints).isValid())
        frm->setProperty(kDesignPoints, frm->font().pointSizeF());
    for (QWidget* c : frm->findChildren<QWidget*>()) {
        if (!scaled(c) || c->property(kDesignRect).isValid())
            continue;
        c->setProperty(kDesignRect, c->geometry());
        // A value of -1 marks an inherited font; setPoints skips it, so such a control keeps
        // following its parent.
        c->setProperty(kDesignPoints, c->testAttribute(Qt::WA_SetFont) ? c->font().pointSizeF() : -1.0);
    }
}

void setPoints(QWidget* w, double points)
{
    // A zero or negative size, as stored for an inherited font, leaves the font alone.
    if (points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

// Places every control at its design place times the factors and sizes
// its own font by `xs`.
void scaleControls(QWidget* frm, double xs, double ys)
{
    setPoints(frm, frm->property(kDesignPoints).toDouble() * xs);
    for (QWidget* c : frm->findChildren<QWidget*>()) {
        if (!scaled(c) || !c->property(kDesignRect).isValid())
            continue;
        const QRect r = c->property(kDesignRect).toRect();
        // A control inside a layout is placed by its layout.
        if (!c->parentWidget() || !c->parentWidget()->layout())
            c->setGeometry(qRound(r.x() * xs), qRound(r.y() * ys), qRound(r.width() * xs),
                           qRound(r.height() * ys));
        setPoints(c, c->property(kDesignPoints).toDouble() * xs);
    }
}

}  // namespace

void scaleform(QWidget* frm)
{
    State& s = state();
    const QSize scr = screenSize();
    const Scale sc = scaleFor(scr.width(), scr.height());
    s.xscale = sc.x;
    s.yscale = sc.y;
    rememberDesign(frm);
    // At a factor of 1 the design is still recorded, but nothing moves.
    if (s.xscale == 1.0 && s.yscale == 1.0)
        return;
    // A window tagged clockb keeps the full factors in xscale0 and yscale0, then shrinks to 0.938
    // of them: 1.6 becomes 1.5008.
    if (frm->property("tag").toString() == QLatin1String("clockb") && s.xscale > 1.1) {
        s.xscale0 = s.xscale;
        s.yscale0 = s.yscale;
        s.xscale *= 0.938;
        s.yscale *= 0.938;
    }
    const double xs = s.xscale, ys = s.yscale;
    // Unlike its controls, the window is scaled from its present size and place, not from a stored
    // record.
    frm->resize(qRound(frm->width() * xs), qRound(frm->height() * ys));
    frm->move(qRound(frm->x() * xs), qRound(frm->y() * ys));
    scaleControls(frm, xs, ys);
}

void rescaleform(QWidget* frm, Scale sc)
{
    State& s = state();
    s.xscale = sc.x;
    s.yscale = sc.y;
    rememberDesign(frm);
    scaleControls(frm, sc.x, sc.y);
}

void centreform(QWidget* frm)
{
    // Minimized and maximized windows are left where they are.
    if (frm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    const QSize scr = screenSize();
    frm->move((scr.width() - frm->width()) / 2, (scr.height() - frm->height()) / 2);
}

bool fexists(const QString& name)
{
    // An empty name is refused before any path is built from it.
    if (name.isEmpty())
        return false;
    QFileInfo fi(dataFile(name));
    return fi.exists() && fi.isFile();
}

QMenu* addNamedMenu(QMenuBar* bar, const char* name, const QString& text)
{
    QMenu* m = bar->addMenu(text);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    return m;
}

QAction* addNamedItem(QMenu* menu, const char* name, const QString& text, bool checkable)
{
    QAction* act = menu->addAction(text);
    act->setObjectName(QString::fromLatin1(name));
    act->setCheckable(checkable);
    return act;
}

}  // namespace qm
