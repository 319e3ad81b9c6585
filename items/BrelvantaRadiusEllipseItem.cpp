#include "items/BrelvantaRadiusEllipseItem.h"

#include "items/CornerFrame.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>

int BrelvantaRadiusEllipseItem::grabbedCorner = 0;

BrelvantaRadiusEllipseItem::BrelvantaRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int number,
                                                       QGraphicsScene *scene)
    : BrelvantaCircleItem(pen, font, brush, number, scene)
{
    boundingFrame = new QGraphicsRectItem(this);
    boundingFrame->setPen(this->pen);
    boundingFrame->setBrush(Qt::NoBrush);
    boundingFrame->hide();
    // It shows no label (its centre cross is never placed): left at the
    // picture's corner, it would be hit there and make every change of the
    // ellipse repaint all in between.
    label->hide();
    type = ELLIPSE_ACTION;
}

BrelvantaRadiusEllipseItem::~BrelvantaRadiusEllipseItem() = default;

void BrelvantaRadiusEllipseItem::setEllipseRect(const QRectF &rect)
{
    // Stored normalized: a rectangle of negative size breaks bounds and hit tests.
    const QRectF r = rect.normalized();
    setCircleRect(r);
    boundingFrame->setRect(r);
}

void BrelvantaRadiusEllipseItem::initiateRendering(QPointF p)
{
    startCorner = p;
    setEllipseRect(QRectF(p, p));
}

void BrelvantaRadiusEllipseItem::renderScene(QPointF p) { setEllipseRect(QRectF(startCorner, p)); }

void BrelvantaRadiusEllipseItem::finishRendering(QPointF p)
{
    renderScene(p);
    finished = true;
}

void BrelvantaRadiusEllipseItem::hideHandle() { boundingFrame->hide(); }

bool BrelvantaRadiusEllipseItem::isHandleShown() const { return boundingFrame->isVisible(); }

QRectF BrelvantaRadiusEllipseItem::ellipseRect() const { return mapRectToScene(circle->rect()); }

bool BrelvantaRadiusEllipseItem::grabCorner(QPointF p, int &index) const
{
    return CornerFrame::grab(mapRectToScene(boundingFrame->rect()), p, index);
}

void BrelvantaRadiusEllipseItem::moveCorner(int &index, QPointF p)
{
    const QRectF r = CornerFrame::moved(mapRectToScene(boundingFrame->rect()), index, p);
    setPos(0, 0);
    setEllipseRect(r);
}

void BrelvantaRadiusEllipseItem::mousePress(QPointF scenePos)
{
    int index = 0;
    if (grabCorner(scenePos, index)) {
        editMode = 2;
        grabbedCorner = index;
    } else {
        editMode = 3;
        lastDragPoint = scenePos;
    }
    boundingFrame->show();
}

void BrelvantaRadiusEllipseItem::mouseMove(QPointF scenePos)
{
    if (editMode == 2)
        moveCorner(grabbedCorner, scenePos);
    else if (editMode == 3)
        moveWhole(scenePos);
}

// The ellipse has no radius: it lists nothing, offers no snap point and keeps its empty label.
bool BrelvantaRadiusEllipseItem::checkNearestPoint(QPointF &) { return false; }

QList<MeasurementRow> BrelvantaRadiusEllipseItem::getData() { return {}; }

void BrelvantaRadiusEllipseItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
}

void BrelvantaRadiusEllipseItem::decrementNumber() { BrelvantaItemsGroup::decrementNumber(); }
