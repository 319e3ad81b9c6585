/*
 * Replaces the ellipse of its base class with one painted point, whose position does not follow
 * the rectangle.
 */
#pragma once

#include <QGraphicsEllipseItem>

// A POINT of a DXF drawing.
class QGraphicsPointItem : public QGraphicsEllipseItem
{
public:
    QGraphicsPointItem(const QRectF &rect, QGraphicsItem *parent = nullptr);

    QPointF point;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
};
