/*
 * Plays the scene's part for measurement items: press(), move() and release() turn points into
 * calls on activeItem, and the tool decides which calls. Drag tools create their item on press;
 * click tools create it on the first release and add a point on each later one. A release leaves
 * currentTool at NOCHANGE_ACTION, from which the next press returns to previousTool, or at
 * IDLE_ACTION once the item is finished. Snapping is found in move() and used by the next press or
 * release. An item in items must go through forget() before it is deleted, so that no list or
 * activeItem keeps the pointer.
 */
#include "ItemDriver.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaCalibrationLineItem.h"
#include "items/BrelvantaLineItem.h"
#include "items/BrelvantaPixelCalibration.h"
#include "items/BrelvantaSimpleLineItem.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <cmath>

namespace {

// Tools whose item follows the pointer while the button is down. The click tools, such as
// POLYGON_ACTION, are left out because they take their points in release().
bool isDragTool(int tool)
{
    switch (tool) {
    case SIMPLE_LINE_ACTION:
    case LINE_ACTION:
    case CIRCLEBR_ACTION:
    case ANGLE2L_ACTION:
    case CURVE_ACTION:
    case FREEFORM_ACTION:
    case LINETEXT_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
    case FREEFORM_VARIANT_ACTION:
    case ELLIPSE_ACTION:
    case RECTANGLE_ITEM_ACTION:
    case ARROW_ACTION:
        return true;
    default:
        return false;
    }
}

} // namespace

ItemDriver::ItemDriver(QGraphicsScene *scene)
    : m_scene(scene)
{
    m_factories[SIMPLE_LINE_ACTION] = [](QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *s) {
        return new BrelvantaSimpleLineItem(pen, font, brush, number, s);
    };
    // Both tools build the same class; press() makes the difference afterwards with setVariant().
    m_factories[SIMPLE_LINE_VARIANT_ACTION] = m_factories[SIMPLE_LINE_ACTION];
    m_factories[LINE_ACTION] = [](QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *s) {
        return new BrelvantaLineItem(pen, font, brush, number, s);
    };
}

ItemDriver::~ItemDriver()
{
    // MeasurementShared is one instance for the whole process, so the scene and the flags set
    // through this driver must not reach the next one.
    MeasurementShared &shared = MeasurementShared::instance();
    shared.detach();
    shared.controlKeyHeld = false;
    shared.lineEndSnapFlags = 0;
}

void ItemDriver::setFactory(int tool, Factory factory) { m_factories[tool] = std::move(factory); }

QPen ItemDriver::itemPen() const
{
    QPen pen(QBrush(itemColor, Qt::SolidPattern), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width in pixels whatever the scale of the view.
    pen.setCosmetic(true);
    return pen;
}

void ItemDriver::chooseTool(int tool)
{
    previousTool = currentTool;
    currentTool = tool;
}

// Tools that draw the same kind of item share one run of numbers: CIRCLEBR_ACTION and
// CIRCLE3P_ACTION both count the items whose type is CIRCLE_ACTION.
int ItemDriver::numberingType(int tool)
{
    switch (tool) {
    case SIMPLE_LINE_VARIANT_ACTION:
        return SIMPLE_LINE_ACTION;
    case CIRCLEBR_ACTION:
    case CIRCLE3P_ACTION:
        return CIRCLE_ACTION;
    case ANGLE2L_ACTION:
    case ANGLE3P_ACTION:
        return ANGLE_ACTION;
    case FREEFORM_VARIANT_ACTION:
        return CURVE_ACTION;
    default:
        return tool;
    }
}

// Returns null for a tool without a factory, so each caller checks the result. The number is
// worked out before the new item joins items, so the item does not count itself.
BrelvantaMeasurementsSegment *ItemDriver::createItem(int tool)
{
    const auto factory = m_factories.constFind(tool);
    if (factory == m_factories.constEnd())
        return nullptr;
    BrelvantaMeasurementsSegment *item =
        (*factory)(itemPen(), labelFont, labelBrush, nextItemNumber(numberingType(tool)), m_scene);
    // appendActiveItem() takes the new item from activeItem, so this has to be set first.
    activeItem = item;
    appendActiveItem();
    return item;
}

void ItemDriver::press(QPointF p)
{
    // Done at the first press and not in the constructor, so a frameWidth set in between still
    // counts: 1920 gives a marker of 15, 2001 one of 30.
    if (!m_highlightAttached) {
        MeasurementShared::instance().attachTo(m_scene);
        MeasurementShared::instance().snapMarkerSize = frameWidth > 2000 ? 30 : 15;
        m_highlightAttached = true;
    }
    if (offsetLinePending) {
        // This press only fixes the offset; its release is ignored.
        offsetLinePending = false;
        if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
            line->placeOffsetLine();
        m_ignoreRelease = true;
        return;
    }
    // The last release left no tool of its own, so the press goes on with the one before. This is
    // how a polygon or the second line of an angle gets its further clicks.
    if (currentTool == NOCHANGE_ACTION)
        currentTool = previousTool;

    // The press does not search for a snap point itself; it uses what the last move() found.
    const QPointF start = snappedOr(p);
    const int tool = currentTool;
    switch (tool) {
    case IDLE_ACTION:
        selectionClick(p);
        break;
    case SIMPLE_LINE_ACTION:
    case LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
        if (auto *item = createItem(tool)) {
            if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(item))
                group->setCalibration(unit, calibration);
            item->initiateRendering(start);
            // The start lies on a point of another item, so the tick at this end is hidden.
            // release() does the same for the other end.
            if (snapFound)
                hideEndTick(item, true);
            if (tool == SIMPLE_LINE_VARIANT_ACTION)
                item->setVariant();
        }
        break;
    case ANGLE2L_ACTION:
        // The break leaves only the switch: buttonDown is still set below, so the second line is
        // drawn by move() like the first.
        if (hasUnfinishedItem(ANGLE2L_ACTION))
            break; // the press begins the second line of the angle in progress
        Q_FALLTHROUGH();
    case CIRCLEBR_ACTION:
    case CURVE_ACTION:
    case FREEFORM_ACTION:
    case FREEFORM_VARIANT_ACTION:
        if (auto *item = createItem(tool)) {
            if (tool == FREEFORM_VARIANT_ACTION)
                item->setVariant();
            item->initiateRendering(start);
            if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(item))
                group->setCalibration(unit, calibration);
        }
        break;
    case ELLIPSE_ACTION:
    case RECTANGLE_ITEM_ACTION:
    case LINETEXT_ACTION:
    case ARROW_ACTION:
        // Ellipse and rectangle start at the raw point even when a snap point was found; release()
        // ends them the same way.
        if (auto *item = createItem(tool))
            item->initiateRendering(tool == ELLIPSE_ACTION || tool == RECTANGLE_ITEM_ACTION ? p : start);
        break;
    default:
        break;
    }
    buttonDown = true;
}

void ItemDriver::move(QPointF p)
{
    // No snapping in select mode. NOCHANGE_ACTION after IDLE_ACTION is select mode too, as the
    // next press will go back to it.
    const bool armed = currentTool != IDLE_ACTION
                       && !(currentTool == NOCHANGE_ACTION && previousTool == IDLE_ACTION);
    if (snap && armed)
        snapToNearestPoint(p);
    // The gauge line is already drawn here and only its offset follows the pointer, with no button
    // held.
    if (offsetLinePending) {
        if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
            line->moveOffsetLine(p);
        return;
    }
    if (!buttonDown) {
        if (activeItem && hoverHook)
            hoverHook(activeItem, p);
        return;
    }
    if (!activeItem)
        return;
    // While dragging, the item gets the raw point; a snap point found above counts only at the
    // release.
    if (currentTool == IDLE_ACTION)
        activeItem->mouseMove(p);
    else if (isDragTool(currentTool))
        activeItem->renderScene(p);
}

void ItemDriver::release(QPointF p)
{
    // Set by the press that fixed an offset and by a double click. Returning here keeps that
    // release from adding a point or changing the tools.
    if (m_ignoreRelease) {
        m_ignoreRelease = false;
        return;
    }
    buttonDown = false;
    const QPointF end = snappedOr(p);
    const int tool = currentTool;
    switch (tool) {
    case IDLE_ACTION:
        if (activeItem)
            activeItem->mouseRelease(p);
        break;
    case SIMPLE_LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
    case LINE_ACTION:
        if (activeItem) {
            activeItem->finishRendering(end);
            if (snapFound)
                hideEndTick(activeItem, false);
            // The gauge line needs one more press to fix its offset; until then activeItem must
            // stay this line.
            if (tool == LINE_ACTION)
                offsetLinePending = true;
        }
        break;
    case CIRCLE3P_ACTION:
    case ANGLE3P_ACTION:
    case POLYGON_ACTION:
    case FREELINE_ACTION:
        // One point per click: the first release creates the item, and each later one adds its
        // point to that item for as long as it is the newest visible one and unfinished.
        if (hasUnfinishedItem(tool) && activeItem) {
            if (tool == CIRCLE3P_ACTION)
                if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(activeItem))
                    group->setCalibration(unit, calibration);
            activeItem->finishRendering(end);
        } else if (auto *item = createItem(tool)) {
            auto *group = dynamic_cast<BrelvantaItemsGroup *>(item);
            // Polygon and free line get the calibration before their first point, the three-point
            // angle after it, and the circle before each later point.
            if (group && (tool == POLYGON_ACTION || tool == FREELINE_ACTION))
                group->setCalibration(unit, calibration);
            item->finishRendering(end);
            if (group && tool == ANGLE3P_ACTION)
                group->setCalibration(unit, calibration);
        }
        break;
    case ANGLE2L_ACTION:
        if (hasUnfinishedItem(ANGLE2L_ACTION) && activeItem)
            activeItem->finishRendering(end);
        break;
    case CIRCLEBR_ACTION:
    case CURVE_ACTION:
    case FREEFORM_ACTION:
    case FREEFORM_VARIANT_ACTION:
    case ELLIPSE_ACTION:
    case RECTANGLE_ITEM_ACTION:
        if (activeItem)
            activeItem->finishRendering(tool == ELLIPSE_ACTION || tool == RECTANGLE_ITEM_ACTION ? p : end);
        break;
    case LINETEXT_ACTION:
    case ARROW_ACTION:
        if (activeItem) {
            activeItem->finishRendering(end);
            // An item that finishRendering() left unfinished is deleted here as well. forget()
            // then clears activeItem, which is why it is checked again below.
            deleteUnfinishedItems();
        }
        break;
    default:
        break;
    }
    // press() has already replaced NOCHANGE_ACTION, so after a press previousTool keeps the real
    // tool for the next press, doubleClick() and escape().
    previousTool = currentTool;
    currentTool = NOCHANGE_ACTION;
    // COUNT_ACTION is left out and stays at NOCHANGE_ACTION, so the next press counts on without
    // choosing the tool again.
    if (activeItem && activeItem->isFinished() && previousTool != COUNT_ACTION)
        currentTool = IDLE_ACTION; // one item per command: back to select mode
}

// With LINE_ACTION the offset is still open after this and takes one more press.
void ItemDriver::drag(QPointF from, QPointF to)
{
    press(from);
    move(to);
    release(to);
}

void ItemDriver::doubleClick(QPointF p)
{
    // The release before the double click has moved the tool to previousTool, so that is the one
    // to ask.
    BrelvantaMeasurementsSegment *newest = newestVisibleItem();
    if (previousTool == POLYGON_ACTION && newest && !newest->isFinished() && finalDrawHook)
        finalDrawHook(newest, p);
    else if (previousTool == FREELINE_ACTION && newest && activeItem && finalDrawHook)
        finalDrawHook(activeItem, p);
    // The release that ends the double click is dropped. A caller has to send it, or the next real
    // release is lost instead.
    m_ignoreRelease = true;
    currentTool = IDLE_ACTION;
}

void ItemDriver::escape()
{
    // Without the flag the next press is an ordinary one again and no longer places the offset.
    if (offsetLinePending) {
        offsetLinePending = false;
        if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
            line->resetOffsetLine();
        MeasurementShared::instance().offsetPreviewLine()->hide();
    }
    BrelvantaMeasurementsSegment *newest = newestVisibleItem();
    if ((previousTool == POLYGON_ACTION || previousTool == FREELINE_ACTION) && newest && !newest->isFinished()
        && stopDrawingHook)
        stopDrawingHook(newest);
    for (BrelvantaMeasurementsSegment *item : qAsConst(m_selected))
        item->setDeselected();
    m_selected.clear();
}

void ItemDriver::setControlHeld(bool held) { MeasurementShared::instance().controlKeyHeld = held; }

// Finds the visible segments that touch the box around p, topmost first. A hit on a child counts
// for its top-level item, and a segment hit through several children is listed once.
QList<BrelvantaMeasurementsSegment *> ItemDriver::segmentsAround(QPointF p) const
{
    QList<BrelvantaMeasurementsSegment *> found;
    const QList<QGraphicsItem *> elements =
        m_scene->items(QRectF(p.x() - 5, p.y() - 5, 10, 10), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *element : elements) {
        auto *segment = dynamic_cast<BrelvantaMeasurementsSegment *>(element->topLevelItem());
        if (segment && segment->isVisible() && !found.contains(segment))
            found << segment;
    }
    return found;
}

// The first segment from the top that has a point near p wins, even if a lower one has a closer
// point. The result stays in snapFound and snapPoint until the next search.
bool ItemDriver::snapToNearestPoint(QPointF p)
{
    for (BrelvantaMeasurementsSegment *segment : segmentsAround(p)) {
        if (buttonDown && segment == activeItem)
            continue; // never snap onto the item being drawn
        QPointF point = p;
        if (segment->checkNearestPoint(point)) {
            snapFound = true;
            snapPoint = point;
            return true;
        }
    }
    MeasurementShared::instance().showSnapMarker(false, 0, 0);
    snapFound = false;
    return false;
}

// A segment already selected wins over one lying above it, so it can be dragged from underneath.
// Otherwise the topmost one becomes the whole selection, which thus holds one item at most. A
// click on nothing leaves the selection and activeItem as they were.
void ItemDriver::selectionClick(QPointF p)
{
    const QList<BrelvantaMeasurementsSegment *> around = segmentsAround(p);
    if (around.isEmpty())
        return;
    activeItem = nullptr;
    for (BrelvantaMeasurementsSegment *segment : around) {
        if (m_selected.contains(segment)) {
            activeItem = segment;
            segment->mousePress(p);
            return;
        }
    }
    for (BrelvantaMeasurementsSegment *item : qAsConst(m_selected))
        item->setDeselected();
    m_selected.clear();
    activeItem = around.first();
    m_selected << activeItem;
    activeItem->setSelected();
    activeItem->mousePress(p);
}

void ItemDriver::hideEndTick(BrelvantaMeasurementsSegment *item, bool atStart)
{
    if (auto *line = dynamic_cast<BrelvantaLineItem *>(item))
        line->hideEndTick(atStart);
    else if (auto *simple = dynamic_cast<BrelvantaSimpleLineItem *>(item))
        simple->hideEndTick(atStart);
    else if (auto *calibrationLineItem = dynamic_cast<BrelvantaCalibrationLineItem *>(item))
        calibrationLineItem->hideEndTick(atStart);
}

// Counts instead of storing a number: with two visible items of the type that have a result, the
// next is 3. Hidden items and those without a result leave no gap.
int ItemDriver::nextItemNumber(int type) const
{
    int count = 0;
    for (BrelvantaMeasurementsSegment *item : items)
        if (item->isVisible() && item->getType() == type && item->hasResult())
            ++count;
    return count + 1;
}

BrelvantaMeasurementsSegment *ItemDriver::newestVisibleItem() const
{
    for (int i = items.size() - 1; i >= 0; --i)
        if (items.at(i)->isVisible())
            return items.at(i);
    return nullptr;
}

// Looking at the newest item is enough, because creating an item deletes the older unfinished
// ones.
bool ItemDriver::hasUnfinishedItem(int type) const
{
    BrelvantaMeasurementsSegment *newest = newestVisibleItem();
    return newest && newest->getType() == type && !newest->isFinished();
}

QList<MeasurementRow> ItemDriver::tableRows() const
{
    QList<MeasurementRow> rows;
    for (BrelvantaMeasurementsSegment *item : items)
        if (item->hasResult())
            rows += item->getData();
    return rows;
}

// Items keep the calibration they were given, so a change of unit or calibration reaches the
// existing ones only through this call.
void ItemDriver::calibrateValues()
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(items))
        if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(item))
            group->setCalibration(unit, calibration);
}

void ItemDriver::deleteItem(BrelvantaMeasurementsSegment *item)
{
    const int index = items.indexOf(item);
    if (index < 0)
        return;
    // The later items close the gap: of the numbers 1, 2 and 3, deleting 2 turns 3 into 2. This
    // needs the index, so it comes before forget().
    if (dynamic_cast<BrelvantaItemsGroup *>(item)) {
        for (int i = index + 1; i < items.size(); ++i)
            if (items.at(i)->getType() == item->getType())
                if (auto *later = dynamic_cast<BrelvantaItemsGroup *>(items.at(i)))
                    later->decrementNumber();
    }
    forget(item);
    delete item;
}

void ItemDriver::undo()
{
    for (int i = items.size() - 1; i >= 0; --i) {
        BrelvantaMeasurementsSegment *item = items.at(i);
        // An item can take several undo steps. One that reports undone but is still visible gets
        // the next step before an older item has its turn.
        if (!item->isUndone() || item->isVisible()) {
            item->undo();
            return;
        }
    }
}

void ItemDriver::redo()
{
    // Runs from the oldest, the reverse of undo(): after 3 and then 2 were undone, 2 comes back
    // first.
    for (BrelvantaMeasurementsSegment *item : qAsConst(items)) {
        if (item->isUndone()) {
            item->redo();
            return;
        }
    }
}

BrelvantaPixelCalibration *ItemDriver::showCalibration()
{
    delete calibrationLine;
    // The line is kept apart from items, so the table, undo() and the numbering do not see it.
    calibrationLine = new BrelvantaPixelCalibration(itemPen(), labelFont, labelBrush, nextItemNumber(currentTool),
                                                    m_scene);
    calibrationLine->setCalibration(QStringLiteral("pixels"), 1.0);
    const QRectF r = m_scene->sceneRect();
    // In a scene of 1000 x 600 the line runs from (100, 300) to (900, 300).
    calibrationLine->setCalibrationLine(QPointF(0.1 * r.width(), 0.5 * r.height()),
                                        QPointF(0.9 * r.width(), 0.5 * r.height()));
    currentTool = IDLE_ACTION;
    return calibrationLine;
}

bool ItemDriver::acceptCalibration(double distance, const QString &chosenUnit)
{
    if (!calibrationLine)
        return false;
    const double factor = calibrationLine->factorFor(distance);
    // Written as a negation so that NaN fails too; isfinite() stops an infinite factor.
    if (!(factor > 0) || !std::isfinite(factor))
        return false; // "You have to enter a distance above zero."; the line stays
    calibration = factor;
    unit = chosenUnit;
    // Comes last, as it deletes the line that gave the factor. The new calibration and unit stay.
    cancelCalibration();
    return true;
}

void ItemDriver::cancelCalibration()
{
    // The line is not in items and does not pass through forget(), so its pointers are dropped by
    // hand.
    if (activeItem == calibrationLine)
        activeItem = nullptr;
    m_selected.removeAll(calibrationLine);
    delete calibrationLine;
    calibrationLine = nullptr;
    // Every measurement of the picture goes with a calibration.
    const QList<BrelvantaMeasurementsSegment *> all = items;
    // The loop runs over a copy, because forget() takes entries out of items.
    for (BrelvantaMeasurementsSegment *item : all) {
        forget(item);
        delete item;
    }
}

void ItemDriver::appendActiveItem()
{
    BrelvantaMeasurementsSegment *added = activeItem;
    // Runs before the new item joins items; the new one is not finished yet and would be deleted
    // with the others.
    deleteUnfinishedItems();
    activeItem = added;
    items << added;
}

void ItemDriver::deleteUnfinishedItems()
{
    delUndos();
    const QList<BrelvantaMeasurementsSegment *> all = items;
    for (BrelvantaMeasurementsSegment *item : all) {
        if (!item->isFinished()) {
            forget(item);
            delete item;
        }
    }
}

// Makes an undo final once something new is drawn. undo() works from the newest item back, so the
// undone ones stand at the end: with 2 and 3 undone, both are deleted and the loop stops at 1.
void ItemDriver::delUndos()
{
    while (!items.isEmpty()) {
        BrelvantaMeasurementsSegment *last = items.last();
        last->clearInternalsUndos();
        if (!last->isUndone())
            break;
        forget(last);
        delete last;
    }
}

// Only drops the pointers; deleting the item is left to the caller.
void ItemDriver::forget(BrelvantaMeasurementsSegment *item)
{
    items.removeAll(item);
    m_selected.removeAll(item);
    if (activeItem == item)
        activeItem = nullptr;
}
