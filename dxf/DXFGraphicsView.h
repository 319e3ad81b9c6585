#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

// A view whose wheel zooms (through the signal) instead of scrolling.
//
// With the drawing cache on, the view keeps the picture of its items: the
// overlay's proxy (DxfOverlayProxy) copies it when nothing changed since
// (the picture below moved on, the window was exposed), and paints again
// only the part of the view a change touched. A drawing of many thousands
// of items costs its full paint only when the whole view changes (zoom,
// scroll, size).
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

    void setDrawingCache(bool on);
    bool drawingCache() const { return m_cacheOn; }
    // Drops what was kept: the next paint draws every item again.
    void invalidateDrawingCache();
    // Paints the exposed part of the viewport from the kept picture, brought
    // up to date first. Not while the view itself is being painted.
    void paintCached(QPainter *painter, const QRect &exposed);

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void sceneChanged(const QList<QRectF> &rects);

    bool m_cacheOn = false;
    bool m_cacheValid = false;
    QPixmap m_cache;
    QTransform m_cachedTransform;
    QPointF m_cachedOrigin;
    QRegion m_stale;
};
