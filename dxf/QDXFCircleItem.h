#pragma once

#include "dxf/QCircleItem.h"

class QDXFGraphicsTextItem;

// A circle drawn in the overlay: the point where the gesture started (where
// the label sits), a radius line that the editor shrinks to a centre mark,
// and the diameter label once the editor adds one.
class QDXFCircleItem : public QCircleItem
{
public:
    QDXFCircleItem(const QPen &pen, const QBrush &brush, QGraphicsItem *parent = nullptr);
    ~QDXFCircleItem() override;

    QPointF startPoint;
    QGraphicsLineItem *radiusLine = nullptr;
    QDXFGraphicsTextItem *label = nullptr;
};
