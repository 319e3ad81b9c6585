/*
 * Builds an angle from two drags that share one vertex. initiateRendering is meant to run once,
 * before the first drag: it fixes the vertex and selects the first arm, and finishRendering then
 * hands over to the second. Both drags pass through drawArm, which completes the angle once both
 * arms have length.
 */
#include "items/Brelvanta2LineAngleItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

namespace {

bool same(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
}

} // namespace

Brelvanta2LineAngleItem::Brelvanta2LineAngleItem(QPen pen, QFont font, QBrush brush, int number,
                                                 QGraphicsScene *scene)
    : BrelvantaAngleItem(pen, font, brush, number, scene)
{
    type = ANGLE2L_ACTION;
}

Brelvanta2LineAngleItem::~Brelvanta2LineAngleItem() = default;

void Brelvanta2LineAngleItem::initiateRendering(QPointF p)
{
    // Called again after the first arm, this would select that arm once more and collapse both
    // ends onto p.
    drawsFirstArm = !drawsFirstArm;
    vertex = p;
    firstArmEnd = p;
    secondArmEnd = p;
    drawArm(p, p);
}

void Brelvanta2LineAngleItem::renderScene(QPointF p) { drawArm(vertex, p); }

void Brelvanta2LineAngleItem::finishRendering(QPointF p)
{
    drawArm(vertex, p);
    drawsFirstArm = !drawsFirstArm;
}

void Brelvanta2LineAngleItem::drawArm(QPointF a, QPointF b)
{
    vertex = a;
    QGraphicsLineItem *arm = secondArm;
    if (drawsFirstArm) {
        firstArmEnd = b;
        arm = firstArm;
    } else {
        secondArmEnd = b;
    }
    placeLine(arm, QLineF(a, b));
    placeLabel();
    if (same(firstArmEnd, vertex) || same(secondArmEnd, vertex))
        return; // one arm has no length yet
    // Reached on every move of the second drag, so the item already counts as finished before the
    // button is released.
    angle = angleAt(vertex, firstArmEnd, secondArmEnd);
    updateLabel();
    finish();
}

void Brelvanta2LineAngleItem::previewPoint(QPointF cursor)
{
    if (!previewLine)
        return;
    if (same(firstArmEnd, vertex)) {
        placeLine(previewLine, QLineF(vertex, cursor));
    } else if (same(secondArmEnd, vertex)) {
        placeLine(previewLine, QLineF(vertex, cursor));
        // The angle follows the cursor, but secondArmEnd stays untouched, so the arm still counts
        // as not drawn.
        angle = angleAt(vertex, firstArmEnd, cursor);
        placeLabel();
        updateLabel();
    }
}
