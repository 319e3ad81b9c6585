#pragma once

#include <QGraphicsLineItem>
#include <QPen>

// A line part of a drawn item, or a line of a drawing. Qt strokes a line's
// whole outline each time it is asked for its box, and every repaint and
// every click asks it of every line it passes over; among thousands of items
// those outlines were most of the work. The box is Qt's own, kept until the
// line or the pen changes.
class StrokeLineItem : public QGraphicsLineItem
{
public:
    using QGraphicsLineItem::QGraphicsLineItem;

    QRectF boundingRect() const override;

private:
    mutable QRectF m_bounds;
    mutable QLineF m_boundsLine;
    mutable QPen m_boundsPen;
    mutable bool m_boundsKept = false;
};
