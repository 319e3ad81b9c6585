#pragma once

#include <QGraphicsLineItem>
#include <QPen>

// A LINE of a DXF drawing.
class QLineItem : public QGraphicsLineItem
{
public:
    explicit QLineItem(QGraphicsItem *parent = nullptr);

    // Qt's own, kept until the line or the pen changes.
    QRectF boundingRect() const override;

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeBatch).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    mutable QRectF m_bounds;
    mutable QLineF m_boundsLine;
    mutable QPen m_boundsPen;
    mutable bool m_boundsKept = false;
};
