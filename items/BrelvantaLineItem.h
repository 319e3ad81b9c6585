#pragma once

#include "items/BrelvantaTickedLine.h"

#include <array>

// The gauge line: a length measured between two points and drawn as a
// dimension line with arrowheads, parallel to the measured points and joined
// to them by extension lines. The user drags the base line, moves the
// parallel copy (the offset stage) and fixes it with a click.
class BrelvantaLineItem : public BrelvantaTickedLine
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
    void decrementNumber() override;
    void hideEndTick(bool atStart) override;

    // The offset stage between the release that ends the base line and the next press.
    void moveOffsetLine(QPointF cursor);
    void placeOffsetLine();
    void resetOffsetLine();

protected:
    // The ticked line's geometry, then the arrowheads.
    void setGeometry(QPointF s, QPointF e);
    void updateArrowHeads();
    void moveParallel(QPointF q);
    void moveStartAnchor(QPointF q);
    void moveEndAnchor(QPointF q);
    // The line from anchor through the given point and 20 pixels beyond.
    QLineF extension(QPointF anchor, QPointF through) const;
    QPointF drawEnd(QPointF p) const;

    std::array<QGraphicsLineItem *, 4> arrowStrokes{};
};
