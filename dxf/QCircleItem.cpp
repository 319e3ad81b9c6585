#include "dxf/QCircleItem.h"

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
