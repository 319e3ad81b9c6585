#pragma once

#include "dxf/QLineItem.h"

class QDXFGraphicsTextItem;

// A line drawn in the overlay, with its length label once the editor adds one.
class QDXFGraphicsLineItem : public QLineItem
{
public:
    explicit QDXFGraphicsLineItem(const QPen &pen, QGraphicsItem *parent = nullptr);

    QDXFGraphicsTextItem *label = nullptr;
};
