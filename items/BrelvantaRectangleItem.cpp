/*
 * Keeps a rectangle as a normalized rect in a child item, plus the position of the group around
 * it. While it is drawn, initiateRendering fixes one corner and renderScene stretches the rect to
 * the current point. Editing needs mousePress first: it decides between a corner drag and a move
 * of the whole, and mouseMove carries that out. A move shifts only the group's position, while a
 * corner drag folds that position back into the rect.
 */
#include "items/BrelvantaRectangleItem.h"

#include "items/CornerFrame.h"
#include "items/LabelTextItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

// Shared by all rectangles: a press on a corner sets it, and moveCorner may change it during the
// drag.
int BrelvantaRectangleItem::grabbedCorner = 0;

BrelvantaRectangleItem::BrelvantaRectangleItem(QPen pen, QFont font, QBrush brush, int number,
                                               QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    rectangle = new QGraphicsRectItem(this);
    rectangle->setPen(this->pen);
    rectangle->setBrush(Qt::NoBrush);
    label = new LabelTextItem(this);
    label->setFont(this->font);
    name = QStringLiteral("Rect") + QString::number(number);
    type = RECTANGLE_ITEM_ACTION;
}

BrelvantaRectangleItem::~BrelvantaRectangleItem() = default;

void BrelvantaRectangleItem::setRectangle(const QRectF &rect) { rectangle->setRect(rect.normalized()); }

void BrelvantaRectangleItem::initiateRendering(QPointF p)
{
    startCorner = p;
    setRectangle(QRectF(p, p));
}

void BrelvantaRectangleItem::renderScene(QPointF p) { setRectangle(QRectF(startCorner, p)); }

void BrelvantaRectangleItem::finishRendering(QPointF p)
{
    renderScene(p);
    finished = true;
}

QRectF BrelvantaRectangleItem::sceneRectangle() const { return mapRectToScene(rectangle->rect()); }

bool BrelvantaRectangleItem::grabCorner(QPointF p, int &index) const
{
    return CornerFrame::grab(sceneRectangle(), p, index);
}

void BrelvantaRectangleItem::moveCorner(int &index, QPointF p)
{
    const QRectF r = CornerFrame::moved(sceneRectangle(), index, p);
    // The scene rectangle must be read before this reset. With the position at zero, local and
    // scene coordinates agree, so r can be stored as it is; otherwise an earlier move would count
    // twice.
    setPos(0, 0);
    setRectangle(r);
}

void BrelvantaRectangleItem::mousePress(QPointF scenePos)
{
    int index = 0;
    if (grabCorner(scenePos, index)) {
        editMode = 1;
        grabbedCorner = index;
    } else {
        editMode = 2;
        lastDragPoint = scenePos;
    }
}

void BrelvantaRectangleItem::mouseMove(QPointF scenePos)
{
    if (editMode == 1) {
        moveCorner(grabbedCorner, scenePos);
    } else if (editMode == 2) {
        const QPointF delta = scenePos - lastDragPoint;
        moveBy(delta.x(), delta.y());
        lastDragPoint = scenePos;
    }
}

void BrelvantaRectangleItem::mouseRelease(QPointF) {}

QList<MeasurementRow> BrelvantaRectangleItem::getData() { return {}; }

bool BrelvantaRectangleItem::isFinished() { return finished; }
