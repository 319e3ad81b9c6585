#pragma once

#include "items/BrelvantaCircleItem.h"

// The circle through three clicked points.
class Brelvanta3PointCircleItem : public BrelvantaCircleItem
{
public:
    Brelvanta3PointCircleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~Brelvanta3PointCircleItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    bool isFinished() override;

    // The centre and radius of the circle through three points; false when
    // the points lie on one line and no circle passes through them.
    static bool circleThroughPoints(QPointF p1, QPointF p2, QPointF p3, QPointF &centre, double &radius);

private:
    void completeCircle();
};
