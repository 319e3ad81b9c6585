#pragma once

#include "items/BrelvantaFreeFormItem.h"

class QGraphicsLineItem;

// What the free line and the polygon share: one vertex per click, a preview
// line from the last vertex to the pointer, the Ctrl constraint, the end of
// the drawing (double click or Escape), the vertex drag and the snap onto
// the nearest segment.
class BrelvantaClickedPathItem : public BrelvantaFreeFormItem
{
public:
    ~BrelvantaClickedPathItem() override;

    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    bool isFinished() override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    void closestPoint(QPointF &p, double &distance) override;
    // The double click (the point adds no vertex) and the Escape key.
    virtual void finalDraw(QPointF p) = 0;
    virtual void stopDrawing() = 0;

    int getGrabbedVertex() const { return grabbedVertex; }

protected:
    BrelvantaClickedPathItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);

    QPointF constrained(QPointF p) const;
    void removePreviewLine();
    void moveVertex(int index, QPointF p);
    // Measures again after a vertex drag and shows the new values.
    virtual void remeasure() = 0;

    bool finished = false;
    bool started = false;
    int grabbedVertex = -1;
    QPointF lastVertex;
    QGraphicsLineItem *previewLine = nullptr;
};
