/*
 * Keeps a circle's centre and radius beside the rectangle Qt draws from; setCircle changes all
 * three together, while a bare setRect would leave the two fields behind.
 */
#include "dxf/QCircleItem.h"

#include "dxf/DxfStrokeWatcher.h"

QCircleItem::QCircleItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsEllipseItem(rect, parent), m_centre(rect.center()), m_radius(rect.width() / 2)
{
}

void QCircleItem::setCircle(const QPointF &centre, double radius)
{
    m_centre = centre;
    m_radius = radius;
    setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QVariant QCircleItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeWatcher::itemChanged(this, change);
    return QGraphicsEllipseItem::itemChange(change, value);
}
