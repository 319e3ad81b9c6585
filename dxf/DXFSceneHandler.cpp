#include "dxf/DXFSceneHandler.h"

#include "dxf/Image2DXF.h"

#include "dxf/DxfDrawingWriter.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/DxfPalette.h"
#include "dxf/DxfText.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QGraphicsPointItem.h"
#include "dxf/QLineItem.h"
#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

DXFSceneHandler::DXFSceneHandler(QGraphicsScene *imageScene, DxfWindow *window) : DXFScene(imageScene, window) {}

void DXFSceneHandler::setOffset(double dx, double dy)
{
    m_offsetX = dx;
    m_offsetY = dy;
    m_placement = QPointF(dx, dy);
    m_group->setPos(m_placement);
}

QPen DXFSceneHandler::penFromColorIndex(int index)
{
    // Made once per colour: a drawing asks for one per entity, and equal
    // pens sharing their data are cheaper to paint one after the other.
    static const QVector<QPen> pens = [] {
        QVector<QPen> made;
        for (int i = 0; i < 256; ++i) {
            QPen pen(QBrush(DxfPalette::color(i)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            pen.setCosmetic(true);
            made << pen;
        }
        return made;
    }();
    return pens.at(index >= 0 && index <= 255 ? index : 255);
}

int DXFSceneHandler::nearestColorIndex(const QColor &color)
{
    return DxfPalette::nearestIndex(color);
}

QPen DXFSceneHandler::penFromMText(QString &text)
{
    const int index = DxfText::colourIndex(text);
    text = DxfText::plain(text);
    return index < 0 ? QPen(Qt::black) : penFromColorIndex(index);
}

void DXFSceneHandler::addLineItem(double x1, double y1, double x2, double y2, int color)
{
    DxfItemMaker maker(*this);
    maker.line(x1, y1, x2, y2, color);
    adopt(maker.take());
}

void DXFSceneHandler::addArcItem(double cx, double cy, double radius, double startDegrees, double endDegrees,
                                 int color)
{
    DxfItemMaker maker(*this);
    maker.arc(cx, cy, radius, startDegrees, endDegrees, color);
    adopt(maker.take());
}

void DXFSceneHandler::addCircleItem(double cx, double cy, double diameter, int color)
{
    DxfItemMaker maker(*this);
    maker.circle(cx, cy, diameter, color);
    adopt(maker.take());
}

void DXFSceneHandler::addEllipseItem(const DxfEllipse &ellipse, int color)
{
    DxfItemMaker maker(*this);
    maker.ellipse(ellipse, color);
    adopt(maker.take());
}

void DXFSceneHandler::startPolyline(int color)
{
    m_polylineMaker = std::make_unique<DxfItemMaker>(*this);
    m_polylineMaker->startPolyline(color);
}

void DXFSceneHandler::addPolylineVertex(double x, double y, bool first)
{
    if (m_polylineMaker)
        m_polylineMaker->polylineVertex(x, y, first);
}

void DXFSceneHandler::endPolyline(bool closed, const QVector<double> &bulges)
{
    if (!m_polylineMaker)
        return;
    m_polylineMaker->endPolyline(closed, bulges);
    adopt(m_polylineMaker->take());
    m_polylineMaker.reset();
}

void DXFSceneHandler::addDXFPoint(double x, double y, int color)
{
    DxfItemMaker maker(*this);
    maker.point(x, y, color);
    adopt(maker.take());
}

QDXFGraphicsTextItem *DXFSceneHandler::newTextItem(double x, double y, const QString &text, const QString &style,
                                                  double height, double width, double angleRadians, bool *shortened)
{
    QFont font(style);
    font.setPointSize(qBound(1, int(height), 1000));
    font.setItalic(false);
    // Whole degrees would turn a text a little off the drawing's.
    const double angle = angleRadians * 180 / 3.14159265358979;
    return new QDXFGraphicsTextItem(x, y, DxfItemMaker::shownText(text, shortened), font, angle, int(width), 20);
}

void DXFSceneHandler::addMTextItem(double x, double y, QString text, const QString &style, double height,
                                   double width, double angleRadians, int attachment, bool mirrored)
{
    DxfItemMaker maker(*this);
    maker.text(x, y, text, style, height, width, angleRadians, attachment, mirrored);
    adopt(maker.take());
}

void DXFSceneHandler::adopt(DxfItemMaker::Items &&made)
{
    adopt(made, 0, made.size());
}

void DXFSceneHandler::adopt(DxfItemMaker::Items &made, size_t from, size_t to)
{
    to = qMin(to, made.size());
    // Made room for at once: a list that grows while a large drawing is
    // taken in a slice at a time moves what it holds in one of them.
    if (from == 0 && made.size() > 1) {
        m_origins.reserve(m_origins.size() + int(made.size()));
        m_items.reserve(m_items.size() + int(made.size()));
        m_innerScene->strokes().reserve(made.size());
    }
    for (size_t i = from; i < to; ++i) {
        DxfItemMaker::Made &one = made.list[i];
        addToDrawing(one.item);
        if (one.origin.entity >= 0)
            m_origins.insert(one.item, one.origin);
        if (one.stroke)
            batchStroke(one.item);
        else
            updateItemLabel(one.item);
        one.item = nullptr;
    }
}

DxfOrigin DXFSceneHandler::originOf(const QGraphicsItem *item) const
{
    return m_origins.value(item);
}

void DXFSceneHandler::setSource(const std::shared_ptr<const DxfSource> &source)
{
    m_source = source;
}

void DXFSceneHandler::moveItem(double dx, double dy)
{
    if (m_items.isEmpty())
        return;
    QHash<QGraphicsItem *, QPen> pens;
    for (QGraphicsItem *item : qAsConst(m_items))
        pens[item] = UndoFramework::currentPen(item);
    recordEdit({m_items, pens, Snapshot});
    for (QGraphicsItem *item : qAsConst(m_items))
        item->moveBy(dx, dy);
}

// ---------------------------------------------------------------------------
// Writing

bool DXFSceneHandler::writeDXF(const QString &path, QString *error)
{
    DxfDrawingWriter::Plan plan = DxfDrawingWriter(*this).plan();
    DxfDrawingWriter::Outcome outcome = DxfDrawingWriter::write(plan, path);
    if (outcome.sourceChanged) {
        plan = DxfDrawingWriter(*this).freshPlan();
        outcome = DxfDrawingWriter::write(plan, path);
    }
    if (!outcome.ok) {
        if (error)
            *error = outcome.error;
        return false;
    }
    takeSavedFile(plan, outcome.saved);
    return true;
}

void DXFSceneHandler::takeSavedFile(const DxfDrawingWriter::Plan &plan, const std::shared_ptr<const DxfSource> &saved)
{
    if (!saved)
        return;
    const int before = m_source ? m_source->entities.size() : 0;
    QVector<int> moved(before, -1);
    QHash<const QGraphicsItem *, DxfOrigin> origins;
    for (int n = 0; n < plan.produced.size(); ++n) {
        const DxfDrawingWriter::Produced &entity = plan.produced.at(n);
        if (entity.oldEntity >= 0 && entity.oldEntity < before)
            moved[entity.oldEntity] = n;
        else if (entity.item)
            origins.insert(entity.item, DxfOrigin{n, entity.layer, entity.colour});
    }
    // The items of entities copied as they were come from where those went.
    for (auto it = m_origins.cbegin(); it != m_origins.cend(); ++it) {
        const int entity = it->entity;
        if (!origins.contains(it.key()) && entity >= 0 && entity < before && moved.at(entity) >= 0)
            origins.insert(it.key(), DxfOrigin{moved.at(entity), it->layer, it->colour});
    }
    m_origins = origins;
    // Every item is now as the file has it.
    m_asRead.clear();
    m_source = saved;
}

void DXFSceneHandler::beforeEdit(const DXFEditAction &action)
{
    // What the items read from the file were before their first edit.
    for (QGraphicsItem *item : action.items) {
        if (!item || m_asRead.contains(item) || !m_origins.contains(item))
            continue;
        const QPen pen = action.savedPens.contains(item) ? action.savedPens.value(item) : drawnPen(item);
        m_asRead.insert(item, AsRead{DxfDrawingWriter::signature(*this, item, pen), pen.color()});
    }
}

bool DXFSceneHandler::isAsRead(QGraphicsItem *item) const
{
    const auto found = m_asRead.constFind(item);
    if (found == m_asRead.constEnd())
        return true;
    return DxfDrawingWriter::signature(*this, item, drawnPen(item)) == found->signature;
}

QColor DXFSceneHandler::colourAsRead(QGraphicsItem *item) const
{
    const auto found = m_asRead.constFind(item);
    return found == m_asRead.constEnd() ? drawnPen(item).color() : found->colour;
}

void DXFSceneHandler::addThresholdOutlines(const QImage &picture, bool automatic, int filter, int lower, int higher)
{
    Image2DXF tracer;
    if (automatic)
        tracer.findOutlinesAuto(picture);
    else
        tracer.findOutlinesManual(picture, filter, lower, higher);
    beginBulkAdd();
    for (const QPainterPath &path : qAsConst(tracer.outlines))
        addOutlinePath(path);
    endBulkAdd();
}

void DXFSceneHandler::addOutlinePath(const QPainterPath &path)
{
    auto *item = new QDXFPolygonItem(m_drawingPen, Qt::NoBrush);
    item->setPolygonPath(path);
    item->clearTempLine();
    addStroke(item);
}
