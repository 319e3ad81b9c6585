#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QTransform;

// An ELLIPSE as a drawing gives it: centre, the end of its major axis from
// the centre, the ratio of minor to major axis, and the part drawn, from the
// start to the end parameter counter-clockwise (radians; the point at t is
// centre + major cos t + minor sin t, the minor axis a quarter turn
// counter-clockwise from the major).
struct DxfEllipse
{
    QPointF centre;
    QPointF majorAxis;
    double ratio = 1;
    double startParameter = 0;
    double endParameter = 2 * 3.14159265358979323846;

    QPointF minorAxis() const { return QPointF(-majorAxis.y(), majorAxis.x()) * ratio; }
    QPointF pointAt(double t) const;
    // The end parameter as drawn: above the start by at most a whole turn.
    double drawnEnd() const;
    bool whole() const;
    // The box of the whole ellipse, and of the part drawn.
    QRectF wholeBox() const;
    QRectF drawnBox() const;
    // The part drawn, in cubic pieces of at most a quarter turn whose ends lie on it.
    QPainterPath path() const;
    // The same curve moved by an affine map (turned, stretched, mirrored).
    DxfEllipse mapped(const QTransform &map) const;

    // The ellipse of the points centre + u cos t + v sin t for t from start to
    // end: any two conjugate half-diameters, as an affine map leaves the axes.
    static DxfEllipse fromConjugate(const QPointF &centre, const QPointF &u, const QPointF &v, double start,
                                    double end);
};
