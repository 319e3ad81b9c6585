#pragma once

#include "items/BrelvantaClickedPathItem.h"

// An open polyline clicked point by point; its length is listed as its perimeter.
class BrelvantaFreeLineItem : public BrelvantaClickedPathItem
{
public:
    BrelvantaFreeLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaFreeLineItem() override;

    void finalDraw(QPointF p) override;
    void stopDrawing() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;

protected:
    void remeasure() override;
};
