#pragma once

#include "items/BrelvantaMeasurementsSegment.h"

#include <QLineF>

class QGraphicsLineItem;
class QGraphicsTextItem;

// The base of every measuring item: its running number, its calibration
// (units per pixel and unit), its result label, the three-point cross
// markers, undo and redo by hiding, and the scaling and rounding that every
// shown and listed result goes through.
class BrelvantaItemsGroup : public BrelvantaMeasurementsSegment
{
public:
    BrelvantaItemsGroup(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaItemsGroup() override;

    bool hasResult() override;
    void undo() override;
    void redo() override;
    bool isUndone() override;
    virtual void setCalibration(QString unit, double factor);
    virtual void setNumber(int number);
    virtual void decrementNumber();

    void addCrossMarker(QPointF p);
    void clearCrossMarkers();
    bool crossLinesFinished() const;

    double toUnits(double pixels) const;
    // Dimension 1 is a length, 2 an area (the caller appends "²" to an area's unit).
    void autoScaleUnit(double value, int dimension, double &outValue, QString &outUnit) const;
    // The same for a value given in another unit.
    static void autoScaleUnit(const QString &fromUnit, double value, int dimension, double &outValue,
                              QString &outUnit);
    void convertToUnit(double value, int dimension, double &outValue, QString &target) const;
    static double roundSignificant(double value, int digits);
    // 3 significant digits in (1, 10) and (50, 100), else 4.
    static double roundResult(double value);

    // The rich text of a result label on the grey background with the current
    // label alpha (or the given one) in the colour of the label brush.
    QString resultLabelHtml(const QString &text) const;
    QString resultLabelHtml(const QString &text, int alpha) const;
    // The same for any text colour; notes and counts use it too.
    static QString labelHtml(const QString &text, const QColor &colour, int alpha);
    // A unit token as the user reads it; tokens stay untranslated in data.
    static QString displayUnit(const QString &unit);

    int getNumber() const { return number; }
    double getFactor() const { return factor; }
    QString getUnit() const { return unit; }

protected:
    // "name=value unit" of a length in pixels, as the line items label it.
    QString lengthText(double pixels) const;
    bool labelHit(QPointF scenePos) const;

    // Half extents of a tick of the given half-length across a line of
    // direction (dx, dy), and that tick centred on p.
    static void tickExtents(double dx, double dy, double half, double &tickDx, double &tickDy);
    static QLineF tickAt(QPointF p, double dx, double dy, double tickDx, double tickDy);
    // The end a Ctrl-constrained drag from start towards p takes: vertical
    // when the vertical offset is larger, else horizontal.
    static QPointF axisConstrained(QPointF start, QPointF p);
    // Within 15 pixels on both axes.
    static bool near(QPointF a, QPointF b);

    int number = 0;
    int crossMarkerCount = 0;
    double factor = 1.0; // uncalibrated until the first setCalibration
    QString unit;
    QGraphicsTextItem *label = nullptr;
    QList<QGraphicsLineItem *> crossLines;
    QList<QPointF> crossPoints;
};
