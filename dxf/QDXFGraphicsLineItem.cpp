/*
 * Sets the pen only; the label stays null until assigned.
 */
#include "dxf/QDXFGraphicsLineItem.h"

#include <QPen>

QDXFGraphicsLineItem::QDXFGraphicsLineItem(const QPen &pen, QGraphicsItem *parent) : QLineItem(parent)
{
    setPen(pen);
}
