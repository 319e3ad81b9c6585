/*
 * Finds the rectangle corner nearest a point and moves it; index links the two calls, as grab()
 * sets it and moved() reads and updates it.
 */
#include "items/CornerFrame.h"

#include <QLineF>
#include <algorithm>

bool CornerFrame::grab(const QRectF &rect, QPointF p, int &index)
{
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    double best = QLineF(corners[0], p).length();
    index = 0;
    for (int i = 1; i < 4; ++i) {
        const double d = QLineF(corners[i], p).length();
        if (d < best) {
            best = d;
            index = i;
        }
    }
    // index is set even when the result is false.
    return best < 15;
}

QRectF CornerFrame::moved(const QRectF &rect, int &index, QPointF p)
{
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    // Opposite corner numbers add up to 3; the clamp keeps the lookup inside the array.
    const QPointF anchor = corners[3 - std::clamp(index, 0, 3)];
    QRectF r = rect;
    switch (index) {
    case 0:
        r.setTopLeft(p);
        break;
    case 1:
        r.setTopRight(p);
        break;
    case 2:
        r.setBottomLeft(p);
        break;
    default:
        r.setBottomRight(p);
        break;
    }
    // With corners (0, 0) and (10, 10), dragging corner 0 to (15, 5) gives 0 + 1: p is now
    // top-right.
    index = (p.y() > anchor.y() ? 2 : 0) + (p.x() > anchor.x() ? 1 : 0);
    return r.normalized();
}
