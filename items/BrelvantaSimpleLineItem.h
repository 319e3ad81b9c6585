#pragma once

#include "items/BrelvantaItemsGroup.h"

// The distance line: a straight line between two points with a
// perpendicular tick at each end and a label with its length.
class BrelvantaSimpleLineItem : public BrelvantaItemsGroup
{
public:
    BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaSimpleLineItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;
    virtual void hideEndTick(bool atStart);

protected:
    void setGeometry(QPointF s, QPointF e);
    void setTicks(QPointF s, QPointF e);
    void updateLabel();
    // After a recalibration or renumbering the label has a fixed background.
    void updateLabelFixedBackground();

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
};
