#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QTransform>

class DxfOverlayScene;

// A view whose wheel zooms (through the signal) instead of scrolling.
//
// With the drawing cache on, the view keeps the picture of its items as the
// window shows them: the overlay's proxy (DxfOverlayProxy) copies it when
// nothing changed since (the picture below moved on, the window was
// exposed), and paints again only the part of the view a change touched. A
// drawing of many thousands of items costs its full paint only when the
// whole view changes (zoom, scroll, size). The drawing's strokes lie on a
// picture of their own below the other items, painted a part at a time with
// the window's events between the parts (a million lines take most of a
// second): the window shows the strokes painted so far until all are.
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DXFGraphicsView(QWidget *parent = nullptr);

    void setDrawingCache(bool on);
    bool drawingCache() const { return m_cacheOn; }
    // Drops what was kept: the next paint draws every item again.
    void invalidateDrawingCache();
    // Paints the exposed part of the viewport (in its own coordinates) from
    // the kept picture, brought up to date first; false when the painter
    // does not paint a widget without turning (then nothing is painted).
    bool paintCached(QPainter *painter, const QRect &exposed);
    // Whether the kept picture still lacks strokes that a part to come will paint.
    bool strokesPending() const { return m_strokesPending; }
    // How long one part of the strokes' paint may take; the next part follows
    // once the window has taken its events.
    void setStrokesPartTime(int ms) { m_partTime = ms; }

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void sceneChanged(const QList<QRectF> &rects);
    // Paints the strokes' next part into m_strokesPicture, whose pixels toCache maps the viewport's to.
    void paintStrokesPart(DxfOverlayScene *overlay, const QTransform &toCache);

    bool m_cacheOn = false;
    bool m_cacheValid = false;
    QPixmap m_cache;
    // Where the kept picture lies on the painted widget, and how the view was placed then.
    QRect m_cachedArea;
    QTransform m_cachedDevice;
    QTransform m_cachedTransform;
    QPointF m_cachedOrigin;
    QRegion m_stale;
    // The strokes below the kept picture of the other items; where in it
    // they are being painted again, and from which stroke the next part goes on.
    QPixmap m_strokes;
    QRect m_strokesArea;
    size_t m_strokesFrom = 0;
    bool m_strokesPending = false;
    int m_partTime = 25;
    QTimer m_nextPart;
};
