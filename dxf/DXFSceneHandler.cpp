/*
 * Turns drawing entities into graphics items, remembers which entity each item came from, and
 * tells at saving time what has been edited since. New items pass through adopt, which fills
 * m_origins (item to entity) and m_byEntity (entity to items, sorted when first needed).
 * beforeEdit has to see an item before its first change: it stores the state as read in m_asRead,
 * against which changeOf and isAsRead compare later. writeDXF has DxfDrawingWriter plan and write
 * the file, and takeSavedFile then renumbers the tables so that the saved file becomes the new
 * source.
 */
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
#include <QFontInfo>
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

// Replaces the earlier offset instead of adding to it. The group is moved and not the items, so
// their own positions stay the same and the shift does not make them count as edited.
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
            // A cosmetic pen keeps its width of 2 on screen at any zoom.
            pen.setCosmetic(true);
            made << pen;
        }
        return made;
    }();
    // Indexes outside 0 to 255 get the pen of 255, so a stray number in a file cannot run past the
    // table.
    return pens.at(index >= 0 && index <= 255 ? index : 255);
}

int DXFSceneHandler::nearestColorIndex(const QColor &color)
{
    return DxfPalette::nearestIndex(color);
}

// The colour is read before the text is replaced by its plain form, which is handed back through
// the same parameter. A negative index means that no colour was found and gives black.
QPen DXFSceneHandler::penFromMText(QString &text)
{
    const int index = DxfText::colourIndex(text);
    text = DxfText::plain(text);
    return index < 0 ? QPen(Qt::black) : penFromColorIndex(index);
}

// The pattern for single entities: a maker builds the items, take hands them over and adopt puts
// them into the drawing. A polyline differs in that its maker lives across several calls.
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

// The maker is kept until endPolyline. Starting again before that discards the unfinished polyline
// together with its maker.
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
    // Without a maker, further vertices are ignored until the next startPolyline.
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
    // The cast drops the fraction, so a height of 0.4 would become 0, a size Qt does not accept;
    // the lower bound makes it 1.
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

// Takes over the items from position from up to, but not including, to, so that a long list can be
// added in several calls. An end past the list is cut back to its size.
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
        // Items with no entity behind them get no entry and count later as drawn by the user.
        if (one.origin.entity >= 0) {
            m_origins.insert(one.item, one.origin);
            // Entities usually arrive in rising order, and then no sorting is needed. With 7 at
            // the end, another 7 keeps the order, while a 5 clears the flag and indexEntities
            // sorts at the next lookup.
            if (!m_byEntity.empty() && m_byEntity.back().first > one.origin.entity)
                m_byEntitySorted = false;
            m_byEntity.emplace_back(one.origin.entity, one.item);
        }
        if (one.stroke)
            batchStroke(one.item);
        else
            updateItemLabel(one.item);
        // The drawing holds the item now, so the maker's list lets go of it.
        one.item = nullptr;
    }
}

// An item without an entry gives a default-made origin.
DxfOrigin DXFSceneHandler::originOf(const QGraphicsItem *item) const
{
    return m_origins.value(item);
}

void DXFSceneHandler::setSource(const std::shared_ptr<const DxfSource> &source)
{
    m_source = source;
}

// Shifts the whole drawing as one undo step. The step is recorded with the present pens before
// anything moves; an empty drawing records nothing.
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
    if (!outcome.unmovable.isEmpty()) {
        plan = DxfDrawingWriter(*this).plan(true);
        outcome = DxfDrawingWriter::write(plan, path);
    }
    if (outcome.sourceChanged) {
        plan = DxfDrawingWriter(*this).freshPlan();
        outcome = DxfDrawingWriter::write(plan, path);
    }
    if (!outcome.ok) {
        if (error)
            *error = outcome.error;
        return false;
    }
    takeSavedFile(outcome.produced, outcome.saved);
    return true;
}

// The position of an entry in produced is the entity's number in the saved file. moved maps old
// numbers to new ones, with -1 for entities that are gone: if 1 of 0 to 3 was deleted, it holds 0,
// -1, 1, 2. With no saved source, everything stays as it is.
void DXFSceneHandler::takeSavedFile(const QVector<DxfDrawingWriter::Produced> &produced,
                                    const std::shared_ptr<const DxfSource> &saved)
{
    if (!saved)
        return;
    const int before = m_source ? m_source->entities.size() : 0;
    QVector<int> moved(before, -1);
    QHash<const QGraphicsItem *, DxfOrigin> written;
    for (int n = 0; n < produced.size(); ++n) {
        const DxfDrawingWriter::Produced &entity = produced.at(n);
        if (entity.oldEntity >= 0 && entity.oldEntity < before)
            moved[entity.oldEntity] = n;
        else if (entity.item)
            written.insert(entity.item, DxfOrigin{n, entity.layer, entity.colour});
    }
    // Nothing deleted or written as more than one: every entity read is
    // where it was, and only the items written anew get their origin.
    bool same = true;
    for (int e = 0; e < before && same; ++e)
        same = moved.at(e) == e;
    if (same) {
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            m_origins.insert(it.key(), it.value());
            if (!m_byEntity.empty() && m_byEntity.back().first > it->entity)
                m_byEntitySorted = false;
            m_byEntity.emplace_back(it->entity, const_cast<QGraphicsItem *>(it.key()));
        }
        // The saved file is the new starting point, so the next edits are compared with it and not
        // with the file read before.
        m_asRead.clear();
        m_source = saved;
        return;
    }
    // The items of entities copied as they were come from where those went;
    // changed in place, a drawing of a million items takes no new table.
    for (auto it = m_origins.begin(); it != m_origins.end();) {
        const int entity = it->entity;
        if (written.contains(it.key())) {
            ++it;
        } else if (entity >= 0 && entity < before && moved.at(entity) >= 0) {
            it->entity = moved.at(entity);
            ++it;
        } else {
            // An item whose entity is gone loses its origin. drawnItems leaves it out while it is
            // hidden and lists it if undo shows it again.
            it = m_origins.erase(it);
        }
    }
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        m_origins.insert(it.key(), it.value());
    std::vector<std::pair<int, QGraphicsItem *>> byEntity;
    byEntity.reserve(m_byEntity.size() + size_t(written.size()));
    // The reverse table gets the same renumbering. Items written anew are skipped here and added
    // below with their new numbers, so none appears twice.
    for (const auto &pair : m_byEntity) {
        if (!written.contains(pair.second) && pair.first >= 0 && pair.first < before && moved.at(pair.first) >= 0)
            byEntity.emplace_back(moved.at(pair.first), pair.second);
    }
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        byEntity.emplace_back(it->entity, const_cast<QGraphicsItem *>(it.key()));
    m_byEntity.swap(byEntity);
    m_byEntitySorted = false;
    // Every item is now as the file has it.
    m_asRead.clear();
    m_source = saved;
}

void DXFSceneHandler::beforeEdit(const DXFEditAction &action)
{
    // What the items read from the file were before their first edit. A
    // deletion hides its items before it is told (its step shows them again).
    for (QGraphicsItem *item : action.items) {
        // The first record stays: a second edit must not replace the state as read with one
        // already changed. Items without an origin have no such state.
        if (!item || m_asRead.contains(item) || !m_origins.contains(item))
            continue;
        // An item being edited may already wear the highlight or the dotted pen, so the pen saved
        // with the action comes first.
        const QPen pen = action.savedPens.contains(item) ? action.savedPens.value(item) : drawnPen(item);
        const auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item);
        m_asRead.insert(item, AsRead{DxfDrawingWriter::signature(*this, item), pen.color(), item->pos(),
                                     action.kind == Show || item->isVisible(), text ? text->font() : QFont()});
    }
}

// For an item never edited only the visibility and colour are filled in; the other fields keep
// their defaults. moved is the shift since reading, not the position.
DXFSceneHandler::Change DXFSceneHandler::changeOf(QGraphicsItem *item) const
{
    Change change;
    change.visible = item->isVisible();
    change.colour = drawnPen(item).color();
    const auto found = m_asRead.constFind(item);
    if (found == m_asRead.constEnd())
        return change;
    change.moved = item->pos() - found->position;
    change.reshaped = DxfDrawingWriter::signature(*this, item) != found->signature;
    change.recoloured = change.colour != found->colour;
    if (const auto *text = dynamic_cast<const QDXFGraphicsTextItem *>(item))
        // The family shown, not the name asked for: the font dialog answers
        // with the font a style's name was shown in.
        change.restyled = QFontInfo(text->font()).family() != QFontInfo(found->font).family() ||
                          text->font().bold() != found->font.bold() || text->font().italic() != found->font.italic();
    return change;
}

// No record means no edit. With one, the present state is compared, so an item moved and then
// moved exactly back counts as read again; the shift has to be precisely zero.
bool DXFSceneHandler::isAsRead(QGraphicsItem *item) const
{
    const auto found = m_asRead.constFind(item);
    if (found == m_asRead.constEnd())
        return true;
    const Change change = changeOf(item);
    return change.visible == found->visible && change.moved.isNull() && !change.reshaped && !change.recoloured;
}

QColor DXFSceneHandler::colourAsRead(QGraphicsItem *item) const
{
    const auto found = m_asRead.constFind(item);
    // Without a record the colour has not been edited, so the one drawn now is the one read.
    return found == m_asRead.constEnd() ? drawnPen(item).color() : found->colour;
}

QVector<int> DXFSceneHandler::editedEntities() const
{
    QVector<int> entities;
    entities.reserve(m_asRead.size());
    for (auto it = m_asRead.cbegin(); it != m_asRead.cend(); ++it) {
        const int entity = m_origins.value(it.key()).entity;
        if (entity >= 0 && !isAsRead(const_cast<QGraphicsItem *>(it.key())))
            entities << entity;
    }
    // An entity drawn as several items turns up once for each edited one. Sorting brings the
    // repeats together for unique to drop: 7, 3, 7 becomes 3, 7.
    std::sort(entities.begin(), entities.end());
    entities.erase(std::unique(entities.begin(), entities.end()), entities.end());
    return entities;
}

void DXFSceneHandler::indexEntities() const
{
    if (m_byEntitySorted)
        return;
    // Stable, so the items of one entity keep the order in which they were added. Sorting is put
    // off until a lookup, so that loading does not pay for it with every item.
    std::stable_sort(m_byEntity.begin(), m_byEntity.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    m_byEntitySorted = true;
}

// Finds the first pair with this number by bisection and takes the run that follows. With the
// numbers 2, 5, 5, 9, asking for 5 gives two items and asking for 6 gives none.
QList<QGraphicsItem *> DXFSceneHandler::itemsOfEntity(int entity) const
{
    indexEntities();
    QList<QGraphicsItem *> own;
    auto it = std::lower_bound(m_byEntity.cbegin(), m_byEntity.cend(), entity,
                               [](const auto &a, int e) { return a.first < e; });
    for (; it != m_byEntity.cend() && it->first == entity; ++it)
        own << it->second;
    return own;
}

QList<QGraphicsItem *> DXFSceneHandler::drawnItems() const
{
    // Every item read is among the drawing's items; those drawn since lie
    // after them: looked for from the end, a drawing of a million items read
    // is not walked for the few drawn.
    int left = m_items.size() - m_origins.size();
    QList<QGraphicsItem *> drawn;
    for (int i = m_items.size() - 1; i >= 0 && left > 0; --i) {
        QGraphicsItem *item = m_items.at(i);
        if (m_origins.contains(item))
            continue;
        // Counted before the visibility test, because hidden items are part of the number too.
        // With 10 items and 8 origins the walk ends after the second item without an origin.
        --left;
        if (item->isVisible())
            drawn.prepend(item);
    }
    return drawn;
}

QList<QGraphicsItem *> DXFSceneHandler::wholeEntityOf(QGraphicsItem *item) const
{
    // What one entity draws is edited as one: a block reference moves, is
    // recoloured or deleted whole.
    const auto found = m_origins.constFind(item);
    if (found == m_origins.constEnd() || found->entity < 0)
        return {item};
    QList<QGraphicsItem *> own = itemsOfEntity(found->entity);
    // The given item is moved to the front and is not listed twice.
    own.removeAll(item);
    own.prepend(item);
    return own;
}

// Traces the outlines in a picture and adds each as an item of the drawing. The filter and both
// limits are used only when automatic is off. beginBulkAdd and endBulkAdd enclose the loop and
// have to stay paired.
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
    // No brush, so an outline does not cover the picture or other outlines within it. The item
    // gets no origin here, so it counts as drawn and not as read from a file.
    auto *item = new QDXFPolygonItem(m_drawingPen, Qt::NoBrush);
    item->setPolygonPath(path);
    item->clearTempLine();
    addStroke(item);
}
