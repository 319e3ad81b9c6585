/*
 * Receives a drawing's entities one call at a time, refuses those with unusable numbers, and
 * either widens the extents or hands the entity to an item maker; m_measureOnly, fixed at
 * construction, decides which. Polyline vertices are gathered after addPolyline and used in
 * finishPolyline, which the other entities call first, as their arrival also ends an open
 * polyline. finish has to come last: it completes an open polyline and gives the items of an own
 * maker to the handler.
 */
#include "dxf/ReadDXFValues.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfBulge.h"
#include "dxf/DxfEllipse.h"
#include "dxf/DxfItemMaker.h"
#include "dxf/DxfLog.h"
#include "dxf/QDXFGraphicsTextItem.h"

#include <QDebug>

#include <cmath>
#include <memory>

namespace {

// The limit itself still passes. Radii are held to it as well as coordinates.
bool usable(double v)
{
    return std::isfinite(v) && std::fabs(v) <= ReadDXFValues::coordinateLimit;
}

template<typename... T>
bool usable(double v, T... rest)
{
    return usable(v) && usable(rest...);
}

// The box of the arc that runs counter-clockwise from one angle to the other:
// its ends and every axis point it passes.
QRectF arcBox(double cx, double cy, double r, double fromDegrees, double toDegrees)
{
    // The start is brought into one turn and the span above 0 and up to 360, so equal angles give
    // a full circle. From 350 to 10 the remainder is -340, which becomes a span of 20.
    double from = std::fmod(fromDegrees, 360.0);
    if (from < 0)
        from += 360;
    double span = std::fmod(toDegrees - fromDegrees, 360.0);
    if (span <= 0)
        span += 360;
    const auto at = [&](double degrees) {
        const double radians = degrees * M_PI / 180;
        return QPointF(cx + r * std::cos(radians), cy + r * std::sin(radians));
    };
    QRectF box(at(from), QSizeF(0, 0));
    // QRectF::united would ignore the starting rectangle, which has no size, so the edges are
    // moved one by one.
    const auto take = [&box](const QPointF &p) {
        box.setLeft(qMin(box.left(), p.x()));
        box.setRight(qMax(box.right(), p.x()));
        box.setTop(qMin(box.top(), p.y()));
        box.setBottom(qMax(box.bottom(), p.y()));
    };
    take(at(from + span));
    // The arc can run on into a second turn, hence eight axes instead of four. From 350 with a
    // span of 20 it passes only 360, which adds the rightmost point of the circle.
    for (int axis = 0; axis < 8; ++axis) {
        const double degrees = axis * 90.0;
        if (degrees > from && degrees < from + span)
            take(QPointF(cx + r * std::cos(degrees * M_PI / 180), cy + r * std::sin(degrees * M_PI / 180)));
    }
    return box;
}

} // namespace

void DxfImportReport::addReferencesCut(qint64 count)
{
    // The room left is compared with the count before adding, because the sum itself could
    // overflow. With 5 left below the maximum, a count of 10 gives the maximum.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    referencesCut = count > most - referencesCut ? most : referencesCut + count;
}

void DxfImportReport::add(const DxfImportReport &other)
{
    for (auto it = other.unsupportedKinds.cbegin(); it != other.unsupportedKinds.cend(); ++it)
        addUnsupported(it.key(), it.value());
    for (auto it = other.invalidKinds.cbegin(); it != other.invalidKinds.cend(); ++it)
        addInvalid(it.key(), it.value());
    clamped += other.clamped;
    overLimit += other.overLimit;
    tooDeep += other.tooDeep;
    countsCut += other.countsCut;
    numbersBounded += other.numbersBounded;
    textsShortened += other.textsShortened;
    addReferencesCut(other.referencesCut);
}

ReadDXFValues::ReadDXFValues(DXFSceneHandler *handler, bool measureOnly)
    : m_measureOnly(measureOnly), m_handler(handler)
{
    if (m_handler) {
        m_handler->setOffset(0, 0);
        if (!measureOnly) {
            m_ownMaker = std::make_unique<DxfItemMaker>(*m_handler);
            m_maker = m_ownMaker.get();
        }
    }
}

// The maker stays with the caller: m_ownMaker is empty here, so finish hands nothing over. A null
// maker means measuring only.
ReadDXFValues::ReadDXFValues(DxfItemMaker *maker) : m_measureOnly(maker == nullptr), m_maker(maker) {}

ReadDXFValues::~ReadDXFValues() = default;

void ReadDXFValues::setOrigin(const DxfOrigin &origin)
{
    if (m_maker)
        m_maker->setOrigin(origin);
}

// Admitting an entity also counts it, so this is asked once for each entity and only after
// drawing() has agreed; a second call would use up another place.
bool ReadDXFValues::admit()
{
    if (m_entities >= entityLimit) {
        ++m_report.overLimit;
        return false;
    }
    ++m_entities;
    return true;
}

void ReadDXFValues::takeExtents(double x, double y)
{
    const double fx = x;
    const double fy = y;
    if (fx < m_minX)
        m_minX = fx;
    if (fx > m_maxX)
        m_maxX = fx;
    if (fy < m_minY)
        m_minY = fy;
    if (fy > m_maxY)
        m_maxY = fy;
}

void ReadDXFValues::addPoint(const DL_PointData &data)
{
    finishPolyline();
    if (!usable(data.x, data.y)) {
        m_report.addInvalid("POINT");
        return;
    }
    if (m_measureOnly)
        takeExtents(data.x, data.y);
    else if (drawing() && admit())
        m_maker->point(data.x, data.y, attributes.getColor());
}

void ReadDXFValues::addLine(const DL_LineData &data)
{
    finishPolyline();
    if (!usable(data.x1, data.y1, data.x2, data.y2)) {
        m_report.addInvalid("LINE");
        return;
    }
    if (m_measureOnly) {
        takeExtents(data.x1, data.y1);
        takeExtents(data.x2, data.y2);
    } else if (drawing() && admit()) {
        m_maker->line(data.x1, data.y1, data.x2, data.y2, attributes.getColor());
    }
}

void ReadDXFValues::addArc(const DL_ArcData &data)
{
    finishPolyline();
    if (!usable(data.cx, data.cy, data.radius) || data.radius <= 0 || !std::isfinite(data.angle1) ||
        !std::isfinite(data.angle2) || std::fabs(data.angle1) > 1e6 || std::fabs(data.angle2) > 1e6) {
        m_report.addInvalid("ARC");
        return;
    }
    if (m_measureOnly) {
        // The arc itself, as other readers measure it (not the pie down to its centre).
        const QRectF box = arcBox(data.cx, data.cy, data.radius, data.angle1, data.angle2);
        // Two opposite corners are enough to take in a whole box.
        takeExtents(box.left(), box.top());
        takeExtents(box.right(), box.bottom());
    } else if (drawing() && admit()) {
        m_maker->arc(data.cx, data.cy, data.radius, data.angle1, data.angle2, attributes.getColor());
    }
}

void ReadDXFValues::addCircle(const DL_CircleData &data)
{
    finishPolyline();
    if (!usable(data.cx, data.cy, data.radius) || data.radius <= 0) {
        m_report.addInvalid("CIRCLE");
        return;
    }
    if (m_measureOnly) {
        takeExtents(data.cx - data.radius, data.cy - data.radius);
        takeExtents(data.cx + data.radius, data.cy + data.radius);
    } else if (drawing() && admit()) {
        // The maker gets the diameter here, whereas arc gets the radius itself.
        m_maker->circle(data.cx, data.cy, 2 * data.radius, attributes.getColor());
    }
}

void ReadDXFValues::addEllipse(const DL_EllipseData &data)
{
    finishPolyline();
    // The ratio of minor to major axis is at most 1; a hair above is rounding.
    if (!usable(data.cx, data.cy, data.mx, data.my) || !std::isfinite(data.ratio) || data.ratio <= 0 ||
        data.ratio > 1.000001 || (data.mx == 0 && data.my == 0)) {
        m_report.addInvalid("ELLIPSE");
        return;
    }
    DxfEllipse ellipse;
    ellipse.centre = QPointF(data.cx, data.cy);
    ellipse.majorAxis = QPointF(data.mx, data.my);
    // A ratio let through as slightly above 1 is brought back to 1.
    ellipse.ratio = qMin(data.ratio, 1.0);
    // Parameters are angles in radians: a value beyond any turn count is
    // damage, and the ellipse is drawn whole.
    const bool parameters = std::isfinite(data.angle1) && std::isfinite(data.angle2) &&
                            std::fabs(data.angle1) <= 1e6 && std::fabs(data.angle2) <= 1e6;
    if (parameters) {
        ellipse.startParameter = data.angle1;
        ellipse.endParameter = data.angle2;
    } else if (!m_measureOnly) {
        // Counted only when items are made, so measuring the same drawing beforehand does not add
        // to the number.
        ++m_report.clamped;
    }
    if (m_measureOnly) {
        // Only the part drawn, at its angle.
        const QRectF box = ellipse.drawnBox();
        takeExtents(box.left(), box.top());
        takeExtents(box.right(), box.bottom());
    } else if (drawing() && admit()) {
        m_maker->ellipse(ellipse, attributes.getColor());
    }
}

void ReadDXFValues::addPolyline(const DL_PolylineData &data)
{
    finishPolyline();
    // A negative number would turn into a huge one when converted to unsigned.
    m_announcedVertices = data.number > 0 ? unsigned(data.number) : 0;
    m_vertexCounter = 0;
    m_inPolyline = true;
    m_polylineClosed = (data.flags & 1) != 0;
    m_polylineBad = false;
    // The colour is taken now, because by the time the polyline is finished the attributes may
    // already be those of the next entity.
    m_polylineColor = attributes.getColor();
    m_vertices.clear();
    m_bulges.clear();
    m_bulged = false;
}

void ReadDXFValues::addVertex(const DL_VertexData &data)
{
    // A vertex without a polyline header is not drawn.
    if (!m_inPolyline)
        return;
    ++m_vertexCounter;
    // A bulge of 1 is a half circle; beyond a million the arc is a circle
    // through two points a hair apart: damage.
    if (!usable(data.x, data.y) || !std::isfinite(data.bulge) || std::fabs(data.bulge) > 1e6) {
        // One bad vertex condemns the whole polyline; leaving out just that vertex would join its
        // neighbours by a segment the drawing does not have.
        m_polylineBad = true;
        return;
    }
    // Both lists grow together, so that a vertex and the bulge of the segment leaving it share an
    // index.
    if (m_vertices.size() < entityLimit) {
        m_vertices.append(QPointF(data.x, data.y));
        m_bulges.append(data.bulge);
        m_bulged = m_bulged || data.bulge != 0;
    } else {
        m_polylineBad = true;
    }
}

void ReadDXFValues::endSequence()
{
    finishPolyline();
}

void ReadDXFValues::finish()
{
    // An open polyline has to be completed before the items are taken, or it would be missing from
    // them.
    finishPolyline();
    if (m_handler && m_ownMaker)
        m_handler->adopt(m_ownMaker->take());
}

// Returns at once when no polyline is open, which lets each entity call it without asking first.
// The gathered vertices are used and cleared here in both modes.
void ReadDXFValues::finishPolyline()
{
    if (!m_inPolyline)
        return;
    m_inPolyline = false;
    if (m_measureOnly) {
        const int count = m_vertices.size();
        for (int i = 0; !m_polylineBad && i < count; ++i) {
            const QPointF &from = m_vertices.at(i);
            takeExtents(from.x(), from.y());
            const bool last = i + 1 == count;
            // The last vertex's bulge counts only in a closed polyline, where its segment leads
            // back to the first vertex. With (0, 0), (4, 0) and bulges 0 and 1, an open one
            // measures just the straight segment, a closed one also the half circle back.
            if (m_bulged && (!last || m_polylineClosed)) {
                const QRectF box = DxfBulge::box(from, m_vertices.at(last ? 0 : i + 1), m_bulges.at(i));
                takeExtents(box.left(), box.top());
                takeExtents(box.right(), box.bottom());
            }
        }
        m_vertices.clear();
        m_bulges.clear();
        return;
    }
    if (m_polylineBad || m_vertices.size() < 2) {
        m_report.addInvalid(m_polylineKind);
    } else if (drawing() && admit()) {
        m_maker->startPolyline(m_polylineColor);
        for (int i = 0; i < m_vertices.size(); ++i)
            m_maker->polylineVertex(m_vertices.at(i).x(), m_vertices.at(i).y(), i == 0);
        // An empty list stands for straight segments throughout.
        m_maker->endPolyline(m_polylineClosed, m_bulged ? m_bulges : QVector<double>());
    }
    m_vertices.clear();
    m_bulges.clear();
}

void ReadDXFValues::addMTextChunk(const std::string &text)
{
    // Pieces are joined in the order they come; addMText then appends its own text as the end.
    m_mtextChunks += text;
}

void ReadDXFValues::addMText(const DL_MTextData &data)
{
    finishPolyline();
    // The mirror flag and the gathered pieces are taken and cleared before any early return, so
    // that a refused text does not pass them on to the next one.
    const bool mirrored = m_textMirrored;
    m_textMirrored = false;
    std::string whole = m_mtextChunks + data.text;
    m_mtextChunks.clear();
    if (!usable(data.ipx, data.ipy)) {
        m_report.addInvalid("MTEXT");
        return;
    }
    // Measuring does not count against the entity limit.
    if (!m_measureOnly && (!drawing() || !admit()))
        return;
    // Kept whole: the window shows its first characters, a save writes all of it.
    const QString text = QString::fromStdString(whole);
    bool clamped = false;
    double height = data.height;
    // A height between 0 and 1 is kept and not counted as clamped: 0.25 stays 0.25. Zero, a
    // negative or a non-finite height becomes 1 and is counted, as is one cut to the limit.
    if (!std::isfinite(height) || height < 1) {
        clamped = clamped || !(std::isfinite(height) && height > 0);
        height = std::isfinite(height) && height > 0 ? height : 1;
    } else if (height > textHeightLimit) {
        height = textHeightLimit;
        clamped = true;
    }
    double width = data.width;
    if (!std::isfinite(width) || std::fabs(width) > coordinateLimit) {
        width = 0;
        clamped = true;
    }
    double angle = data.angle;
    if (!std::isfinite(angle) || std::fabs(angle) > 1e6) {
        angle = 0;
        clamped = true;
    }
    if (m_measureOnly) {
        // The text belongs to the drawing's extents where it is drawn.
        const std::unique_ptr<QDXFGraphicsTextItem> item(DXFSceneHandler::newTextItem(
            data.ipx, data.ipy, text, QString::fromStdString(data.style), height, width, angle));
        // The shape follows the turned text exactly, whereas boundingRect would add half the pen's
        // width on each side.
        const QRectF box = item->shape().boundingRect();
        if (usable(box.left(), box.top(), box.right(), box.bottom())) {
            takeExtents(box.left(), box.top());
            takeExtents(box.right(), box.bottom());
        }
        return;
    }
    if (clamped)
        ++m_report.clamped;
    // The maker's result tells whether the text was shortened.
    if (m_maker->text(data.ipx, data.ipy, text, QString::fromStdString(data.style), height, width, angle,
                      data.attachmentPoint, mirrored))
        ++m_report.textsShortened;
}

QRectF ReadDXFValues::getExtents() const
{
    qCDebug(lcDxf) << "ReadDXFValues::getExtents" << m_minX << m_minY << m_maxX << m_maxY;
    return QRectF(m_minX, m_minY, m_maxX - m_minX, m_maxY - m_minY);
}

void ReadDXFValues::setOffset(double dx, double dy)
{
    if (m_handler)
        m_handler->setOffset(dx, dy);
}

void ReadDXFValues::setCentre(double x, double y)
{
    m_centre = QPointF(x, y);
}

// Discards the extents gathered so far and starts from a box at the origin with the rectangle's
// size, widened by its corners. A rectangle of 20 by 10 at (10, 5) gives extents from (0, 0) to
// (30, 15).
void ReadDXFValues::addRectangle(const QRectF &rect)
{
    m_announcedVertices = 4;
    m_vertexCounter = 0;
    m_minX = 0;
    m_minY = 0;
    m_maxX = rect.width();
    m_maxY = rect.height();
    takeExtents(rect.left(), rect.top());
    takeExtents(rect.right(), rect.top());
    takeExtents(rect.left(), rect.bottom());
    takeExtents(rect.right(), rect.bottom());
}
