/*
 * Gives the circle a radius line as a child item from the start, while the label stays null until
 * assigned.
 */
#include "dxf/QDXFCircleItem.h"

#include "dxf/QDXFGraphicsTextItem.h"

#include <QPen>

QDXFCircleItem::QDXFCircleItem(const QPen &pen, const QBrush &, QGraphicsItem *parent) : QCircleItem(QRectF(), parent)
{
    setPen(pen);
    radiusLine = new QGraphicsLineItem(this);
    radiusLine->setPen(pen);
}

QDXFCircleItem::~QDXFCircleItem()
{
    delete label;
    label = nullptr;
    delete radiusLine;
    radiusLine = nullptr;
}
