/*
 * Turns a polyline segment, two end points and a bulge, into circle geometry for drawing, bounding
 * and sampling. The path, box and point functions first ask whether the segment is curved and
 * treat it as a straight line if not; otherwise they take centre, radius, start angle and signed
 * sweep from one shared conversion. No state is kept between calls.
 */
#include "dxf/DxfBulge.h"

#include <cmath>

bool DxfBulge::curved(const QPointF &from, const QPointF &to, double bulge)
{
    return std::isfinite(bulge) && std::fabs(bulge) > 1e-12 && (from.x() != to.x() || from.y() != to.y());
}

// Call only when curved() holds: a zero chord or a zero bulge would divide by zero here.
DxfBulge::Arc DxfBulge::arc(const QPointF &from, const QPointF &to, double bulge)
{
    Arc a;
    const QPointF chord = to - from;
    const double length = std::hypot(chord.x(), chord.y());
    // The centre lies on the chord's left for a counter-clockwise arc, at
    // cot(half the angle) times half the chord from its middle.
    const QPointF left(-chord.y() / length, chord.x() / length);
    // Signed: a negative bulge puts the centre on the chord's right, and a bulge beyond 1 in size
    // moves it across the chord. With length 4 and bulge 0.5, reach is 1.5 and the radius 2.5.
    const double reach = (1 - bulge * bulge) / (2 * bulge) * length / 2;
    a.centre = (from + to) / 2 + left * reach;
    a.radius = length * (1 + bulge * bulge) / (4 * std::fabs(bulge));
    a.startRadians = std::atan2(from.y() - a.centre.y(), from.x() - a.centre.x());
    a.sweepRadians = 4 * std::atan(bulge);
    return a;
}

void DxfBulge::appendTo(QPainterPath &path, const QPointF &from, const QPointF &to, double bulge)
{
    if (!curved(from, to, bulge)) {
        path.lineTo(to);
        return;
    }
    const Arc a = arc(from, to, bulge);
    // The small subtraction keeps rounding from adding a piece: a half turn (bulge 1) gives 2, not
    // 3.
    const int pieces = int(std::ceil(std::fabs(a.sweepRadians) / (M_PI / 2) - 1e-9));
    const double step = a.sweepRadians / qMax(1, pieces);
    // The control points' distance along the tangents for a piece of this angle.
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * a.radius;
    double angle = a.startRadians;
    QPointF start = from;
    for (int i = 0; i < qMax(1, pieces); ++i) {
        const double next = angle + step;
        // The last piece ends on the given point itself, so rounding leaves no gap before the next
        // segment.
        const QPointF end = i + 1 == qMax(1, pieces)
                                ? to
                                : a.centre + QPointF(std::cos(next), std::sin(next)) * a.radius;
        // For a clockwise arc handle is negative, which reverses these counter-clockwise tangents.
        const QPointF c1 = start + QPointF(-std::sin(angle), std::cos(angle)) * handle;
        const QPointF c2 = end - QPointF(-std::sin(next), std::cos(next)) * handle;
        path.cubicTo(c1, c2, end);
        start = end;
        angle = next;
    }
}

QRectF DxfBulge::arcBox(const QPointF &centre, double radius, double startRadians, double sweepRadians)
{
    double from = startRadians;
    double sweep = sweepRadians;
    if (sweep < 0) {
        from += sweep;
        sweep = -sweep;
    }
    const auto at = [&](double t) { return centre + QPointF(std::cos(t), std::sin(t)) * radius; };
    const QPointF a = at(from);
    const QPointF b = at(from + sweep);
    double left = qMin(a.x(), b.x()), right = qMax(a.x(), b.x());
    double bottom = qMin(a.y(), b.y()), top = qMax(a.y(), b.y());
    // Every quarter point inside the sweep.
    const double first = std::ceil(from / (M_PI / 2));
    // From 45 degrees over 90, only k = 1 lies inside, so just the top moves out to the full
    // radius.
    for (double k = first; k * (M_PI / 2) < from + sweep; k += 1) {
        // Adding 4 brings negative k into 0..3: -1 becomes 3, the lowest point.
        const int quarter = int(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0));
        switch (quarter) {
        case 0: right = centre.x() + radius; break;
        case 1: top = centre.y() + radius; break;
        case 2: left = centre.x() - radius; break;
        default: bottom = centre.y() - radius; break;
        }
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

QRectF DxfBulge::box(const QPointF &from, const QPointF &to, double bulge)
{
    if (!curved(from, to, bulge))
        return QRectF(QPointF(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                      QPointF(qMax(from.x(), to.x()), qMax(from.y(), to.y())));
    const Arc a = arc(from, to, bulge);
    return arcBox(a.centre, a.radius, a.startRadians, a.sweepRadians);
}

QPointF DxfBulge::pointAt(const QPointF &from, const QPointF &to, double bulge, double fraction)
{
    if (!curved(from, to, bulge))
        return from + (to - from) * fraction;
    // Gives the exact end, free of the rounding of cosine and sine.
    if (fraction >= 1)
        return to;
    const Arc a = arc(from, to, bulge);
    const double t = a.startRadians + a.sweepRadians * fraction;
    return a.centre + QPointF(std::cos(t), std::sin(t)) * a.radius;
}
