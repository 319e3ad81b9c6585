#include "items/StrokeLineItem.h"

QRectF StrokeLineItem::boundingRect() const
{
    // The setters are not virtual, so the line and the pen are compared
    // here; exactly, as QLineF's own comparison is fuzzy.
    const QLineF now = line();
    const QPen pen = this->pen();
    if (!m_boundsKept || now.x1() != m_boundsLine.x1() || now.y1() != m_boundsLine.y1()
        || now.x2() != m_boundsLine.x2() || now.y2() != m_boundsLine.y2() || !(pen == m_boundsPen)) {
        m_bounds = QGraphicsLineItem::boundingRect();
        m_boundsLine = now;
        m_boundsPen = pen;
        m_boundsKept = true;
    }
    return m_bounds;
}
