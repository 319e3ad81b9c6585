#include "dxf/DXFGraphicsView.h"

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

void DXFGraphicsView::paintCached(QPainter *painter, const QRect &exposed)
{
    // Changes the scene has not told yet are told now, so that nothing old is copied.
    if (scene())
        QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
    const QRect whole = viewport()->rect();
    const qreal ratio = viewport()->devicePixelRatioF();
    const QPointF origin = mapToScene(QPoint(0, 0));
    if (!m_cacheValid || m_cache.size() != whole.size() * ratio || m_cachedTransform != transform() ||
        m_cachedOrigin != origin) {
        m_cache = QPixmap(whole.size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        // With an alpha channel: the picture below shows through the drawing.
        m_cache.fill(Qt::transparent);
        m_cachedTransform = transform();
        m_cachedOrigin = origin;
        m_stale = whole;
        m_cacheValid = true;
    }
    const QRect stale = (m_stale & whole).boundingRect();
    m_stale = QRegion();
    if (!stale.isEmpty()) {
        {
            QPainter clear(&m_cache);
            clear.setCompositionMode(QPainter::CompositionMode_Source);
            clear.fillRect(stale, Qt::transparent);
        }
        // The view's own paint, into the kept picture.
        viewport()->render(&m_cache, stale.topLeft(), QRegion(stale), QWidget::RenderFlags());
    }
    const QRect part = exposed & whole;
    painter->drawPixmap(QRectF(part), m_cache, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}
