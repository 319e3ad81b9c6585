/*
 * Reports each item change it receives to the stroke watcher before the base class handles it.
 */
#include "dxf/QLineItem.h"

#include "dxf/DxfStrokeWatcher.h"

QLineItem::QLineItem(QGraphicsItem *parent) : StrokeLineItem(parent) {}

QVariant QLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeWatcher::itemChanged(this, change);
    return StrokeLineItem::itemChange(change, value);
}
