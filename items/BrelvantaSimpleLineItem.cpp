#include "items/BrelvantaSimpleLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

namespace {
const double tickHalfLength = 40;
const int fixedLabelAlpha = 120;
} // namespace

BrelvantaSimpleLineItem::BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number,
                                                 QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    type = SIMPLE_LINE_ACTION;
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

BrelvantaSimpleLineItem::~BrelvantaSimpleLineItem() = default;

void BrelvantaSimpleLineItem::initiateRendering(QPointF p)
{
    setGeometry(p, p);
    label->setPos(p.x(), p.y() - 30);
}

void BrelvantaSimpleLineItem::renderScene(QPointF p)
{
    setGeometry(startPoint, shared().controlKeyHeld ? axisConstrained(startPoint, p) : p);
    updateLabel();
}

void BrelvantaSimpleLineItem::finishRendering(QPointF p)
{
    const QPointF e = shared().controlKeyHeld ? axisConstrained(startPoint, p) : p;
    setGeometry(startPoint, e);
    updateLabel();
    const QPointF mid = (startPoint + e) / 2;
    label->setPos(mid.x(), mid.y() - 30);
}

void BrelvantaSimpleLineItem::hideEndTick(bool atStart)
{
    if (atStart)
        startTick->hide();
    else
        endTick->hide();
}

void BrelvantaSimpleLineItem::mousePress(QPointF scenePos)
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

void BrelvantaSimpleLineItem::mouseMove(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    switch (dragMode) {
    case 1:
        label->moveBy(scenePos.x() - dragStart.x(), scenePos.y() - dragStart.y());
        break;
    case 2:
        setGeometry(q, endPoint);
        updateLabel();
        startTick->show();
        break;
    case 3:
        setGeometry(startPoint, q);
        updateLabel();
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

void BrelvantaSimpleLineItem::mouseRelease(QPointF) {}

bool BrelvantaSimpleLineItem::checkNearestPoint(QPointF &point)
{
    return snapToSegment(startPoint, endPoint, point);
}

QList<MeasurementRow> BrelvantaSimpleLineItem::getData()
{
    double value = 0;
    QString rowUnit;
    autoScaleUnit(toUnits(pixelLength), 1, value, rowUnit);
    return {MeasurementRow(name, BrelvantaMeasurementsSegment::tr("Length"), value, rowUnit)};
}

void BrelvantaSimpleLineItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    if (pixelLength != 0)
        updateLabelFixedBackground();
}

void BrelvantaSimpleLineItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    name = BrelvantaMeasurementsSegment::tr("Distance") + QLatin1Char(' ') + QString::number(number);
    updateLabelFixedBackground();
}

void BrelvantaSimpleLineItem::setGeometry(QPointF s, QPointF e)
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

void BrelvantaSimpleLineItem::setTicks(QPointF s, QPointF e)
{
    startTick->setLine(tickAt(s, dx, dy, tickDx, tickDy));
    endTick->setLine(tickAt(e, dx, dy, tickDx, tickDy));
}

void BrelvantaSimpleLineItem::updateLabel() { label->setHtml(resultLabelHtml(lengthText(pixelLength))); }

void BrelvantaSimpleLineItem::updateLabelFixedBackground()
{
    label->setHtml(resultLabelHtml(lengthText(pixelLength), fixedLabelAlpha));
}
