/*
 * Keeps two stacks of records with which edits to graphics items can be taken back and made again.
 * An edit calls record() before it touches its items, as positions, scales, texts and shapes are
 * read from the live items at that moment. Undo and redo mirror each other: take the newest record
 * from one stack, push its opposite, built by counterRecord(), onto the other, then put the
 * record's state into the items with apply(). The opposite has to be built first, since apply()
 * overwrites the state it is read from.
 */
#include "dxf/UndoFramework.h"

#include "dxf/DXFScene.h"
#include "dxf/DxfLog.h"
#include "dxf/QCircleItem.h"
#include "dxf/QDXFGraphicsEllipseItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QDXFPolygonItem.h"

#include <QAbstractGraphicsShapeItem>
#include <QDebug>
#include <QGraphicsLineItem>
#include <QPainterPath>

// Items are matched by address and in order, and scales without tolerance. The two push helpers
// use this to tell whether a counter record repeats the one on top of the stack.
bool DXFUndoRecord::operator==(const DXFUndoRecord &other) const
{
    return positions == other.positions && scales == other.scales && kind == other.kind && pens == other.pens &&
           items == other.items && text == other.text && font == other.font;
}

UndoFramework::UndoFramework(DXFScene *scene) : m_scene(scene)
{
    qRegisterMetaType<QPainterPath>("QPainterPath");
}

UndoFramework::~UndoFramework()
{
    // Frees the records alone: they hold plain pointers and do not own the items.
    m_undo.clear();
    m_redo.clear();
}

void UndoFramework::record(const DXFEditAction &action)
{
    DXFUndoRecord r;
    // The kind names what applying the record does, not what the edit did: an edit that hides
    // items has to be recorded as Show for undo to bring them back.
    r.kind = action.kind;
    r.items = action.items;
    for (QGraphicsItem *item : action.items) {
        if (!item)
            continue;
        r.scales.append(item->scale());
        r.positions[item] = item->pos();
        // The pen is the one the edit saved, not the one the item wears now; an item with no saved
        // pen gets a default QPen.
        r.pens.append(action.savedPens.value(item, QPen()));
        if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            r.text = text->text();
            r.font = text->font();
        }
    }
    // A record has room for one shape, so a Geometry edit covers the first item alone.
    if (r.kind == Geometry && !r.items.isEmpty())
        addVariant(r, r.items.first());
    m_undo.append(r);
    m_redo.clear();
    ++m_changes;
}

void UndoFramework::undo()
{
    if (m_undo.isEmpty())
        return;
    // Counts up here too: after three edits an undo makes it 4 and a redo 5, not 3 again.
    ++m_changes;
    DXFUndoRecord r = m_undo.takeLast();
    // For an item moved from x 0 to 10 the record holds 0; this puts 10 on the redo stack, and
    // apply() then sets 0.
    pushCounterToRedo(r);
    apply(r);
}

void UndoFramework::redo()
{
    if (m_redo.isEmpty())
        return;
    ++m_changes;
    DXFUndoRecord r = m_redo.takeLast();
    // Pushed directly, not through record(), which would clear the redo steps still waiting.
    pushCounterToUndo(r);
    apply(r);
}

void UndoFramework::discardLast()
{
    if (!m_undo.isEmpty()) {
        // The redo steps that record() dropped do not come back with this.
        m_undo.removeLast();
        --m_changes;
    }
}

QPen UndoFramework::currentPen(QGraphicsItem *item)
{
    QPen pen;
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        pen = line->pen();
    else if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
        pen = shape->pen();
    // The style the item shows is not kept: a dashed pen is returned solid, with its colour and
    // width unchanged. An item that is neither a line nor a shape yields a default pen.
    pen.setStyle(Qt::SolidLine);
    return pen;
}

void UndoFramework::setItemPen(QGraphicsItem *item, const QPen &pen)
{
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        line->setPen(pen);
    else if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
        shape->setPen(pen);
}

void UndoFramework::addVariant(DXFUndoRecord &record, QGraphicsItem *item)
{
    qCDebug(lcDxf) << "UndoFramework::addVariant";
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item)) {
        record.geometry = QVariant::fromValue(line->line());
        record.geometryType = GeometryLine;
    } else if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
        record.geometry = QVariant::fromValue(rect->rect());
        record.geometryType = GeometryRectangle;
    } else if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item)) {
        record.geometry = QVariant::fromValue(ellipse->rect());
        record.geometryType = GeometryRectangle;
    } else if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(item)) {
        record.geometry = QVariant::fromValue(polygon->ownPath());
        record.geometryType = GeometryPath;
    } else {
        // Marks the shape as not held, so that applyVariant() leaves the item alone.
        record.geometryType = GeometryNone;
    }
}

// Works on its own copy of the record. Hide and Show just swap, while Snapshot and Geometry keep
// their kind and take the items' present state in place of the recorded one.
DXFUndoRecord UndoFramework::counterRecord(DXFUndoRecord r)
{
    switch (r.kind) {
    case Hide:
        r.kind = Show;
        break;
    case Show:
        r.kind = Hide;
        break;
    case Snapshot:
        for (int i = 0; i < r.items.size(); ++i) {
            QGraphicsItem *item = r.items.at(i);
            if (!item)
                continue;
            r.positions[item] = item->pos();
            if (i < r.scales.size())
                r.scales[i] = item->scale();
            if (i < r.pens.size())
                r.pens[i] = currentPen(item);
        }
        // The record has one text and one font, so they are refreshed for a single item only;
        // apply() has the same condition.
        if (r.items.size() == 1) {
            if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(r.items.first())) {
                r.text = text->text();
                r.font = text->font();
            }
        }
        break;
    case Geometry:
        if (!r.items.isEmpty())
            addVariant(r, r.items.first());
        break;
    default:
        break;
    }
    return r;
}

void UndoFramework::pushCounterToRedo(const DXFUndoRecord &record)
{
    const DXFUndoRecord counter = counterRecord(record);
    if (m_redo.isEmpty() || !(m_redo.last() == counter))
        m_redo.append(counter);
}

void UndoFramework::pushCounterToUndo(const DXFUndoRecord &record)
{
    const DXFUndoRecord counter = counterRecord(record);
    if (m_undo.isEmpty() || !(m_undo.last() == counter))
        m_undo.append(counter);
}

void UndoFramework::apply(DXFUndoRecord &r)
{
    for (int i = 0; i < r.items.size(); ++i) {
        QGraphicsItem *item = r.items.at(i);
        if (!item)
            continue;
        switch (r.kind) {
        case Snapshot: {
            // Rescaled about the centre, as the scaling edits do.
            const QPointF centre = item->mapToScene(item->boundingRect().center());
            if (i < r.scales.size())
                item->setScale(r.scales.at(i));
            const QPointF moved = item->mapToScene(item->boundingRect().center());
            // With the default origin, an item 10 wide at x 0 going from scale 1 to 2 has its
            // centre move from 5 to 10, so it is shifted by -5.
            item->moveBy(centre.x() - moved.x(), centre.y() - moved.y());
            // A recorded position has the last word; the shift above remains only for an item
            // without one.
            item->setPos(r.positions.value(item, item->pos()));
            if (i < r.pens.size())
                setItemPen(item, r.pens.at(i));
            if (r.items.size() == 1) {
                if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
                    text->setTextFont(r.font);
                    text->setText(r.text);
                    text->update();
                }
            }
            break;
        }
        case Show:
            item->setVisible(true);
            break;
        case Hide:
            item->setVisible(false);
            break;
        default:
            break;
        }
    }
    // The loop above does nothing for this kind, so the item's position, scale and pen stay as
    // they are.
    if (r.kind == Geometry && !r.items.isEmpty())
        applyVariant(r, r.items.first());
}

void UndoFramework::applyVariant(DXFUndoRecord &r, QGraphicsItem *item)
{
    DXFScene *scene = m_scene;
    // The scene is optional, so the label is updated only when there is one.
    const auto refresh = [scene, item] {
        if (scene)
            scene->updateItemLabel(item);
    };
    if (r.geometryType == GeometryLine) {
        if (auto *line = dynamic_cast<QGraphicsLineItem *>(item)) {
            line->setLine(r.geometry.toLineF());
            line->update();
            refresh();
            return;
        }
    } else if (r.geometryType == GeometryRectangle) {
        const QRectF rect = r.geometry.toRectF();
        // The casts run from the particular kinds to the plain ellipse, which would also accept
        // any class derived from it. For a circle, a rectangle 10 wide and high at (2, 2) gives
        // centre (7, 7) and radius 5.
        if (auto *circle = dynamic_cast<QCircleItem *>(item)) {
            // The writer reads centre and radius.
            circle->setCircle(rect.center(), rect.width() / 2);
            circle->update();
            refresh();
            return;
        }
        if (auto *drawn = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
            drawn->setRect(rect);
            drawn->drawnRect = rect;
            drawn->update();
            refresh();
            return;
        }
        if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            ellipse->setRect(rect);
            ellipse->drawnRect = rect;
            ellipse->update();
            refresh();
            return;
        }
        if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item)) {
            ellipse->setRect(rect);
            ellipse->update();
            refresh();
            return;
        }
    } else if (r.geometryType == GeometryPath) {
        if (auto *polygon = dynamic_cast<QDXFPolygonItem *>(item)) {
            polygon->setPolygonPath(r.geometry.value<QPainterPath>());
            polygon->update();
            polygon->finishPath();
            return;
        }
    }
    // Reached when the record holds no shape or the item is not of a fitting class. Only the
    // caller's local record changes; the counter record is already on its stack.
    r.geometryType = GeometryNone;
}
