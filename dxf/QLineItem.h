#pragma once

#include <QGraphicsLineItem>

// A LINE of a DXF drawing.
class QLineItem : public QGraphicsLineItem
{
public:
    explicit QLineItem(QGraphicsItem *parent = nullptr);

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeBatch).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};
