/*
 * Handles the drawing and editing of a line whose geometry, ticks and label live in the base
 * class. initiateRendering hides the line item and lets StrokeCells paint the stroke, renderScene
 * makes the cells follow each new end point, and finishRendering drops them and shows the line
 * item again. Later, mousePress picks a drag mode that mouseMove acts on: 1 for the label, 2 for
 * the start, 3 for the end, 4 for the whole line.
 */
#include "items/BrelvantaSimpleLineItem.h"

#include "items/StrokeCells.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

namespace {
const double tickHalfLength = 40;
const int fixedLabelAlpha = 120;
} // namespace

BrelvantaSimpleLineItem::BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number,
                                                 QGraphicsScene *scene)
    : BrelvantaSimpleLineItem(pen, font, brush, number, scene, tickHalfLength)
{
}

// The parameter hides the file's constant of the same name, so a derived class can bring its own
// tick length.
BrelvantaSimpleLineItem::BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number,
                                                 QGraphicsScene *scene, double tickHalfLength)
    : BrelvantaTickedLine(pen, font, brush, number, scene, tickHalfLength)
{
    type = SIMPLE_LINE_ACTION;
    name = BrelvantaMeasurementsSegment::tr("D") + QString::number(number);
}

BrelvantaSimpleLineItem::~BrelvantaSimpleLineItem() = default;

void BrelvantaSimpleLineItem::initiateRendering(QPointF p)
{
    setGeometry(p, p);
    label->setPos(p.x(), p.y() - 30);
    strokeInCells();
}

void BrelvantaSimpleLineItem::renderScene(QPointF p)
{
    // With the control key held, the end point is constrained relative to the fixed start point.
    setGeometry(startPoint, shared().controlKeyHeld ? axisConstrained(startPoint, p) : p);
    updateLabel();
    if (m_cells)
        m_cells->follow();
}

void BrelvantaSimpleLineItem::finishRendering(QPointF p)
{
    const QPointF e = shared().controlKeyHeld ? axisConstrained(startPoint, p) : p;
    setGeometry(startPoint, e);
    strokeWhole();
    updateLabel();
    const QPointF mid = (startPoint + e) / 2;
    label->setPos(mid.x(), mid.y() - 30);
}

void BrelvantaSimpleLineItem::mousePress(QPointF scenePos)
{
    // The end points are kept in the item's own coordinates, which differ from the scene's once
    // the line has been moved.
    const QPointF q = mapFromScene(scenePos);
    // The order settles overlaps: the label wins over both ends, and on a very short line the end
    // point wins over the start.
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
    if (dragMode == 2) {
        setGeometry(q, endPoint);
        endDragged();
        // Brings back a tick that hideEndTick had hidden.
        startTick->show();
    } else if (dragMode == 3) {
        setGeometry(startPoint, q);
        endDragged();
        endTick->show();
    } else {
        dragLabelOrLine(scenePos);
    }
    // Kept up to date after each move, so the next delta covers only the latest step.
    dragStart = scenePos;
}

void BrelvantaSimpleLineItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    name = BrelvantaMeasurementsSegment::tr("Distance") + QLatin1Char(' ') + QString::number(number);
    relabel();
}

void BrelvantaSimpleLineItem::relabel()
{
    label->setHtml(resultLabelHtml(lengthText(pixelLength), fixedLabelAlpha));
}

void BrelvantaSimpleLineItem::endDragged() { updateLabel(); }

void BrelvantaSimpleLineItem::strokeInCells()
{
    mainLine->hide();
    m_cells = std::make_unique<StrokeCells>(this, mainLine);
    m_cells->follow();
}

void BrelvantaSimpleLineItem::strokeWhole()
{
    m_cells.reset();
    mainLine->show();
}
