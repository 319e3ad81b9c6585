#include "dxf/QLineItem.h"

QLineItem::QLineItem(QGraphicsItem *parent) : QGraphicsLineItem(parent) {}
