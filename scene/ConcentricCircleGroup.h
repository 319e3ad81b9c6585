#pragma once

#include <QList>
#include <QPointF>

class BrelvantaMeasurementsSegment;
class MeasurementItemFactory;

// Circles drawn on one centre in concentric mode; dragging one of them as a
// whole moves them all. The circles are not owned.
class ConcentricCircleGroup
{
public:
    explicit ConcentricCircleGroup(MeasurementItemFactory *kinds);

    // Appends the circle and takes its centre; a null pointer or no circle is ignored.
    void addCircle(BrelvantaMeasurementsSegment *circle);
    // Appends the circle when its centre is the group's centre (both coordinates).
    bool addIfSameCentre(BrelvantaMeasurementsSegment *circle);
    bool contains(BrelvantaMeasurementsSegment *circle) const;
    void remove(BrelvantaMeasurementsSegment *circle);
    // The dragged circle's drag went on to point: the centre and every circle follow.
    void moveBy(BrelvantaMeasurementsSegment *dragged, QPointF point);

    QPointF centre;
    QList<BrelvantaMeasurementsSegment *> circles;

private:
    MeasurementItemFactory *m_kinds;
};
