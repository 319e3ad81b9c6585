/*
 * Builds one graphics item for each entity handed in, sets its geometry and pen, and keeps it in a
 * list with the origin current at that moment. The origin must therefore be set before the
 * entity's call. Polylines take several calls, from start through the vertices to the end, and
 * join the list only at the end. The list owns its items until it is moved out, and nothing here
 * puts them into a scene.
 */
#include "dxf/DxfItemMaker.h"

#include "dxf/DXFScene.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfText.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"

DxfItemMaker::DxfItemMaker(const DXFScene &scene)
    : m_drawingPen(scene.drawingPen()), m_labelPen(scene.labelPen()), m_labelFont(scene.labelFont())
{
}

DxfItemMaker::~DxfItemMaker()
{
    // A polyline begun but not ended is in no list, so it is deleted here.
    delete m_polyline;
}

DxfItemMaker::Items &DxfItemMaker::Items::operator=(Items &&other) noexcept
{
    // Moving a list onto itself would otherwise delete the items it is to keep.
    if (this != &other) {
        for (const Made &made : list)
            delete made.item;
        list = std::move(other.list);
        // Makes sure the other list is empty, so no item has two owners.
        other.list.clear();
    }
    return *this;
}

DxfItemMaker::Items::~Items()
{
    // Whoever takes an item over must null its pointer or remove its entry, or it is deleted here
    // as well.
    for (const Made &made : list)
        delete made.item;
}

void DxfItemMaker::add(QGraphicsItem *item, bool stroke)
{
    m_made.list.push_back(Made{item, m_origin, stroke});
}

DxfItemMaker::Items DxfItemMaker::take()
{
    // The move empties the maker's list, so it can go on making items; the origin stays as set.
    return std::move(m_made);
}

void DxfItemMaker::line(double x1, double y1, double x2, double y2, int color)
{
    auto *item = new QLineItem;
    item->setLine(x1, y1, x2, y2);
    item->setPen(DXFSceneHandler::penFromColorIndex(color));
    add(item, true);
}

void DxfItemMaker::arc(double cx, double cy, double radius, double startDegrees, double endDegrees, int color)
{
    auto *item = new QGraphicsArcItem;
    item->setArc(QPointF(cx, cy), radius, startDegrees, endDegrees);
    item->setPen(DXFSceneHandler::penFromColorIndex(color));
    add(item, true);
}

void DxfItemMaker::circle(double cx, double cy, double diameter, int color)
{
    auto *item = new QCircleItem;
    item->setCircle(QPointF(cx, cy), diameter / 2);
    item->setPen(DXFSceneHandler::penFromColorIndex(color));
    add(item, true);
}

void DxfItemMaker::ellipse(const DxfEllipse &ellipse, int color)
{
    const QRectF box = ellipse.wholeBox();
    auto *item = new QDXFGraphicsEllipseItem(box.topLeft(), m_drawingPen, m_labelPen, false, false, m_labelFont);
    item->drawnRect = box;
    item->setRect(box);
    item->setSource(ellipse);
    // The constructor got the overlay's drawing pen; the entity's own colour comes only now.
    item->setPen(DXFSceneHandler::penFromColorIndex(color));
    add(item, false);
}

void DxfItemMaker::startPolyline(int color)
{
    // A start without an end before it drops the unfinished polyline.
    delete m_polyline;
    m_polyline = new QDXFPolygonItem(DXFSceneHandler::penFromColorIndex(color), Qt::NoBrush);
}

void DxfItemMaker::polylineVertex(double x, double y, bool first)
{
    if (!m_polyline)
        return;
    if (first)
        m_polyline->startPath(QPointF(x, y));
    else
        m_polyline->addPathPoint(QPointF(x, y));
}

void DxfItemMaker::endPolyline(bool closed, const QVector<double> &bulges)
{
    if (!m_polyline)
        return;
    // A path that is already closed is not closed a second time.
    if (closed && !m_polyline->isClosedPath())
        m_polyline->closePath();
    if (!bulges.isEmpty())
        m_polyline->setBulges(bulges);
    m_polyline->clearTempLine();
    add(m_polyline, true);
    // The list owns the item now; a pointer kept here would have it deleted twice.
    m_polyline = nullptr;
}

void DxfItemMaker::point(double x, double y, int color)
{
    // The rectangle only gives the point an area of 1 × 1 from its corner; the exact position is
    // kept in the item's point.
    auto *item = new QGraphicsPointItem(QRectF(x, y, 1, 1));
    item->point = QPointF(x, y);
    item->setPen(DXFSceneHandler::penFromColorIndex(color));
    add(item, false);
}

QString DxfItemMaker::shownText(const QString &written, bool *shortened)
{
    QString shown = DxfText::plain(written);
    const bool cut = shown.size() > shownTextLimit;
    if (cut) {
        // Never half a letter written as two characters.
        int end = shownTextLimit;
        // With 5000 characters the cut falls at 4096, or at 4095 when the last one kept would be
        // the first half of a pair. Exactly 4096 are left whole.
        if (shown.at(end - 1).isHighSurrogate())
            --end;
        shown.truncate(end);
    }
    if (shortened)
        *shortened = cut;
    return shown;
}

bool DxfItemMaker::text(double x, double y, const QString &text, const QString &style, double height, double width,
                        double angleRadians, int attachment, bool mirrored)
{
    QPen pen = m_drawingPen;
    const int index = DxfText::colourIndex(text);
    // A negative index means the text names no colour to use, and black is taken.
    pen.setColor(index < 0 ? QColor(Qt::black) : DXFSceneHandler::penFromColorIndex(index).color());
    bool shortened = false;
    QDXFGraphicsTextItem *item =
        DXFSceneHandler::newTextItem(x, y, text, style, height, width, angleRadians, &shortened);
    item->source = text;
    // Taken from the new item, so it holds the text as shown, perhaps shortened, while source
    // keeps all that was written.
    item->sourceShown = item->text();
    // Values outside 1 to 9, such as 0 or 12, become 1.
    item->attachment = attachment >= 1 && attachment <= 9 ? attachment : 1;
    item->mirrored = mirrored;
    item->textShown = true;
    item->setPen(pen);
    item->textHeight = height;
    add(item, false);
    return shortened;
}
