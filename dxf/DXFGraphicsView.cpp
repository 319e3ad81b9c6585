#include "dxf/DXFGraphicsView.h"

#include "dxf/DxfOverlayScene.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

void DXFGraphicsView::wheelEvent(QWheelEvent *event)
{
    emit scrollWheel(event);
}

void DXFGraphicsView::setDrawingCache(bool on)
{
    if (on == m_cacheOn)
        return;
    m_cacheOn = on;
    invalidateDrawingCache();
    if (on && scene())
        connect(scene(), &QGraphicsScene::changed, this, &DXFGraphicsView::sceneChanged, Qt::UniqueConnection);
}

void DXFGraphicsView::invalidateDrawingCache()
{
    m_cacheValid = false;
    m_cache = QPixmap();
    m_stale = QRegion();
}

void DXFGraphicsView::sceneChanged(const QList<QRectF> &rects)
{
    if (!m_cacheValid)
        return;
    for (const QRectF &rect : rects) {
        // A pen of a few pixels paints a little outside the item's box.
        m_stale += mapFromScene(rect).boundingRect().adjusted(-4, -4, 4, 4);
    }
}

bool DXFGraphicsView::paintCached(QPainter *painter, const QRect &exposed)
{
    // Kept at the painted widget's own pixels, so that cosmetic pens stay as
    // thin as the view paints them; a turned view or a picture being saved
    // is painted directly.
    // The painter's own transformation: a widget painted into its window's
    // backing store is offset by the system below it, which stays.
    const QTransform device = painter->combinedTransform();
    QPaintDevice *target = painter->device();
    if (!target || target->devType() != QInternal::Widget || device.type() > QTransform::TxScale)
        return false;

    // Changes the scene has not told yet are told now, so that nothing old is copied.
    if (scene())
        QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
    const QRect whole = viewport()->rect();
    const QRect area = device.mapRect(QRectF(whole)).toAlignedRect() & QRect(0, 0, target->width(), target->height());
    if (area.isEmpty())
        return true;
    const qreal ratio = target->devicePixelRatioF();
    const QPointF origin = mapToScene(QPoint(0, 0));
    if (!m_cacheValid || area != m_cachedArea || device != m_cachedDevice || transform() != m_cachedTransform ||
        origin != m_cachedOrigin) {
        m_cache = QPixmap(area.size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        // With an alpha channel: the picture below shows through the drawing.
        m_cache.fill(Qt::transparent);
        m_cachedArea = area;
        m_cachedDevice = device;
        m_cachedTransform = transform();
        m_cachedOrigin = origin;
        m_stale = whole;
        m_cacheValid = true;
    }
    // The widget's pixels of the kept picture: the device's, from the area's corner.
    const QTransform toCache = device * QTransform::fromTranslate(-area.left(), -area.top());
    const QRect stale = (m_stale & whole).boundingRect();
    m_stale = QRegion();
    if (!stale.isEmpty()) {
        const QRect changed = toCache.mapRect(QRectF(stale)).toAlignedRect().adjusted(-1, -1, 1, 1);
        // Every pixel cleared is painted again: the widget's area that covers them.
        const QRect repainted =
            toCache.inverted().mapRect(QRectF(changed)).toAlignedRect() & whole;
        QPainter cache(&m_cache);
        cache.setCompositionMode(QPainter::CompositionMode_Source);
        cache.fillRect(changed, Qt::transparent);
        cache.setCompositionMode(QPainter::CompositionMode_SourceOver);
        cache.setClipRect(changed);
        cache.setWorldTransform(toCache);
        // The view's own paint, into the kept picture; every change was told above.
        auto *overlay = qobject_cast<DxfOverlayScene *>(scene());
        if (overlay)
            overlay->setChangesTold(true);
        viewport()->render(&cache, repainted.topLeft(), QRegion(repainted), QWidget::RenderFlags());
        if (overlay)
            overlay->setChangesTold(false);
    }
    const QRect shown = device.mapRect(QRectF(exposed & whole)).toAlignedRect() & area;
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(QRectF(shown), m_cache,
                        QRectF(QPointF(shown.topLeft() - area.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
    painter->restore();
    return true;
}
