#pragma once

#include <QPointF>
#include <QRectF>

// The corner handles of a rectangle that the rectangle and ellipse items
// reshape: corners numbered 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right.
class CornerFrame
{
public:
    // The corner nearest to p (the first on a tie); true when closer than 15.
    static bool grab(const QRectF &rect, QPointF p, int &index);
    // The rectangle with corner index moved to p, the opposite corner kept;
    // normalized. index becomes the corner p is now, so that a drag past the
    // opposite corner keeps that corner as its anchor.
    static QRectF moved(const QRectF &rect, int &index, QPointF p);
};
