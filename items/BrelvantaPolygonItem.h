#pragma once

#include "items/BrelvantaClickedPathItem.h"

// A polygon clicked vertex by vertex and closed back to its first vertex:
// its perimeter and area, and what the scene needs for the area ratios of
// nested polygons.
class BrelvantaPolygonItem : public BrelvantaClickedPathItem
{
public:
    BrelvantaPolygonItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaPolygonItem() override;

    void finalDraw(QPointF p) override;
    void stopDrawing() override;
    void decrementNumber() override;

    QPainterPath path() const;
    bool contains(const QPainterPath &other) const;
    // The area of the current outline in square picture pixels.
    double pathArea() const;
    QString areaLabel() const;

protected:
    void remeasure() override;

private:
    void close();

    // The outline last measured by pathArea: the scene asks for it on every table refill.
    mutable QPainterPath m_measuredPath;
    mutable double m_measuredArea = 0;
};
