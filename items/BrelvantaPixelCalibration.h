#pragma once

#include "items/BrelvantaCalibrationLineItem.h"

// The line of the calibration by a known distance: the user lays it over two
// marks and the known distance between them becomes units per pixel. Not a
// measurement: it lists nothing and its label stays hidden.
class BrelvantaPixelCalibration : public BrelvantaCalibrationLineItem
{
public:
    BrelvantaPixelCalibration(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaPixelCalibration() override;

    void renderScene(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double factor) override;

    void setCalibrationLine(QPointF start, QPointF end);
    // Units per pixel for a known distance along the line; 0 for a line of zero length.
    double factorFor(double knownDistance) const;

private:
    void setCalibrationLabel();
};
