/*
 * The protected constructor leaves creation to derived counting items, which have a result unless
 * they override hasResult.
 */
#pragma once

#include "items/BrelvantaMeasurementsSegment.h"

// The base of counting items.
class BrelvantaCountingSegment : public BrelvantaMeasurementsSegment
{
public:
    ~BrelvantaCountingSegment() override;

    bool hasResult() override;

protected:
    BrelvantaCountingSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
};
