/*
 * Draws a circle by dragging from its rim to its centre: the press fixes rimPoint, and the pointer
 * then serves as the centre. The radius line helps only during the drag and gives way to a centre
 * cross at the end.
 */
#include "items/BrelvantaRadiusCircleItem.h"

#include "items/StrokeLineItem.h"

#include <QGraphicsLineItem>
#include <QLineF>

BrelvantaRadiusCircleItem::BrelvantaRadiusCircleItem(QPen pen, QFont font, QBrush brush, int number,
                                                     QGraphicsScene *scene)
    : BrelvantaCircleItem(pen, font, brush, number, scene)
{
    type = CIRCLE_ACTION;
    radiusLine = new StrokeLineItem(this);
    radiusLine->setPen(this->pen);
}

BrelvantaRadiusCircleItem::~BrelvantaRadiusCircleItem() { delete radiusLine; }

void BrelvantaRadiusCircleItem::initiateRendering(QPointF p) { drawRadiusCircle(p, p); }

void BrelvantaRadiusCircleItem::renderScene(QPointF p) { drawRadiusCircle(rimPoint, p); }

void BrelvantaRadiusCircleItem::finishRendering(QPointF p)
{
    drawRadiusCircle(rimPoint, p);
    discard(radiusLine);
    // drawRadiusCircle tests this pointer and the destructor deletes it, so it must not keep the
    // address of the discarded line.
    radiusLine = nullptr;
    finished = true;
    drawCentreCross(p);
}

void BrelvantaRadiusCircleItem::drawRadiusCircle(QPointF rim, QPointF c)
{
    center = c;
    rimPoint = rim;
    radius = QLineF(c, rim).length();
    if (radiusLine)
        radiusLine->setLine(QLineF(rim, c));
    drawCircle(c, radius);
    placeLabel(c, radius);
    updateLabel();
}
