/*
 * Keeps a line, its two end ticks and its label consistent with one pair of end points.
 * setGeometry is the central step: it stores the points, derives the tick offsets and the pixel
 * length, and updates the line items. The label is refreshed separately through updateLabel or
 * relabel, which read that length, so setGeometry has to come first. getData turns the same length
 * into a table row.
 */
#include "items/BrelvantaTickedLine.h"

#include "items/LabelTextItem.h"
#include "items/StrokeLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

BrelvantaTickedLine::BrelvantaTickedLine(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene,
                                         double tickHalfLength)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
    , m_tickHalfLength(tickHalfLength)
{
    startTick = new StrokeLineItem(this);
    mainLine = new StrokeLineItem(this);
    endTick = new StrokeLineItem(this);
    startTick->setPen(this->pen);
    mainLine->setPen(this->pen);
    endTick->setPen(this->pen);
    label = new LabelTextItem(this);
    label->setFont(this->font);
}

BrelvantaTickedLine::~BrelvantaTickedLine() = default;

void BrelvantaTickedLine::mouseRelease(QPointF) {}

bool BrelvantaTickedLine::checkNearestPoint(QPointF &point)
{
    return snapToSegment(startPoint, endPoint, point);
}

QList<MeasurementRow> BrelvantaTickedLine::getData()
{
    double value = 0;
    QString rowUnit;
    autoScaleUnit(toUnits(pixelLength), 1, value, rowUnit);
    return {MeasurementRow(name, BrelvantaMeasurementsSegment::tr("Length"), value, rowUnit)};
}

void BrelvantaTickedLine::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    // A line without length has nothing to show yet, so its label is left alone.
    if (pixelLength != 0)
        relabel();
}

// The tick stays hidden until a drag of the whole line, or one handled by a subclass, shows it
// again.
void BrelvantaTickedLine::hideEndTick(bool atStart)
{
    if (atStart)
        startTick->hide();
    else
        endTick->hide();
}

void BrelvantaTickedLine::setGeometry(QPointF s, QPointF e)
{
    startPoint = s;
    endPoint = e;
    dx = e.x() - s.x();
    dy = e.y() - s.y();
    // Needs the new dx and dy, and setTicks needs the offsets computed here, so this order
    // matters.
    tickExtents(dx, dy, m_tickHalfLength, tickDx, tickDy);
    mainLine->setLine(QLineF(s, e));
    setTicks(s, e);
    // The length is in pixels: dx 30 and dy 40 give 50. The calibration is applied only when a
    // value is shown or listed.
    pixelLength = std::sqrt(dx * dx + dy * dy);
}

void BrelvantaTickedLine::setTicks(QPointF s, QPointF e)
{
    startTick->setLine(tickAt(s, dx, dy, tickDx, tickDy));
    endTick->setLine(tickAt(e, dx, dy, tickDx, tickDy));
}

void BrelvantaTickedLine::updateLabel() { label->setHtml(resultLabelHtml(lengthText(pixelLength))); }

void BrelvantaTickedLine::relabel() { updateLabel(); }

void BrelvantaTickedLine::dragLabelOrLine(QPointF scenePos)
{
    const QPointF delta = scenePos - dragStart;
    if (dragMode == 1) {
        label->moveBy(delta.x(), delta.y());
    } else if (dragMode == 4) {
        // Shifts the whole group; the stored end points and the length stay as they are, so the
        // label needs no update.
        moveBy(delta.x(), delta.y());
        startTick->show();
        endTick->show();
    }
}
