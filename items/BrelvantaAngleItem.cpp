/*
 * Holds what the angle items share: two arms from a vertex, a label, a preview line, and the
 * editing and snapping of the finished angle. Subclasses set the three points and the angle, then
 * call finish. After that mousePress chooses what is gripped, mouseMove shifts it and recomputes
 * the angle, and checkNearestPoint pulls a scene point onto an arm. The points are kept in the
 * item's own coordinates, so scene positions are mapped first.
 */
#include "items/BrelvantaAngleItem.h"

#include "items/LabelTextItem.h"
#include "items/StrokeLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

const double pi = 3.141592653589793;

bool same(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
}

} // namespace

BrelvantaAngleItem::BrelvantaAngleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    firstArm = unplacedPart<StrokeLineItem>();
    secondArm = unplacedPart<StrokeLineItem>();
    previewLine = unplacedPart<StrokeLineItem>();
    for (QGraphicsLineItem *line : {firstArm, secondArm, previewLine})
        line->setPen(this->pen);
    label = new LabelTextItem(this);
    label->setFont(this->font);
    name = QStringLiteral("α") + QString::number(number);
}

BrelvantaAngleItem::~BrelvantaAngleItem()
{
    delete firstArm;
    delete secondArm;
}

double BrelvantaAngleItem::angleAt(QPointF v, QPointF a, QPointF b)
{
    // Law of cosines over the three side lengths: sides 3 and 4 with 5 opposite give a cosine of
    // 0, so 90 degrees. The result lies between 0 and 180, whatever the order of the arms.
    const double p = QLineF(v, a).length();
    const double q = QLineF(v, b).length();
    const double r = QLineF(a, b).length();
    double d = 2 * p * q;
    // An arm without length makes the other two sides equal, so the numerator is 0 and the angle
    // comes out as 90 instead of a division by zero.
    if (d == 0)
        d = 1e-7;
    // Collinear arms can round the cosine just past ±1.
    const double cosine = std::clamp((p * p + q * q - r * r) / d, -1.0, 1.0);
    return std::acos(cosine) * 180 / pi;
}

void BrelvantaAngleItem::updateLabel()
{
    const double shown = angle == 0 ? 0 : roundResult(angle);
    label->setHtml(resultLabelHtml(name + QLatin1Char('=') + QString::number(shown, 'g', 6) + QStringLiteral("°")));
}

void BrelvantaAngleItem::placeLabel() { label->setPos(vertex.x(), vertex.y() - 20); }

void BrelvantaAngleItem::removePreviewLine()
{
    if (!previewLine)
        return;
    previewLine->hide();
    discard(previewLine);
    // finish can run many times during one drag; the cleared pointer keeps the line from being
    // discarded twice and tells previewPoint to stop.
    previewLine = nullptr;
}

void BrelvantaAngleItem::finish()
{
    finished = true;
    type = ANGLE_ACTION;
    removePreviewLine();
}

void BrelvantaAngleItem::mousePress(QPointF scenePos)
{
    lastDragPoint = scenePos;
    // The label is tested first, so it wins where it covers a handle. The modes are 1 label, 2
    // vertex, 3 and 4 the arm ends, 5 the whole item.
    if (labelHit(scenePos)) {
        editMode = 1;
        return;
    }
    const QPointF q = mapFromScene(scenePos);
    if (near(q, vertex))
        editMode = 2;
    else if (near(q, firstArmEnd))
        editMode = 3;
    else if (near(q, secondArmEnd))
        editMode = 4;
    else
        editMode = 5;
}

void BrelvantaAngleItem::mouseMove(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    const QPointF delta = scenePos - lastDragPoint;
    switch (editMode) {
    case 1:
        label->moveBy(delta.x(), delta.y());
        // The step is relative, so the reference point must follow: a drag from 100 to 105 to 108
        // moves by 5, then 3. The modes that set a point outright do not need this.
        lastDragPoint = scenePos;
        break;
    case 2:
        vertex = q;
        firstArm->setLine(QLineF(vertex, firstArmEnd));
        secondArm->setLine(QLineF(vertex, secondArmEnd));
        // Moving the vertex also brings back a label that was dragged elsewhere.
        placeLabel();
        break;
    case 3:
        firstArmEnd = q;
        firstArm->setLine(QLineF(vertex, firstArmEnd));
        break;
    case 4:
        secondArmEnd = q;
        secondArm->setLine(QLineF(vertex, secondArmEnd));
        break;
    case 5:
        // Shifts the item's position and not its points, so the angle stays the same.
        moveBy(delta.x(), delta.y());
        lastDragPoint = scenePos;
        break;
    default:
        break;
    }
    angle = angleAt(vertex, firstArmEnd, secondArmEnd);
    updateLabel();
}

void BrelvantaAngleItem::mouseRelease(QPointF) {}

bool BrelvantaAngleItem::checkNearestPoint(QPointF &point)
{
    if (!finished) {
        showSnapMarker(false, 0, 0);
        return false;
    }
    const QPointF q = mapFromScene(point);
    QPointF f1 = projectOnLine(vertex, firstArmEnd, q);
    QPointF f2 = projectOnLine(vertex, secondArmEnd, q);
    QPointF s;
    // The arm whose line passes nearer to the cursor is taken; a tie goes to the second.
    if (QLineF(q, f2).length() > QLineF(q, f1).length()) {
        clampToSegment(firstArmEnd, vertex, f1);
        s = f1;
    } else {
        clampToSegment(secondArmEnd, vertex, f2);
        s = f2;
    }
    // Only a point close to an arm: a cursor over the label is not pulled to a far arm.
    if (QLineF(q, s).length() >= 16) {
        showSnapMarker(false, 0, 0);
        return false;
    }
    QGraphicsEllipseItem *circle = shared().snapMarkerCircle();
    QPen circlePen = circle->pen();
    const bool atEnd = same(s, vertex) || same(s, secondArmEnd) || same(s, firstArmEnd);
    // Red marks the vertex or an arm's end, light blue a place along the arm.
    circlePen.setColor(atEnd ? QColor(237, 71, 71, 255) : QColor(133, 240, 247, 255));
    circle->setPen(circlePen);
    // The caller's point is changed only on success, and back in scene coordinates.
    point = mapToScene(s);
    showSnapMarker(true, point.x(), point.y());
    return true;
}

QList<MeasurementRow> BrelvantaAngleItem::getData()
{
    // Rounded as in updateLabel, so the table row and the label agree.
    const double shown = angle == 0 ? 0 : roundResult(angle);
    return {MeasurementRow(name, BrelvantaMeasurementsSegment::tr("Angle"), shown, QStringLiteral("°"))};
}

bool BrelvantaAngleItem::isFinished() { return finished; }

void BrelvantaAngleItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    // The name contains the number, so it is rebuilt after the base class call and the label is
    // written again.
    name = QStringLiteral("α ") + QString::number(number);
    updateLabel();
}
