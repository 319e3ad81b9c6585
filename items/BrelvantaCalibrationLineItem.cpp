#include "items/BrelvantaCalibrationLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

namespace {
const double tickHalfLength = 180;
} // namespace

BrelvantaCalibrationLineItem::BrelvantaCalibrationLineItem(QPen pen, QFont font, QBrush brush, int number,
                                                           QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    type = LINE_ACTION;
    name = BrelvantaMeasurementsSegment::tr("D") + QString::number(number);
    startTick = new QGraphicsLineItem(this);
    mainLine = new QGraphicsLineItem(this);
    endTick = new QGraphicsLineItem(this);
    startTick->setPen(this->pen);
    mainLine->setPen(this->pen);
    endTick->setPen(this->pen);
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
}

BrelvantaCalibrationLineItem::~BrelvantaCalibrationLineItem() = default;

void BrelvantaCalibrationLineItem::initiateRendering(QPointF p) { setGeometry(p, p); }

void BrelvantaCalibrationLineItem::renderScene(QPointF p) { setGeometry(startPoint, p); }

void BrelvantaCalibrationLineItem::finishRendering(QPointF p) { setGeometry(startPoint, p); }

void BrelvantaCalibrationLineItem::hideEndTick(bool atStart)
{
    if (atStart)
        startTick->hide();
    else
        endTick->hide();
}

void BrelvantaCalibrationLineItem::mousePress(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    if (labelHit(scenePos)) {
        dragMode = 1;
        dragStart = scenePos;
    } else if (near(q, endPoint)) {
        dragMode = 3;
    } else if (near(q, startPoint)) {
        dragMode = 2;
    } else {
        dragMode = 4;
        dragStart = scenePos;
    }
}

void BrelvantaCalibrationLineItem::mouseMove(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    switch (dragMode) {
    case 1:
        label->moveBy(scenePos.x() - dragStart.x(), scenePos.y() - dragStart.y());
        break;
    case 2:
        setGeometry(q, endPoint);
        startTick->show();
        break;
    case 3:
        setGeometry(startPoint, q);
        endTick->show();
        break;
    case 4:
        moveBy(scenePos.x() - dragStart.x(), scenePos.y() - dragStart.y());
        startTick->show();
        endTick->show();
        break;
    default:
        break;
    }
    dragStart = scenePos;
}

void BrelvantaCalibrationLineItem::mouseRelease(QPointF) {}

bool BrelvantaCalibrationLineItem::checkNearestPoint(QPointF &point)
{
    return snapToSegment(startPoint, endPoint, point);
}

QList<MeasurementRow> BrelvantaCalibrationLineItem::getData()
{
    double value = 0;
    QString rowUnit;
    autoScaleUnit(toUnits(pixelLength), 1, value, rowUnit);
    return {MeasurementRow(name, BrelvantaMeasurementsSegment::tr("Length"), value, rowUnit)};
}

void BrelvantaCalibrationLineItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    if (pixelLength != 0)
        updateLabel();
}

void BrelvantaCalibrationLineItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    name = BrelvantaMeasurementsSegment::tr("Distance") + QLatin1Char(' ') + QString::number(number);
    updateLabel();
}

void BrelvantaCalibrationLineItem::setGeometry(QPointF s, QPointF e)
{
    startPoint = s;
    endPoint = e;
    dx = e.x() - s.x();
    dy = e.y() - s.y();
    tickExtents(dx, dy, tickHalfLength, tickDx, tickDy);
    mainLine->setLine(QLineF(s, e));
    setTicks(s, e);
    pixelLength = std::sqrt(dx * dx + dy * dy);
}

void BrelvantaCalibrationLineItem::setTicks(QPointF s, QPointF e)
{
    startTick->setLine(tickAt(s, dx, dy, tickDx, tickDy));
    endTick->setLine(tickAt(e, dx, dy, tickDx, tickDy));
}

void BrelvantaCalibrationLineItem::updateLabel()
{
    label->setHtml(resultLabelHtml(lengthText(pixelLength)));
}
