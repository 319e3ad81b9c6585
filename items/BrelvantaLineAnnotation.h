#pragma once

#include "items/BrelvantaAnnotation.h"

class QGraphicsLineItem;
class QWidget;

// An arrow pointing at the pressed spot, with a text at its other end (the
// text tool) or without one (the arrow tool).
class BrelvantaLineAnnotation : public BrelvantaAnnotation
{
public:
    BrelvantaLineAnnotation(QPen pen, QFont font, QBrush brush, bool withText, QGraphicsScene *scene);
    ~BrelvantaLineAnnotation() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;

    void drawArrow(QPointF a, QPointF b);
    QLineF shaft() const;
    bool hasHead() const;
    bool isTextShown() const;
    QPointF textPosition() const;

    // The annotation text dialog at the pointer, over `parent`, filled with
    // current; current when cancelled.
    static QString askAnnotationText(const QString &current, QWidget *parent);

private:
    // Runs the text dialog; false when it was cancelled.
    static bool runTextDialog(QString &text, bool atCursor, QWidget *parent);

    bool withText;
    QPointF lastDragPoint;
    QGraphicsLineItem *shaftLine = nullptr;
    int dragMode = 0;
    QGraphicsLineItem *headLine1 = nullptr;
    QGraphicsLineItem *headLine2 = nullptr;
};
