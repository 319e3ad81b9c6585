#pragma once

#include "items/BrelvantaItemsGroup.h"

class QGraphicsRectItem;

// A rectangle dragged from corner to corner, reshaped by its corners or
// moved as a whole. It shows no value and lists no row.
class BrelvantaRectangleItem : public BrelvantaItemsGroup
{
public:
    BrelvantaRectangleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaRectangleItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    QList<MeasurementRow> getData() override;
    bool isFinished() override;

    bool grabCorner(QPointF p, int &index) const;
    // Moves the corner; index follows it past the opposite corner.
    void moveCorner(int &index, QPointF p);
    // The rectangle in scene coordinates.
    QRectF sceneRectangle() const;

private:
    void setRectangle(const QRectF &rect);

    bool finished = false;
    int editMode = 0;
    QGraphicsRectItem *rectangle = nullptr;
    QPointF startCorner;
    QPointF lastDragPoint;
    static int grabbedCorner;
};
