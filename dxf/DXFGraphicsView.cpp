#include "dxf/DXFGraphicsView.h"

#include <QCoreApplication>
#include <QPaintEvent>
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
    QRegion touched;
    for (const QRectF &rect : rects) {
        // A pen of a few pixels paints a little outside the item's box.
        touched += mapFromScene(rect).boundingRect().adjusted(-4, -4, 4, 4);
    }
    m_stale += touched;
    if (!m_painting)
        viewport()->update(touched);
}

void DXFGraphicsView::paintEvent(QPaintEvent *event)
{
    if (!m_cacheOn || !scene()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    // Changes the scene has not told yet are told now, so that nothing old is copied.
    m_painting = true;
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
    m_painting = false;
    const QRect whole = viewport()->rect();
    const qreal ratio = viewport()->devicePixelRatioF();
    const QPointF origin = mapToScene(QPoint(0, 0));
    if (!m_cacheValid || m_cache.size() != whole.size() * ratio || m_cachedTransform != transform() ||
        m_cachedOrigin != origin) {
        m_cache = QPixmap(whole.size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        m_cachedTransform = transform();
        m_cachedOrigin = origin;
        m_stale = whole;
        m_cacheValid = true;
    }
    if (!m_stale.isEmpty()) {
        const QRect stale = (m_stale & whole).boundingRect();
        m_stale = QRegion();
        QPainter cache(&m_cache);
        cache.setCompositionMode(QPainter::CompositionMode_Source);
        cache.fillRect(stale, Qt::transparent);
        cache.setCompositionMode(QPainter::CompositionMode_SourceOver);
        cache.setRenderHints(renderHints());
        cache.setClipRect(stale);
        render(&cache, QRectF(stale), stale, Qt::IgnoreAspectRatio);
    }
    QPainter painter(viewport());
    for (const QRect &rect : event->region())
        painter.drawPixmap(rect, m_cache, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}
