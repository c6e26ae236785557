#include "shell/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace qm {

namespace {

// A child of the application object, so the renderers are released at exit
// and a leak checker sees only real leaks.
class RendererCache : public QObject {
public:
    using QObject::QObject;
    QSvgRenderer* get(const QString& path)
    {
        auto it = renderers_.find(path);
        if (it == renderers_.end())
            it = renderers_.insert(path, QFile::exists(path) ? new QSvgRenderer(path, this) : nullptr);
        return it.value();
    }

private:
    QHash<QString, QSvgRenderer*> renderers_;
};

QPointer<RendererCache> cache;

}  // namespace

QSvgRenderer* svgRenderer(const QString& path)
{
    if (!cache)
        cache = new RendererCache(QCoreApplication::instance());
    return cache->get(path);
}

void paintPicture(QPainter& p, const QRect& r, const QString& path)
{
    QSvgRenderer* svg = svgRenderer(path);
    if (!svg || !svg->isValid())
        return;
    QSizeF size = svg->defaultSize();
    size.scale(r.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(r).center());
    svg->render(&p, target);
}

}  // namespace qm
