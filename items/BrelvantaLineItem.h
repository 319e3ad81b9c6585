#pragma once

#include "items/BrelvantaItemsGroup.h"

#include <array>

// The gauge line: a length measured between two points and drawn as a
// dimension line with arrowheads, parallel to the measured points and joined
// to them by extension lines. The user drags the base line, moves the
// parallel copy (the offset stage) and fixes it with a click.
class BrelvantaLineItem : public BrelvantaItemsGroup
{
public:
    BrelvantaLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaLineItem() override;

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

    // The offset stage between the release that ends the base line and the next press.
    void moveOffsetLine(QPointF cursor);
    void placeOffsetLine();
    void resetOffsetLine();

protected:
    void setGeometry(QPointF s, QPointF e);
    void setTicks(QPointF s, QPointF e);
    void updateArrowHeads();
    void updateLabel();
    void moveParallel(QPointF q);
    void moveStartAnchor(QPointF q);
    void moveEndAnchor(QPointF q);
    // The line from anchor through the given point and 20 pixels beyond.
    QLineF extension(QPointF anchor, QPointF through) const;
    QPointF drawEnd(QPointF p) const;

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
    std::array<QGraphicsLineItem *, 4> arrowStrokes{};
    int dragMode = 0;
};
