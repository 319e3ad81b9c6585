#pragma once

#include "items/BrelvantaTickedLine.h"

#include <memory>

class StrokeCells;

// The distance line: a straight line between two points with a
// perpendicular tick at each end and a label with its length.
class BrelvantaSimpleLineItem : public BrelvantaTickedLine
{
public:
    BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaSimpleLineItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void decrementNumber() override;

protected:
    BrelvantaSimpleLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene,
                            double tickHalfLength);

    // After a recalibration or renumbering the label has a fixed background.
    void relabel() override;
    // The label after an end was dragged.
    virtual void endDragged();

private:
    // While the line is drawn its stroke is painted in cells; the line item
    // itself is shown again once it is finished.
    void strokeInCells();
    void strokeWhole();

    std::unique_ptr<StrokeCells> m_cells;
};
