/*
 * Draws a circle from a centre and a radius, labels it with the diameter and lets the pointer
 * resize, move or snap to it. A press picks the edit mode, and each later move acts on that mode.
 * The centre is kept in scene coordinates while the parts are drawn in item coordinates; a whole
 * drag shifts both the centre and the group's position, and a rim drag brings the group back to
 * the origin. Code that draws must respect that difference.
 */
#include "items/BrelvantaCircleItem.h"

#include "items/LabelTextItem.h"
#include "items/StrokeLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QLineF>

namespace {
const double pi = 3.141592653589793;
} // namespace

BrelvantaCircleItem::BrelvantaCircleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    circle = unplacedPart<QGraphicsEllipseItem>();
    circle->setPen(this->pen);
    circle->setBrush(Qt::NoBrush);
    label = new LabelTextItem(this);
    label->setFont(this->font);
    centerHLine = unplacedPart<StrokeLineItem>();
    centerVLine = unplacedPart<StrokeLineItem>();
    centerHLine->setPen(this->pen);
    centerVLine->setPen(this->pen);
    name = QStringLiteral("Ø") + QString::number(number);
}

BrelvantaCircleItem::~BrelvantaCircleItem()
{
    // QGraphicsItem's destructor detaches an item from its parent and scene, so neither line is
    // deleted a second time.
    delete centerHLine;
    delete centerVLine;
}

// A centre of (50, 40) with r = 10 gives a rectangle from (40, 30) that is 20 wide and 20 high.
void BrelvantaCircleItem::drawCircle(QPointF c, double r) { setCircleRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); }

void BrelvantaCircleItem::setCircleRect(const QRectF &rect)
{
    circle->setRect(rect);
    // Of no size, it draws nothing and its bounds fall on the picture's corner.
    circle->setVisible(!rect.isNull());
}

void BrelvantaCircleItem::drawCentreCross(QPointF c)
{
    placeLine(centerHLine, QLineF(c.x() - 10, c.y(), c.x() + 10, c.y()));
    placeLine(centerVLine, QLineF(c.x(), c.y() - 10, c.x(), c.y() + 10));
}

void BrelvantaCircleItem::placeLabel(QPointF c, double r) { label->setPos(c.x() - 35, c.y() - r - 28); }

void BrelvantaCircleItem::updateLabel()
{
    double rv = 0;
    QString u1;
    // The unit is chosen for the radius and the value doubled afterwards, so the label and the
    // Diameter row agree.
    autoScaleUnit(toUnits(radius), 1, rv, u1);
    label->setHtml(resultLabelHtml(name + QLatin1Char('=') + QString::number(2 * rv, 'g', 6) + displayUnit(u1)));
}

QList<MeasurementRow> BrelvantaCircleItem::getData()
{
    double rv = 0;
    QString u1;
    autoScaleUnit(toUnits(radius), 1, rv, u1);
    // The area is scaled from the diameter's unit, not from the calibration unit.
    double av = 0;
    QString u2;
    // The 2 marks a squared unit. A scaled radius of 2 passes on an area of about 12.566.
    autoScaleUnit(u1, pi * rv * rv, 2, av, u2);
    return {MeasurementRow(name, BrelvantaMeasurementsSegment::tr("Diameter"), 2 * rv, u1),
            MeasurementRow(name + QLatin1Char('A'), BrelvantaMeasurementsSegment::tr("Area"), av,
                           u2 + QStringLiteral("²"))};
}

bool BrelvantaCircleItem::isFinished() { return finished; }

void BrelvantaCircleItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    // With a radius of 0 there is no result to rewrite yet.
    if (radius != 0)
        updateLabel();
}

void BrelvantaCircleItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    name = BrelvantaMeasurementsSegment::tr("R") + QLatin1Char(' ') + QString::number(number);
    updateLabel();
}

void BrelvantaCircleItem::setCenter(QPointF p)
{
    drawCircle(p, radius);
    center = p;
    placeLabel(p, radius);
    drawCentreCross(p);
}

void BrelvantaCircleItem::moveConcentric(QPointF, QPointF current, QPointF newCenter)
{
    // The group may have been moved before the circle joined: draw in item coordinates.
    const QPointF c = mapFromScene(newCenter);
    // The member stays in scene coordinates; only the drawing below uses the mapped point.
    center = newCenter;
    drawCircle(c, radius);
    placeLabel(c, radius);
    drawCentreCross(c);
    lastDragPoint = current;
}

void BrelvantaCircleItem::reDrawCircle(QPointF p)
{
    // Both points are in scene coordinates, so the distance holds even while the group is moved.
    radius = QLineF(p, center).length();
    // Children placed in item coordinates keep their place on screen when the group goes back to the origin.
    label->moveBy(pos().x(), pos().y());
    // From here item and scene coordinates coincide, so center can be drawn without mapping. The
    // label was shifted by the old position first, which this call wipes.
    setPos(0, 0);
    drawCircle(center, radius);
    updateLabel();
    drawCentreCross(center);
}

void BrelvantaCircleItem::mousePress(QPointF scenePos)
{
    const double d = QLineF(center, scenePos).length();
    // The label is tested first, so it wins where it lies over the rim. For a radius of 100 the
    // rim then takes presses from 85 to 115 from the centre, and any other press moves the whole
    // circle.
    if (labelHit(scenePos)) {
        editMode = 1;
        lastDragPoint = scenePos;
    } else if (std::abs(d - radius) <= 15) {
        // No drag point is stored, because a resize works from the pointer's own position and not
        // from a step.
        editMode = 2;
    } else {
        editMode = 3;
        lastDragPoint = scenePos;
    }
}

void BrelvantaCircleItem::moveWhole(QPointF scenePos)
{
    if (concentric)
        return; // the scene moves the whole concentric group
    const QPointF delta = scenePos - lastDragPoint;
    // The centre moves by the same step as the group, which keeps it true in scene coordinates
    // while the parts keep their item coordinates.
    center += delta;
    moveBy(delta.x(), delta.y());
    lastDragPoint = scenePos;
}

void BrelvantaCircleItem::mouseMove(QPointF scenePos)
{
    switch (editMode) {
    case 1: {
        const QPointF delta = scenePos - lastDragPoint;
        label->moveBy(delta.x(), delta.y());
        lastDragPoint = scenePos;
        break;
    }
    case 2:
        reDrawCircle(scenePos);
        break;
    case 3:
        moveWhole(scenePos);
        break;
    default:
        break;
    }
}

void BrelvantaCircleItem::mouseRelease(QPointF) {}

bool BrelvantaCircleItem::checkNearestPoint(QPointF &point)
{
    const double d = QLineF(point, center).length();
    QGraphicsEllipseItem *marker = shared().snapMarkerCircle();
    QPen markerPen = marker->pen();
    // The rim is tried before the centre. The test for d > 0 guards the division below: at the
    // exact centre there is no direction to the rim.
    if (d > 0 && std::abs(d - radius) < 16) {
        // Slides the point along its ray from the centre. With the centre at (0, 0), a radius of
        // 50 and a point at (60, 0), the factor 50/60 gives (50, 0).
        point = center + (point - center) * (radius / d);
        markerPen.setColor(QColor(133, 240, 247, 255));
        marker->setPen(markerPen);
        showSnapMarker(true, point.x(), point.y());
        return true;
    }
    if (d < 16) {
        point = center;
        markerPen.setColor(QColor(237, 71, 71, 255));
        marker->setPen(markerPen);
        marker->setRect(center.x() - 10, center.y() - 10, 20, 20);
        marker->show();
        return true;
    }
    showSnapMarker(false, 0, 0);
    return false;
}
