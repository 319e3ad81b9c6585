/*
 * Hands the drawing settings to the measuring base and reports a result from construction on,
 * whatever was counted.
 */
#include "items/BrelvantaCountingSegment.h"

BrelvantaCountingSegment::BrelvantaCountingSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : BrelvantaMeasurementsSegment(pen, font, brush, scene)
{
}

BrelvantaCountingSegment::~BrelvantaCountingSegment() = default;

bool BrelvantaCountingSegment::hasResult() { return true; }
