#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The arc of a polyline segment, given in the file by its bulge: the tangent
// of a quarter of the angle the arc turns through, positive counter-clockwise
// (in drawing coordinates, Y up), 0 for a straight segment.
class DxfBulge
{
public:
    struct Arc
    {
        QPointF centre;
        double radius = 0;
        double startRadians = 0;
        double sweepRadians = 0; // signed: negative runs clockwise
    };

    // Whether a segment with this bulge is drawn as an arc.
    static bool curved(const QPointF &from, const QPointF &to, double bulge);
    static Arc arc(const QPointF &from, const QPointF &to, double bulge);
    // Continues path (at from) to to along the arc, in cubic pieces of at most
    // a quarter turn whose ends lie on the arc.
    static void appendTo(QPainterPath &path, const QPointF &from, const QPointF &to, double bulge);
    // The box of the segment: its ends and every axis point the arc passes.
    static QRectF box(const QPointF &from, const QPointF &to, double bulge);
    // The box of the arc of the circle that runs from startRadians over sweepRadians.
    static QRectF arcBox(const QPointF &centre, double radius, double startRadians, double sweepRadians);
    // The point at a fraction (0..1) along the segment.
    static QPointF pointAt(const QPointF &from, const QPointF &to, double bulge, double fraction);
};
