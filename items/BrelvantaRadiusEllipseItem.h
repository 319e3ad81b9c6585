#pragma once

#include "items/BrelvantaCircleItem.h"

class QGraphicsRectItem;

// An ellipse inside the rectangle of a corner-to-corner drag, reshaped by
// the corners of its frame or moved as a whole. It measures nothing.
class BrelvantaRadiusEllipseItem : public BrelvantaCircleItem
{
public:
    BrelvantaRadiusEllipseItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaRadiusEllipseItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;

    void hideHandle();
    bool grabCorner(QPointF p, int &index) const;
    // Moves the corner; index follows it past the opposite corner.
    void moveCorner(int &index, QPointF p);
    // The ellipse's rectangle in scene coordinates.
    QRectF ellipseRect() const;
    bool isHandleShown() const;

private:
    void setEllipseRect(const QRectF &rect);

    QGraphicsRectItem *boundingFrame = nullptr;
    QPointF startCorner;
    static int grabbedCorner;
};
