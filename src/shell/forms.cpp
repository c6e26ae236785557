#include "shell/forms.h"

#include "shell/services.h"
#include "shell/state.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qm {

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

Scale scaleFor(int screenWidth, int screenHeight)
{
    double x = screenWidth / 640.0;
    double y = screenHeight / 480.0;
    if (x != y)
        x = y = std::min(x, y);
    return {x, y};
}

void scaleform(QWidget* frm)
{
    State& s = state();
    const QSize scr = screenSize();
    const Scale sc = scaleFor(scr.width(), scr.height());
    s.xscale = sc.x;
    s.yscale = sc.y;
    if (s.xscale == 1.0 && s.yscale == 1.0)
        return;
    if (frm->property("tag").toString() == QLatin1String("clockb") && s.xscale > 1.1) {
        s.xscale0 = s.xscale;
        s.yscale0 = s.yscale;
        s.xscale *= 0.938;
        s.yscale *= 0.938;
    }
    const double xs = s.xscale, ys = s.yscale;
    auto scaled = [&](const QRect& r) {
        return QRect(qRound(r.x() * xs), qRound(r.y() * ys), qRound(r.width() * xs),
                     qRound(r.height() * ys));
    };

    // Read every control's own font first: a child that inherits its parent's
    // font would otherwise be scaled twice.
    struct Item {
        QWidget* w;
        QRect geom;
        QFont font;
        bool ownFont;
    };
    std::vector<Item> items;
    for (QWidget* c : frm->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(c) || qobject_cast<QMenuBar*>(c) || c->isWindow())
            continue;
        items.push_back({c, c->geometry(), c->font(), c->testAttribute(Qt::WA_SetFont)});
    }
    const QFont formFont = frm->font();

    frm->resize(qRound(frm->width() * xs), qRound(frm->height() * ys));
    frm->move(qRound(frm->x() * xs), qRound(frm->y() * ys));
    QFont ff = formFont;
    if (ff.pointSizeF() > 0)
        ff.setPointSizeF(ff.pointSizeF() * xs);
    frm->setFont(ff);
    for (Item& it : items) {
        // A control inside a layout is placed by its layout.
        if (!it.w->parentWidget() || !it.w->parentWidget()->layout())
            it.w->setGeometry(scaled(it.geom));
        if (it.ownFont && it.font.pointSizeF() > 0) {
            it.font.setPointSizeF(it.font.pointSizeF() * xs);
            it.w->setFont(it.font);
        }
    }
}

void centreform(QWidget* frm)
{
    if (frm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    const QSize scr = screenSize();
    frm->move((scr.width() - frm->width()) / 2, (scr.height() - frm->height()) / 2);
}

bool fexists(const QString& name)
{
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
