#include "dxf/DxfOverlayScene.h"

#include "dxf/DxfLog.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>

DxfOverlayScene::DxfOverlayScene(const QRectF &rect, QObject *parent)
    : QGraphicsScene(rect, parent), m_group(new QGraphicsItemGroup), m_strokes(m_group)
{
    addItem(m_group);
    connect(this, &QGraphicsScene::changed, this, &DxfOverlayScene::followChanges);
}

DxfOverlayScene::~DxfOverlayScene()
{
    // The items go with the scene: nothing may read them on the way.
    disconnect(this, &QGraphicsScene::changed, this, &DxfOverlayScene::followChanges);
    m_strokes.clear();
}

bool DxfOverlayScene::drawingShown() const
{
    // Out of the scene while a file's items are added.
    return m_group->scene() == this && !m_strokes.isEmpty();
}

void DxfOverlayScene::followChanges(const QList<QRectF> &rects)
{
    if (!drawingShown()) {
        // Out of the scene, the items tell nothing.
        m_strokes.readEveryItemNext();
        return;
    }
    const QRectF dirty = m_strokes.refresh(rects);
    if (!dirty.isEmpty())
        update(dirty);
}

void DxfOverlayScene::readEveryStroke()
{
    const QRectF dirty = m_strokes.refresh();
    if (!dirty.isEmpty())
        update(dirty);
}

void DxfOverlayScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    if (!drawingShown() || m_strokesApart)
        return;
    readChangedStrokes();
    m_strokes.paint(painter, rect);
    // For timing an open in the running program: the first of these after
    // the window placed the drawing is the drawing on screen.
    if (m_strokes.lastPaint().strokes > 0)
        qCDebug(lcDxf) << "drawing painted:" << m_strokes.lastPaint().strokes << "strokes";
}

void DxfOverlayScene::readChangedStrokes()
{
    if (!drawingShown())
        return;
    // A change the scene has not told yet is painted as it now is; one it
    // never tells (an item of an empty box) too.
    if (m_changesTold)
        followChanges({});
    else
        readEveryStroke();
}

size_t DxfOverlayScene::paintStrokes(QPainter *painter, const QRectF &rect, size_t from,
                                     const DxfStrokeBatch::Parts &parts)
{
    if (!drawingShown())
        return size_t(m_strokes.size());
    return m_strokes.paint(painter, rect, from, parts);
}

void DxfOverlayScene::polishAddedItems()
{
    m_polishing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_polishing = false;
    // What they told, once: the next paint reads every stroke.
    m_strokes.readEveryItemNext();
}

void DxfOverlayScene::polishWaitingItems()
{
    m_polishing = true;
    // Qt's own slot for it, which the scene posts itself.
    const bool polished = QMetaObject::invokeMethod(this, "_q_polishItems", Qt::DirectConnection);
    m_polishing = false;
    if (!polished) {
        polishAddedItems();
        return;
    }
    m_strokes.readEveryItemNext();
}

void DxfOverlayScene::strokeShownOrHidden(QGraphicsItem *item)
{
    if (m_polishing)
        return;
    m_strokes.readEveryItemNext();
    // A batched stroke paints nothing itself: the scene would not repaint its place.
    if (item->flags() & QGraphicsItem::ItemHasNoContents)
        update(item->sceneBoundingRect());
}
