#pragma once

#include <QGraphicsEllipseItem>

// An ARC of a DXF drawing. The angles shown are whole sixteenths of a
// degree; the drawing's own angles are kept for writing it back.
class QGraphicsArcItem : public QGraphicsEllipseItem
{
public:
    explicit QGraphicsArcItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

    // Centre, radius and the counter-clockwise angles in degrees, as a DXF ARC has them.
    void setArc(const QPointF &centre, double radius, double startDegrees, double endDegrees);
    QPointF centre() const { return m_centre; }
    double radius() const { return m_radius; }
    double startDegrees() const { return m_start; }
    double endDegrees() const { return m_end; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeWatcher).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPointF m_centre;
    double m_radius = 0;
    double m_start = 0;
    double m_end = 0;
};
