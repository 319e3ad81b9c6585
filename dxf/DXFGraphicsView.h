#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

// A view whose wheel zooms (through the signal) instead of scrolling.
//
// With the drawing cache on, the view keeps the picture of its items as the
// window shows them: the overlay's proxy (DxfOverlayProxy) copies it when
// nothing changed since (the picture below moved on, the window was
// exposed), and paints again only the part of the view a change touched. A
// drawing of many thousands of items costs its full paint only when the
// whole view changes (zoom, scroll, size).
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

    void setDrawingCache(bool on);
    bool drawingCache() const { return m_cacheOn; }
    // Drops what was kept: the next paint draws every item again.
    void invalidateDrawingCache();
    // Paints the exposed part of the viewport (in its own coordinates) from
    // the kept picture, brought up to date first; false when the painter
    // does not paint a widget without turning (then nothing is painted).
    bool paintCached(QPainter *painter, const QRect &exposed);

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void sceneChanged(const QList<QRectF> &rects);

    bool m_cacheOn = false;
    bool m_cacheValid = false;
    QPixmap m_cache;
    // Where the kept picture lies on the painted widget, and how the view was placed then.
    QRect m_cachedArea;
    QTransform m_cachedDevice;
    QTransform m_cachedTransform;
    QPointF m_cachedOrigin;
    QRegion m_stale;
};
