#pragma once

#include <QGraphicsRectItem>

class QDXFGraphicsTextItem;

// A rect drawn in the overlay (or read from a drawing), with the rectangle
// it was drawn in and its size label.
class QDXFGraphicsRectItem : public QGraphicsRectItem
{
public:
    QDXFGraphicsRectItem(const QPointF &corner, const QPen &pen, const QPen &labelPen, bool labelBackground,
                         bool labelText, const QFont &labelFont, QGraphicsItem *parent = nullptr);
    ~QDXFGraphicsRectItem() override;

    QRectF drawnRect;
    QDXFGraphicsTextItem *label = nullptr;
};
