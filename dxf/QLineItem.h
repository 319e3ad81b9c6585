#pragma once

#include "items/StrokeLineItem.h"

// A LINE of a DXF drawing. Its box is kept between changes: a search of the
// scene (a click, a rubber band) asks it of every item of the drawing.
class QLineItem : public StrokeLineItem
{
public:
    explicit QLineItem(QGraphicsItem *parent = nullptr);

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeWatcher).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};
