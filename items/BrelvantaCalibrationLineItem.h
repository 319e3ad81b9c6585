#pragma once

#include "items/BrelvantaSimpleLineItem.h"

// A line with long perpendicular end ticks that are easy to align with the
// marks of a scale; the base of the pixel calibration, never made on its own.
// Drawn and edited as the distance line, but without the Ctrl constraint, and
// its label changes only on recalibration and renumbering.
class BrelvantaCalibrationLineItem : public BrelvantaSimpleLineItem
{
public:
    BrelvantaCalibrationLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaCalibrationLineItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;

protected:
    void relabel() override;
    void endDragged() override;
};
