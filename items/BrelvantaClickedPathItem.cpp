/*
 * Builds a path from clicks and edits its vertices afterwards. The first click starts the path,
 * each later one adds a vertex, and moves in between only redraw the preview line from lastVertex.
 * After a press, dragMode decides whether a move shifts the label, one vertex or the whole path.
 */
#include "items/BrelvantaClickedPathItem.h"

#include "items/StrokeLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QLineF>
#include <limits>

BrelvantaClickedPathItem::BrelvantaClickedPathItem(QPen pen, QFont font, QBrush brush, int number,
                                                   QGraphicsScene *scene)
    : BrelvantaFreeFormItem(pen, font, brush, number, scene)
{
    previewLine = unplacedPart<StrokeLineItem>();
    previewLine->setPen(this->pen);
}

BrelvantaClickedPathItem::~BrelvantaClickedPathItem() = default;

QPointF BrelvantaClickedPathItem::constrained(QPointF p) const
{
    return shared().controlKeyHeld ? axisConstrained(lastVertex, p) : p;
}

void BrelvantaClickedPathItem::removePreviewLine()
{
    discard(previewLine);
    // renderScene tests this pointer, so it must not outlive the line.
    previewLine = nullptr;
}

void BrelvantaClickedPathItem::renderScene(QPointF p)
{
    if (previewLine && started)
        placeLine(previewLine, QLineF(lastVertex, constrained(p)));
}

void BrelvantaClickedPathItem::finishRendering(QPointF p)
{
    if (finished)
        return;
    // The first click is taken as it is, since there is no earlier vertex to constrain it to.
    if (!started) {
        initiateRendering(p);
        started = true;
        lastVertex = p;
        return;
    }
    const QPointF q = constrained(p);
    // The qualified call reaches the curve's own drawing step; this class's override would only
    // move the preview line.
    BrelvantaCurveItem::renderScene(q);
    // Stores the constrained point, so the next segment starts where the vertex really lies.
    lastVertex = q;
}

bool BrelvantaClickedPathItem::isFinished() { return finished; }

void BrelvantaClickedPathItem::mousePress(QPointF scenePos)
{
    if (labelHit(scenePos)) {
        dragMode = 1;
        lastDragPoint = scenePos;
        return;
    }
    for (int i = 0; i < elementCount(); ++i) {
        // The first vertex in path order within 15 wins, even if a later one is nearer.
        if (QLineF(scenePos, element(i)).length() <= 15) {
            grabbedVertex = i;
            dragMode = 2;
            return;
        }
    }
    dragMode = 3;
    lastDragPoint = scenePos;
}

void BrelvantaClickedPathItem::moveVertex(int index, QPointF p)
{
    drawnPath.setElementPositionAt(index, p.x(), p.y());
}

void BrelvantaClickedPathItem::mouseMove(QPointF scenePos)
{
    switch (dragMode) {
    case 1:
        dragLabel(scenePos);
        break;
    case 2:
        if (grabbedVertex >= 0 && grabbedVertex < elementCount()) {
            moveVertex(grabbedVertex, scenePos);
            showPath();
            remeasure();
        }
        break;
    case 3:
        drawnPath.translate(scenePos - lastDragPoint);
        showPath();
        lastDragPoint = scenePos;
        break;
    default:
        break;
    }
}

void BrelvantaClickedPathItem::mouseRelease(QPointF) {}

void BrelvantaClickedPathItem::closestPoint(QPointF &p, double &distance)
{
    int n = elementCount();
    // With three vertices placed, n drops to 2 and only the first segment is tested.
    if (!isFinished())
        --n; // not back onto the vertex just placed
    double best = std::numeric_limits<double>::infinity();
    QPointF bestFoot;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF a = element(i);
        const QPointF b = element(i + 1);
        // Measured to the segment itself, so a far segment's extension never wins.
        QPointF foot = projectOnLine(a, b, p);
        clampToSegment(a, b, foot);
        const double d = QLineF(p, foot).length();
        if (d < best) {
            best = d;
            bestFoot = foot;
        }
    }
    // Reported even when p stays unchanged; without a segment to test it is infinite.
    distance = best;
    if (distance < 16)
        p = bestFoot;
}
