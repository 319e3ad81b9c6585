#include "scene/BrelvantaMeasurementsHandler.h"

#include "imaging/ImageEditing.h"
#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaLineItem.h"
#include "items/BrelvantaPixelCalibration.h"
#include "items/BrelvantaSimpleLineItem.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/AdjustedPicture.h"
#include "scene/BackgroundAdjustment.h"
#include "scene/ConcentricCircleGroup.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/MeasurementTableModel.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"
#include "ui_calibrationForm.h"
#include "scene/SceneLog.h"
#include "scene/ShownPictureItem.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

MeasurementShared &shared()
{
    return MeasurementShared::instance();
}

QList<QGraphicsItem *> sharedItems()
{
    return {shared().offsetPreviewLine(), shared().snapMarkerCircle(), shared().snapMarkerHLine(),
            shared().snapMarkerVLine()};
}

// Tools whose item follows the pointer while the button is held.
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

// The counting category names, in the group of the product name.
const char *const categoryKeyPrefix = "Brelvanta/Category/";

// Ctrl+Y and Ctrl+Shift+Z redo whatever the platform's own binding is.
bool isRedoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
           || (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace

BrelvantaMeasurementsHandler::BrelvantaMeasurementsHandler(QObject *mainWindow, SceneData *sceneData)
    : BrelvantaSceneHandler(mainWindow, sceneData)
    , categoryNames{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                    QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}
{
    sceneData->title = QStringLiteral("Untitled");
    pressedButton = noButton;
    // A depth of the scene's own choosing is chosen again as the number of
    // elements grows, rebuilding the whole index while the user draws; two
    // fixed ones rebuild it once. The deep one keeps the elements a look-up
    // or a move visits few among thousands of marks, but the picture spans
    // each of its 4,096 cells: filling and emptying them, and visiting them
    // on a whole paint, was most of the index's cost on an open. The
    // shallow one serves a picture with few items.
    setBspTreeDepth(fewItemsBspDepth);
    highlightItemsAttached = false;
    shared().labelBackgroundAlpha = sceneData->labelBackground ? 70 : 0;

    // No parent: its modality blocks no window, so the line stays movable.
    calibrationDialog = new QDialog(nullptr, Qt::WindowStaysOnTopHint);
    calibrationUi = new Ui::calibrationForm;
    calibrationUi->setupUi(calibrationDialog);
    calibrationDialog->setWindowModality(Qt::WindowModal);
    calibrationDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));

    adjusted = new AdjustedPicture(this);
    connect(adjusted, &AdjustedPicture::made, this, &BrelvantaMeasurementsHandler::showAdjusted);
    connect(adjusted, &AdjustedPicture::failed, this,
            [this] { processedShown = adjusted->shown().base->kind != AdjustedPicture::Base::Colour; });
}

BrelvantaMeasurementsHandler::~BrelvantaMeasurementsHandler()
{
    removeHighlightItems();
    // Clearing the items takes only the marker off: nothing shared may go with the scene.
    for (QGraphicsItem *item : sharedItems())
        if (item->scene() == this)
            removeItem(item);
    if (panning)
        QApplication::restoreOverrideCursor();
    panning = false;
    sceneData->saved = true;
    pressedButton = noButton;
    delete calibrationLine;
    calibrationLine = nullptr;
    delete calibrationDialog;
    calibrationDialog = nullptr;
    delete calibrationUi;
    calibrationUi = nullptr;
}

// ---------------------------------------------------------------------------
// Helpers

int BrelvantaMeasurementsHandler::numberingType(int tool)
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

int BrelvantaMeasurementsHandler::storedNumber(const QString &name)
{
    MeasurementTableView *table = host->measurementTable();
    if (!table)
        return 0;
    if (storedNumbersRow != currentRow) {
        storedNumbers.clear();
        storedNumbersRow = currentRow;
    }
    // "D1", "L 2", "Ø3" with its area "Ø3A", a curve's "C4", a free form's "CL5" and "CA5".
    QString prefix = name;
    while (!prefix.isEmpty() && (prefix.back().isDigit() || prefix.back().isSpace()))
        prefix.chop(1);
    const auto known = storedNumbers.constFind(prefix);
    if (known != storedNumbers.constEnd())
        return known.value();
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(prefix)
                                     + QStringLiteral("[LA]? ?([0-9]{1,9})A?$"));
    int highest = 0;
    const MeasurementTableModel *rows = table->rows();
    for (int row = 0; row < std::min(currentRow, rows->rowCount()); ++row) {
        const QRegularExpressionMatch match = pattern.match(rows->text(row, 0).trimmed());
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    storedNumbers.insert(prefix, highest);
    return highest;
}

BrelvantaMeasurementsSegment *BrelvantaMeasurementsHandler::newestVisibleItem() const
{
    // The items from goneFrom on are hidden.
    syncUndoCursor();
    for (int i = undoCursor.goneFrom - 1; i >= 0; --i)
        if (itemList.at(i)->isVisible())
            return itemList.at(i);
    return nullptr;
}

bool BrelvantaMeasurementsHandler::newestItemUnfinished(int type) const
{
    BrelvantaMeasurementsSegment *newest = newestVisibleItem();
    return newest && newest->getType() == type && !newest->isFinished();
}

int BrelvantaMeasurementsHandler::nextNumber(int type) const
{
    for (BrelvantaMeasurementsSegment *item : itemsMaybeChanged())
        numbering.touch(item);
    return numbering.next(type, itemList);
}

QPen BrelvantaMeasurementsHandler::makeItemPen() const
{
    QPen pen(QBrush(sceneData->itemColor, Qt::SolidPattern), sceneData->penWidth, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    pen.setCosmetic(true);
    if (sceneData->currentTool > PAN_ACTION)
        pen.setWidth(int(2 * sceneData->penWidth));
    return pen;
}

BrelvantaMeasurementsSegment *BrelvantaMeasurementsHandler::buildItem(int tool)
{
    // What the new item replaces goes first, the redo history and any item
    // left half drawn: taken off the scene before the new one joins it, they
    // leave its item order gapless, which the scene would otherwise restore
    // by re-sorting every item when the next one comes.
    deleteUnfinishedItems();
    const int number = nextNumber(numberingType(tool));
    BrelvantaMeasurementsSegment *item =
        factory->createItem(tool, makeItemPen(), sceneData->labelFont, sceneData->labelBrush, number, this);
    // On a picture opened with its table the names it lists are taken: the
    // series goes on after them, as the counts do.
    if (item && currentRow > 0) {
        const int stored = storedNumber(item->getName());
        if (stored >= number) {
            delete item;
            item = factory->createItem(tool, makeItemPen(), sceneData->labelFont, sceneData->labelBrush, stored + 1,
                                       this);
        }
    }
    activeItem = item;
    if (item)
        appendItem(item);
    return item;
}

void BrelvantaMeasurementsHandler::giveCalibration(BrelvantaMeasurementsSegment *item) const
{
    if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(item))
        group->setCalibration(sceneData->unit, sceneData->calibration);
}

void BrelvantaMeasurementsHandler::hideEndTick(BrelvantaMeasurementsSegment *item, bool atStart)
{
    if (auto *line = dynamic_cast<BrelvantaLineItem *>(item))
        line->hideEndTick(atStart);
    else if (auto *simple = dynamic_cast<BrelvantaSimpleLineItem *>(item))
        simple->hideEndTick(atStart);
}

void BrelvantaMeasurementsHandler::repaintAll()
{
    // The items are made of plain graphics items that report their own
    // changes, so the view repaints just what a gesture changed: among
    // thousands of items a whole repaint would draw every label again. The
    // grid's caption is the exception: it sits at the bottom of the area
    // repainted, so while the grid is shown the whole scene is repainted.
    if (gridShown)
        update();
}

void BrelvantaMeasurementsHandler::startPan(QGraphicsSceneMouseEvent *event)
{
    panScreenPos = event->screenPos();
    if (!panning)
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    panning = true;
}

void BrelvantaMeasurementsHandler::cancelOffsetLine()
{
    if (!offsetLinePending)
        return;
    offsetLinePending = false;
    if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
        line->resetOffsetLine();
    shared().offsetPreviewLine()->hide();
}

void BrelvantaMeasurementsHandler::forgetItem(BrelvantaMeasurementsSegment *item)
{
    // The offset stage belongs to the active gauge line: it ends with it.
    if (offsetLinePending && item == activeItem) {
        offsetLinePending = false;
        shared().offsetPreviewLine()->hide();
    }
    tableUpdater.forget(item);
    numbering.forget(item);
    for (auto it = countingItems.begin(); it != countingItems.end();)
        it = it.value() == item ? countingItems.erase(it) : std::next(it);
    // The menu's Delete renumbers the later items of the kind.
    if (lastPressRight)
        numbering.invalidate();
    maybeUnfinished.removeOne(item);
    BrelvantaSceneHandler::forgetItem(item);
}

// ---------------------------------------------------------------------------
// Pointer

void BrelvantaMeasurementsHandler::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::mousePressEvent" << sceneData->currentTool;
    lastPressPos = event->scenePos();
    lastPressRight = event->button() == Qt::RightButton;
    if (pressedButton != noButton) {
        qCDebug(lcScene) << "event ignored";
        event->ignore();
        return;
    }
    if (calibrating && event->button() != Qt::LeftButton) {
        event->ignore(); // only the line's handles move while calibrating
        return;
    }
    if (!highlightItemsAttached)
        enableHighlightItems();
    if (offsetLinePending) {
        // This press only fixes the offset; its release finds no button recorded.
        offsetLinePending = false;
        if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
            line->placeOffsetLine();
        measurementsChanged(MeasurementChange::Extended);
        return;
    }
    pressedButton = event->button();
    if (event->button() == Qt::MiddleButton) {
        startPan(event);
        return;
    }
    if (sceneData->currentTool == NOCHANGE_ACTION)
        sceneData->currentTool = sceneData->previousTool;
    const int tool = sceneData->currentTool;
    if (tool != PAN_ACTION)
        repaintAll();

    const QPointF start = snapFound ? snapPoint : event->scenePos();
    switch (tool) {
    case IDLE_ACTION:
        mousePress(event);
        break;
    case PAN_ACTION:
        startPan(event);
        return;
    case SIMPLE_LINE_ACTION:
    case LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
        if (BrelvantaMeasurementsSegment *item = buildItem(tool)) {
            giveCalibration(item);
            item->initiateRendering(start);
            if (snapFound)
                hideEndTick(item, true);
            if (tool == SIMPLE_LINE_VARIANT_ACTION)
                item->setVariant();
        }
        break;
    case ANGLE2L_ACTION:
        if (newestItemUnfinished(ANGLE2L_ACTION))
            break; // the second line of the angle in progress
        Q_FALLTHROUGH();
    case CIRCLEBR_ACTION:
    case CURVE_ACTION:
    case FREEFORM_ACTION:
    case FREEFORM_VARIANT_ACTION:
        if (BrelvantaMeasurementsSegment *item = buildItem(tool)) {
            if (tool == FREEFORM_VARIANT_ACTION)
                item->setVariant();
            item->initiateRendering(start);
            giveCalibration(item);
        }
        break;
    case LINETEXT_ACTION:
    case ARROW_ACTION:
    case ELLIPSE_ACTION:
    case RECTANGLE_ITEM_ACTION:
        if (BrelvantaMeasurementsSegment *item = buildItem(tool))
            item->initiateRendering(start);
        break;
    default:
        break;
    }
    buttonDown = true;
    QGraphicsScene::mousePressEvent(event);
}

void BrelvantaMeasurementsHandler::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (panning) {
        const QPointF delta = event->screenPos() - panScreenPos;
        panScreenPos = event->screenPos();
        emit moveScroll(delta);
        return;
    }
    if (!offsetLinePending)
        repaintAll();
    const int tool = sceneData->currentTool;
    const bool armed = tool != IDLE_ACTION && !(tool == NOCHANGE_ACTION && sceneData->previousTool == IDLE_ACTION);
    if (sceneData->snap && armed) {
        snapToNearestPoint(event);
    } else if (snapFound) {
        // A point found while snapping was on and a tool armed must not pull
        // a later item's first point to it.
        shared().showSnapMarker(false, 0, 0);
        snapFound = false;
    }
    const QPointF p = event->scenePos();
    if (offsetLinePending) {
        if (auto *line = dynamic_cast<BrelvantaLineItem *>(activeItem))
            line->moveOffsetLine(p);
        return;
    }
    if (!buttonDown) {
        if (activeItem) {
            if (factory->isOpenPath(activeItem))
                activeItem->renderScene(p);
            else
                factory->previewPoint(activeItem, p);
        }
        return;
    }
    if (tool == IDLE_ACTION) {
        mouseMove(event);
    } else if (isDragTool(tool) && activeItem) {
        activeItem->renderScene(p);
        measurementsChanged(MeasurementChange::Extended);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void BrelvantaMeasurementsHandler::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::mouseReleaseEvent" << sceneData->currentTool;
    if (int(event->button()) != pressedButton) {
        qCDebug(lcScene) << "event ignored";
        event->ignore();
        return;
    }
    pressedButton = noButton;
    if (panning) {
        panning = false;
        QApplication::restoreOverrideCursor();
        return;
    }
    buttonDown = false;
    repaintAll();

    const QPointF p = event->scenePos();
    const QPointF end = snapFound ? snapPoint : p;
    const int tool = sceneData->currentTool;
    switch (tool) {
    case IDLE_ACTION:
        mouseRelease(event);
        break;
    case SIMPLE_LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
    case LINE_ACTION:
        if (activeItem) {
            activeItem->finishRendering(end);
            if (snapFound)
                hideEndTick(activeItem, false);
            if (tool == LINE_ACTION)
                offsetLinePending = true; // moves now shift the offset, the next press fixes it
        }
        break;
    case CIRCLE3P_ACTION:
        if (newestItemUnfinished(CIRCLE3P_ACTION) && activeItem) {
            giveCalibration(activeItem);
            activeItem->finishRendering(end);
            QPointF centre;
            if (activeItem->isFinished() && sceneData->concentric && factory->circleCentre(activeItem, &centre)) {
                const QPointF c = concentricCircleClicked(centre);
                if (c != centre)
                    activeItem->setCenter(c);
                addConcentricCircle();
                factory->setConcentric(activeItem);
            }
        } else if (BrelvantaMeasurementsSegment *item = buildItem(CIRCLE3P_ACTION)) {
            item->finishRendering(end);
        }
        break;
    case CIRCLEBR_ACTION:
        if (activeItem) {
            if (sceneData->concentric) {
                // The release point is the centre: it joins a concentric circle under it.
                activeItem->finishRendering(concentricCircleClicked(end));
                addConcentricCircle();
                factory->setConcentric(activeItem);
            } else {
                activeItem->finishRendering(end);
            }
        }
        break;
    case ANGLE2L_ACTION:
        if (newestItemUnfinished(ANGLE2L_ACTION) && activeItem)
            activeItem->finishRendering(end);
        break;
    case ANGLE3P_ACTION:
        if (newestItemUnfinished(ANGLE3P_ACTION)) {
            if (activeItem)
                activeItem->finishRendering(end);
        } else if (BrelvantaMeasurementsSegment *item = buildItem(ANGLE3P_ACTION)) {
            item->finishRendering(end);
            giveCalibration(item);
        }
        break;
    case CURVE_ACTION:
    case FREEFORM_ACTION:
    case FREEFORM_VARIANT_ACTION:
    case ELLIPSE_ACTION:
    case RECTANGLE_ITEM_ACTION:
        if (activeItem)
            activeItem->finishRendering(end);
        break;
    case POLYGON_ACTION:
    case FREELINE_ACTION:
        if (newestItemUnfinished(tool)) {
            if (activeItem)
                activeItem->finishRendering(end); // one more corner
        } else if (BrelvantaMeasurementsSegment *item = buildItem(tool)) {
            giveCalibration(item);
            item->finishRendering(end);
        }
        break;
    case COUNT_ACTION:
        countClick(event);
        break;
    case LINETEXT_ACTION:
    case ARROW_ACTION:
        if (activeItem) {
            activeItem->finishRendering(end);
            deleteUnfinishedItems();
        }
        break;
    case NO_ACTION:
        if (event->button() == Qt::RightButton)
            emit fullScreenClick(event->screenPos());
        break;
    default:
        break;
    }
    if (activeItem && tool != IDLE_ACTION && tool != NO_ACTION && tool != COUNT_ACTION)
        measurementsChanged(MeasurementChange::Extended);

    sceneData->previousTool = sceneData->currentTool;
    sceneData->currentTool = NOCHANGE_ACTION;
    if (activeItem && activeItem->isFinished() && sceneData->previousTool != COUNT_ACTION) {
        host->changeCursor(true); // one item per command
        updateTable();
    } else if (sceneData->previousTool == COUNT_ACTION) {
        updateTable();
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void BrelvantaMeasurementsHandler::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    if (sceneData->previousTool == POLYGON_ACTION) {
        BrelvantaMeasurementsSegment *newest = newestVisibleItem();
        if (newest && !newest->isFinished()) {
            factory->finalDraw(newest, p);
            measurementsChanged(MeasurementChange::Extended);
            updateTable();
        }
        pressedButton = noButton;
    } else if (sceneData->previousTool == FREELINE_ACTION) {
        if (newestVisibleItem() && activeItem) {
            factory->finalDraw(activeItem, p);
            measurementsChanged(MeasurementChange::Extended);
            updateTable();
        }
        pressedButton = noButton;
    }
    host->changeCursor(true);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void BrelvantaMeasurementsHandler::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::wheelEvent";
    if (event->delta() > 0)
        emit scrollingDown();
    else if (event->delta() < 0)
        emit scrollingUp();
    QGraphicsScene::wheelEvent(event);
}

// ---------------------------------------------------------------------------
// Keys

void BrelvantaMeasurementsHandler::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::keyPressEvent" << event->key();
    if (calibrating)
        return;
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo) || isRedoKey(event)) {
        redo();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        host->clearButtonClicked();
    } else if (event->matches(QKeySequence::Save)) {
        host->saveImageClicked();
    } else if (event->matches(QKeySequence::Delete)) {
        // The item goes when the key is released.
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        qCDebug(lcScene) << "RIGHT";
        emit moveScroll(QPointF(-30, 0));
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        qCDebug(lcScene) << "LEFT";
        emit moveScroll(QPointF(30, 0));
    } else if (event->key() == Qt::Key_Escape) {
        escape();
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        qCDebug(lcScene) << "UP";
        emit moveScroll(QPointF(0, 30));
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        qCDebug(lcScene) << "DOWN";
        emit moveScroll(QPointF(0, -30));
    } else if (event->key() == Qt::Key_F11) {
        host->captureImageClicked();
    } else if (event->key() == Qt::Key_Control) {
        qCDebug(lcScene) << "Control pressed";
        shared().controlKeyHeld = true;
        return;
    }
    update();
    updateTable();
    BrelvantaSceneHandler::keyPressEvent(event);
}

void BrelvantaMeasurementsHandler::escape()
{
    cancelOffsetLine();
    const int previous = sceneData->previousTool;
    if (previous == POLYGON_ACTION || previous == FREELINE_ACTION) {
        BrelvantaMeasurementsSegment *newest = newestVisibleItem();
        if (newest && !newest->isFinished()) {
            factory->stopDrawing(newest);
            measurementsChanged(MeasurementChange::Extended);
            updateTable();
        }
    }
    if (host->isFullScreen())
        host->fullScreenView();
    clearSelectedItems();
}

void BrelvantaMeasurementsHandler::keyReleaseEvent(QKeyEvent *event)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::keyReleaseEvent" << event->key();
    if (calibrating)
        return;
    if (event->key() == Qt::Key_Control) {
        shared().controlKeyHeld = false;
        return;
    }
    BrelvantaSceneHandler::keyReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// Snapping, highlight items, concentric circles

void BrelvantaMeasurementsHandler::snapToNearestPoint(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    QList<BrelvantaMeasurementsSegment *> asked;
    for (QGraphicsItem *element : elementsAround(p)) {
        BrelvantaMeasurementsSegment *item = segmentOf(element);
        if (!item || asked.contains(item))
            continue;
        asked << item;
        if (buttonDown && item == activeItem)
            continue; // never onto the item being drawn
        QPointF point = p;
        if (item->checkNearestPoint(point)) {
            snapFound = true;
            snapPoint = point;
            return;
        }
    }
    shared().showSnapMarker(false, 0, 0);
    snapFound = false;
}

void BrelvantaMeasurementsHandler::enableHighlightItems()
{
    shared().attachTo(this);
    tiles.seal();
    shared().snapMarkerSize = host->frameWidth() > 2000 ? 30 : 15;
    highlightItemsAttached = true;
}

void BrelvantaMeasurementsHandler::removeHighlightItems()
{
    if (!highlightItemsAttached)
        return;
    // Shared with the items: taken off, never deleted.
    for (QGraphicsItem *item : sharedItems())
        if (item->scene() == this)
            removeItem(item);
    highlightItemsAttached = false;
}

QPointF BrelvantaMeasurementsHandler::concentricCircleClicked(QPointF point)
{
    QPointF best = point;
    double bestDistance = 100;
    QList<BrelvantaMeasurementsSegment *> asked;
    for (QGraphicsItem *element : elementsAround(point)) {
        BrelvantaMeasurementsSegment *item = segmentOf(element);
        if (!item || item == activeItem || asked.contains(item))
            continue;
        asked << item;
        QPointF centre;
        if (!factory->circleCentre(item, &centre) || !factory->isConcentric(item))
            continue;
        const double distance = QLineF(centre, point).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = centre;
        }
    }
    return best;
}

void BrelvantaMeasurementsHandler::addConcentricCircle()
{
    QPointF centre;
    if (!activeItem || !factory->circleCentre(activeItem, &centre))
        return;
    for (ConcentricCircleGroup *group : qAsConst(concentricGroups))
        if (group->addIfSameCentre(activeItem))
            return;
    auto *group = new ConcentricCircleGroup(factory.get());
    group->addCircle(activeItem);
    concentricGroups << group;
}

void BrelvantaMeasurementsHandler::updateConcentricGroup(BrelvantaMeasurementsSegment *item)
{
    // Whatever its mark, a circle that goes leaves every group.
    for (ConcentricCircleGroup *group : qAsConst(concentricGroups))
        group->remove(item);
}

bool BrelvantaMeasurementsHandler::moveConcentricGroup(QPointF point)
{
    QPointF centre;
    if (!activeItem || !buttonDown || !factory->circleCentre(activeItem, &centre)
        || !factory->isConcentric(activeItem) || !factory->isWholeCircleDrag(activeItem))
        return false;
    for (ConcentricCircleGroup *group : qAsConst(concentricGroups)) {
        if (group->contains(activeItem)) {
            group->moveBy(activeItem, point);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// The item list, undo and redo

void BrelvantaMeasurementsHandler::appendActiveItem()
{
    BrelvantaMeasurementsSegment *added = activeItem;
    deleteUnfinishedItems();
    activeItem = added;
    if (added)
        appendItem(added);
}

void BrelvantaMeasurementsHandler::appendItem(BrelvantaMeasurementsSegment *item)
{
    // A counting category's marks spread over the whole picture: it stays on its own.
    int category = -1;
    if (factory->countingCategory(item, &category))
        tiles.seal();
    else
        tiles.place(item, lastPressPos);
    itemList.append(item);
    if (itemList.size() >= manyItems && bspTreeDepth() != bspDepth)
        setBspTreeDepth(bspDepth);
    numbering.add(item);
    maybeUnfinished.append(item);
    measurementsChanged(MeasurementChange::Drawn);
}

void BrelvantaMeasurementsHandler::deleteUnfinishedItems()
{
    // The refill at the end covers the one delUndos would make.
    dropRedoHistory();
    const QList<BrelvantaMeasurementsSegment *> items = maybeUnfinished;
    maybeUnfinished.clear();
    bool deleted = false;
    for (BrelvantaMeasurementsSegment *item : items) {
        if (!item->isFinished()) {
            deleteItem(item);
            deleted = true;
        }
    }
    // What was drawn of it goes for good, undo or not.
    if (deleted)
        measurementsChanged(MeasurementChange::Edited);
    updateTable();
}

void BrelvantaMeasurementsHandler::delUndos()
{
    dropRedoHistory();
    updateTable();
}

void BrelvantaMeasurementsHandler::dropRedoHistory()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::delUndos";
    while (!itemList.isEmpty()) {
        BrelvantaMeasurementsSegment *last = itemList.last();
        last->clearInternalsUndos();
        if (!last->isUndone())
            break;
        deleteItem(last);
    }
}

bool BrelvantaMeasurementsHandler::isGone(BrelvantaMeasurementsSegment *item)
{
    return item->isUndone() && !item->isVisible();
}

void BrelvantaMeasurementsHandler::syncUndoCursor() const
{
    UndoCursor &c = undoCursor;
    const int size = itemList.size();
    if (c.valid && c.size == size && c.last == itemList.value(size - 1))
        return;
    // As cheap as the hidden undone items at the end; the oldest undone item
    // is looked for when a redo asks.
    c.goneFrom = size;
    while (c.goneFrom > 0 && isGone(itemList.at(c.goneFrom - 1)))
        --c.goneFrom;
    c.undoneKnown = false;
    markUndoCursor();
}

void BrelvantaMeasurementsHandler::markUndoCursor() const
{
    undoCursor.valid = true;
    undoCursor.size = itemList.size();
    undoCursor.last = itemList.value(itemList.size() - 1);
}

void BrelvantaMeasurementsHandler::undo()
{
    repaintAll();
    syncUndoCursor();
    UndoCursor &c = undoCursor;
    // The newest item not undone, or undone but still shown (a counting
    // item with labels left): the last one before the hidden undone ones.
    const int i = c.goneFrom - 1;
    if (i >= 0) {
        BrelvantaMeasurementsSegment *item = itemList.at(i);
        if (item == activeItem)
            cancelOffsetLine();
        item->undo();
        tableUpdater.touch(item);
        numbering.touch(item);
        if (item->isUndone() && c.undoneKnown)
            c.undoneFrom = std::min(c.undoneFrom, i);
        if (isGone(item)) {
            c.goneFrom = i;
            while (c.goneFrom > 0 && isGone(itemList.at(c.goneFrom - 1)))
                --c.goneFrom;
        }
        markUndoCursor();
        measurementsChanged(MeasurementChange::Undone);
    }
    refreshTable();
    markUndoCursor();
}

void BrelvantaMeasurementsHandler::redo()
{
    repaintAll();
    syncUndoCursor();
    UndoCursor &c = undoCursor;
    if (!c.undoneKnown) {
        c.undoneFrom = 0;
        while (c.undoneFrom < itemList.size() && !itemList.at(c.undoneFrom)->isUndone())
            ++c.undoneFrom;
        c.undoneKnown = true;
    }
    // The oldest undone item.
    const int j = c.undoneFrom;
    if (j < itemList.size()) {
        BrelvantaMeasurementsSegment *item = itemList.at(j);
        item->redo();
        tableUpdater.touch(item);
        numbering.touch(item);
        if (!item->isUndone()) {
            ++c.undoneFrom;
            while (c.undoneFrom < itemList.size() && !itemList.at(c.undoneFrom)->isUndone())
                ++c.undoneFrom;
        }
        if (j >= c.goneFrom && !isGone(item))
            c.goneFrom = j + 1;
        markUndoCursor();
        measurementsChanged(MeasurementChange::Redone);
    }
    refreshTable();
    markUndoCursor();
}

void BrelvantaMeasurementsHandler::clearMeasure()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::clearMeasure";
    const QList<BrelvantaMeasurementsSegment *> items = itemList;
    for (BrelvantaMeasurementsSegment *item : items)
        forgetItem(item);
    qDeleteAll(items);
    tiles.releaseEmpty();
    discardConcentricGroups();
    activeItem = nullptr;
    itemList.clear();
    selectedItems.clear();
    pressedButton = noButton;
    measurementsChanged(MeasurementChange::Cleared);
    updateTable();
}

void BrelvantaMeasurementsHandler::deleteScene()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::deleteScene";
    // A calibration in progress ends as cancelled; its line outlives the clear.
    if (calibrating && calibrationLine) {
        removeItem(calibrationLine);
        calibrationDialog->reject();
    }
    for (QGraphicsItem *item : sharedItems())
        if (item->scene() == this)
            removeItem(item);
    highlightItemsAttached = false;
    gridShown = false;
    crossHairShown = false;
    if (rulerShown)
        deleteRuler();
    rulerShown = false;
    if (rectangleShown)
        deleteRectangle();
    rectangleShown = false;
    // The box goes even when the flag was not kept in step with it.
    removeImageInfo();
    imageInfoShown = false;
    removeMeasurementLine();
    removeImageSavedText();

    // Items still listed go with the rest of the scene: no list may keep them.
    const QList<BrelvantaMeasurementsSegment *> items = itemList;
    for (BrelvantaMeasurementsSegment *item : items)
        forgetItem(item);
    itemList.clear();
    selectedItems.clear();
    activeItem = nullptr;
    discardConcentricGroups();
    // A look still being made belongs to the picture that goes now.
    adjusted->stop();
    clear();
    setBspTreeDepth(fewItemsBspDepth);
    imageInfoBox = nullptr;
    measurementsChanged(MeasurementChange::Cleared);
    updateTable();
}

void BrelvantaMeasurementsHandler::deleteMeasurementsOfType(int type)
{
    const QList<BrelvantaMeasurementsSegment *> items = itemList;
    for (BrelvantaMeasurementsSegment *item : items)
        if (item->getType() == type)
            deleteItem(item);
    measurementsChanged(MeasurementChange::Edited);
    updateTable();
    update();
}

void BrelvantaMeasurementsHandler::calibrateValues()
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(itemList))
        giveCalibration(item);
    // The labels read in the new calibration.
    if (!itemList.isEmpty())
        measurementsChanged(MeasurementChange::Edited);
    tableUpdater.checkAll();
    updateTable();
}

// ---------------------------------------------------------------------------
// Saved or not

bool BrelvantaMeasurementsHandler::hasUnsavedMeasurements() const
{
    // With none shown, leaving loses nothing, whatever the history holds.
    return saveState.differs() && newestVisibleItem();
}

void BrelvantaMeasurementsHandler::markMeasurementsSaved(const MeasurementSaveState::Mark &mark)
{
    saveState.savedAt(mark);
    sceneData->saved = !hasUnsavedMeasurements();
}

void BrelvantaMeasurementsHandler::measurementsChanged(MeasurementChange change)
{
    switch (change) {
    case MeasurementChange::Drawn:
        saveState.stepped();
        break;
    case MeasurementChange::Extended:
        saveState.continued();
        break;
    case MeasurementChange::Edited:
        saveState.edited();
        break;
    case MeasurementChange::Undone:
        saveState.undone();
        break;
    case MeasurementChange::Redone:
        saveState.redone();
        break;
    case MeasurementChange::Cleared:
        saveState.reset();
        // The table is filled anew after it.
        storedNumbersRow = -1;
        break;
    }
    sceneData->saved = !hasUnsavedMeasurements();
}

// ---------------------------------------------------------------------------
// The measurement table

QList<MeasurementRow> BrelvantaMeasurementsHandler::tableRows() const
{
    // The shown polygons first, and for each the later ones nested with it,
    // so that a refill does not compare every polygon with every other.
    struct Polygon
    {
        int index;
        QPainterPath path;
        QRectF bounds;
        double area;
        QString label;
    };
    QVector<Polygon> polygons;
    for (int i = 0; i < itemList.size(); ++i) {
        BrelvantaMeasurementsSegment *item = itemList.at(i);
        Polygon p{i, QPainterPath(), QRectF(), 0, QString()};
        if (item->isVisible() && item->hasResult() && factory->polygonArea(item, &p.path, &p.area, &p.label)) {
            p.bounds = p.path.boundingRect();
            polygons << p;
        }
    }
    // A polygon inside another has its left edge within the other's left and right edges.
    QVector<int> byLeft(polygons.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::sort(byLeft.begin(), byLeft.end(),
              [&](int a, int b) { return polygons.at(a).bounds.left() < polygons.at(b).bounds.left(); });
    QVector<QVector<int>> nestedLater(polygons.size());
    for (int a = 0; a < polygons.size(); ++a) {
        const Polygon &outer = polygons.at(a);
        auto from = std::lower_bound(byLeft.begin(), byLeft.end(), outer.bounds.left(),
                                     [&](int k, double x) { return polygons.at(k).bounds.left() < x; });
        for (auto it = from; it != byLeft.end() && polygons.at(*it).bounds.left() <= outer.bounds.right(); ++it) {
            const int b = *it;
            if (b == a || !outer.bounds.contains(polygons.at(b).bounds) || !outer.path.contains(polygons.at(b).path))
                continue;
            nestedLater[std::min(a, b)] << std::max(a, b);
        }
    }

    QList<MeasurementRow> rows;
    int next = 0; // the first polygon at or after the current item
    for (int i = 0; i < itemList.size(); ++i) {
        BrelvantaMeasurementsSegment *item = itemList.at(i);
        if (!item->isVisible() || !item->hasResult())
            continue;
        rows += item->getData();
        while (next < polygons.size() && polygons.at(next).index < i)
            ++next;
        if (next >= polygons.size() || polygons.at(next).index != i)
            continue;
        QVector<int> &later = nestedLater[next];
        std::sort(later.begin(), later.end());
        later.erase(std::unique(later.begin(), later.end()), later.end());
        const Polygon &outer = polygons.at(next);
        for (int k : qAsConst(later)) {
            const Polygon &inner = polygons.at(k);
            if (inner.area == 0)
                continue;
            const float ratio = float(outer.area) / float(inner.area);
            rows << MeasurementRow(outer.label + QLatin1Char('/') + inner.label, tr("Ratio"),
                                   std::trunc(double(ratio) * 1000) / 10, QStringLiteral("%"));
        }
    }
    return rows;
}

void BrelvantaMeasurementsHandler::updateTable()
{
    // What came before may have shown or hidden items behind the cursor.
    undoCursor.valid = false;
    refreshTable();
}

void BrelvantaMeasurementsHandler::refreshTable()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::updateTable";
    const QSet<BrelvantaMeasurementsSegment *> changed = itemsMaybeChanged();
    for (BrelvantaMeasurementsSegment *item : changed)
        numbering.touch(item);
    MeasurementTableView *table = host->measurementTable();
    if (!table)
        return;
    // The rows loaded with the picture stay above currentRow. Below them the
    // items' rows are kept up to date item by item: a scene of thousands of
    // marks would otherwise rewrite thousands of rows for each new one.
    const QString context = QString::number(sceneData->calibration, 'g', 17) + QLatin1Char(' ') + sceneData->unit
                            + QLatin1Char(' ') + QString::number(sceneData->unitType);
    tableUpdater.update(table->rows(), currentRow, itemList, changed, context, factory.get());
    host->updateCapillaryTable();
}

QSet<BrelvantaMeasurementsSegment *> BrelvantaMeasurementsHandler::itemsMaybeChanged() const
{
    // Nothing cheap to see on them tells whether they changed.
    QSet<BrelvantaMeasurementsSegment *> changed(selectedItems.begin(), selectedItems.end());
    if (activeItem)
        changed << activeItem;
    if (BrelvantaMeasurementsSegment *newest = newestVisibleItem())
        changed << newest;
    // The circles dragged with a concentric one,
    for (ConcentricCircleGroup *group : qAsConst(concentricGroups))
        if (activeItem && group->contains(activeItem))
            for (BrelvantaMeasurementsSegment *circle : qAsConst(group->circles))
                changed << circle;
    // and the ones a menu was opened on (renamed, counts taken off).
    if (lastPressRight)
        for (QGraphicsItem *element : elementsAround(lastPressPos))
            if (BrelvantaMeasurementsSegment *item = segmentOf(element))
                changed << item;
    return changed;
}

void BrelvantaMeasurementsHandler::writeToTable(int row, double value, QString tool, QString parameter, QString unit)
{
    MeasurementTableView *table = host->measurementTable();
    if (!table)
        return;
    table->setRowCount(table->rowCount() + 1);
    table->rows()->setRow(row, MeasurementRow(tool, parameter, value, unit));
}

// ---------------------------------------------------------------------------
// Hooks that the counting and picture adjustments fill

void BrelvantaMeasurementsHandler::countClick(QGraphicsSceneMouseEvent *event)
{
    const int category = host->countingCategory();
    if (category >= 0 && category < categoryNames.size())
        drawCount(category, event->scenePos());
}

void BrelvantaMeasurementsHandler::drawCount(int category, QPointF point)
{
    BrelvantaMeasurementsSegment *counting = countingItems.value(category);
    for (int i = 0; !counting && i < itemList.size(); ++i) {
        int k = -1;
        if (factory->countingCategory(itemList.at(i), &k) && k == category)
            counting = itemList.at(i);
    }
    if (counting) {
        countingItems.insert(category, counting);
        // A count on the newest item is undone first, as one step; on an
        // older one it is not.
        const bool newest = counting == newestVisibleItem();
        // It may come back from undone.
        undoCursor.valid = false;
        counting->finishRendering(point);
        measurementsChanged(newest ? MeasurementChange::Drawn : MeasurementChange::Edited);
        return;
    }
    QString name = categoryNames.value(category);
    {
        SettingsFile settings;
        const QString key = QLatin1String(categoryKeyPrefix) + QString::number(category);
        if (settings.contains(key)) {
            qCDebug(lcScene) << "found category in settings!";
            const QString stored = settings.value(key).toString();
            // An empty stored name would give labels without a letter.
            if (!stored.isEmpty() && stored != tr("Category"))
                name = stored;
        }
    }
    QPen pen(QBrush(sceneData->itemColor, Qt::SolidPattern), sceneData->penWidth, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    BrelvantaMeasurementsSegment *item = factory->createCounting(pen, sceneData->labelFont, name, category, this);
    if (!item)
        return;
    activeItem = item;
    appendActiveItem();
    countingItems.insert(category, item);
    item->finishRendering(point);
}

void BrelvantaMeasurementsHandler::updateCountingCategories()
{
    QStringList names;
    {
        SettingsFile settings;
        for (int k = 0; k < categoryNames.size(); ++k)
            names << settings.value(QLatin1String(categoryKeyPrefix) + QString::number(k)).toString();
    }
    for (BrelvantaMeasurementsSegment *item : qAsConst(itemList)) {
        int k = -1;
        if (!factory->countingCategory(item, &k) || k < 0 || k >= names.size())
            continue;
        // A missing or empty name keeps the default, so that the counts keep a letter and a name.
        const QString &name = names.at(k).isEmpty() ? categoryNames.at(k) : names.at(k);
        const QString letter = names.at(k).isEmpty() ? name.left(1) : name.left(1).toLower();
        factory->renameCounting(item, letter, name);
        measurementsChanged(MeasurementChange::Edited);
    }
    updateTable();
}

// ---------------------------------------------------------------------------
// Background picture: every adjustment starts again from the colour copy or
// the processed copy, and changes only the picture item's pixmap. The pixels
// are made beside the window's thread (AdjustedPicture).

namespace {

// Every picture format as 32-bit colour, so that each adjustment reads and
// writes whole pixels whatever format the picture came in.
QImage asColour(const QImage &picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

QGraphicsPixmapItem *BrelvantaMeasurementsHandler::pictureItem() const
{
    const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
    // The bottom-most item, unless something else lies at the bottom.
    return all.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem *>(all.last());
}

void BrelvantaMeasurementsHandler::storeBackground()
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::storeBackground";
    keptPicture = ShownPicture();
    if (QGraphicsPixmapItem *picture = pictureItem()) {
        picture->setTransform(QTransform());
        backgroundImage = asColour(picture->pixmap().toImage());
    }
    adjusted->setPicture(backgroundImage);
}

void BrelvantaMeasurementsHandler::prepareShownPicture(const QTransform &view, QPainter::RenderHints hints,
                                                       const QRect &viewport)
{
    if (auto *picture = dynamic_cast<ShownPictureItem *>(pictureItem()))
        picture->prepareFor(view, hints, viewport);
}

void BrelvantaMeasurementsHandler::flipHorizontal(bool)
{
    qCDebug(lcScene) << "Flip Scene";
    if (QGraphicsPixmapItem *picture = pictureItem()) {
        QTransform t = picture->transform();
        t.translate(0, sceneRect().height());
        t.scale(1, -1);
        picture->setTransform(t);
    }
}

void BrelvantaMeasurementsHandler::flipVertical(bool)
{
    qCDebug(lcScene) << "Flip Scene";
    if (QGraphicsPixmapItem *picture = pictureItem()) {
        QTransform t = picture->transform();
        t.translate(sceneRect().width(), 0);
        t.scale(-1, 1);
        picture->setTransform(t);
    }
}

void BrelvantaMeasurementsHandler::blackAndWhite(bool on)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::blackAndWhite";
    if (!pictureItem())
        return;
    adjusted->request(on ? AdjustedPicture::greyLook() : AdjustedPicture::colourLook());
    processedShown = on;
}

void BrelvantaMeasurementsHandler::clahe(bool on)
{
    qCDebug(lcScene) << "BrelvantaMeasurementsHandler::clahe";
    if (!pictureItem() || !on)
        return;
    // The picture as it is asked to be shown, enhanced.
    adjusted->request(AdjustedPicture::enhancedLook(adjusted->wanted()));
    processedShown = true;
}

void BrelvantaMeasurementsHandler::changeBrightnessAndContrast(int brightness, int contrast)
{
    if (!pictureItem())
        return;
    AdjustedPicture::Look look = adjusted->wanted();
    look.brightness = brightness;
    look.contrast = contrast;
    adjusted->request(look);
}

void BrelvantaMeasurementsHandler::showAdjusted(const QImage &shown, const QImage &baseImage)
{
    QGraphicsPixmapItem *picture = pictureItem();
    if (!picture)
        return;
    showPixmap(picture, QPixmap::fromImage(shown));
    if (!baseImage.isNull())
        processedImage = baseImage;
}

void BrelvantaMeasurementsHandler::showPixmap(QGraphicsPixmapItem *picture, const QPixmap &pixmap)
{
    picture->setPixmap(pixmap);
    // Scaled for the view on workers, as after an open: the window's
    // thread would scale a large picture itself on its next paint.
    auto *shown = dynamic_cast<ShownPictureItem *>(picture);
    const QList<QGraphicsView *> shownIn = views();
    if (shown && !shownIn.isEmpty())
        shown->prepareFor(shownIn.first()->viewportTransform(), shownIn.first()->renderHints(),
                          shownIn.first()->viewport()->rect());
}

bool BrelvantaMeasurementsHandler::adjusting() const
{
    return adjusted->isMaking();
}

QImage BrelvantaMeasurementsHandler::getBackgroundImage() const
{
    return processedShown ? processedImage : backgroundImage;
}

void BrelvantaMeasurementsHandler::keepShownPicture()
{
    keptPicture = ShownPicture();
    if (QGraphicsPixmapItem *picture = pictureItem())
        keptPicture = {picture, picture->pixmap(), picture->transform(), processedImage, adjusted->shown(),
                       adjusted->shownBaseImage()};
}

void BrelvantaMeasurementsHandler::restoreShownPicture()
{
    QGraphicsPixmapItem *picture = pictureItem();
    // Another picture shown since: it is not this one to restore.
    if (!picture || picture != keptPicture.item)
        return;
    // A look still being made is not shown over the one put back.
    adjusted->setShown(keptPicture.look, keptPicture.baseImage);
    showPixmap(picture, keptPicture.pixmap);
    picture->setTransform(keptPicture.transform);
    processedImage = keptPicture.processedImage;
    processedShown = keptPicture.look.base->kind != AdjustedPicture::Base::Colour;
}

void BrelvantaMeasurementsHandler::showUnmirrored()
{
    if (QGraphicsPixmapItem *picture = pictureItem())
        picture->setTransform(QTransform());
}

void BrelvantaMeasurementsHandler::setBackgroundVisibility(bool on)
{
    shared().labelBackgroundAlpha = on ? 70 : 0;
    SettingsFile settings;
    settings.setValue(QStringLiteral("Font&Color/Background Visibility"), on);
}

void BrelvantaMeasurementsHandler::applyBackgroundVisibility()
{
    shared().labelBackgroundAlpha = sceneData->labelBackground ? 70 : 0;
}

// ---------------------------------------------------------------------------
// Image information box

void BrelvantaMeasurementsHandler::showImageInfo()
{
    removeImageInfo();
    // The box is as wide and as tall as its lines in their font, and stays
    // on the picture, against its right edge.
    const QStringList lines = imageInfoLines();
    QList<QGraphicsSimpleTextItem *> texts;
    double width = boxWidth;
    double lineHeight = 10;
    for (const QString &line : lines) {
        auto *text = new QGraphicsSimpleTextItem(line);
        width = std::max(width, text->boundingRect().width());
        lineHeight = std::max(lineHeight, text->boundingRect().height());
        texts << text;
    }
    const double height = std::max<double>(boxHeight, lineHeight * texts.size());
    const double left = std::max(0.0, host->frameWidth() - width);
    auto *frame = new QGraphicsRectItem(left, 3, width, height);
    frame->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    frame->setPen(QPen(QBrush(Qt::lightGray, Qt::SolidPattern), sceneData->penWidth, Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin));
    addItem(frame);
    imageInfoBox = new QGraphicsItemGroup;
    addItem(imageInfoBox);
    imageInfoBox->addToGroup(frame);
    for (int i = 0; i < texts.size(); ++i) {
        texts.at(i)->setPos(left, 3 + lineHeight * i);
        addItem(texts.at(i));
        imageInfoBox->addToGroup(texts.at(i));
    }
    imageInfoBox->setData(0, 13);
    tiles.seal();
}

QStringList BrelvantaMeasurementsHandler::imageInfoLines() const
{
    const QString space = QStringLiteral(" ");
    QString magnification;
    if (sceneData->magnificationIndex == -1)
        magnification = tr("Magnification: \t No magnification");
    else
        magnification = tr("Magnification: \t") + host->magnificationEntryName(sceneData->magnificationIndex) + space;
    return {tr("Title: \t") + sceneData->title + space, tr("Resolution: \t") + host->resolutionText() + space,
            tr("Device: \t") + host->deviceText() + space, magnification};
}

void BrelvantaMeasurementsHandler::removeImageInfo()
{
    if (!imageInfoBox)
        return;
    // The group deletes the rectangle and the texts with it.
    delete imageInfoBox;
    imageInfoBox = nullptr;
}

// ---------------------------------------------------------------------------
// Calibration by a known distance

void BrelvantaMeasurementsHandler::showCalibrationDialog()
{
    if (calibrating)
        return;
    const QPen pen(QBrush(sceneData->itemColor, Qt::SolidPattern), sceneData->penWidth, Qt::SolidLine, Qt::SquareCap,
                   Qt::BevelJoin);
    calibrationLine = new BrelvantaPixelCalibration(pen, sceneData->labelFont, sceneData->labelBrush,
                                                    nextNumber(sceneData->currentTool), this);
    tiles.seal();
    calibrationLine->setCalibration(QStringLiteral("pixels"), 1.0);
    const double w = sceneRect().width();
    const double h = sceneRect().height();
    calibrationLine->setCalibrationLine(QPointF(0.1 * w, 0.5 * h), QPointF(0.9 * w, 0.5 * h));
    sceneData->currentTool = IDLE_ACTION;

    int unitType = 0;
    {
        SettingsFile settings;
        unitType = settings.value(QStringLiteral("Unit Type"), 0).toInt();
    }
    calibrationUi->unitBox->clear();
    if (unitType == 0)
        calibrationUi->unitBox->addItems({QStringLiteral("mm"), QStringLiteral("µm")});
    else
        calibrationUi->unitBox->addItems({QStringLiteral("inch"), QStringLiteral("mil")});
    calibrationUi->unitBox->setCurrentIndex(0);

    calibrating = true;
    for (;;) {
        if (Prompt::exec(*calibrationDialog) != QDialog::Accepted || !calibrationLine) {
            // Cancel stores nothing and leaves the measurements as they were.
            delete calibrationLine;
            calibrationLine = nullptr;
            calibrating = false;
            host->calibrateDone(false);
            return;
        }
        const double factor = calibrationLine->factorFor(calibrationUi->doubleSpinBox->value());
        if (!MagnificationTable::usable(factor)) {
            Prompt::information(host->dialogParent(), QString(), tr("You have to enter a distance above zero."));
            continue;
        }
        delete calibrationLine;
        calibrationLine = nullptr;
        host->calibrationMeasured({factor, calibrationUi->unitBox->currentText()});
        calibrating = false;
        // The measurements stay, measured in the new calibration.
        host->calibrateDone(true);
        return;
    }
}
