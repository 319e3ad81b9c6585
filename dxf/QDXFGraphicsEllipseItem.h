#pragma once

#include <QGraphicsEllipseItem>

class QDXFGraphicsTextItem;

// A ellipse drawn in the overlay (or read from a drawing), with the rectangle
// it was drawn in and its size label.
class QDXFGraphicsEllipseItem : public QGraphicsEllipseItem
{
public:
    QDXFGraphicsEllipseItem(const QPointF &corner, const QPen &pen, const QPen &labelPen, bool labelBackground,
                         bool labelText, const QFont &labelFont, QGraphicsItem *parent = nullptr);
    ~QDXFGraphicsEllipseItem() override;

    QRectF drawnRect;
    QDXFGraphicsTextItem *label = nullptr;

    // An ELLIPSE read from a drawing keeps its own axes, so that writing it
    // back gives the same ellipse even though it is shown axis-aligned.
    struct Source
    {
        QPointF centre;
        QPointF majorAxis;
        double ratio = 1;
        double startParameter = 0;
        double endParameter = 0;
    };
    bool hasSource = false;
    Source source;
};
