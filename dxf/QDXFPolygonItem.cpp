#include "dxf/QDXFPolygonItem.h"

#include "dxf/DxfStrokeBatch.h"

#include <QPen>

QPointF QDXFPolygonItem::lastPoint;

QDXFPolygonItem::QDXFPolygonItem(const QPen &pen, const QBrush &, QGraphicsItem *parent) : QGraphicsPathItem(parent)
{
    setPen(pen);
    setBrush(Qt::NoBrush);
    m_rubberLine = new QGraphicsLineItem(this);
    m_rubberLine->setPen(pen);
}

void QDXFPolygonItem::setPolygonPath(const QPainterPath &path)
{
    m_path = path;
    setPath(m_path);
}

void QDXFPolygonItem::startPath(const QPointF &point)
{
    m_path = QPainterPath(point);
    lastPoint = point;
}

void QDXFPolygonItem::finishPath() {}

void QDXFPolygonItem::drawTempLine(const QPointF &point)
{
    if (m_rubberLine)
        m_rubberLine->setLine(QLineF(lastPoint, point));
}

void QDXFPolygonItem::addPathPoint(const QPointF &point)
{
    m_path.lineTo(point);
    setPath(m_path);
    lastPoint = point;
}

void QDXFPolygonItem::closePath()
{
    if (m_path.elementCount() > 0) {
        const QPainterPath::Element first = m_path.elementAt(0);
        m_path.lineTo(first.x, first.y);
    }
    setPath(m_path);
    m_path.closeSubpath();
    clearTempLine();
}

void QDXFPolygonItem::clearTempLine()
{
    delete m_rubberLine;
    m_rubberLine = nullptr;
}

bool QDXFPolygonItem::isClosedPath() const
{
    const int n = m_path.elementCount();
    if (n < 3)
        return false;
    const QPainterPath::Element first = m_path.elementAt(0);
    const QPainterPath::Element last = m_path.elementAt(n - 1);
    return first.x == last.x && first.y == last.y;
}

QVariant QDXFPolygonItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeBatch::itemChanged(this, change);
    return QGraphicsPathItem::itemChange(change, value);
}
