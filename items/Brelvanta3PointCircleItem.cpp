/*
 * Builds a circle from three clicks, taken on release while press and drag do nothing. Each click
 * leaves a cross marker; the third either completes the circle or, when the points lie on one
 * line, is answered by removing one click so that the user can try again.
 */
#include "items/Brelvanta3PointCircleItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QLineF>
#include <cmath>

Brelvanta3PointCircleItem::Brelvanta3PointCircleItem(QPen pen, QFont font, QBrush brush, int number,
                                                     QGraphicsScene *scene)
    : BrelvantaCircleItem(pen, font, brush, number, scene)
{
    type = CIRCLE3P_ACTION;
}

Brelvanta3PointCircleItem::~Brelvanta3PointCircleItem() = default;

void Brelvanta3PointCircleItem::initiateRendering(QPointF) {}

void Brelvanta3PointCircleItem::renderScene(QPointF) {}

void Brelvanta3PointCircleItem::finishRendering(QPointF p)
{
    if (finished)
        return;
    // The empty label waits by the first point, not at the picture's corner.
    if (crossPoints.isEmpty())
        label->setPos(p);
    addCrossMarker(p);
    if (!crossLinesFinished())
        return;
    QPointF c;
    double r = 0;
    // The centre and radius found here serve only as a test; completeCircle computes them again
    // for the item.
    if (circleThroughPoints(crossPoints.at(0), crossPoints.at(1), crossPoints.at(2), c, r)) {
        completeCircle();
        return;
    }
    // No circle passes through points on one line: the click that made them
    // so is not taken (the second when it repeats the first), and another completes the circle.
    const int dropped = QLineF(crossPoints.at(0), crossPoints.at(1)).length() < 1e-9 ? 1 : 2;
    discard(crossLines.takeAt(2 * dropped + 1));
    discard(crossLines.takeAt(2 * dropped));
    crossPoints.removeAt(dropped);
    --crossMarkerCount;
}

bool Brelvanta3PointCircleItem::isFinished() { return finished; }

bool Brelvanta3PointCircleItem::circleThroughPoints(QPointF p1, QPointF p2, QPointF p3, QPointF &centre,
                                                    double &r)
{
    // Four times the signed area of the triangle, so it vanishes for points on one line. For
    // (0,0), (4,0), (0,3) it is 24, which gives the centre (2, 1.5) and radius 2.5.
    const double d = 2 * (p1.x() * (p2.y() - p3.y()) + p2.x() * (p3.y() - p1.y()) + p3.x() * (p1.y() - p2.y()));
    if (std::abs(d) < 1e-9)
        return false;
    const double s1 = p1.x() * p1.x() + p1.y() * p1.y();
    const double s2 = p2.x() * p2.x() + p2.y() * p2.y();
    const double s3 = p3.x() * p3.x() + p3.y() * p3.y();
    centre = QPointF((s1 * (p2.y() - p3.y()) + s2 * (p3.y() - p1.y()) + s3 * (p1.y() - p2.y())) / d,
                     (s1 * (p3.x() - p2.x()) + s2 * (p1.x() - p3.x()) + s3 * (p2.x() - p1.x())) / d);
    r = QLineF(centre, p1).length();
    return std::isfinite(centre.x()) && std::isfinite(centre.y()) && std::isfinite(r);
}

void Brelvanta3PointCircleItem::completeCircle()
{
    QPointF c;
    // The result is not tested: finishRendering calls this only after the same three points have
    // given a circle.
    circleThroughPoints(crossPoints.at(0), crossPoints.at(1), crossPoints.at(2), c, radius);
    drawCircle(c, radius);
    center = c;
    circle->setZValue(800);
    placeLabel(c, radius);
    updateLabel();
    clearCrossMarkers();
    drawCentreCross(c);
    type = CIRCLE_ACTION;
    finished = true;
}
