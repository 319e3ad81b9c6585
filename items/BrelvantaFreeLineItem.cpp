/*
 * Ends a clicked polyline and keeps its length label up to date. finalDraw marks it finished,
 * removes the preview line and shows the whole path; remeasure takes the length anew from
 * drawnPath, while a changed calibration or number just rebuilds the label.
 */
#include "items/BrelvantaFreeLineItem.h"

#include <QGraphicsTextItem>

BrelvantaFreeLineItem::BrelvantaFreeLineItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaClickedPathItem(pen, font, brush, number, scene)
{
    name = BrelvantaMeasurementsSegment::tr("F");
    type = FREELINE_ACTION;
}

BrelvantaFreeLineItem::~BrelvantaFreeLineItem() = default;

void BrelvantaFreeLineItem::finalDraw(QPointF)
{
    finished = true;
    removePreviewLine();
    showPath();
}

// finalDraw ignores its point, so an empty one will do.
void BrelvantaFreeLineItem::stopDrawing() { finalDraw(QPointF()); }

void BrelvantaFreeLineItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    if (pixelLength != 0)
        label->setHtml(lengthLabel());
}

void BrelvantaFreeLineItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    label->setHtml(lengthLabel());
}

void BrelvantaFreeLineItem::remeasure()
{
    pixelLength = drawnPath.length();
    label->setHtml(lengthLabel());
}
