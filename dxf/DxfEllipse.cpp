/*
 * Works out points, boxes and a cubic path for an elliptical arc, and carries the arc through an
 * affine map. drawnBox and path take the arc's end from drawnEnd, so they run forward from the
 * start by at most a whole turn. mapped sends the centre and both half-diameters through the
 * transform, and fromConjugate then finds perpendicular axes again.
 */
#include "dxf/DxfEllipse.h"

#include <QTransform>

#include <cmath>

namespace {

double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

} // namespace

QPointF DxfEllipse::pointAt(double t) const
{
    return centre + majorAxis * std::cos(t) + minorAxis() * std::sin(t);
}

// The result lies above the start by at most 2 pi: start 3 pi/2 with end pi/2 gives 5 pi/2.
double DxfEllipse::drawnEnd() const
{
    double end = endParameter;
    // Equal parameters, as some writers give a whole ellipse, draw it whole.
    while (end <= startParameter)
        end += 2 * M_PI;
    while (end - startParameter > 2 * M_PI)
        end -= 2 * M_PI;
    return end;
}

bool DxfEllipse::whole() const
{
    return drawnEnd() - startParameter >= 2 * M_PI - 1e-12;
}

// Along each axis u cos t + v sin t swings by hypot(u, v), so no angle has to be found.
QRectF DxfEllipse::wholeBox() const
{
    const QPointF v = minorAxis();
    const double halfWidth = std::hypot(majorAxis.x(), v.x());
    const double halfHeight = std::hypot(majorAxis.y(), v.y());
    return QRectF(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

QRectF DxfEllipse::drawnBox() const
{
    if (whole())
        return wholeBox();
    const double from = startParameter;
    const double to = drawnEnd();
    const QPointF a = pointAt(from);
    const QPointF b = pointAt(to);
    double left = qMin(a.x(), b.x()), right = qMax(a.x(), b.x());
    double bottom = qMin(a.y(), b.y()), top = qMax(a.y(), b.y());
    const QPointF v = minorAxis();
    // x and y are extreme where their derivative, -u sin t + v cos t, is 0.
    const double turns[] = {std::atan2(v.x(), majorAxis.x()), std::atan2(v.y(), majorAxis.y())};
    // The extremes repeat every half turn; only those strictly inside the arc count, as its two
    // ends are in the box already.
    for (double t0 : turns) {
        for (int k = -3; k <= 4; ++k) {
            const double t = t0 + k * M_PI;
            if (t > from && t < to) {
                const QPointF p = pointAt(t);
                left = qMin(left, p.x());
                right = qMax(right, p.x());
                bottom = qMin(bottom, p.y());
                top = qMax(top, p.y());
            }
        }
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

QPainterPath DxfEllipse::path() const
{
    const double from = startParameter;
    const double to = drawnEnd();
    // The 1e-9 keeps rounding from adding a piece: a whole turn gives 4, not 5.
    const int pieces = qMax(1, int(std::ceil((to - from) / (M_PI / 2) - 1e-9)));
    const double step = (to - from) / pieces;
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    const QPointF v = minorAxis();
    const auto slope = [&](double t) { return -majorAxis * std::sin(t) + v * std::cos(t); };
    QPainterPath made(pointAt(from));
    double t = from;
    for (int i = 0; i < pieces; ++i) {
        // The last piece ends on the exact end parameter, not on a sum of rounded steps.
        const double next = i + 1 == pieces ? to : t + step;
        const QPointF end = pointAt(next);
        made.cubicTo(pointAt(t) + slope(t) * handle, end - slope(next) * handle, end);
        t = next;
    }
    if (whole())
        made.closeSubpath();
    return made;
}

DxfEllipse DxfEllipse::mapped(const QTransform &map) const
{
    // Subtracting the mapped origin takes the translation out of the axes, which are vectors from
    // the centre.
    const QPointF origin = map.map(QPointF(0, 0));
    return fromConjugate(map.map(centre), map.map(majorAxis) - origin, map.map(minorAxis()) - origin,
                         startParameter, drawnEnd());
}

DxfEllipse DxfEllipse::fromConjugate(const QPointF &centre, const QPointF &u, const QPointF &v, double start,
                                     double end)
{
    // Turning the parameter by t0 makes the two half-diameters perpendicular:
    // P(t) = C + a cos(t - t0) + b sin(t - t0).
    const double t0 = 0.5 * std::atan2(2 * dot(u, v), dot(u, u) - dot(v, v));
    // With u = (1, 0) and v = (0, 2), t0 is pi/2, a is (0, 2) and b is (-1, 0).
    QPointF a = u * std::cos(t0) + v * std::sin(t0);
    QPointF b = -u * std::sin(t0) + v * std::cos(t0);
    double shift = t0;
    if (dot(b, b) > dot(a, a)) {
        // The longer one is the major axis: P = C + b cos(s - pi/2) - a sin(s - pi/2).
        const QPointF major = b;
        b = -a;
        a = major;
        shift += M_PI / 2;
    }
    DxfEllipse e;
    e.centre = centre;
    e.majorAxis = a;
    const double length = std::sqrt(dot(a, a));
    // A major axis of zero length gets ratio 1 instead of a division by zero.
    e.ratio = length > 0 ? qMin(1.0, std::sqrt(dot(b, b)) / length) : 1;
    const bool clockwise = a.x() * b.y() - a.y() * b.x() < 0;
    if (!clockwise) {
        e.startParameter = start - shift;
        e.endParameter = end - shift;
    } else {
        // b runs against the minor axis: P(s) is the point at -s counter-clockwise.
        e.startParameter = -(end - shift);
        e.endParameter = -(start - shift);
    }
    return e;
}
