#pragma once

#include "items/BrelvantaCircleItem.h"

// The circle dragged from a point of its rim to its centre.
class BrelvantaRadiusCircleItem : public BrelvantaCircleItem
{
public:
    BrelvantaRadiusCircleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaRadiusCircleItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;

private:
    void drawRadiusCircle(QPointF rim, QPointF c);

    QPointF rimPoint;
    QGraphicsLineItem *radiusLine = nullptr;
};
