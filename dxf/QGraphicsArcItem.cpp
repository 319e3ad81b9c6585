/*
 * Stores an arc's centre, radius and angles as given, and derives from them the rectangle and the
 * sixteenths of a degree that Qt draws from. setArc sets both sides together; changing only Qt's
 * values would leave the stored ones behind.
 */
#include "dxf/QGraphicsArcItem.h"

#include "dxf/DxfStrokeWatcher.h"

#include <QPainter>

QGraphicsArcItem::QGraphicsArcItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsEllipseItem(rect, parent), m_centre(rect.center()), m_radius(rect.width() / 2)
{
}

void QGraphicsArcItem::setArc(const QPointF &centre, double radius, double startDegrees, double endDegrees)
{
    m_centre = centre;
    m_radius = radius;
    m_start = startDegrees;
    m_end = endDegrees;
    setRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The overlay flips Y, so the angles run the other way round on screen.
    setStartAngle(int((360 - startDegrees) * 16));
    // An end below the start means that the arc passes 0 degrees: from 350 to 10 the span is (350
    // - 10 - 360) * 16 = -320, which is 20 degrees.
    if (endDegrees >= startDegrees)
        setSpanAngle(int((startDegrees - endDegrees) * 16));
    else
        setSpanAngle(int((startDegrees - endDegrees - 360) * 16));
}

void QGraphicsArcItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawArc(rect(), startAngle(), spanAngle());
}

QVariant QGraphicsArcItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeWatcher::itemChanged(this, change);
    return QGraphicsEllipseItem::itemChange(change, value);
}
