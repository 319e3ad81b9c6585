#include "dxf/QLineItem.h"

#include "dxf/DxfStrokeBatch.h"

QLineItem::QLineItem(QGraphicsItem *parent) : QGraphicsLineItem(parent) {}

QRectF QLineItem::boundingRect() const
{
    // Qt strokes the line's whole outline at every call, and a search of the
    // scene (a click, a rubber band) asks it of every item of the drawing:
    // 100,000 outlines a click. The line and the pen are compared exactly
    // (QLineF's own comparison is fuzzy).
    const QLineF now = line();
    const QPen pen = this->pen();
    if (!m_boundsKept || now.x1() != m_boundsLine.x1() || now.y1() != m_boundsLine.y1() ||
        now.x2() != m_boundsLine.x2() || now.y2() != m_boundsLine.y2() || !(pen == m_boundsPen)) {
        m_bounds = QGraphicsLineItem::boundingRect();
        m_boundsLine = now;
        m_boundsPen = pen;
        m_boundsKept = true;
    }
    return m_bounds;
}

QVariant QLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeBatch::itemChanged(this, change);
    return QGraphicsLineItem::itemChange(change, value);
}
