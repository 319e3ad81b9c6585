#pragma once

#include "dxf/DxfEllipse.h"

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

    // An ELLIPSE read from a drawing is drawn as it is there: at its angle
    // and only its drawn part. The item's rectangle is the box of the whole
    // ellipse; when an edit changes the rectangle, the ellipse follows it.
    void setSource(const DxfEllipse &ellipse);
    bool hasSource() const { return m_hasSource; }
    // The ellipse as now drawn, in the item's coordinates.
    DxfEllipse drawnEllipse() const;

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    bool m_hasSource = false;
    DxfEllipse m_source;
    QRectF m_sourceRect; // the rectangle the ellipse was read in
};
