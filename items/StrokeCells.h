#pragma once

#include <QHash>
#include <QLineF>

class QGraphicsItem;
class QGraphicsLineItem;

// Paints a line item's stroke while the line is being dragged, in square
// cells of the scene along it. The view repaints a plain line item's whole
// bounding box, old and new, at every change; across the picture that box
// holds every other item, all painted again on each move of the mouse. A
// cell is a small item that paints the line as the line item would, clipped
// to its square, so a move repaints only the cells the stroke left and meets.
class StrokeCells
{
public:
    // The cells are children of parent; line gives the pen, never shown meanwhile.
    StrokeCells(QGraphicsItem *parent, QGraphicsLineItem *line);
    ~StrokeCells();
    StrokeCells(const StrokeCells &) = delete;
    StrokeCells &operator=(const StrokeCells &) = delete;

    // Shows the line item's current line through the cells it meets.
    void follow();

private:
    class Cell;

    QGraphicsItem *m_parent;
    QGraphicsLineItem *m_line;
    QHash<quint64, Cell *> m_shown;
};
