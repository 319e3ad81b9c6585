#include "dxf/DXFGraphicsView.h"

#include "dxf/DxfLog.h"
#include "dxf/DxfOverlayScene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QWheelEvent>

DXFGraphicsView::DXFGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    m_nextPart.setSingleShot(true);
    m_nextPart.setInterval(0);
    connect(&m_nextPart, &QTimer::timeout, this, [this] {
        // Painted where the view is shown: over the picture, through its proxy.
        if (QGraphicsProxyWidget *proxy = graphicsProxyWidget())
            proxy->update();
        else
            viewport()->update();
    });
}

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
    m_strokes = QPixmap();
    m_strokesArea = QRect();
    m_strokesFrom = 0;
    m_strokesPending = false;
    m_nextPart.stop();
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
        m_strokes = m_cache;
        m_strokes.detach();
        m_cachedArea = area;
        m_cachedDevice = device;
        m_cachedTransform = transform();
        m_cachedOrigin = origin;
        m_stale = whole;
        m_strokesPending = false;
        m_cacheValid = true;
    }
    // The widget's pixels of the kept picture: the device's, from the area's corner.
    const QTransform toCache = device * QTransform::fromTranslate(-area.left(), -area.top());
    const QRect stale = (m_stale & whole).boundingRect();
    m_stale = QRegion();
    auto *overlay = qobject_cast<DxfOverlayScene *>(scene());
    if (!stale.isEmpty()) {
        const QRect changed = toCache.mapRect(QRectF(stale)).toAlignedRect().adjusted(-1, -1, 1, 1);
        // Every pixel cleared is painted again: the widget's area that covers them.
        const QRect repainted =
            toCache.inverted().mapRect(QRectF(changed)).toAlignedRect() & whole;
        if (overlay) {
            // What changed is read before either picture is painted.
            overlay->setChangesTold(true);
            overlay->readChangedStrokes();
            overlay->setChangesTold(false);
        }
        QPainter cache(&m_cache);
        cache.setCompositionMode(QPainter::CompositionMode_Source);
        cache.fillRect(changed, Qt::transparent);
        cache.setCompositionMode(QPainter::CompositionMode_SourceOver);
        cache.setClipRect(changed);
        cache.setWorldTransform(toCache);
        // The view's own paint, into the kept picture; every change was told
        // above, and the strokes are painted below.
        if (overlay) {
            overlay->setChangesTold(true);
            overlay->setStrokesApart(true);
        }
        viewport()->render(&cache, repainted.topLeft(), QRegion(repainted), QWidget::RenderFlags());
        if (overlay) {
            overlay->setStrokesApart(false);
            overlay->setChangesTold(false);
        }
        // The strokes there are painted again from the first; so are those
        // of a paint not yet finished, which its parts so far have left half done.
        m_strokesArea = m_strokesPending ? (m_strokesArea | changed) : changed;
        m_strokesFrom = 0;
        m_strokesPending = true;
        QPainter strokes(&m_strokes);
        strokes.setCompositionMode(QPainter::CompositionMode_Source);
        strokes.fillRect(m_strokesArea, Qt::transparent);
    }
    if (m_strokesPending) {
        if (overlay)
            paintStrokesPart(overlay, toCache);
        else
            m_strokesPending = false;
    }
    const QRect shown = device.mapRect(QRectF(exposed & whole)).toAlignedRect() & area;
    const QRectF from(QPointF(shown.topLeft() - area.topLeft()) * ratio, QSizeF(shown.size()) * ratio);
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(QRectF(shown), m_strokes, from);
    painter->drawPixmap(QRectF(shown), m_cache, from);
    painter->restore();
    return true;
}

void DXFGraphicsView::paintStrokesPart(DxfOverlayScene *overlay, const QTransform &toCache)
{
    QPainter strokes(&m_strokes);
    strokes.setRenderHints(renderHints());
    strokes.setClipRect(m_strokesArea);
    // As the view's own paint places the scene: through the viewport, then into the kept picture.
    const QTransform sceneToCache = viewportTransform() * toCache;
    if (!sceneToCache.isInvertible()) {
        m_strokesPending = false;
        return;
    }
    strokes.setWorldTransform(sceneToCache);
    const QRectF exposed = sceneToCache.inverted().mapRect(QRectF(m_strokesArea));
    QElapsedTimer part;
    part.start();
    DxfStrokeBatch::Parts parts;
    parts.enough = [this, &part] { return part.elapsed() >= m_partTime; };
    m_strokesFrom = overlay->paintStrokes(&strokes, exposed, m_strokesFrom, parts);
    if (m_strokesFrom < size_t(overlay->strokes().size())) {
        // The rest after the window's events: shown meanwhile as far as it got.
        m_nextPart.start();
        return;
    }
    m_strokesPending = false;
    m_strokesArea = QRect();
    // For timing an open in the running program: the first of these after
    // the window placed the drawing is the whole drawing on screen.
    if (overlay->strokes().lastPaint().strokes > 0)
        qCDebug(lcDxf) << "drawing painted:" << overlay->strokes().lastPaint().strokes << "strokes";
}
