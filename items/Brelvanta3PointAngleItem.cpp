/*
 * Builds an angle from three clicks, taken on release while press and drag do nothing.
 * finishRendering gathers the points, previewPoint stretches the next arm to the cursor in
 * between, and buildFromClicks turns the points into the finished angle.
 */
#include "items/Brelvanta3PointAngleItem.h"

#include <QGraphicsLineItem>

Brelvanta3PointAngleItem::Brelvanta3PointAngleItem(QPen pen, QFont font, QBrush brush, int number,
                                                   QGraphicsScene *scene)
    : BrelvantaAngleItem(pen, font, brush, number, scene)
{
    type = ANGLE3P_ACTION;
}

Brelvanta3PointAngleItem::~Brelvanta3PointAngleItem() = default;

void Brelvanta3PointAngleItem::initiateRendering(QPointF) {}

void Brelvanta3PointAngleItem::renderScene(QPointF) {}

void Brelvanta3PointAngleItem::finishRendering(QPointF p)
{
    // Without this a click after completion would add a fourth marker and build the angle again.
    if (finished)
        return;
    // The first point is the vertex: the empty label waits at its place.
    if (crossPoints.isEmpty()) {
        vertex = p;
        placeLabel();
    }
    addCrossMarker(p);
    if (crossLinesFinished())
        buildFromClicks();
}

void Brelvanta3PointAngleItem::buildFromClicks()
{
    // Needs three points. They are copied into the item before the markers are cleared.
    vertex = crossPoints.at(0);
    firstArmEnd = crossPoints.at(1);
    secondArmEnd = crossPoints.at(2);
    placeLine(firstArm, QLineF(vertex, firstArmEnd));
    placeLine(secondArm, QLineF(vertex, secondArmEnd));
    placeLabel();
    angle = angleAt(vertex, firstArmEnd, secondArmEnd);
    updateLabel();
    clearCrossMarkers();
    finish();
}

void Brelvanta3PointAngleItem::previewPoint(QPointF cursor)
{
    // Stretches the real arms, not previewLine; buildFromClicks later puts them at their clicked
    // ends.
    if (crossPoints.size() == 1)
        placeLine(firstArm, QLineF(crossPoints.first(), cursor));
    else if (crossPoints.size() == 2)
        placeLine(secondArm, QLineF(crossPoints.first(), cursor));
}
