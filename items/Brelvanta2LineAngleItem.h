#pragma once

#include "items/BrelvantaAngleItem.h"

// The angle drawn as two drags from the vertex, one per arm.
class Brelvanta2LineAngleItem : public BrelvantaAngleItem
{
public:
    Brelvanta2LineAngleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~Brelvanta2LineAngleItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void previewPoint(QPointF cursor) override;

private:
    void drawArm(QPointF a, QPointF b);

    bool drawsFirstArm = false;
};
