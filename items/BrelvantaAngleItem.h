#pragma once

#include "items/BrelvantaItemsGroup.h"

class QGraphicsLineItem;

// What both angle tools share: two arms that meet at a vertex, the angle
// between them in degrees (0 to 180, whatever the order of the arms), its
// label, the hover snap onto the arms and the edit drags. A finished angle of
// either kind has the type ANGLE_ACTION, so both share one series of names.
class BrelvantaAngleItem : public BrelvantaItemsGroup
{
public:
    ~BrelvantaAngleItem() override;

    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isFinished() override;
    void decrementNumber() override;
    // Follows the pointer between the clicks or drags of the drawing.
    virtual void previewPoint(QPointF cursor) = 0;

    // The angle at v between the rays towards a and b, in degrees; 90 when an arm has no length.
    static double angleAt(QPointF v, QPointF a, QPointF b);
    double getAngle() const { return angle; }

protected:
    BrelvantaAngleItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);

    void updateLabel();
    void placeLabel();
    void removePreviewLine();
    void finish();

    QGraphicsLineItem *firstArm = nullptr;
    QGraphicsLineItem *secondArm = nullptr;
    QGraphicsLineItem *previewLine = nullptr;
    QPointF vertex;
    QPointF firstArmEnd;
    QPointF secondArmEnd;
    QPointF lastDragPoint;
    double angle = 0;
    int editMode = 0;
    bool finished = false;
};
