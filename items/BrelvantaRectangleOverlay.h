#pragma once

#include "items/BrelvantaItemsGroup.h"

class QGraphicsRectItem;

// The fixed-size rectangle laid over the picture, labelled with its size.
// Its drags are added to the remembered start position in the settings, so
// that it comes back where it was left. Not a measurement: it lists nothing.
class BrelvantaRectangleOverlay : public BrelvantaItemsGroup
{
    Q_OBJECT

public:
    BrelvantaRectangleOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~BrelvantaRectangleOverlay() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    QList<MeasurementRow> getData() override;

    void renderScene(QPointF topLeft, QPointF bottomRight);
    bool containsPoint(QPointF p) const;
    QString labelText() const;
    QRectF sceneRectangle() const;

private:
    QGraphicsRectItem *rectangle = nullptr;
    QPointF lastDragPoint;
    float dragOffsetX = 0;
    float dragOffsetY = 0;
};
