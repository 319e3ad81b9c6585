/*
 * Draws and edits a dimension line whose two extension lines start at the measured points. The
 * base line is drawn first, then moveOffsetLine previews a parallel copy in the shared preview
 * line, and placeOffsetLine reads its result back from that preview. Later drags go from
 * mousePress, which picks dragMode, through mouseMove to mouseRelease, which rebuilds the
 * extensions. startPoint and endPoint are the measured points only until placeOffsetLine runs;
 * from then on they are the ends of the dimension line, and the measured points live on as the
 * first points of startTick and endTick.
 */
#include "items/BrelvantaLineItem.h"

#include "items/StrokeLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

namespace {

const double tickHalfLength = 20;
const double arrowLength = 20;
const double extensionBeyond = 20;

const double pi = 3.14159265358979323846;

QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }

// The extension from anchor a to far end e, turned about a to stand
// perpendicular to the given direction (along the measured line, from its
// start to its end), on the side e stood; same length. The side is judged
// against that direction for both anchors, so dragging either measured
// point never flips the dimension line across the measured points.
QLineF turnedPerpendicular(QPointF a, QPointF e, QLineF direction)
{
    // The sign of this cross product tells on which side e stands. With a at (0,0), a direction of
    // (10,0) and e at (0,20) it is 200, so the angle becomes -90, which in Qt points down the
    // screen, back to (0,20). An e exactly on the line gives 0 and takes the +90 side.
    const double side = direction.dx() * (e.y() - a.y()) - direction.dy() * (e.x() - a.x());
    QLineF turned(a, e);
    turned.setAngle(direction.angle() + (side > 0 ? -90.0 : 90.0));
    return turned;
}

} // namespace

BrelvantaLineItem::BrelvantaLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaTickedLine(pen, font, brush, number, scene, tickHalfLength)
{
    type = LINE_ACTION;
    // The flags are shared between items, so those left by an earlier line would make
    // resetOffsetLine hide ticks of this one.
    shared().lineEndSnapFlags = 0;
    name = BrelvantaMeasurementsSegment::tr("L") + QString::number(number);
    shared().offsetPreviewLine()->setPen(this->pen);
    for (auto &stroke : arrowStrokes) {
        stroke = new StrokeLineItem(this);
        stroke->setPen(this->pen);
        stroke->stackBefore(label); // the label stays on top
    }
}

BrelvantaLineItem::~BrelvantaLineItem() = default;

QPointF BrelvantaLineItem::drawEnd(QPointF p) const
{
    return shared().controlKeyHeld ? axisConstrained(startPoint, p) : p;
}

void BrelvantaLineItem::initiateRendering(QPointF p)
{
    setGeometry(p, p);
    label->setPos(p.x(), p.y() - 150);
}

void BrelvantaLineItem::renderScene(QPointF p)
{
    setGeometry(startPoint, drawEnd(p));
    updateLabel();
}

void BrelvantaLineItem::finishRendering(QPointF p)
{
    const QPointF e = drawEnd(p);
    setGeometry(startPoint, e);
    // Fills the preview with the base line, so that placeOffsetLine has a line to read even when
    // the pointer does not move before the next press.
    shared().offsetPreviewLine()->setLine(QLineF(mapToScene(startPoint), mapToScene(e)));
    updateLabel();
    const QPointF mid = midpoint(startPoint, e);
    label->setPos(mid.x(), mid.y() - 40);
}

void BrelvantaLineItem::hideEndTick(bool atStart)
{
    // 1 stands for a hidden start tick, 2 for the end tick, 3 for both. The start case overwrites
    // the value, so the start must be reported before the end for both to be remembered.
    int &flags = shared().lineEndSnapFlags;
    if (atStart) {
        startTick->hide();
        flags = 1;
    } else {
        endTick->hide();
        flags = flags == 1 ? 3 : 2;
    }
}

QLineF BrelvantaLineItem::extension(QPointF anchor, QPointF through) const
{
    QPointF direction = through - anchor;
    double length = std::hypot(direction.x(), direction.y());
    if (length == 0) {
        // The dimension line passes through the anchor: prolong along the
        // measured line's normal, so the extension still has a direction.
        const QPointF d = endPoint - startPoint;
        const double dl = std::hypot(d.x(), d.y());
        // A base from (0,0) to (100,0) gives the direction (0,-100). When the measured points
        // coincide there is no normal either, so straight up with length 1 avoids a division by
        // zero.
        direction = dl > 0 ? QPointF(d.y(), -d.x()) : QPointF(0, -1);
        length = dl > 0 ? dl : 1;
    }
    return QLineF(anchor, through + direction * (extensionBeyond / length));
}

void BrelvantaLineItem::moveOffsetLine(QPointF cursor)
{
    const QPointF q = mapFromScene(cursor);
    // Only the part of the pointer's offset perpendicular to the base counts: for a base from
    // (0,0) to (100,0) and a pointer at (40,-30) the shift is (0,-30). startPoint and endPoint
    // stay untouched, so successive moves do not add up.
    const QPointF shift = q - projectOnLine(startPoint, endPoint, q);
    const QLineF preview(startPoint + shift, endPoint + shift);
    shared().offsetPreviewLine()->setLine(QLineF(mapToScene(preview.p1()), mapToScene(preview.p2())));
    startTick->setLine(extension(startPoint, preview.p1()));
    endTick->setLine(extension(endPoint, preview.p2()));
    startTick->show();
    endTick->show();
    shared().offsetPreviewLine()->show();
    mainLine->hide();
}

void BrelvantaLineItem::placeOffsetLine()
{
    const QLineF preview = shared().offsetPreviewLine()->line();
    // The preview is held in scene coordinates and the item's points in its own, hence the
    // mapping. The ticks are left alone because they keep the measured points.
    startPoint = mapFromScene(preview.p1());
    endPoint = mapFromScene(preview.p2());
    mainLine->setLine(QLineF(startPoint, endPoint));
    const QPointF mid = midpoint(startPoint, endPoint);
    label->setPos(mid.x(), mid.y() - 30);
    mainLine->show();
    shared().offsetPreviewLine()->hide();
    updateArrowHeads();
}

void BrelvantaLineItem::resetOffsetLine()
{
    setTicks(startPoint, endPoint);
    mainLine->show();
    // moveOffsetLine showed both ticks, so the ones hideEndTick had hidden are hidden again from
    // the flags.
    const int flags = shared().lineEndSnapFlags;
    if (flags == 1 || flags == 3)
        startTick->hide();
    if (flags == 2 || flags == 3)
        endTick->hide();
    updateArrowHeads();
}

void BrelvantaLineItem::mousePress(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    // The order decides what is grabbed where targets overlap: the label wins over the ends of the
    // dimension line, and these win over the measured points. Anything else drags the whole line
    // (mode 4).
    if (labelHit(scenePos)) {
        dragMode = 1;
        dragStart = scenePos;
    } else if (near(q, startPoint)) {
        dragMode = 2;
    } else if (near(q, endPoint)) {
        dragMode = 3;
    } else if (near(q, startTick->line().p1())) {
        dragMode = 5;
    } else if (near(q, endTick->line().p1())) {
        dragMode = 6;
    } else {
        dragMode = 4;
        dragStart = scenePos;
    }
}

void BrelvantaLineItem::mouseMove(QPointF scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    switch (dragMode) {
    case 2:
    case 3:
        moveParallel(q);
        break;
    case 5:
        moveStartAnchor(q);
        break;
    case 6:
        moveEndAnchor(q);
        break;
    // Modes 1 (label) and 4 (whole line) end up here.
    default:
        dragLabelOrLine(scenePos);
        break;
    }
    dragStart = scenePos;
    // The move helpers change only the drawn lines, so the fields are read back from mainLine
    // before the label is renewed. The dimension line is as long as the distance between the
    // measured points, so its length is the measurement.
    startPoint = mainLine->line().p1();
    endPoint = mainLine->line().p2();
    dx = endPoint.x() - startPoint.x();
    dy = endPoint.y() - startPoint.y();
    pixelLength = std::sqrt(dx * dx + dy * dy);
    updateLabel();
}

void BrelvantaLineItem::mouseRelease(QPointF)
{
    const QLineF dimension = mainLine->line();
    // Dragging a measured point leaves the dimension line at the very tips of the extensions.
    // Rebuilding them from their unchanged first points makes them reach 20 pixels beyond it
    // again.
    startTick->setLine(extension(startTick->line().p1(), dimension.p1()));
    endTick->setLine(extension(endTick->line().p1(), dimension.p2()));
}

bool BrelvantaLineItem::checkNearestPoint(QPointF &point)
{
    // The search stops at the first hit, since a later miss in snapToSegment would hide the marker
    // just shown.
    if (BrelvantaTickedLine::checkNearestPoint(point))
        return true;
    if (snapToSegment(startTick->line().p1(), startTick->line().p2(), point))
        return true;
    return snapToSegment(endTick->line().p1(), endTick->line().p2(), point);
}

void BrelvantaLineItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    // The name holds the number as text, so it has to be built again once the base has run.
    name = BrelvantaMeasurementsSegment::tr("L") + QLatin1Char(' ') + QString::number(number);
    updateLabel();
}

void BrelvantaLineItem::setGeometry(QPointF s, QPointF e)
{
    BrelvantaTickedLine::setGeometry(s, e);
    updateArrowHeads();
}

void BrelvantaLineItem::updateArrowHeads()
{
    const QLineF line = mainLine->line();
    const QPointF p = line.p1();
    const QPointF q = line.p2();
    // y is negated because it grows downwards on screen. For a line running right theta is 0 and
    // the strokes are about (18.4, 7.9) and (18.4, -7.9), some 23 degrees to either side of the
    // line. The far end subtracts the same strokes, which mirrors its head.
    const double theta = std::atan2(-(q.y() - p.y()), q.x() - p.x());
    const double a = pi / 2.7;
    const double b = pi - pi / 2.7;
    const QPointF strokeA(arrowLength * std::sin(theta + a), arrowLength * std::cos(theta + a));
    const QPointF strokeB(arrowLength * std::sin(theta + b), arrowLength * std::cos(theta + b));
    // Long lines carry the heads inside pointing out, short ones outside pointing in.
    const double sign = line.length() >= 50 ? 1.0 : -1.0;
    arrowStrokes[0]->setLine(QLineF(p, p + sign * strokeA));
    arrowStrokes[1]->setLine(QLineF(p, p + sign * strokeB));
    arrowStrokes[2]->setLine(QLineF(q, q - sign * strokeA));
    arrowStrokes[3]->setLine(QLineF(q, q - sign * strokeB));
}

void BrelvantaLineItem::moveParallel(QPointF q)
{
    // Here startPoint and endPoint are the ends of the dimension line, and mouseMove updates them
    // after each step. Sliding along the line changes nothing, and the measured points stay where
    // they are.
    const QPointF shift = q - projectOnLine(startPoint, endPoint, q);
    const QLineF dimension(startPoint + shift, endPoint + shift);
    mainLine->setLine(dimension);
    startTick->setLine(extension(startTick->line().p1(), dimension.p1()));
    endTick->setLine(extension(endTick->line().p1(), dimension.p2()));
    updateArrowHeads();
}

void BrelvantaLineItem::moveStartAnchor(QPointF q)
{
    const QLineF oldEnd = endTick->line();
    // The end anchor stays fixed; its extension is turned square to the new measured line and then
    // copied to q, which keeps the dimension line parallel. With the end extension from (100,0) to
    // (100,-50) and q at (0,-100), its tip turns to about (135.4,-35.4) and the start's tip lands
    // at about (35.4,-135.4).
    const QLineF newEnd = turnedPerpendicular(oldEnd.p1(), oldEnd.p2(), QLineF(q, oldEnd.p1()));
    const QLineF newStart = newEnd.translated(q - newEnd.p1());
    endTick->setLine(newEnd);
    startTick->setLine(newStart);
    mainLine->setLine(QLineF(newStart.p2(), newEnd.p2()));
    updateArrowHeads();
}

void BrelvantaLineItem::moveEndAnchor(QPointF q)
{
    const QLineF oldStart = startTick->line();
    // The start anchor is the fixed one here, but the direction still runs from start to end, as
    // turnedPerpendicular needs to keep the side.
    const QLineF newStart = turnedPerpendicular(oldStart.p1(), oldStart.p2(), QLineF(oldStart.p1(), q));
    const QLineF newEnd = newStart.translated(q - newStart.p1());
    startTick->setLine(newStart);
    endTick->setLine(newEnd);
    mainLine->setLine(QLineF(newStart.p2(), newEnd.p2()));
    updateArrowHeads();
}
