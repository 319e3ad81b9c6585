#pragma once

#include <QGraphicsEllipseItem>

// A CIRCLE of a DXF drawing. Centre and radius are kept as given, so that
// writing the drawing back gives the same numbers.
class QCircleItem : public QGraphicsEllipseItem
{
public:
    explicit QCircleItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    void setCircle(const QPointF &centre, double radius);
    QPointF centre() const { return m_centre; }
    double radius() const { return m_radius; }

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeWatcher).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPointF m_centre;
    double m_radius = 0;
};
