/*
 * Feeds each pointer position straight into setGeometry, with startPoint as the fixed end once
 * drawing has begun, and hands its own tick length to the base line.
 */
#include "items/BrelvantaCalibrationLineItem.h"

namespace {
const double tickHalfLength = 180;
} // namespace

BrelvantaCalibrationLineItem::BrelvantaCalibrationLineItem(QPen pen, QFont font, QBrush brush, int number,
                                                           QGraphicsScene *scene)
    : BrelvantaSimpleLineItem(pen, font, brush, number, scene, tickHalfLength)
{
    type = LINE_ACTION;
}

BrelvantaCalibrationLineItem::~BrelvantaCalibrationLineItem() = default;

// Both ends start on p, so the line has no length until the pointer moves.
void BrelvantaCalibrationLineItem::initiateRendering(QPointF p) { setGeometry(p, p); }

void BrelvantaCalibrationLineItem::renderScene(QPointF p) { setGeometry(startPoint, p); }

void BrelvantaCalibrationLineItem::finishRendering(QPointF p) { setGeometry(startPoint, p); }

// Keeps the switchable label background.
void BrelvantaCalibrationLineItem::relabel() { updateLabel(); }

void BrelvantaCalibrationLineItem::endDragged() {}
