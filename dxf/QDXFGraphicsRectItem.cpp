/*
 * Builds a rectangle and its child label, both placed at the corner where the drawing starts.
 */
#include "dxf/QDXFGraphicsRectItem.h"

#include "dxf/QDXFGraphicsTextItem.h"

#include <QPen>

// The item starts one unit wide and high, while drawnRect starts at the same corner without any
// size.
QDXFGraphicsRectItem::QDXFGraphicsRectItem(const QPointF &corner, const QPen &pen, const QPen &labelPen,
                                           bool labelBackground, bool labelText, const QFont &labelFont,
                                           QGraphicsItem *parent)
    : QGraphicsRectItem(corner.x(), corner.y(), 1, 1, parent), drawnRect(corner, QSizeF(0, 0))
{
    // A cosmetic pen keeps its width in pixels at every zoom.
    QPen cosmetic(pen);
    cosmetic.setCosmetic(true);
    setPen(cosmetic);
    label = new QDXFGraphicsTextItem(corner.x(), corner.y(), QStringLiteral("Rectangle:"), labelFont, 0, 20, 20, this);
    label->setPen(labelPen);
    label->backgroundShown = labelBackground;
    label->textShown = labelText;
    label->isLabel = true;
}

QDXFGraphicsRectItem::~QDXFGraphicsRectItem()
{
    delete label;
    label = nullptr;
}
