#include "dxf/QLineItem.h"

#include "dxf/DxfStrokeBatch.h"

QLineItem::QLineItem(QGraphicsItem *parent) : QGraphicsLineItem(parent) {}

QVariant QLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeBatch::itemChanged(this, change);
    return QGraphicsLineItem::itemChange(change, value);
}
