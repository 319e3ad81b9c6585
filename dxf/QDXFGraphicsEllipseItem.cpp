#include "dxf/QDXFGraphicsEllipseItem.h"

#include "dxf/QDXFGraphicsTextItem.h"

#include <QPen>

QDXFGraphicsEllipseItem::QDXFGraphicsEllipseItem(const QPointF &corner, const QPen &pen, const QPen &labelPen,
                                           bool labelBackground, bool labelText, const QFont &labelFont,
                                           QGraphicsItem *parent)
    : QGraphicsEllipseItem(corner.x(), corner.y(), 1, 1, parent), drawnRect(corner, QSizeF(0, 0))
{
    QPen cosmetic(pen);
    cosmetic.setCosmetic(true);
    setPen(cosmetic);
    label = new QDXFGraphicsTextItem(corner.x(), corner.y(), QStringLiteral("Ellipse:"), labelFont, 0, 20, 20, this);
    label->setPen(labelPen);
    label->backgroundShown = labelBackground;
    label->textShown = labelText;
    label->isLabel = true;
}

QDXFGraphicsEllipseItem::~QDXFGraphicsEllipseItem()
{
    delete label;
    label = nullptr;
}
