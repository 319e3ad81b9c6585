#pragma once

#include "items/BrelvantaItemsGroup.h"

// What the distance, calibration and gauge lines share: a measured line
// between two points with a perpendicular tick of a fixed half-length at
// each end and a label with the length.
class BrelvantaTickedLine : public BrelvantaItemsGroup
{
public:
    ~BrelvantaTickedLine() override;

    void mouseRelease(QPointF scenePos) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double factor) override;
    virtual void hideEndTick(bool atStart);

protected:
    BrelvantaTickedLine(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene,
                        double tickHalfLength);

    void setGeometry(QPointF s, QPointF e);
    void setTicks(QPointF s, QPointF e);
    void updateLabel();
    // The label after a recalibration or a renumbering.
    virtual void relabel();
    // The edit drags of the label (mode 1) and of the whole line (mode 4).
    void dragLabelOrLine(QPointF scenePos);

    QPointF startPoint;
    QPointF endPoint;
    double pixelLength = 0;
    QPointF dragStart;
    double tickDx = 0;
    double tickDy = 0;
    double dx = 0;
    double dy = 0;
    QGraphicsLineItem *startTick = nullptr;
    QGraphicsLineItem *mainLine = nullptr;
    QGraphicsLineItem *endTick = nullptr;
    int dragMode = 0;

private:
    double m_tickHalfLength;
};
