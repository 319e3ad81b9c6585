// Mouse editing of the overlay: drawing, selecting, moving and resizing.
#include "dxf/DXFScene.h"

#include "dxf/DxfWindow.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsLineItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"

#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QRubberBand>
#include <QSet>
#include <QtMath>

#include <cmath>

namespace {

// The length is computed in double and narrowed to float, the type in which the nearest-point
// searches below compare distances.
float distance(const QPointF &a, const QPointF &b)
{
    return float(QLineF(a, b).length());
}

// Distance to the infinite line through a and b.
float lineDistance(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const double length = QLineF(a, b).length();
    // Two equal end points give no direction and would make the division below one by zero, so the
    // distance to that single point is used instead.
    if (length <= 0)
        return distance(a, p);
    // The cross product of the line's direction and the offset to p, divided by the line's length.
    // With a = (0,0), b = (10,0) and p = (4,3) it is |-30| / 10 = 3.
    return float(std::abs((b.x() - a.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (b.y() - a.y())) / length);
}

// Outside the circle this is the gap to the rim, inside it is the distance to the centre. With
// radius 10, a point 13 from the centre gives 3 and a point 4 from it gives 4. The radius is half
// the width of the scene bounding box.
float circleDistance(const QGraphicsItem *circle, const QPointF &p)
{
    const QRectF box = circle->sceneBoundingRect();
    const float d = distance(box.center(), p);
    const float r = float(box.width() / 2);
    return d > r ? std::abs(d - r) : d;
}

// The list has one scene point per path element, in the same order. A position found in it is
// therefore also an element index, and updateItemPosition later hands it to setElementPositionAt.
QList<QPointF> pathPoints(const QGraphicsItem *item, const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(item->mapToScene(QPointF(path.elementAt(i).x, path.elementAt(i).y)));
    return points;
}

// The order is part of the contract: isNearHandle stores the position of the nearest corner in
// m_handle, and the switch in updateItemPosition turns 0 to 3 back into top left, top right,
// bottom left and bottom right.
QList<QPointF> corners(const QRectF &r)
{
    return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

// Returns the smallest distance and, if asked, the position of that point. The comparison is
// strict, so the earlier of two equally near points wins. An empty list returns the huge start
// value and leaves *index as the caller set it.
float nearestOf(const QList<QPointF> &points, const QPointF &p, int *index = nullptr)
{
    float best = 2147483647.0f;
    for (int i = 0; i < points.size(); ++i) {
        const float d = distance(points.at(i), p);
        if (d < best) {
            best = d;
            if (index)
                *index = i;
        }
    }
    return best;
}

// The middles of the four sides, in the order left, right, top, bottom. updateItemPosition relies
// on it: handles 0 and 2 drag the top left of the box, 1 and 3 the bottom right.
QList<QPointF> ellipseHandles(const QRectF &r)
{
    return {QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), QPointF(r.center().x(), r.top()),
            QPointF(r.center().x(), r.bottom())};
}

} // namespace

QPointF DXFScene::toInnerScene(const QPointF &imagePoint) const
{
    return mapFromImageScene(imagePoint);
}

// With the constraint on, the point is put on the horizontal or vertical through the reference,
// whichever direction it has moved further in. From (0,0), the point (3,8) becomes (0,8) and (8,3)
// becomes (8,0); a tie goes to the horizontal.
QPointF DXFScene::constrained(const QPointF &reference, const QPointF &point) const
{
    if (!constrain)
        return point;
    if (std::abs(reference.y() - point.y()) > std::abs(reference.x() - point.x()))
        return QPointF(reference.x(), point.y());
    return QPointF(point.x(), reference.y());
}

// Measures each kind of item in its own way and returns the position of the nearest one in
// candidates, or -1 if none qualifies. Kinds without a branch are passed over. Without allItems,
// an item must also be listed in m_items, which is a linear search per candidate.
int DXFScene::checkNearestItem(const QList<QGraphicsItem *> &candidates, const QPointF &point, bool allItems) const
{
    float best = 2147483647.0f;
    int index = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        QGraphicsItem *item = candidates.at(i);
        if (!allItems && !m_items.contains(item))
            continue;
        float d;
        if (auto *line = dynamic_cast<QLineItem *>(item)) {
            d = lineDistance(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2()), point);
        } else if (dynamic_cast<QCircleItem *>(item)) {
            d = circleDistance(item, point);
        } else if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(item)) {
            d = nearestOf(pathPoints(polygon, polygon->ownPath()), point);
        } else if (dynamic_cast<QDXFGraphicsRectItem *>(item) || dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            d = nearestOf(corners(item->sceneBoundingRect()), point);
        } else if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            // A text that is switched off can still be among the candidates, since its visibility
            // flag is separate from textShown, so it is left out here.
            if (!text->textShown)
                continue;
            d = nearestOf(corners(text->mapRectToScene(text->rect())), point);
        } else if (dynamic_cast<QGraphicsArcItem *>(item)) {
            const QRectF box = item->sceneBoundingRect();
            d = std::abs(distance(box.center(), point) - float(box.width() / 2));
        } else if (auto *dot = dynamic_cast<QGraphicsPointItem *>(item)) {
            d = distance(dot->mapToScene(dot->point), point);
        } else {
            continue;
        }
        // Strictly nearer, so at equal distance the earlier candidate stays. itemNear lists the
        // candidates from the top down, which makes that the upper one.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

// Lets the scene narrow the search to what touches the square, then ranks the visible hits by
// their distance from its centre. byShape tests the real outline instead of the bounding box, so
// the empty inside of a box around a slanted line does not count as a hit.
QGraphicsItem *DXFScene::itemNear(const QRectF &square, bool byShape, bool allItems) const
{
    QList<QGraphicsItem *> candidates;
    const auto found = m_innerScene->items(square, byShape ? Qt::IntersectsItemShape : Qt::IntersectsItemBoundingRect,
                                           Qt::DescendingOrder);
    for (QGraphicsItem *item : found)
        if (item->isVisible())
            candidates.append(item);
    const int index = checkNearestItem(candidates, square.center(), allItems);
    return index < 0 ? nullptr : candidates.at(index);
}

// Decides between resizing and moving: a handle closer than 15 scene units means resizing.
// m_handle is written only on success, so a miss keeps its old value. A circle has no separate
// handles and stores 0.
bool DXFScene::isNearHandle(QGraphicsItem *item, const QPointF &point)
{
    int index = 0;
    float d;
    if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(item))
        d = nearestOf(pathPoints(polygon, polygon->ownPath()), point, &index);
    else if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        d = nearestOf({line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2())}, point, &index);
    else if (dynamic_cast<QCircleItem *>(item))
        d = circleDistance(item, point);
    else if (dynamic_cast<QDXFGraphicsRectItem *>(item))
        d = nearestOf(corners(item->sceneBoundingRect()), point, &index);
    else if (dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        d = nearestOf(ellipseHandles(item->sceneBoundingRect()), point, &index);
    else
        return false;
    if (d >= 15)
        return false;
    m_handle = index;
    return true;
}

// Leaves the item at scale 1 and position (0,0), so that its local coordinates are those of its
// parent. Callers must read the old geometry in the group's coordinates before this call, because
// afterwards the item no longer maps to where it was.
void DXFScene::resetTransformKeepingCentre(QGraphicsItem *item)
{
    const QPointF centre = item->sceneBoundingRect().center();
    item->setScale(1);
    const QPointF moved = item->sceneBoundingRect().center();
    item->moveBy(centre.x() - moved.x(), centre.y() - moved.y());
    item->setPos(0, 0);
}

// Gives the resized item new geometry for the pointer position. Each branch first reads the
// present shape in the group's coordinates, then resets the item's transform, then sets the shape
// with the handle from m_handle moved. Only the first selected item is handled; mousePress selects
// just one for resizing.
void DXFScene::updateItemPosition(const QPointF &point)
{
    if (m_selection.isEmpty())
        return;
    QGraphicsItem *item = m_selection.first();
    // The new geometry is given in the drawing's coordinates.
    const QPointF p = m_group->mapFromScene(point);
    const auto toGroup = [this](const QPointF &scenePoint) { return m_group->mapFromScene(scenePoint); };
    if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(item)) {
        QPainterPath path = polygon->mapToItem(m_group, polygon->ownPath());
        resetTransformKeepingCentre(item);
        const int n = path.elementCount();
        if (m_handle >= 0 && m_handle < n) {
            const QPainterPath::Element first = path.elementAt(0);
            const QPainterPath::Element last = path.elementAt(n - 1);
            // A closed path repeats its first point as its last element. Coordinates that went
            // through a mapping may differ in the last digits, hence the small tolerance.
            const bool closed = std::abs(first.x - last.x) < 1e-12 && std::abs(first.y - last.y) < 1e-12;
            path.setElementPositionAt(m_handle, p.x(), p.y());
            // The start and end of a closed path must move together or the outline opens. n - 1 -
            // m_handle names the partner: with 5 elements, handle 0 also moves element 4 and
            // handle 4 also moves element 0.
            if (closed && n > 1 && (m_handle == 0 || m_handle == n - 1))
                path.setElementPositionAt(n - 1 - m_handle, p.x(), p.y());
            polygon->setPolygonPath(path);
        }
    } else if (auto *line = dynamic_cast<QGraphicsLineItem *>(item)) {
        const QPointF a = toGroup(line->mapToScene(line->line().p1()));
        const QPointF b = toGroup(line->mapToScene(line->line().p2()));
        resetTransformKeepingCentre(item);
        // Handle 0 is the first end, as listed in isNearHandle; the other end stays where it was
        // read before the reset.
        line->setLine(m_handle == 0 ? QLineF(p, b) : QLineF(a, p));
    } else if (auto *circle = dynamic_cast<QCircleItem *>(item)) {
        const QPointF centre = toGroup(circle->sceneBoundingRect().center());
        double r = QLineF(centre, p).length();
        const double factor = lineScaling * calibrationValue;
        double physical = r * factor;
        // Round figures while dragging: whole units above 50, tenths above 1.
        if (physical > 50)
            physical = std::trunc(physical);
        else if (physical > 1)
            physical = std::trunc(physical * 10) / 10;
        // Turns the rounded measure back into drawing units. With a factor of 0.5, a radius of 123
        // measures 61.5, is cut to 61 and becomes 122. A factor of zero has no way back, so the
        // radius then stays unrounded.
        if (factor > 0)
            r = physical / factor;
        resetTransformKeepingCentre(item);
        circle->setCircle(centre, r);
    } else if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
        QRectF box(toGroup(rect->mapToScene(rect->rect().topLeft())), toGroup(rect->mapToScene(rect->rect().bottomRight())));
        box = box.normalized();
        resetTransformKeepingCentre(item);
        // The numbers follow the order of corners(); the opposite corner stays in place.
        switch (m_handle) {
        case 0: box.setTopLeft(p); break;
        case 1: box.setTopRight(p); break;
        case 2: box.setBottomLeft(p); break;
        default: box.setBottomRight(p); break;
        }
        // drawnRect keeps the box as dragged, possibly with negative width or height, while the
        // item itself is given the normalized one.
        rect->drawnRect = box;
        rect->setRect(box.normalized());
    } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
        const QRectF sceneBox = ellipse->sceneBoundingRect();
        const QPointF handle = ellipseHandles(sceneBox).value(m_handle);
        QRectF box(toGroup(sceneBox.topLeft()), toGroup(sceneBox.bottomRight()));
        const QPointF d = point - handle;
        resetTransformKeepingCentre(item);
        if (m_handle == 0 || m_handle == 2) {
            box.setTopLeft(box.topLeft() + d);
            box.setBottomRight(box.bottomRight() - QPointF(1, 1));
        } else {
            box.setBottomRight(box.bottomRight() + d);
            box.setTopLeft(box.topLeft() + QPointF(1, 1));
        }
        ellipse->drawnRect = box;
        ellipse->setRect(box.normalized());
    }
    updateItemLabel(item);
}

// Creates the measurement text of an item with the pen, font, background and visibility settings
// in force now. The isLabel mark tells it from a text placed as an item of its own.
QGraphicsItem *DXFScene::addLabel(QGraphicsItem *item, const QPointF &point, const QString &text)
{
    auto *label = new QDXFGraphicsTextItem(point.x(), point.y(), text, m_labelFont, 0, 20, 20, item);
    label->setPen(m_labelPen);
    label->backgroundShown = m_labelBackground;
    label->textShown = m_measurementText;
    label->isLabel = true;
    return label;
}

// Starts an item of no size at the pointer and keeps it in m_drawingItem, where the following
// moves and the release find it. No undo step is recorded here; that waits until the shape is
// finished. Modes that draw nothing leave m_drawingItem untouched.
void DXFScene::newDrawingItem(const QPointF &point)
{
    const QPointF p = m_group->mapFromScene(point);
    QGraphicsItem *item = nullptr;
    switch (editMode) {
    case DrawLine: {
        auto *line = new QDXFGraphicsLineItem(m_drawingPen);
        line->setLine(QLineF(p, p));
        // The cast holds because addLabel creates a QDXFGraphicsTextItem in every case.
        line->label = static_cast<QDXFGraphicsTextItem *>(addLabel(line, p, QStringLiteral("L ")));
        item = line;
        break;
    }
    case DrawCircle: {
        auto *circle = new QDXFCircleItem(m_drawingPen, m_fillBrush);
        circle->startPoint = p;
        circle->setCircle(p, 0);
        circle->label = static_cast<QDXFGraphicsTextItem *>(addLabel(circle, p, QStringLiteral("Ø")));
        circle->setPen(m_drawingPen);
        item = circle;
        break;
    }
    case DrawPolygon:
    case DrawPolyline: {
        auto *polygon = new QDXFCalibratedPolygon(m_drawingPen, m_fillBrush);
        polygon->startLabelledPath(p, m_labelBackground, m_measurementText, m_labelPen, m_labelFont);
        item = polygon;
        break;
    }
    case DrawRectangle:
        item = new QDXFGraphicsRectItem(p, m_drawingPen, m_labelPen, m_labelBackground, m_measurementText, m_labelFont);
        break;
    case DrawEllipse:
        item = new QDXFGraphicsEllipseItem(p, m_drawingPen, m_labelPen, m_labelBackground, m_measurementText,
                                           m_labelFont);
        break;
    default:
        return;
    }
    m_drawingItem = item;
    addToDrawing(item);
}

// Stretches the rectangle or ellipse being drawn from its first corner to the pointer. drawnRect
// keeps that corner as its origin and takes a negative size when the pointer is left of it or
// above it; a normalized rectangle could not tell which corner was first.
void DXFScene::sizeDrawnBox(const QPointF &point)
{
    const QPointF p = m_group->mapFromScene(point);
    QRectF *drawn = nullptr;
    QRectF box;
    if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(m_drawingItem))
        drawn = &rect->drawnRect;
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(m_drawingItem))
        drawn = &ellipse->drawnRect;
    if (!drawn)
        return;
    const double x = drawn->x();
    const double y = drawn->y();
    double width = p.x() - x;
    const double height = p.y() - y;
    // The height sets the side of the square, and the sign sends the width towards the pointer.
    // From (10,10) to (40,-10) the height is -20 and the directions differ, so the width becomes
    // 20: right and up.
    if (constrain)
        width = ((x - p.x() >= 0) == (y - p.y() >= 0)) ? height : -height;
    *drawn = QRectF(x, y, width, height);
    if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(m_drawingItem))
        rect->setRect(drawn->normalized());
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(m_drawingItem))
        ellipse->setRect(drawn->normalized());
    updateItemLabel(m_drawingItem);
}

// Stores the pen before recolouring it. The stored pen serves twice: to end the highlight, and in
// the undo step that mousePress records.
void DXFScene::highlightItem(QGraphicsItem *item)
{
    if (!item)
        return;
    QPen pen = itemPen(item);
    m_savedPens[item] = pen;
    pen.setColor(QColor(232, 147, 11, 255));
    UndoFramework::setItemPen(item, pen);
}

void DXFScene::markForResize(QGraphicsItem *item)
{
    if (!item)
        return;
    QPen pen = itemPen(item);
    m_savedPens[item] = pen;
    pen.setStyle(Qt::DotLine);
    UndoFramework::setItemPen(item, pen);
}

// An item without a stored pen is left as it is. The entry stays in m_savedPens; callers clear the
// map when the edit is over.
void DXFScene::restoreItemPen(QGraphicsItem *item)
{
    if (m_savedPens.contains(item))
        UndoFramework::setItemPen(item, m_savedPens.value(item));
}

// Has to run before m_selection or m_savedPens is cleared, since it needs both to find the items
// and their pens.
void DXFScene::restoreSelectionPens()
{
    for (QGraphicsItem *item : qAsConst(m_selection))
        restoreItemPen(item);
}

// Can be called with no band present: a null proxy is skipped and deleting a null pointer does
// nothing.
void DXFScene::removeRubberBand()
{
    if (m_rubberProxy) {
        m_innerScene->removeItem(m_rubberProxy);
        // A proxy destroys the widget it embeds, so the band is taken out first and is then
        // deleted once, below.
        m_rubberProxy->setWidget(nullptr);
        delete m_rubberProxy;
        m_rubberProxy = nullptr;
    }
    delete m_rubberBand;
    m_rubberBand = nullptr;
}

// Tells the window that a drawing tool is done, unless a polygon still waits for more points. The
// range test depends on the drawing modes lying together between DrawLine and DrawEllipse.
void DXFScene::returnToIdle()
{
    if (!m_polygonInProgress && editMode >= DrawLine && editMode <= DrawEllipse && m_window)
        m_window->idleActionEnabled();
}

// Ends an unfinished polygon or polyline through the same path as a double click. The event is of
// type None, so the handler will not look for an item under a pointer position it does not have.
void DXFScene::completeDrawing()
{
    if (m_polygonInProgress && (editMode == DrawPolygon || editMode == DrawPolyline)) {
        QGraphicsSceneMouseEvent none(QEvent::None);
        mouseDoubleClicked(&none);
    }
}

// The press starts an action, the moves update it and the release ends it, with editMode carrying
// the state between them. From Idle, a press on an item leads to ResizeItem or MoveItem, and one
// on empty ground opens a selection band while the mode stays Idle.
void DXFScene::mousePress(QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return;
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    const QPointF p = toInnerScene(event->scenePos());
    switch (editMode) {
    case Idle: {
        if (!m_leftDown)
            break;
        // The square reaches 5 units to each side of the pointer, so thin lines can be hit without
        // aiming exactly. Bounding boxes are enough here, and items outside m_items, such as
        // labels, count too.
        QGraphicsItem *item = itemNear(QRectF(p.x() - 5, p.y() - 5, 10, 10), false, true);
        if (!item) {
            removeRubberBand();
            m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
            m_rubberBand->setWindowOpacity(0.5);
            m_rubberBand->setAttribute(Qt::WA_TranslucentBackground, false);
            m_rubberProxy = m_innerScene->addWidget(m_rubberBand);
            m_rubberOrigin = p;
            m_rubberRect = QRectF(p, QSizeF(0, 0));
            m_rubberBand->setGeometry(QRect(p.toPoint(), QSize(-1, -1)).normalized());
            m_rubberBand->show();
            break;
        }
        m_selection.clear();
        m_savedPens.clear();
        const bool resize = isNearHandle(item, p);
        if (resize) {
            editMode = ResizeItem;
            markForResize(item);
        } else {
            editMode = MoveItem;
            m_moving = true;
            m_lastPoint = p;
        }
        // Set by the first move only; the release uses it to tell a drag from a plain click.
        m_moved = false;
        // A resize concerns the single item whose handle was caught. A move takes everything
        // wholeEntityOf returns for it, so parts that belong together stay together.
        m_selection = resize ? QList<QGraphicsItem *>{item} : wholeEntityOf(item);
        if (!resize)
            for (QGraphicsItem *own : qAsConst(m_selection))
                highlightItem(own);
        // Recorded before the first move, while the geometry is still the old one, and after the
        // pens were stored, so that undo gets the original pens and not the highlight.
        recordEdit({m_selection, m_savedPens, resize ? Geometry : Snapshot});
        break;
    }
    case DrawLine:
    case DrawCircle:
    case DrawRectangle:
    case DrawEllipse:
        newDrawingItem(p);
        break;
    case DrawPolygon:
    case DrawPolyline:
        if (!m_polygonInProgress) {
            newDrawingItem(p);
            m_polygonInProgress = true;
        }
        break;
    case MoveSelection:
        // A press inside the band drags the selection; a press outside gives it up. In the second
        // case the mode changes back to Idle on the release.
        if (m_rubberBand && m_rubberBand->geometry().contains(p.toPoint())) {
            m_selectionDragging = true;
            m_lastPoint = p;
        } else {
            restoreSelectionPens();
            emit changeCursor(Qt::ArrowCursor);
            m_selectionDragging = false;
            m_selection.clear();
            removeRubberBand();
        }
        break;
    case MoveItem:
        m_moving = true;
        // Without a fresh starting point the first move would jump by the distance from wherever
        // the last one ended.
        m_lastPoint = p;
        break;
    default:
        break;
    }
}

// Two forms of the pointer position are used: p in the inner scene for the band and for shifts, g
// in the group's coordinates for the geometry of items being drawn.
void DXFScene::mouseMove(QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return;
    const QPointF p = toInnerScene(event->scenePos());
    const QPointF g = m_group->mapFromScene(p);
    switch (editMode) {
    case Idle:
        if (m_leftDown && m_rubberBand) {
            m_rubberRect = QRectF(m_rubberOrigin, p);
            m_rubberBand->setGeometry(QRect(m_rubberOrigin.toPoint(), p.toPoint()).normalized());
        }
        break;
    case DrawLine:
        if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(m_drawingItem)) {
            if (m_leftDown) {
                line->setLine(QLineF(line->line().p1(), constrained(line->line().p1(), g)));
                updateItemLabel(line);
            }
        }
        break;
    case DrawCircle:
        if (auto *circle = dynamic_cast<QDXFCircleItem *>(m_drawingItem)) {
            if (m_leftDown) {
                // The point first pressed stays on the rim while the centre follows the pointer.
                // Starting at (0,0) with the pointer at (3,4), the centre is (3,4) and the radius
                // 5.
                circle->setCircle(g, QLineF(circle->startPoint, g).length());
                updateItemLabel(circle);
            }
        }
        break;
    case DrawPolygon:
    case DrawPolyline:
        if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(m_drawingItem)) {
            if (m_polygonInProgress) {
                // The trial segment follows the pointer with no button held, because a polygon is
                // drawn by separate clicks. lastPoint is shared by the class, which works as long
                // as one polygon is drawn at a time.
                polygon->drawTempLine(constrained(QDXFPolygonItem::lastPoint, g));
                polygon->finishPath();
            }
        }
        break;
    case DrawRectangle:
    case DrawEllipse:
        if (m_drawingItem)
            sizeDrawnBox(p);
        break;
    case MoveSelection:
        if (m_selectionDragging) {
            const QPointF d = p - m_lastPoint;
            for (QGraphicsItem *item : qAsConst(m_selection))
                item->moveBy(d.x(), d.y());
            // The band travels with the items so that it keeps framing them.
            if (m_rubberProxy)
                m_rubberProxy->moveBy(d.x(), d.y());
            m_lastPoint = p;
        }
        break;
    case ResizeItem:
        updateItemPosition(p);
        break;
    case MoveItem:
        if (m_moving) {
            const QPointF d = p - m_lastPoint;
            for (QGraphicsItem *item : qAsConst(m_selection))
                item->moveBy(d.x(), d.y());
            m_lastPoint = p;
            m_moved = true;
        }
        break;
    default:
        break;
    }
}

void DXFScene::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return;
    const QPointF p = toInnerScene(event->scenePos());
    const QPointF g = m_group->mapFromScene(p);
    switch (editMode) {
    case Idle:
        if (m_leftDown && m_rubberBand) {
            // The switch has already been entered with Idle, so if the menu opened in there sets
            // MoveSelection, that mode outlasts this release and the next press can start the
            // drag.
            cropActivated(p);
        } else if (event->button() == Qt::RightButton) {
            if (QGraphicsItem *item = itemNear(QRectF(p.x() - 2, p.y() - 2, 5, 5), true, true))
                openItemMenu(item);
        }
        break;
    case DrawLine:
        if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(m_drawingItem)) {
            line->setLine(QLineF(line->line().p1(), constrained(line->line().p1(), g)));
            updateItemLabel(line);
            // A finished drawing is recorded with Hide, so undoing takes it out of sight without
            // destroying it. Clearing m_drawingItem afterwards keeps later moves from changing it.
            recordEdit({{line}, {}, Hide});
            m_drawingItem = nullptr;
        }
        break;
    case DrawCircle:
        if (auto *circle = dynamic_cast<QDXFCircleItem *>(m_drawingItem)) {
            circle->setCircle(g, QLineF(circle->startPoint, g).length());
            updateItemLabel(circle);
            if (circle->radiusLine) {
                // A dot that marks the centre.
                circle->radiusLine->setLine(QLineF(g, g));
                QPen pen = circle->pen();
                pen.setWidthF(pen.widthF() + 1);
                circle->radiusLine->setPen(pen);
            }
            recordEdit({{circle}, {{circle, circle->pen()}}, Hide});
            m_drawingItem = nullptr;
        }
        break;
    case DrawPolygon:
    case DrawPolyline:
        if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(m_drawingItem)) {
            if (m_polygonInProgress) {
                // The corner is fixed on release, so a segment can still be adjusted while the
                // button is down.
                polygon->addPathPoint(constrained(QDXFPolygonItem::lastPoint, g));
                polygon->finishPath();
            }
        }
        break;
    case PlaceText:
        placeText(g);
        break;
    case DrawRectangle:
    case DrawEllipse:
        if (m_drawingItem) {
            sizeDrawnBox(p);
            recordEdit({{m_drawingItem}, {}, Hide});
            m_drawingItem = nullptr;
        }
        break;
    case MoveSelection:
        if (m_selectionDragging) {
            restoreSelectionPens();
            m_selectionDragging = false;
            m_selection.clear();
            m_savedPens.clear();
            removeRubberBand();
            emit changeCursor(Qt::ArrowCursor);
        }
        editMode = Idle;
        break;
    case ResizeItem:
        editMode = Idle;
        restoreSelectionPens();
        m_savedPens.clear();
        m_selection.clear();
        break;
    case MoveItem:
        m_moving = false;
        editMode = Idle;
        // The press recorded a step before it was known whether the item would move. After a plain
        // click that step would undo nothing, so it is taken back.
        if (!m_moved)
            m_undo.discardLast();
        restoreSelectionPens();
        m_savedPens.clear();
        m_selection.clear();
        break;
    // A double click is followed by one more release. The interim mode absorbs it, since in
    // DrawPolygon it would count as another corner; PolylineFinished does the same for polylines.
    case PolygonClosed:
        editMode = DrawPolygon;
        break;
    case PolylineFinished:
        editMode = DrawPolyline;
        break;
    default:
        break;
    }
    m_leftDown = false;
    returnToIdle();
}

// Finishes the polygon or polyline being drawn, or else opens an editor for the item under the
// pointer. A polygon is closed; a polyline stays open and just loses its trial segment.
void DXFScene::mouseDoubleClicked(QGraphicsSceneMouseEvent *event)
{
    auto *polygon = dynamic_cast<QDXFPolygonItem *>(m_drawingItem);
    if (editMode == DrawPolygon && polygon) {
        polygon->closePath();
        polygon->finishPath();
        m_polygonInProgress = false;
        // The step is recorded once the outline is complete, so the whole shape is undone at once
        // and not corner by corner.
        recordEdit({{polygon}, {{polygon, polygon->pen()}}, Hide});
        m_drawingItem = nullptr;
        editMode = PolygonClosed;
    } else if (editMode == DrawPolyline && polygon) {
        polygon->clearTempLine();
        polygon->finishPath();
        m_polygonInProgress = false;
        recordEdit({{polygon}, {{polygon, polygon->pen()}}, Hide});
        m_drawingItem = nullptr;
        editMode = PolylineFinished;
    } else {
        if (!event || event->type() == QEvent::None)
            return;
        const QPointF p = mapFromImageScene(event->scenePos());
        QGraphicsItem *item = itemNear(QRectF(p.x(), p.y(), 10, 10), true, false);
        if (item) {
            auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
            // A text drawn without a background gets the text editor; other items, including texts
            // with a background, get the size dialog.
            if (text && !text->backgroundShown)
                changeText(item);
            else
                resizeItemDialog(item);
        }
    }
    returnToIdle();
}

// Turns the band into a selection, marks it and runs the menu for it. Unless the menu chose to
// move the selection, everything is put back before returning.
void DXFScene::cropActivated(const QPointF &point)
{
    if (!m_rubberBand)
        return;
    m_rubberRect = QRectF(m_rubberOrigin, point);
    m_rubberBand->setGeometry(QRect(m_rubberOrigin.toPoint(), point.toPoint()).normalized());
    m_selection.clear();
    // The drag direction picks the rule: from x = 10 to x = 50 an item must lie wholly inside,
    // from 50 to 10 touching the band is enough. It is read before normalizing, which would lose
    // the direction.
    const bool toTheRight = m_rubberRect.right() > m_rubberRect.left();
    const QList<QGraphicsItem *> found = m_innerScene->items(
        m_rubberRect.normalized(), toTheRight ? Qt::ContainsItemBoundingRect : Qt::IntersectsItemBoundingRect,
        Qt::DescendingOrder);
    m_rubberBand->hide();
    QList<QGraphicsItem *> collected;
    // A set, because each item found is looked up and a search of the list every time would be
    // slow in a large drawing.
    QSet<QGraphicsItem *> drawing(m_items.cbegin(), m_items.cend());
    QSet<QGraphicsItem *> chosen;
    for (QGraphicsItem *item : found) {
        if (!item->isVisible() || item == m_rubberProxy)
            continue;
        // Items that are not the drawing's own, such as labels, are passed on to the menu but are
        // neither highlighted nor selected.
        if (!drawing.contains(item)) {
            collected.append(item);
            continue;
        }
        for (QGraphicsItem *own : wholeEntityOf(item)) {
            // Several parts of one entity may lie in the band, and each brings the whole entity
            // along. The check lets every part in once, so its pen is also stored once.
            if (chosen.contains(own) || !own->isVisible())
                continue;
            chosen.insert(own);
            collected.append(own);
            highlightItem(own);
            m_selection.append(own);
        }
    }
    if (m_selection.isEmpty()) {
        // Nothing of the drawing: the band goes (also when only labels were caught).
        removeRubberBand();
        m_selection.clear();
        return;
    }
    runSelectionMenu(collected);
    // For a move, the selection, its stored pens and the band must survive until the next press
    // and release, which do the cleaning up.
    if (editMode == MoveSelection) {
        emit changeCursor(Qt::DragMoveCursor);
        return;
    }
    restoreSelectionPens();
    m_selection.clear();
    m_savedPens.clear();
    removeRubberBand();
}
