#include "scene/ConcentricCircleGroup.h"

#include "scene/MeasurementItemFactory.h"

#include <cmath>

namespace {

// Centres come from the same lookup, so they agree but for rounding.
bool sameCentre(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

} // namespace

ConcentricCircleGroup::ConcentricCircleGroup(MeasurementItemFactory *kinds)
    : m_kinds(kinds)
{
}

void ConcentricCircleGroup::addCircle(BrelvantaMeasurementsSegment *circle)
{
    QPointF c;
    if (!circle || !m_kinds->circleCentre(circle, &c))
        return;
    circles << circle;
    centre = c;
}

bool ConcentricCircleGroup::addIfSameCentre(BrelvantaMeasurementsSegment *circle)
{
    QPointF c;
    if (!circle || !m_kinds->circleCentre(circle, &c) || !sameCentre(c, centre))
        return false;
    circles << circle;
    return true;
}

bool ConcentricCircleGroup::contains(BrelvantaMeasurementsSegment *circle) const
{
    return circles.contains(circle);
}

void ConcentricCircleGroup::remove(BrelvantaMeasurementsSegment *circle)
{
    circles.removeAll(circle);
}

void ConcentricCircleGroup::moveBy(BrelvantaMeasurementsSegment *dragged, QPointF point)
{
    const QPointF previous = m_kinds->lastDragPoint(dragged);
    centre += point - previous;
    const QList<BrelvantaMeasurementsSegment *> members = circles;
    for (BrelvantaMeasurementsSegment *circle : members)
        m_kinds->moveConcentric(circle, previous, point, centre);
}
