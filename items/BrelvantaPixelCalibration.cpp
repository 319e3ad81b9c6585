/*
 * Draws the line laid over a known distance and turns that distance into units per pixel through
 * factorFor. The line can be dragged by the user or set in one call by setCalibrationLine. The
 * label is hidden from construction on, though its text is still set.
 */
#include "items/BrelvantaPixelCalibration.h"

#include <QGraphicsTextItem>

BrelvantaPixelCalibration::BrelvantaPixelCalibration(QPen pen, QFont font, QBrush brush, int number,
                                                     QGraphicsScene *scene)
    : BrelvantaCalibrationLineItem(pen, font, brush, number, scene)
{
    type = CALIBRATE_ACTION;
    setCalibrationLabel();
    label->hide();
}

BrelvantaPixelCalibration::~BrelvantaPixelCalibration() = default;

void BrelvantaPixelCalibration::setCalibrationLabel()
{
    label->setHtml(resultLabelHtml(QStringLiteral("Calibration")));
}

void BrelvantaPixelCalibration::renderScene(QPointF p) { setGeometry(startPoint, p); }

void BrelvantaPixelCalibration::mousePress(QPointF scenePos)
{
    BrelvantaCalibrationLineItem::mousePress(scenePos);
}

void BrelvantaPixelCalibration::mouseMove(QPointF scenePos)
{
    BrelvantaCalibrationLineItem::mouseMove(scenePos);
    setCalibrationLabel();
}

QList<MeasurementRow> BrelvantaPixelCalibration::getData() { return {}; }

void BrelvantaPixelCalibration::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
}

void BrelvantaPixelCalibration::setCalibrationLine(QPointF start, QPointF end)
{
    initiateRendering(start);
    setGeometry(start, end);
}

double BrelvantaPixelCalibration::factorFor(double knownDistance) const
{
    // A line without length would divide by zero, so callers must take 0 as no factor. A known
    // distance of 50 over 200 pixels gives 0.25.
    if (pixelLength == 0)
        return 0;
    return knownDistance / pixelLength;
}
