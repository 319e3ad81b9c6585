#pragma once

#include "items/BrelvantaCurveItem.h"

#include <QPolygonF>

// A closed free-hand outline: its perimeter and enclosed area in one unit.
class BrelvantaFreeFormItem : public BrelvantaCurveItem
{
public:
    BrelvantaFreeFormItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaFreeFormItem() override;

    void finishRendering(QPointF p) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;

    // The shoelace area of a simple outline, 0 below three points.
    static double polygonArea(const QPolygonF &points);
    // The area a closed outline encloses; the lobes of a self-crossing outline add up.
    static double enclosedArea(const QPainterPath &path);
    double getPixelArea() const { return pixelArea; }

protected:
    // Closes the outline, measures it and shows the closing label.
    void closeOutline();
    void measure();
    void areaValue(double &value, QString &areaUnit) const;
    // "<name>A<n>=<area>², <name>L<n>=<length>"; without the A after a recalibration.
    QString outlineLabel(bool closing) const;

    double pixelArea = 0;
};
