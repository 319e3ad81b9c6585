#include "dxf/QLineItem.h"

#include "dxf/DxfStrokeBatch.h"

QLineItem::QLineItem(QGraphicsItem *parent) : StrokeLineItem(parent) {}

QVariant QLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeBatch::itemChanged(this, change);
    return StrokeLineItem::itemChange(change, value);
}
