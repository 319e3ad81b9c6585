#pragma once

#include "items/BrelvantaItemsGroup.h"

#include <QRectF>

class QGraphicsEllipseItem;
class QGraphicsLineItem;

// What both circle tools share: the circle, its centre cross, the diameter
// label, the Diameter and Area rows, the hover snap onto the rim or the
// centre, the edit drags and what the scene needs to keep circles on one
// centre. A finished circle of either kind has the type CIRCLE_ACTION.
class BrelvantaCircleItem : public BrelvantaItemsGroup
{
public:
    ~BrelvantaCircleItem() override;

    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    void setCenter(QPointF center) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isFinished() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;

    void setConcentric() { concentric = true; }
    bool isConcentric() const { return concentric; }
    void moveConcentric(QPointF previous, QPointF current, QPointF newCenter);
    // The rim follows p, the centre stays.
    void reDrawCircle(QPointF p);

    QPointF getCenter() const { return center; }
    double getRadius() const { return radius; }
    QPointF getLastDragPoint() const { return lastDragPoint; }
    // The press that started the drag was on the circle's body, not its rim or label.
    bool isWholeDrag() const { return editMode == 3; }

protected:
    BrelvantaCircleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);

    void drawCircle(QPointF c, double r);
    void setCircleRect(const QRectF &rect);
    void drawCentreCross(QPointF c);
    void placeLabel(QPointF c, double r);
    void updateLabel();
    // A drag of the whole item, shared by the circle and the ellipse.
    void moveWhole(QPointF scenePos);

    QPointF center;
    QPointF lastDragPoint;
    int editMode = 0;
    double radius = 0;
    bool concentric = false;
    QGraphicsEllipseItem *circle = nullptr;
    QGraphicsLineItem *centerHLine = nullptr;
    QGraphicsLineItem *centerVLine = nullptr;
    bool finished = false;
};
