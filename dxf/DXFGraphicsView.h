#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

// A view whose wheel zooms (through the signal) instead of scrolling.
//
// With the drawing cache on, the view keeps what it last painted: a repaint
// with nothing changed (the picture below moved on, the window was exposed)
// copies it, and a change paints again only the part of the view it
// touched. A drawing of many thousands of items costs its full paint only
// when the whole view changes (zoom, scroll, size).
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

    void setDrawingCache(bool on);
    // Drops what was kept: the next paint draws every item again.
    void invalidateDrawingCache();

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void sceneChanged(const QList<QRectF> &rects);

    bool m_cacheOn = false;
    QPixmap m_cache;
    QTransform m_cachedTransform;
    QPointF m_cachedOrigin;
    QRegion m_stale;
    bool m_cacheValid = false;
    bool m_painting = false;
};
