#pragma once

#include "items/BrelvantaAngleItem.h"

// The angle of three clicks: the vertex, then a point on each arm.
class Brelvanta3PointAngleItem : public BrelvantaAngleItem
{
public:
    Brelvanta3PointAngleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~Brelvanta3PointAngleItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void previewPoint(QPointF cursor) override;

private:
    // Builds the angle from the three clicks.
    void buildFromClicks();
};
