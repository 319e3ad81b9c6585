#include "dxf/DxfStrokeBatch.h"

#include "dxf/QCircleItem.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/QGraphicsArcItem.h"
#include "dxf/QLineItem.h"

#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// The most pixels the small strokes of one paint are merged on (16 MB at most).
constexpr qint64 mergedPixelLimit = 16 * 1024 * 1024;

// The batch follows an item's position and scale; anything more paints itself.
bool plain(const QGraphicsItem *item)
{
    return item->rotation() == 0 && item->transformOriginPoint().isNull() && item->transform().isIdentity();
}

template <typename T>
void keep(T &kept, const T &now, bool &changed)
{
    if (!(kept == now)) {
        kept = now;
        changed = true;
    }
}

// QPointF's comparison is fuzzy; a move of any size is a move.
void keepPoint(QPointF &kept, const QPointF &now, bool &changed)
{
    if (kept.x() != now.x() || kept.y() != now.y()) {
        kept = now;
        changed = true;
    }
}

// Lines handed to the painter at once: a multiple of the sixteen the raster
// engine strokes together, so that the picture is the same as of one call.
constexpr int linesPerDraw = 4096;

// More told rects than this are read through whole: each costs a pass over the boxes.
constexpr int toldRectLimit = 32;

// Whether two boxes meet; unlike QRectF::intersects, a flat one (a level or
// upright line) too.
bool meet(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Appends path, mapped, to into: the strokes of one pen become one path.
void appendMapped(QPainterPath &into, const QPainterPath &path, const QTransform &map)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            into.moveTo(map.map(QPointF(e.x, e.y)));
            break;
        case QPainterPath::LineToElement:
            into.lineTo(map.map(QPointF(e.x, e.y)));
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < count) {
                const QPainterPath::Element &c2 = path.elementAt(i + 1);
                const QPainterPath::Element &end = path.elementAt(i + 2);
                into.cubicTo(map.map(QPointF(e.x, e.y)), map.map(QPointF(c2.x, c2.y)),
                             map.map(QPointF(end.x, end.y)));
            }
            i += 2;
            break;
        default:
            break;
        }
    }
}

} // namespace

DxfStrokeBatch::DxfStrokeBatch(QGraphicsItem *group) : m_group(group) {}

bool DxfStrokeBatch::adopt(QGraphicsItem *item)
{
    if (!item || item->parentItem() != m_group)
        return false;
    Stroke stroke;
    // The exact kinds: a subclass may paint more (labels, marks) than its stroke.
    const std::type_info &type = typeid(*item);
    if (type == typeid(QLineItem))
        stroke.kind = Kind::Line;
    else if (type == typeid(QCircleItem))
        stroke.kind = Kind::Circle;
    else if (type == typeid(QGraphicsArcItem))
        stroke.kind = Kind::Arc;
    else if (type == typeid(QDXFPolygonItem))
        stroke.kind = Kind::Path;
    else
        return false;
    stroke.item = item;
    if (stroke.kind != Kind::Line)
        stroke.curve = std::make_unique<Curve>();
    read(stroke);
    place(stroke);
    stroke.batched = batchable(stroke);
    if (stroke.batched)
        item->setFlag(QGraphicsItem::ItemHasNoContents, true);
    m_strokes.push_back(std::move(stroke));
    m_boxes.push_back(QRectF());
    keepPlace(m_strokes.size() - 1);
    return true;
}

void DxfStrokeBatch::reserve(size_t count)
{
    const size_t needed = m_strokes.size() + count;
    if (needed <= m_strokes.capacity())
        return;
    // Never less than the list's own growth: many small takings stay linear.
    const size_t room = std::max(needed, 2 * m_strokes.capacity());
    m_strokes.reserve(room);
    m_boxes.reserve(room);
}

void DxfStrokeBatch::clear()
{
    m_strokes.clear();
    m_strokes.shrink_to_fit();
    m_boxes.clear();
    m_boxes.shrink_to_fit();
    m_untold.clear();
    m_untoldStale = false;
    m_readAll = true;
    m_pixels.clear();
    m_pixelArea = QRect();
}

bool DxfStrokeBatch::read(Stroke &s)
{
    const QGraphicsItem *item = s.item;
    bool changed = false;
    keep(s.shown, item->isVisible(), changed);
    keepPoint(s.pos, item->pos(), changed);
    keep(s.scale, item->scale(), changed);
    keep(s.plain, plain(item), changed);
    switch (s.kind) {
    case Kind::Line: {
        const auto *line = static_cast<const QGraphicsLineItem *>(item);
        const QLineF l = line->line();
        keep(s.geometry[0], l.x1(), changed);
        keep(s.geometry[1], l.y1(), changed);
        keep(s.geometry[2], l.x2(), changed);
        keep(s.geometry[3], l.y2(), changed);
        keep(s.pen, line->pen(), changed);
        break;
    }
    case Kind::Circle:
    case Kind::Arc: {
        const auto *ellipse = static_cast<const QGraphicsEllipseItem *>(item);
        const QRectF r = ellipse->rect();
        keep(s.geometry[0], r.x(), changed);
        keep(s.geometry[1], r.y(), changed);
        keep(s.geometry[2], r.width(), changed);
        keep(s.geometry[3], r.height(), changed);
        keep(s.startAngle, ellipse->startAngle(), changed);
        keep(s.spanAngle, ellipse->spanAngle(), changed);
        keep(s.pen, ellipse->pen(), changed);
        keep(s.filled, ellipse->brush().style() != Qt::NoBrush, changed);
        break;
    }
    case Kind::Path: {
        const auto *polyline = static_cast<const QGraphicsPathItem *>(item);
        const QPainterPath now = polyline->path();
        if (!(s.curve->source == now))
            changed = true;
        // Kept even when equal: the next comparison is then of the same data.
        s.curve->source = now;
        keep(s.pen, polyline->pen(), changed);
        keep(s.filled, polyline->brush().style() != Qt::NoBrush, changed);
        break;
    }
    }
    if (changed)
        place(s);
    return changed;
}

void DxfStrokeBatch::place(Stroke &s)
{
    const QTransform toGroup(s.scale, 0, 0, s.scale, s.pos.x(), s.pos.y());
    const QRectF rect(s.geometry[0], s.geometry[1], s.geometry[2], s.geometry[3]);
    QPainterPath path;
    switch (s.kind) {
    case Kind::Line: {
        // Painted from the ends; only the bounds are kept.
        const QPointF a = toGroup.map(QPointF(s.geometry[0], s.geometry[1]));
        const QPointF b = toGroup.map(QPointF(s.geometry[2], s.geometry[3]));
        s.box = QRectF(QPointF(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPointF(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
        return;
    }
    case Kind::Circle:
        // The curves QPainter::drawEllipse strokes.
        path.addEllipse(rect);
        break;
    case Kind::Arc: {
        // As QPainter::drawArc makes it.
        const QRectF r = rect.normalized();
        path.arcMoveTo(r, s.startAngle / 16.0);
        path.arcTo(r, s.startAngle / 16.0, s.spanAngle / 16.0);
        break;
    }
    case Kind::Path:
        path = s.curve->source;
        break;
    }
    s.curve->placed = toGroup.map(path);
    s.box = s.curve->placed.controlPointRect();
}

bool DxfStrokeBatch::batchable(const Stroke &s)
{
    if (!s.plain || s.filled || s.pen.style() != Qt::SolidLine || s.pen.brush().style() != Qt::SolidPattern)
        return false;
    // A pen of a width in drawing units grows with the item's own scale.
    if (!s.pen.isCosmetic() && s.scale != 1)
        return false;
    // An ellipse item draws a pie when its span is not whole turns.
    if (s.kind == Kind::Circle && (s.spanAngle == 0 || s.spanAngle % (360 * 16) != 0))
        return false;
    return true;
}

QRectF DxfStrokeBatch::drawnArea(const Stroke &s)
{
    if (!s.batched || !s.shown)
        return QRectF();
    // The pen's reach, in the item's units as the scene counts it for any item.
    const qreal reach = qMax<qreal>(s.pen.widthF(), 1) * (s.pen.isCosmetic() ? 1 : s.scale);
    return s.box.adjusted(-reach, -reach, reach, reach);
}

bool DxfStrokeBatch::untold(const Stroke &s)
{
    const QRectF &box = s.box;
    if (!s.plain || !std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right()) ||
        !std::isfinite(box.bottom()))
        return true;
    // A point: a line of no length, a circle of no radius.
    if (box.width() <= 0 && box.height() <= 0)
        return true;
    // Without a pen's width, a level or upright stroke's box is flat.
    if ((s.pen.style() == Qt::NoPen || s.pen.widthF() <= 0) && (box.width() <= 0 || box.height() <= 0))
        return true;
    // Qt's box of an ellipse item is not that of the turned-round rectangle the arc is placed by.
    return (s.kind == Kind::Circle || s.kind == Kind::Arc) && (s.geometry[2] < 0 || s.geometry[3] < 0);
}

void DxfStrokeBatch::keepPlace(size_t i)
{
    Stroke &s = m_strokes[i];
    m_boxes[i] = s.box;
    const bool watched = untold(s);
    if (watched != s.watched) {
        s.watched = watched;
        m_untoldStale = true;
    }
}

void DxfStrokeBatch::reread(size_t i, QRectF &dirty)
{
    Stroke &s = m_strokes[i];
    const QRectF before = drawnArea(s);
    if (!read(s))
        return;
    const bool batched = batchable(s);
    if (batched != s.batched) {
        s.batched = batched;
        s.item->setFlag(QGraphicsItem::ItemHasNoContents, batched);
        // Painting itself again: the scene now takes its updates.
        if (!batched)
            s.item->update();
    }
    keepPlace(i);
    dirty |= before;
    dirty |= drawnArea(s);
}

void DxfStrokeBatch::listUntold()
{
    if (!m_untoldStale)
        return;
    m_untold.clear();
    for (size_t i = 0; i < m_strokes.size(); ++i)
        if (m_strokes[i].watched)
            m_untold.push_back(i);
    m_untoldStale = false;
}

QRectF DxfStrokeBatch::refresh()
{
    QRectF dirty;
    for (size_t i = 0; i < m_strokes.size(); ++i)
        reread(i, dirty);
    m_readAll = false;
    m_groupPlace = m_group->sceneTransform();
    listUntold();
    return dirty.isEmpty() ? QRectF() : m_groupPlace.mapRect(dirty);
}

QRectF DxfStrokeBatch::refresh(const QList<QRectF> &rects)
{
    // The boxes are in the group's coordinates as it was placed at the last reading.
    if (m_readAll || rects.size() > toldRectLimit || m_group->sceneTransform() != m_groupPlace ||
        !m_groupPlace.isInvertible())
        return refresh();
    const QRectF whole = m_group->scene() ? m_group->scene()->sceneRect() : QRectF();
    const QTransform toGroup = m_groupPlace.inverted();
    QVector<QRectF> reach;
    reach.reserve(rects.size());
    for (const QRectF &rect : rects) {
        // The whole scene is told when the scene drops the single changes.
        if (!whole.isEmpty() && rect.contains(whole))
            return refresh();
        const QRectF r = toGroup.mapRect(rect);
        // A little wider: mapped back and forth, a box may move by its last digits.
        const qreal slack = 1e-9 * (std::abs(r.left()) + std::abs(r.top()) + r.width() + r.height()) + 1e-12;
        reach.append(r.adjusted(-slack, -slack, slack, slack));
    }
    QRectF dirty;
    const size_t count = m_boxes.size();
    for (size_t i = 0; i < count; ++i) {
        const QRectF &box = m_boxes[i];
        for (const QRectF &r : qAsConst(reach)) {
            if (meet(box, r)) {
                reread(i, dirty);
                break;
            }
        }
    }
    // Read after the others: a stroke read again above may have joined or left them.
    for (const size_t i : m_untold)
        reread(i, dirty);
    listUntold();
    return dirty.isEmpty() ? QRectF() : m_groupPlace.mapRect(dirty);
}

size_t DxfStrokeBatch::paint(QPainter *painter, const QRectF &exposed, size_t from, const Parts &parts)
{
    if (from == 0)
        m_painted = Painted();
    const size_t count = m_strokes.size();
    const QTransform sceneToDevice = painter->deviceTransform();
    if (from >= count || !sceneToDevice.isInvertible())
        return count;
    Frame frame;
    frame.toDevice = m_group->sceneTransform() * sceneToDevice;
    QRectF &area = frame.area;
    area = sceneToDevice.mapRect(exposed);
    if (painter->hasClipping())
        area &= sceneToDevice.mapRect(painter->clipBoundingRect());
    if (QPaintEngine *engine = painter->paintEngine()) {
        if (QPaintDevice *target = engine->paintDevice()) {
            const qreal ratio = qMax<qreal>(1, target->devicePixelRatioF());
            area &= QRectF(0, 0, target->width() * ratio, target->height() * ratio);
        }
    }
    if (area.isEmpty())
        return count;
    frame.deviceScale = std::sqrt(std::abs(frame.toDevice.determinant()));
    // Strokes far from the area are passed over by their kept boxes alone,
    // in the group's units; only for a view that is not turned, where a box
    // maps to a box.
    frame.byBoxes = frame.toDevice.type() <= QTransform::TxScale && frame.toDevice.isInvertible();
    if (frame.byBoxes)
        frame.fromDevice = frame.toDevice.inverted();

    painter->save();
    // Painted in device pixels: a cosmetic pen is stroked there anyway, and
    // a turned or mirrored transformation in the painter makes the raster
    // engine stroke many times slower.
    const QTransform deviceToWorld = sceneToDevice.inverted() * painter->worldTransform();
    const QTransform groupToWorld = frame.toDevice * deviceToWorld;
    painter->setBrush(Qt::NoBrush);
    const QRect pixels = area.toAlignedRect();
    if (qint64(pixels.width()) * pixels.height() > mergedPixelLimit) {
        m_pixels.clear();
        m_pixelArea = QRect();
    } else if (pixels != m_pixelArea) {
        m_pixelArea = pixels;
        m_pixels.assign(size_t(pixels.width()) * size_t(pixels.height()), 0);
        m_runMark = 0;
    }
    // Set only when it changes: a drawing whose pens change from line to
    // line would otherwise set it again for every line.
    enum class World { None, Device, Group } world = World::None;
    size_t begin = from;
    // Where enough() is asked next: never at the stroke painting began from.
    size_t nextAsk = from + qMax<size_t>(1, parts.strokes);
    while (begin < count) {
        const Stroke &first = m_strokes[begin];
        if (!first.batched || !first.shown) {
            ++begin;
            continue;
        }
        // A run: the strokes of equal pens that follow, those painted elsewhere passed over.
        size_t end = begin + 1;
        while (end < count && (!m_strokes[end].batched || !m_strokes[end].shown || m_strokes[end].pen == first.pen))
            ++end;
        const World wanted = first.pen.isCosmetic() ? World::Device : World::Group;
        if (wanted != world) {
            painter->setWorldTransform(wanted == World::Device ? deviceToWorld : groupToWorld);
            world = wanted;
        }
        const size_t reached = paintRun(painter, begin, end, frame, parts, nextAsk);
        if (reached < end) {
            painter->restore();
            return reached;
        }
        begin = end;
    }
    painter->restore();
    return count;
}

bool DxfStrokeBatch::claimed(const QPointF &devicePoint, bool &runMarked)
{
    if (m_pixelArea.isEmpty())
        return false;
    const int x = int(std::floor(devicePoint.x())) - m_pixelArea.left();
    const int y = int(std::floor(devicePoint.y())) - m_pixelArea.top();
    if (x < 0 || y < 0 || x >= m_pixelArea.width() || y >= m_pixelArea.height())
        return false;
    // A mark of its own for each run that claims a pixel: the pixels are
    // cleared once every 255 of those, not once every 255 runs.
    if (!runMarked) {
        runMarked = true;
        if (++m_runMark == 0) {
            std::fill(m_pixels.begin(), m_pixels.end(), quint8(0));
            m_runMark = 1;
        }
    }
    quint8 &mark = m_pixels[size_t(y) * size_t(m_pixelArea.width()) + size_t(x)];
    if (mark == m_runMark)
        return true;
    mark = m_runMark;
    return false;
}

QRectF DxfStrokeBatch::groupReach(Frame &frame, qreal margin)
{
    if (margin != frame.reachMargin) {
        frame.reachMargin = margin;
        const QRectF reach = frame.area.adjusted(-margin, -margin, margin, margin);
        // A little wider: mapped back and forth, a box may move by its last digits.
        QRectF r = frame.fromDevice.mapRect(reach);
        const qreal slack = 1e-9 * (std::abs(r.left()) + std::abs(r.top()) + r.width() + r.height()) + 1e-12;
        frame.groupReach = r.adjusted(-slack, -slack, slack, slack);
    }
    return frame.groupReach;
}

size_t DxfStrokeBatch::paintRun(QPainter *painter, size_t begin, size_t end, Frame &frame, const Parts &parts,
                                size_t &nextAsk)
{
    const QPen &pen = m_strokes[begin].pen;
    const bool cosmetic = pen.isCosmetic();
    const QTransform &toDevice = frame.toDevice;
    // Strokes of a pen that lets the picture through are painted one by
    // one, so that where two cross they cover each other as the items do.
    const bool oneByOne = pen.color().alpha() < 255;
    // Where the strokes are built: device pixels for a cosmetic pen, the
    // group's units (the painter transforming) for a pen of drawing units.
    const QTransform toBuilt = cosmetic ? toDevice : QTransform();
    const qreal margin = (cosmetic ? qMax<qreal>(pen.widthF(), 1) : pen.widthF() * frame.deviceScale) + 2;
    const QRectF reach = frame.area.adjusted(-margin, -margin, margin, margin);
    const QRectF boxReach = frame.byBoxes ? groupReach(frame, margin) : QRectF();
    // Small strokes of one run are merged on its pixels; a run of one stroke has nothing to merge.
    const bool merging = end - begin > 1;
    bool runMarked = false;
    const int paintedBefore = m_painted.strokes;
    painter->setPen(pen);
    m_lines.clear();
    m_path.clear();
    const auto flush = [this, painter] {
        // Lines as lines: the raster engine strokes a plain pen's lines
        // without building their outlines, and paints them as the items do.
        if (!m_lines.isEmpty())
            painter->drawLines(m_lines);
        if (!m_path.isEmpty())
            painter->drawPath(m_path);
        m_lines.clear();
        m_path.clear();
    };
    for (size_t i = begin; i < end; ++i) {
        if (i >= nextAsk) {
            nextAsk = i + qMax<size_t>(1, parts.strokes);
            if (parts.enough && parts.enough()) {
                flush();
                if (m_painted.strokes != paintedBefore)
                    ++m_painted.runs;
                return i;
            }
        }
        // Painted a batch at a time: the list stays small, and the raster
        // engine strokes a plain pen's lines sixteen at a time anyway.
        if (m_lines.size() >= linesPerDraw)
            flush();
        if (frame.byBoxes && !meet(m_boxes[i], boxReach))
            continue;
        const Stroke &s = m_strokes[i];
        if (!s.batched || !s.shown)
            continue;
        QPointF a;
        QPointF b;
        QRectF onDevice;
        if (s.kind == Kind::Line) {
            a = QPointF(s.pos.x() + s.scale * s.geometry[0], s.pos.y() + s.scale * s.geometry[1]);
            b = QPointF(s.pos.x() + s.scale * s.geometry[2], s.pos.y() + s.scale * s.geometry[3]);
            const QPointF da = toDevice.map(a);
            const QPointF db = toDevice.map(b);
            onDevice = QRectF(QPointF(qMin(da.x(), db.x()), qMin(da.y(), db.y())),
                              QPointF(qMax(da.x(), db.x()), qMax(da.y(), db.y())));
            if (cosmetic) {
                a = da;
                b = db;
            }
        } else {
            onDevice = toDevice.mapRect(s.box);
        }
        // QRectF::intersects misses a flat box: a level or upright line.
        if (onDevice.right() < reach.left() || onDevice.left() > reach.right() || onDevice.bottom() < reach.top() ||
            onDevice.top() > reach.bottom())
            continue;
        // Smaller than a pixel: one stroke of the pen there paints what all would.
        if (merging && onDevice.width() < 1 && onDevice.height() < 1 && claimed(onDevice.center(), runMarked)) {
            ++m_painted.merged;
            continue;
        }
        ++m_painted.strokes;
        if (s.kind == Kind::Line)
            m_lines.append(QLineF(a, b));
        else
            appendMapped(m_path, s.curve->placed, toBuilt);
        if (oneByOne)
            flush();
    }
    flush();
    if (m_painted.strokes != paintedBefore)
        ++m_painted.runs;
    return end;
}
