/*
 * Holds what the drawn items have in common: their look, name and selection state, and the
 * geometry for snapping the pointer to a line. A changed font, brush or pen is stored first and
 * then passes through refreshLook, which reapplies the selected or deselected look so that a
 * dotted item stays dotted. snapToSegment projects the pointer, clamps the foot to the segment and
 * moves a marker shared between items. The virtual operations with empty bodies are defaults for
 * items that have no use for them.
 */
#include "items/BrelvantaMeasurementsSegment.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineF>
#include <cmath>

namespace {

bool sameWithin(QPointF a, QPointF b, double eps)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

void applyLook(QGraphicsItem *child, const QFont &font, const QPen &pen)
{
    // qgraphicsitem_cast compares type() values, so a child that reports another type keeps its
    // look. Text takes the font only, shapes the pen only.
    if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
        text->setFont(font);
    else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(child))
        ellipse->setPen(pen);
    else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child))
        line->setPen(pen);
    else if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(child))
        path->setPen(pen);
    else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(child))
        rect->setPen(pen);
}

} // namespace

BrelvantaMeasurementsSegment::BrelvantaMeasurementsSegment(QPen penArg, QFont fontArg, QBrush brushArg,
                                                           QGraphicsScene *scene)
    : QObject(nullptr)
    , QGraphicsItemGroup(nullptr)
{
    // The group draws nothing of its own (only its children show), so the
    // scene never repaints the empty spot at its origin for it.
    setFlag(QGraphicsItem::ItemHasNoContents);
    // The scene takes ownership of the item; without a scene, whoever created it has to delete it.
    if (scene)
        scene->addItem(this);
    pen = penArg;
    font = fontArg;
    brush = brushArg;
    // A cosmetic pen keeps its width on screen at any zoom.
    pen.setCosmetic(true);

    // Every new item gives the snap marker its pens.
    QPen marker = penArg;
    marker.setWidth(2);
    marker.setColor(QColor(133, 240, 247, 255));
    shared().snapMarkerCircle()->setPen(marker);
    marker.setColor(QColor(255, 255, 255));
    shared().snapMarkerHLine()->setPen(marker);
    shared().snapMarkerVLine()->setPen(marker);
    selected = 0;
}

BrelvantaMeasurementsSegment::~BrelvantaMeasurementsSegment() = default;

QString BrelvantaMeasurementsSegment::getName()
{
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    return name;
}

int BrelvantaMeasurementsSegment::getType() const { return type; }

QPen BrelvantaMeasurementsSegment::getPen() const { return pen; }

void BrelvantaMeasurementsSegment::setItemFont(QFont fontArg)
{
    font = fontArg;
    refreshLook();
}

void BrelvantaMeasurementsSegment::setSelected()
{
    // An item without children returns early, and its selected flag stays as it was.
    if (childItems().isEmpty())
        return;
    // The dotted style goes on a copy, so pen keeps its own style for setDeselected to bring back.
    QPen dotted = pen;
    dotted.setStyle(Qt::DotLine);
    restyle(dotted);
    selected = 1;
}

void BrelvantaMeasurementsSegment::setDeselected()
{
    if (childItems().isEmpty())
        return;
    restyle(pen);
    selected = 0;
}

void BrelvantaMeasurementsSegment::restyle(const QPen &partPen)
{
    for (QGraphicsItem *child : childItems())
        applyLook(child, font, partPen);
}

void BrelvantaMeasurementsSegment::refreshLook()
{
    if (selected == 1)
        setSelected();
    else
        setDeselected();
}

QPointF BrelvantaMeasurementsSegment::projectOnLine(QPointF a, QPointF b, QPointF p)
{
    const QPointF d = b - a;
    const double dd = QPointF::dotProduct(d, d);
    if (dd <= 0.0)
        return a; // a segment of zero length has no direction
    // t is not limited to 0..1, so the foot may lie beyond the ends: for a (0,0), b (10,0) and p
    // (15,4) it is 1.5 and the foot is (15,0).
    const double t = QPointF::dotProduct(p - a, d) / dd;
    return a + t * d;
}

void BrelvantaMeasurementsSegment::clampToSegment(QPointF p1, QPointF p2, QPointF &q)
{
    const double whole = QLineF(p1, p2).length();
    const double toP1 = QLineF(p1, q).length();
    const double toP2 = QLineF(q, p2).length();
    // On the segment the two parts add up to the whole; comparing integer parts absorbs rounding.
    // For a segment from (0,0) to (10,0), a q at (13,0) gives 16 against 10 and moves to p2, while
    // (10.4,0) gives 10.8 and is kept.
    if (std::trunc(whole) == std::trunc(toP1 + toP2))
        return;
    q = toP2 > toP1 ? p1 : p2;
}

void BrelvantaMeasurementsSegment::discard(QGraphicsItem *element)
{
    if (element && element->scene())
        element->scene()->removeItem(element);
    delete element;
}

void BrelvantaMeasurementsSegment::placeLine(QGraphicsLineItem *part, const QLineF &line)
{
    part->setLine(line);
    part->show();
}

void BrelvantaMeasurementsSegment::showSnapMarker(bool show, double x, double y)
{
    shared().showSnapMarker(show, x, y);
}

bool BrelvantaMeasurementsSegment::snapToSegment(QPointF a, QPointF b, QPointF &point)
{
    const QPointF local = mapFromScene(point);
    QPointF foot = projectOnLine(a, b, local);
    // The distance is taken before clamping, so a point near the line's prolongation snaps to an
    // end however far off it is. With a (0,0), b (100,0) and a local point (300,5) the foot is 5
    // away and is then clamped to (100,0).
    if (QLineF(local, foot).length() >= 16.0) {
        showSnapMarker(false, 0, 0);
        return false;
    }
    clampToSegment(b, a, foot);

    // Clamping copies an end exactly, so a tiny tolerance is enough to recognise it. The marker is
    // red at an end and light blue elsewhere on the segment.
    const bool atEnd = sameWithin(foot, a, 1e-12) || sameWithin(foot, b, 1e-12);
    QGraphicsEllipseItem *circle = shared().snapMarkerCircle();
    QPen circlePen = circle->pen();
    circlePen.setColor(atEnd ? QColor(237, 71, 71, 255) : QColor(133, 240, 247, 255));
    circle->setPen(circlePen);

    const QPointF snapped = mapToScene(foot);
    showSnapMarker(true, snapped.x(), snapped.y());
    // The caller's point is replaced only on a hit, and in scene coordinates, as it came in.
    point = snapped;
    return true;
}

void BrelvantaMeasurementsSegment::setVariant() {}
void BrelvantaMeasurementsSegment::mousePress(QPointF) {}
void BrelvantaMeasurementsSegment::mouseMove(QPointF) {}
void BrelvantaMeasurementsSegment::mouseRelease(QPointF) {}
void BrelvantaMeasurementsSegment::setCenter(QPointF) {}
// By default an item offers no snap point and leaves both the point and the marker untouched.
bool BrelvantaMeasurementsSegment::checkNearestPoint(QPointF &) { return false; }
bool BrelvantaMeasurementsSegment::isFinished() { return true; }

void BrelvantaMeasurementsSegment::setItemBrush(QBrush brushArg)
{
    brush = brushArg;
    refreshLook();
}

void BrelvantaMeasurementsSegment::setItemColor(QPen penArg)
{
    pen = penArg;
    refreshLook();
}

QColor BrelvantaMeasurementsSegment::getItemColor() { return brush.color(); }

void BrelvantaMeasurementsSegment::undo() {}
void BrelvantaMeasurementsSegment::redo() {}
bool BrelvantaMeasurementsSegment::isUndone() { return false; }
void BrelvantaMeasurementsSegment::clearInternalsUndos() {}
