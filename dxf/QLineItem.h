#pragma once

#include <QGraphicsLineItem>

// A LINE of a DXF drawing.
class QLineItem : public QGraphicsLineItem
{
public:
    explicit QLineItem(QGraphicsItem *parent = nullptr);
};
