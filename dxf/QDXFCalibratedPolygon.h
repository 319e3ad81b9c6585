#pragma once

#include "dxf/QDXFPolygonItem.h"

#include <QFont>
#include <QPen>

class QDXFGraphicsTextItem;

// A polyline drawn in the overlay whose label shows its calibrated length.
class QDXFCalibratedPolygon : public QDXFPolygonItem
{
public:
    QDXFCalibratedPolygon(const QPen &pen, const QBrush &brush, QGraphicsItem *parent = nullptr);
    ~QDXFCalibratedPolygon() override;

    void finishPath() override;
    void drawTempLine(const QPointF &point) override;
    void addPathPoint(const QPointF &point) override;
    void startLabelledPath(const QPointF &point, bool labelBackground, bool labelText, const QPen &labelPen,
                           const QFont &labelFont);
    // Shows or hides the length; returns whether it is shown now.
    bool toggleLengthText();

    // (own path + rubber line) in calibrated units.
    double calibratedLength() const;

    QDXFGraphicsTextItem *label = nullptr;

private:
    void showLength();
};
