/*
 * Draws a single point, initially the top left corner of the given rectangle, with its coordinates
 * cut to whole numbers.
 */
#include "dxf/QGraphicsPointItem.h"

#include <QPainter>

QGraphicsPointItem::QGraphicsPointItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsEllipseItem(rect, parent), point(rect.topLeft())
{
}

void QGraphicsPointItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPoint(QPoint(int(point.x()), int(point.y())));
}
