/*
 * Holds the parts of a measuring scene that do not depend on the armed tool: overlays, scale bar,
 * saved note, selection, item deletion, context menu and foreground drawing. A press collects the
 * elements near the pointer, maps them to their measurement items and sets activeItem, to which
 * later moves and the release are passed. Items, selection and activeItem are raw pointers shared
 * by these paths, so an item is forgotten by them before it is deleted. Changes are announced
 * through measurementsChanged and updateTable, which are empty here like the other hooks and are
 * filled in by a derived scene.
 */
#include "scene/BrelvantaSceneHandler.h"

#include "formats/CalibrationRange.h"
#include "formats/LengthText.h"
#include "items/BrelvantaColorCounting.h"
#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsFile.h"
#include "scene/ConcentricCircleGroup.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"
#include "scene/SceneLog.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// magnificationCaption compares the host's magnification name with these texts exactly; a name
// outside the list gets no magnification factor.
const QStringList cameraHeadModels{QStringLiteral("Q54"), QStringLiteral("V74"), QStringLiteral("J18"),
                                   QStringLiteral("Q74")};

// The text is placed in the markup unchanged, so both callers escape it first; a bare "<" in a
// unit would otherwise be read as a tag.
QString labelDiv(const QString &text)
{
    return QStringLiteral("<div style='background-color: rgba(231,231,231,") + QStringLiteral("70")
           + QStringLiteral(");color:black;'>") + text + QStringLiteral("</div>");
}

QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}

// Rounding up that a quotient of decimal values does not push past a whole number.
int ceilPixels(double value)
{
    // The small subtraction absorbs floating-point noise: a quotient that comes out as
    // 500.0000000001 gives 500 pixels, while 235.29 still gives 236.
    return int(std::ceil(value - 1e-9));
}

// A calibration that cannot be one (from a damaged picture or setting) is
// shown as uncalibrated: it would divide by zero or draw nonsense.
ImageCalibration shownCalibration(const SceneData &data)
{
    // The result keeps its default calibration and unit unless both are replaced together, so a
    // rejected factor is not shown with the picture's unit.
    ImageCalibration shown;
    if (CalibrationRange::usable(data.calibration)) {
        shown.calibration = data.calibration;
        shown.unit = data.unit;
    }
    return shown;
}

// The label and the pixel length describe the rounded bar, while shown keeps the unrounded length
// of 400 pixels. displayMeasurementLine needs that unrounded value when it has to compute another
// bar, so a change of unit must scale shown as well.
struct ScaleBar
{
    int length = 400;  // pixels
    double shown = 0;  // length of 400 pixels in the shown unit
    QString unit;      // the shown unit
    QString label;
};

// The bar for a calibration: a round length in the picture's unit, or in µm
// or mil where that unit would give less than one.
ScaleBar scaleBarFor(double c, const QString &unit)
{
    // The factor c is units per pixel, so L is what 400 pixels measure. The branches pick a round
    // number near L and then turn it back into pixels, which is why the final bar can be shorter
    // or longer than 400.
    ScaleBar bar;
    const double L = c * 400;
    bar.shown = L;
    bar.unit = unit;
    const QString um = QStringLiteral("µm");
    const QString mil = QStringLiteral("mil");
    if (L >= 1 && unit == QLatin1String("mm")) {
        long long n = static_cast<long long>(std::trunc(L));
        // Above ten the number is cut to whole tens. With c = 0.0425 mm, L is 17, n becomes 10 and
        // the bar is 10 / 0.0425 = 235.3, so 236 pixels; with L = 7.5, n stays 7.
        if (n > 10)
            n = n / 10 * 10;
        bar.label = LengthText::number(double(n), 0) + QLatin1Char(' ') + unit;
        bar.length = ceilPixels(n / c);
    } else if (L < 1 && unit == QLatin1String("mm")) {
        // Goes up to the next hundred µm, which keeps n at 100 or more even for a tiny L. With c =
        // 0.0006 mm, L is 0.24 mm or 240 µm, n is 300 and the bar is 300 / 0.6 = 500 pixels.
        const long long n = (static_cast<long long>(std::trunc(std::trunc(1000 * L) / 100)) + 1) * 100;
        bar.shown = 1000 * L;
        bar.unit = um;
        bar.label = QString::number(n) + QLatin1Char(' ') + um;
        bar.length = ceilPixels(n / (1000 * c));
    } else if (unit == um) {
        // The same step up to the next hundred, without conversion as L is already in µm: L = 250
        // gives 300 µm, and with c = 0.625 the bar is 480 pixels.
        const long long n = (static_cast<long long>(std::trunc(std::trunc(L) / 100)) + 1) * 100;
        bar.label = QString::number(n) + QLatin1Char(' ') + um;
        bar.length = ceilPixels(n / c);
    } else if (L > 0.1 && unit == QLatin1String("inch")) {
        // Counts whole tenths of an inch. With c = 0.0009, L is 0.36, t is 3, the label reads 0.3
        // inch and the bar is 3 / 0.009 = 333.3, so 334 pixels.
        const long long t = static_cast<long long>(std::trunc(10 * L));
        bar.label = shortest(t / 10.0) + QLatin1Char(' ') + unit;
        bar.length = ceilPixels(t / (10 * c));
    } else if (L < 0.1 && unit == QLatin1String("inch")) {
        // Goes up to the next ten mil. With c = 0.00012 inch, L is 0.048 inch or 48 mil, n is 50
        // and the bar is 50 / 0.12 = 416.7, so 417 pixels.
        const long long n = (static_cast<long long>(std::trunc(std::trunc(1000 * L) / 10)) + 1) * 10;
        bar.shown = 1000 * L;
        bar.unit = mil;
        bar.label = QString::number(n) + QLatin1Char(' ') + mil;
        bar.length = ceilPixels(n / (1000 * c));
    } else {
        // Takes units not handled above, and an inch length of exactly 0.1, which neither inch
        // branch accepts. Nothing is rounded to a round length here, so the bar stays at 400
        // pixels.
        bar.label = shortest(L) + QLatin1Char(' ') + unit;
        bar.length = 400;
    }
    return bar;
}

} // namespace

// Host and factory start as plain base objects, so the rest of the class can call them without a
// null check. The timer is single-shot: one start removes the note once.
BrelvantaSceneHandler::BrelvantaSceneHandler(QObject *mainWindowArg, SceneData *sceneDataArg)
    : QGraphicsScene(mainWindowArg)
    , sceneData(sceneDataArg)
    , host(std::make_unique<SceneHost>())
    , factory(std::make_unique<MeasurementItemFactory>())
{
    imageSavedTimer = new QTimer(this);
    imageSavedTimer->setSingleShot(true);
    imageSavedTimer->setInterval(1500);
    connect(imageSavedTimer, &QTimer::timeout, this, &BrelvantaSceneHandler::removeImageSavedText);
}

// The lists are emptied without deleting their items; those still in the scene are deleted by the
// QGraphicsScene destructor, which runs after this body. The concentric groups are deleted here
// because the scene base class knows nothing of that list.
BrelvantaSceneHandler::~BrelvantaSceneHandler()
{
    removeMeasurementLine();
    discardConcentricGroups();
    selectedItems.clear();
    itemList.clear();
    activeItem = nullptr;
}

// Takes ownership. A null argument puts a plain SceneHost back instead of leaving the pointer
// empty, because the menu and caption code uses host unchecked.
void BrelvantaSceneHandler::setHost(std::unique_ptr<SceneHost> hostArg)
{
    host = hostArg ? std::move(hostArg) : std::make_unique<SceneHost>();
}

void BrelvantaSceneHandler::setItemFactory(std::unique_ptr<MeasurementItemFactory> factoryArg)
{
    // Null falls back to the plain factory for the same reason as in setHost.
    factory = factoryArg ? std::move(factoryArg) : std::make_unique<MeasurementItemFactory>();
}

// ---------------------------------------------------------------------------
// Overlays

QPen BrelvantaSceneHandler::overlayPen() const
{
    // A cosmetic pen keeps its width in screen pixels however far the view is zoomed.
    QPen pen(QBrush(sceneData->overlayColor, Qt::SolidPattern), sceneData->penWidth, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

void BrelvantaSceneHandler::createRuler()
{
    // A ruler already on the scene is reused, so calling this again only refreshes its calibration
    // and drawing. If the factory yields no overlay the method leaves before rulerShown is set,
    // which keeps the flag from being raised without an object behind it.
    if (!rulerShown || !rulerOverlay) {
        rulerOverlay = factory->createOverlay(RULER_ACTION, overlayPen(), sceneData->labelFont, sceneData->labelBrush,
                                              this);
        if (!rulerOverlay)
            return;
        tiles.seal();
    }
    if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(rulerOverlay))
        group->setCalibration(sceneData->unit, sceneData->calibration);
    factory->renderOverlay(rulerOverlay, QPointF(), QPointF());
    rulerShown = true;
}

void BrelvantaSceneHandler::deleteRuler()
{
    if (!rulerShown)
        return;
    // The selection is cleared while the overlay still exists, since deselecting calls into each
    // selected item. forgetItem then drops it as activeItem, so a later mouse move cannot reach
    // the deleted object.
    clearSelectedItems();
    if (rulerOverlay) {
        forgetItem(rulerOverlay);
        delete rulerOverlay;
    }
    rulerOverlay = nullptr;
    rulerShown = false;
}

void BrelvantaSceneHandler::createRectangle(QPointF topLeft, QPointF bottomRight)
{
    // Follows createRuler, but the two corners are passed on at each call, so a repeated call
    // moves the existing rectangle instead of adding a second one.
    if (!rectangleShown || !rectangleOverlay) {
        rectangleOverlay = factory->createOverlay(RECTANGLE_ACTION, overlayPen(), sceneData->labelFont,
                                                  sceneData->labelBrush, this);
        if (!rectangleOverlay)
            return;
        tiles.seal();
    }
    if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(rectangleOverlay))
        group->setCalibration(sceneData->unit, sceneData->calibration);
    factory->renderOverlay(rectangleOverlay, topLeft, bottomRight);
    rectangleShown = true;
}

void BrelvantaSceneHandler::deleteRectangle()
{
    if (!rectangleShown)
        return;
    clearSelectedItems();
    if (rectangleOverlay) {
        forgetItem(rectangleOverlay);
        delete rectangleOverlay;
    }
    rectangleOverlay = nullptr;
    rectangleShown = false;
}

bool BrelvantaSceneHandler::containsRectanglePoint(QPointF point) const
{
    // With no rectangle shown there is no restriction, so any point counts as inside.
    if (!rectangleShown || !rectangleOverlay)
        return true;
    return factory->overlayContains(rectangleOverlay, point);
}

// ---------------------------------------------------------------------------
// Scale bar and note

void BrelvantaSceneHandler::displayMeasurementLine()
{
    // A second bar would be left on the picture for good.
    removeMeasurementLine();

    // An unusable calibration has already been replaced by the default here, so scaleBarFor does
    // not divide by a damaged factor.
    const ImageCalibration shown = shownCalibration(*sceneData);
    const int W = int(sceneRect().width());
    const int H = int(sceneRect().height());
    ScaleBar bar = scaleBarFor(shown.calibration, shown.unit);
    // Rounding up can make the bar much longer than 400 pixels. With c = 0.00060625 mm the first
    // result is 300 µm in 495 pixels; on a picture 900 wide that exceeds 450, so the 242.5 µm that
    // 400 pixels measure are used instead: m is 242 and the bar becomes 399 pixels.
    if (bar.length > W / 2.0) {
        // Too long: the whole units of the shown length that fit in 400
        // pixels, in the smaller unit where not one whole unit fits.
        if (bar.shown < 1 && (bar.unit == QLatin1String("inch") || bar.unit == QLatin1String("mm"))) {
            bar.shown *= 1000;
            bar.unit = bar.unit == QLatin1String("inch") ? QStringLiteral("mil") : QStringLiteral("µm");
        }
        // Below one unit, a round fraction of it: never a bar of no length.
        const double m = bar.shown >= 1 ? std::floor(bar.shown) : LengthText::roundBelow(bar.shown);
        // As m does not exceed shown, the result is at most 400 pixels. The test on shown avoids a
        // division by zero.
        bar.length = bar.shown > 0 ? int(std::trunc(m / bar.shown * 400)) : 0;
        bar.label = LengthText::number(m, LengthText::decimalsFor(m, 0, 1)) + QLatin1Char(' ') + bar.unit;
    }

    // Whatever its length, the bar ends 40 pixels from the right edge, as its left side is
    // computed back from there.
    measurementLineBar = new QGraphicsRectItem(W - bar.length - 40, H - 50, bar.length, 20);
    measurementLineBar->setPen(Qt::NoPen);
    measurementLineBar->setBrush(sceneData->overlayColor);
    addItem(measurementLineBar);

    measurementLineLabel = new QGraphicsTextItem;
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(28);
    font.setWeight(70);
    measurementLineLabel->setFont(font);
    measurementLineLabel->setHtml(labelDiv(bar.label.toHtmlEscaped()));
    addItem(measurementLineLabel);
    tiles.seal();
    // A label wider than its place beside the bar stays inside the picture.
    const double labelWidth = measurementLineLabel->boundingRect().width();
    // Normally the label starts a quarter of the way along the bar: with W = 1000 and a 400 pixel
    // bar from 560 to 960 it starts at 660. A label 400 wide would run off the picture, so it
    // moves to 590. The clamp to zero below covers a label wider than the picture.
    const double labelX = std::min(double(W - (3 * bar.length) / 4 - 40), W - labelWidth - 10);
    measurementLineLabel->setPos(std::max(0.0, labelX), H - 105);
    measurementLineShown = true;
}

void BrelvantaSceneHandler::removeMeasurementLine()
{
    if (!measurementLineShown)
        return;
    // Deleting a graphics item also takes it out of its scene. The pointers and the flag are reset
    // together so that a second call does nothing.
    delete measurementLineBar;
    delete measurementLineLabel;
    measurementLineBar = nullptr;
    measurementLineLabel = nullptr;
    measurementLineShown = false;
}

void BrelvantaSceneHandler::showImageSavedText()
{
    // One note at a time, shown for 1500 ms from the last save.
    removeImageSavedText();
    imageSavedText = new QGraphicsTextItem;
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(20);
    font.setWeight(20);
    imageSavedText->setFont(font);
    imageSavedText->setHtml(labelDiv(tr("Image Saved!").toHtmlEscaped()));
    addItem(imageSavedText);
    tiles.seal();
    imageSavedText->setPos(sceneRect().width() / 2, 30);
    imageSavedTimer->start();
}

void BrelvantaSceneHandler::removeImageSavedText()
{
    // Stopping the timer matters when a new save replaces the note early: the old timeout would
    // otherwise remove the new note too soon. Deleting a null pointer is harmless, so this may be
    // called with no note showing.
    imageSavedTimer->stop();
    delete imageSavedText;
    imageSavedText = nullptr;
}

// ---------------------------------------------------------------------------
// Colours, font and pen width

void BrelvantaSceneHandler::updateColorsForOverlayPatterns(QColor color)
{
    // Stored in sceneData first, as overlays created later and the grid and cross hair take their
    // colour from there. Overlays already on the scene carry their own pens and are recoloured one
    // by one.
    sceneData->overlayColor = color;
    for (BrelvantaMeasurementsSegment *overlay : {rectangleShown ? rectangleOverlay : nullptr,
                                                  rulerShown ? rulerOverlay : nullptr}) {
        if (!overlay)
            continue;
        QPen pen = overlay->getPen();
        pen.setColor(color);
        pen.setCosmetic(true);
        overlay->setItemColor(pen);
    }
    SettingsFile settings;
    settings.setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), color);
    // The grid and cross hair are painted in drawForeground and are not items, so nothing else
    // here would repaint them.
    update();
}

void BrelvantaSceneHandler::updateItemColor(QColor color)
{
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("Font&Color/Item Color"), color);
    }
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems)) {
        const int type = item->getType();
        if (type == RULER_ACTION || type == RECTANGLE_ACTION || type == GAUGE_ACTION)
            break;
        // The item's own pen is copied and only its colour replaced, which keeps its width and
        // style.
        QPen pen = item->getPen();
        pen.setColor(color);
        item->setItemColor(pen);
    }
    selectionRestyled();
}

void BrelvantaSceneHandler::setItemFont(QFont font)
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems))
        item->setItemFont(font);
    selectionRestyled();
}

void BrelvantaSceneHandler::setItemBrush(QBrush brush)
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems))
        item->setItemBrush(brush);
    selectionRestyled();
}

void BrelvantaSceneHandler::setItemPenWidth(float width)
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems)) {
        QPen pen = item->getPen();
        // The fraction is dropped, so 2.7 gives a width of 2.
        pen.setWidth(int(width));
        item->setItemColor(pen);
    }
    selectionRestyled();
}

void BrelvantaSceneHandler::selectionRestyled()
{
    // One report covers the whole selection, hence the return at the first listed item. Restyling
    // something outside itemList is no change to the measurements and is not reported.
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems)) {
        if (itemList.contains(item)) {
            measurementsChanged(MeasurementChange::Edited);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Selection and the item lists

void BrelvantaSceneHandler::clearSelectedItems()
{
    // Calls into each selected item, so it has to run before any of them is deleted.
    for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems)) {
        item->setDeselected();
        factory->hideHandle(item);
    }
    selectedItems.clear();
}

void BrelvantaSceneHandler::clearAllItems()
{
    if (!itemList.isEmpty()) {
        if (highlightItemsAttached) {
            MeasurementShared &shared = MeasurementShared::instance();
            for (QGraphicsItem *marker : {static_cast<QGraphicsItem *>(shared.snapMarkerCircle()),
                                          static_cast<QGraphicsItem *>(shared.snapMarkerHLine()),
                                          static_cast<QGraphicsItem *>(shared.snapMarkerVLine())}) {
                // The markers belong to a shared instance and may sit in another scene; removeItem
                // is meant for items of this scene. Once removed they are no longer owned by this
                // scene and will not be deleted with it.
                if (marker->scene() == this)
                    removeItem(marker);
            }
            highlightItemsAttached = false;
        }
        // forgetItem is virtual and may change the lists, so the loop runs over a copy. Each item
        // is forgotten before the first one is deleted, so an override still sees live objects.
        const QList<BrelvantaMeasurementsSegment *> items = itemList;
        for (BrelvantaMeasurementsSegment *item : items)
            forgetItem(item);
        qDeleteAll(items);
    }
    // From here on the reset also runs with an empty item list, so the table row, the press state
    // and the Cleared report do not depend on there having been items.
    discardConcentricGroups();
    selectedItems.clear();
    itemList.clear();
    currentRow = 0;
    activeItem = nullptr;
    pressedButton = noButton;
    editPressed = false;
    measurementsChanged(MeasurementChange::Cleared);
}

void BrelvantaSceneHandler::setCurrentRow(int row)
{
    // A negative row is ignored and the old one kept.
    if (row >= 0)
        currentRow = row;
}

void BrelvantaSceneHandler::discardConcentricGroups()
{
    qDeleteAll(concentricGroups);
    concentricGroups.clear();
}

void BrelvantaSceneHandler::forgetItem(BrelvantaMeasurementsSegment *item)
{
    // Does not touch itemList or delete anything; the callers do that afterwards. An override that
    // keeps further item pointers has to drop them here, while the item is still alive.
    selectedItems.removeAll(item);
    if (activeItem == item)
        activeItem = nullptr;
}

void BrelvantaSceneHandler::deleteItem(BrelvantaMeasurementsSegment *item)
{
    if (!item)
        return;
    // Runs first because the hook is given the item itself and may still need to look at it.
    updateConcentricGroup(item);
    forgetItem(item);
    // Listed once; mostly what was drawn last goes.
    const int index = itemList.lastIndexOf(item);
    // Items outside the list, such as overlays, give -1 and are still deleted below.
    if (index >= 0)
        itemList.removeAt(index);
    // Taken off first: an item deleted while still in the scene makes the
    // scene's index sweep every item it holds on its next look-up.
    QGraphicsItem *tile = item->parentItem();
    if (item->scene() == this)
        removeItem(item);
    delete item;
    // The tile was read before removeItem, which detaches an item from its parent. It is released
    // only after the item is gone, and may be null for an item that had no parent.
    tiles.release(tile);
}

BrelvantaMeasurementsSegment *BrelvantaSceneHandler::segmentOf(QGraphicsItem *element) const
{
    if (!element)
        return nullptr;
    QGraphicsItem *top = element;
    // Climbs from a line or label to the outermost parent but stops below a tile, because a tile
    // is a container for items and not part of a measurement. The picture and other plain elements
    // end at something that is no segment and give null.
    while (top->parentItem() && !ItemTiles::isTile(top->parentItem()))
        top = top->parentItem();
    return dynamic_cast<BrelvantaMeasurementsSegment *>(top);
}

QList<QGraphicsItem *> BrelvantaSceneHandler::elementsAround(QPointF point) const
{
    // The snap markers and the preview line are drawn near the pointer and would be found by
    // almost any press, so they are collected here to be skipped.
    MeasurementShared &shared = MeasurementShared::instance();
    const QGraphicsItem *markers[] = {shared.snapMarkerCircle(), shared.snapMarkerHLine(), shared.snapMarkerVLine(),
                                      shared.offsetPreviewLine()};
    QList<QGraphicsItem *> elements;
    const QList<QGraphicsItem *> found =
        items(QRectF(point.x() - 5, point.y() - 5, 10, 10), Qt::IntersectsItemShape, Qt::DescendingOrder);
    // The list runs from the topmost element to the lowest, an order the callers rely on. The
    // search box is 10 by 10 scene units: a press at (100, 60) covers 95 to 105 and 55 to 65.
    for (QGraphicsItem *element : found) {
        // A group's own shape is its bounding box: only its children count,
        // and of a counting item only its labels, not the cells that hold them.
        if (!element->isVisible() || dynamic_cast<BrelvantaMeasurementsSegment *>(element)
            || BrelvantaColorCounting::isLabelCell(element))
            continue;
        if (std::find(std::begin(markers), std::end(markers), element) != std::end(markers))
            continue;
        elements << element;
    }
    return elements;
}

namespace {

// The picture (any plain element) lowest under the pointer is not a target.
void dropPicture(QList<QGraphicsItem *> &elements, const std::function<bool(QGraphicsItem *)> &isItemPart)
{
    // Removes at most one element. A line, its label and the picture leave the line and label; if
    // the lowest element belongs to an item, nothing is removed.
    if (!elements.isEmpty() && !isItemPart(elements.last()))
        elements.removeLast();
}

} // namespace

void BrelvantaSceneHandler::mousePress(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    editPressed = false;
    QList<QGraphicsItem *> elements = elementsAround(p);
    // With nothing at all near the pointer, the selection and activeItem stay as they were.
    if (elements.isEmpty())
        return;
    // Cleared before any decision, so the paths that return without picking an item leave
    // mouseMove and mouseRelease with nothing to drag.
    activeItem = nullptr;

    if (event->button() == Qt::RightButton) {
        contextMenu(elements, event);
        return;
    }

    dropPicture(elements, [this](QGraphicsItem *e) { return segmentOf(e) != nullptr; });
    // A press on the bare picture deselects.
    if (elements.isEmpty()) {
        clearSelectedItems();
        pressedButton = noButton;
        return;
    }

    // An item already selected wins even when another lies above it, so a selected item can still
    // be dragged when covered. The rest of the selection is kept.
    for (QGraphicsItem *element : qAsConst(elements)) {
        BrelvantaMeasurementsSegment *item = segmentOf(element);
        if (item && selectedItems.contains(item)) {
            activeItem = item;
            item->mousePress(p);
            // Pressing alone is not an edit; the flag and the position let mouseMove report one
            // once the pointer has really moved.
            editPressed = itemList.contains(item);
            editPressPoint = p;
            return;
        }
    }

    BrelvantaMeasurementsSegment *first = segmentOf(elements.first());
    // The parts of one measurement share its name, so a press on a line and its own label asks
    // nothing. The menu appears when at least one element belongs to an item with a different
    // name.
    if (elements.size() >= 2 && first) {
        const QString firstName = first->getName();
        bool sameName = true;
        for (QGraphicsItem *element : qAsConst(elements)) {
            BrelvantaMeasurementsSegment *item = segmentOf(element);
            if (item && item->getName() != firstName)
                sameName = false;
        }
        if (!sameName) {
            clearSelectedItems();
            // After a choice the item is selected but activeItem stays null, so dragging it takes
            // another press. If the menu is dismissed, the code goes on and takes the topmost
            // item.
            if (chooseItem(elements, event->screenPos())) {
                pressedButton = noButton;
                return;
            }
        }
    }

    clearSelectedItems();
    activeItem = first;
    if (first) {
        selectedItems << first;
        first->setSelected();
        first->mousePress(p);
        editPressed = itemList.contains(first);
        editPressPoint = p;
    } else {
        pressedButton = noButton;
    }
}

bool BrelvantaSceneHandler::chooseItem(const QList<QGraphicsItem *> &elements, QPoint screenPos)
{
    QMenu menu;
    QList<QAction *> actions;
    QList<BrelvantaMeasurementsSegment *> offered;
    QStringList names;
    for (QGraphicsItem *element : elements) {
        BrelvantaMeasurementsSegment *item = segmentOf(element);
        // Skips plain elements and further parts of an item already offered, as the names are what
        // tells the entries apart.
        if (!item || names.contains(item->getName()))
            continue;
        names << item->getName();
        auto *action = new QAction(tr("Select") + QStringLiteral("= ") + item->getName(), this);
        // The position in offered ties the action to its item; it equals the size before the item
        // is appended.
        action->setData(offered.size());
        offered << item;
        actions << action;
        menu.addAction(action);
    }
    QAction *chosen = host->execMenu(menu, screenPos);
    BrelvantaMeasurementsSegment *item = nullptr;
    // The item is looked up before the actions are deleted, since its index is stored in the
    // chosen action. The actions have the scene as parent, so without the deletion they would pile
    // up with each menu.
    if (chosen && actions.contains(chosen))
        item = offered.value(chosen->data().toInt());
    qDeleteAll(actions);
    if (!item)
        return false;
    item->setSelected();
    selectedItems << item;
    return true;
}

void BrelvantaSceneHandler::contextMenu(const QList<QGraphicsItem *> &found, QGraphicsSceneMouseEvent *event)
{
    // Comes before the search for a target, so in full screen the zoom menu is shown even over the
    // bare picture.
    if (host->isFullScreen())
        host->showZoomMenu();
    QList<QGraphicsItem *> elements = found;
    dropPicture(elements, [this](QGraphicsItem *e) { return segmentOf(e) != nullptr; });
    if (elements.isEmpty())
        return;

    BrelvantaMeasurementsSegment *target = nullptr;
    for (QGraphicsItem *element : qAsConst(elements)) {
        BrelvantaMeasurementsSegment *item = segmentOf(element);
        if (item && selectedItems.contains(item)) {
            target = item;
            break;
        }
    }
    // With no selected item under the pointer the lowest element decides, unlike a left press,
    // which takes the topmost.
    if (!target)
        target = segmentOf(elements.last());
    if (!target)
        return;

    const int type = target->getType();
    // Gauge, calibration line and overlays have no entries to offer here; the press simply ends.
    if (type == GAUGE_ACTION || type == CALIBRATE_ACTION || type == RECTANGLE_ACTION || type == RULER_ACTION) {
        pressedButton = noButton;
        return;
    }

    QString text;
    const bool measuring = dynamic_cast<BrelvantaItemsGroup *>(target) != nullptr;
    // annotationText both tests the item and fills in text, which the rename below uses as the old
    // wording.
    const bool annotation = !measuring && type != COUNT_ACTION && factory->annotationText(target, &text);
    if (type != COUNT_ACTION && !measuring && !annotation)
        return;

    QMenu menu;
    auto *deleteAction = new QAction(tr("Delete"), this);
    menu.addAction(deleteAction);
    QAction *renameAction = nullptr;
    if (annotation) {
        renameAction = new QAction(tr("Rename"), this);
        menu.addAction(renameAction);
    }
    QAction *chosen = host->execMenu(menu, event->screenPos());
    // Both answers are worked out before the actions are deleted, because they compare the chosen
    // pointer with them.
    const bool deleting = chosen && chosen == deleteAction;
    const bool renaming = chosen && renameAction && chosen == renameAction;
    delete deleteAction;
    delete renameAction;
    pressedButton = noButton;

    if (type == COUNT_ACTION) {
        if (!deleting)
            return;
        QGraphicsItem *label = elements.first();
        // A true result means the whole counting item has to go. Otherwise just the topmost label
        // is deleted, after checking that it still belongs to the target and not to another item
        // lying above it.
        if (factory->removeCount(target, label)) {
            deleteItem(target);
        } else if (segmentOf(label) == target) {
            delete label;
        }
        measurementsChanged(MeasurementChange::Edited);
        return;
    }

    if (deleting) {
        // Closes the gap in the numbering: with items 1, 2 and 3 of one type, deleting 2 turns 3
        // into 2. This has to come before deleteItem, as the index is lost once the target leaves
        // the list. Items of other types keep their numbers.
        const int index = itemList.indexOf(target);
        if (index >= 0) {
            for (int i = index + 1; i < itemList.size(); ++i) {
                if (itemList.at(i)->getType() == type)
                    if (auto *later = dynamic_cast<BrelvantaItemsGroup *>(itemList.at(i)))
                        later->decrementNumber();
            }
        }
        deleteItem(target);
        measurementsChanged(MeasurementChange::Edited);
        updateTable();
    } else if (renaming) {
        const QString renamed = factory->askAnnotationText(text, host->dialogParent());
        factory->setAnnotationText(target, renamed);
        // Confirming the same text is not counted as an edit, though the table is refilled either
        // way.
        if (renamed != text)
            measurementsChanged(MeasurementChange::Edited);
        updateTable();
    }
}

void BrelvantaSceneHandler::mouseMove(QGraphicsSceneMouseEvent *event)
{
    if (!activeItem)
        return;
    // The concentric group gets the move first; the active item moves by itself only when the
    // group declines.
    if (!moveConcentricGroup(event->scenePos()))
        activeItem->mouseMove(event->scenePos());
    // A click that stays on the press position leaves the measurements unchanged.
    if (editPressed && event->scenePos() != editPressPoint)
        measurementsChanged(MeasurementChange::Edited);
}

void BrelvantaSceneHandler::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    editPressed = false;
    if (activeItem)
        activeItem->mouseRelease(event->scenePos());
}

// ---------------------------------------------------------------------------
// Keys

void BrelvantaSceneHandler::keyPressEvent(QKeyEvent *event)
{
    // Remembers how Delete went down, because the deletion happens on release and Ctrl may have
    // been let go by then.
    if (event->key() == Qt::Key_Delete)
        plainDeletePressed = !(event->modifiers() & Qt::ControlModifier);
    QGraphicsScene::keyPressEvent(event);
}

void BrelvantaSceneHandler::keyReleaseEvent(QKeyEvent *event)
{
    // Ctrl+Delete is the clear command, which asks first. The ruler and
    // rectangle overlays go only with their own commands, which rely on the
    // overlay existing exactly while its flag is set.
    // Whichever key is let go first, a Delete pressed with Ctrl deletes nothing.
    const bool deleteKey = event->key() == Qt::Key_Delete && plainDeletePressed
                           && !(event->modifiers() & Qt::ControlModifier);
    if (event->key() == Qt::Key_Delete)
        plainDeletePressed = false;
    QList<BrelvantaMeasurementsSegment *> doomed;
    if (deleteKey) {
        // Collected into a separate list because deleteItem removes entries from selectedItems,
        // which must not change during this loop.
        for (BrelvantaMeasurementsSegment *item : qAsConst(selectedItems))
            if (item != rulerOverlay && item != rectangleOverlay && itemList.contains(item))
                doomed << item;
    }
    if (!doomed.isEmpty()) {
        // Unlike the context menu's Delete, the later items keep their numbers.
        for (BrelvantaMeasurementsSegment *item : qAsConst(doomed))
            deleteItem(item);
        // One report and one table update serve the whole batch, after the last item is gone.
        measurementsChanged(MeasurementChange::Edited);
        updateTable();
    }
    QGraphicsScene::keyReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// Foreground

QString BrelvantaSceneHandler::gridCaption() const
{
    const ImageCalibration shown = shownCalibration(*sceneData);
    // Multiplies units per pixel by the cell size in pixels: 0.05 mm and a grid of 40 give "Grid
    // Size:2mm".
    return QStringLiteral("Grid Size:") + shortest(shown.calibration * sceneData->gridSize) + shown.unit;
}

QFont BrelvantaSceneHandler::magnificationCaptionFont() const
{
    QFont font = sceneData->labelFont;
    // The text grows with the picture: a width of 1920 gives 34 pixels. The lower bound is there
    // because a font cannot have a pixel size of zero, which a scene narrower than 55 would give.
    font.setPixelSize(std::max(1, int(sceneRect().width() / 55)));
    font.setWeight(30);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString BrelvantaSceneHandler::magnificationCaption() const
{
    QString text = host->magnificationName();
    // The factor is added only for a listed name and while the host reports the head attached;
    // otherwise the name stands alone.
    if (cameraHeadModels.contains(text) && host->cameraHeadAttached())
        text += QStringLiteral("  Mag:") + host->magnificationFactorText();
    return text;
}

void BrelvantaSceneHandler::drawForeground(QPainter *painter, const QRectF &rect)
{
    const int W = int(sceneRect().width());
    const int H = int(sceneRect().height());
    const QPen pen = [this] {
        QPen p(sceneData->overlayColor, sceneData->penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        p.setCosmetic(true);
        return p;
    }();
    painter->setPen(pen);

    if (gridShown) {
        // Written as a negation so that a NaN is caught as well. The corrected size is stored
        // back, so the caption agrees with the lines, and a step of at least 1 keeps the loops
        // below advancing.
        if (!(sceneData->gridSize >= 1.0))
            sceneData->gridSize = 1.0;
        const double g = sceneData->gridSize;
        // An infinite size passes the check above and is stopped here; no grid or caption is drawn
        // for it.
        if (std::isfinite(g)) {
            // The picture's centre falls in the middle of a cell.
            const double x0 = std::fmod(double(W / 2), std::trunc(g)) - g / 2;
            // Worked for a width or height of 1000 and g = 60: 500 mod 60 is 20, less 30 gives
            // -10. The lines then fall at 470 and 530, with the centre 500 halfway between.
            const double y0 = std::fmod(double(H / 2), std::trunc(g)) - g / 2;
            // Up to 5000 lines fit without a heap allocation; a finer grid still works, as the
            // array then grows.
            QVarLengthArray<QLineF, 5000> lines;
            for (double x = x0; x < rect.right(); x += g)
                lines.append(QLineF(x, rect.top(), x, rect.bottom()));
            for (double y = y0; y < rect.bottom(); y += g)
                lines.append(QLineF(rect.left(), y, rect.right(), y));
            painter->drawLines(lines.constData(), lines.size());

            // The caption needs black text on an opaque patch. Background, mode and pen are put
            // back afterwards because the cross hair is drawn with the same painter.
            const QBrush background = painter->background();
            painter->setFont(sceneData->labelFont);
            painter->setPen(Qt::black);
            painter->setBackground(QBrush(QColor(255, 255, 255, 120)));
            painter->setBackgroundMode(Qt::OpaqueMode);
            // Placed from the bottom of the rectangle being painted, not from the bottom of the
            // scene.
            painter->drawText(QPointF(50, std::trunc(rect.bottom() - 30)), gridCaption());
            painter->setBackground(background);
            painter->setBackgroundMode(Qt::TransparentMode);
            painter->setPen(pen);
        }
    }

    if (crossHairShown) {
        // Each arm reaches a third of the picture from the centre, in whole pixels: a width of
        // 1000 gives a line from 167 to 833.
        const QLineF cross[] = {QLineF(W / 2 - W / 3, H / 2, W / 2 + W / 3, H / 2),
                                QLineF(W / 2, H / 2 - H / 3, W / 2, H / 2 + H / 3)};
        painter->drawLines(cross, 2);
    }

    if (magnificationTextShown) {
        const QFont font = magnificationCaptionFont();
        const QString text = magnificationCaption();
        // Text is placed by its baseline, so the baseline lies one font height down to keep the
        // letters below the top edge.
        const QPointF origin(10, font.pixelSize());
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setFont(font);
        painter->setPen(QPen(Qt::white, 5));
        painter->drawText(origin, text);
        // The same text is traced again as a path at the same origin and stroked in black, so the
        // white letters stay readable on light and dark pictures.
        QPainterPath outline;
        outline.addText(origin, font, text);
        painter->strokePath(outline, QPen(Qt::black, 1));
        painter->setPen(pen);
        painter->setFont(sceneData->labelFont);
    }
}

// ---------------------------------------------------------------------------
// Hooks

void BrelvantaSceneHandler::calibrationHook() {}
// These empty bodies let the base scene call its hooks unconditionally; a derived scene overrides
// those it needs.
void BrelvantaSceneHandler::snapToNearestPoint(QGraphicsSceneMouseEvent *) {}
void BrelvantaSceneHandler::updateConcentricGroup(BrelvantaMeasurementsSegment *) {}
// Returning false tells mouseMove that no group took the drag, so the active item is moved on its
// own.
bool BrelvantaSceneHandler::moveConcentricGroup(QPointF) { return false; }
void BrelvantaSceneHandler::setBackgroundVisibility(bool) {}
void BrelvantaSceneHandler::removeImageInfo() {}
void BrelvantaSceneHandler::storeCalibration(ImageCalibration) {}
void BrelvantaSceneHandler::undo() {}
void BrelvantaSceneHandler::redo() {}
void BrelvantaSceneHandler::showImageInfo() {}
void BrelvantaSceneHandler::unitChangedHook() {}
void BrelvantaSceneHandler::calibrateValues() {}
void BrelvantaSceneHandler::flipHorizontal(bool) {}
void BrelvantaSceneHandler::flipVertical(bool) {}
void BrelvantaSceneHandler::blackAndWhite(bool) {}
void BrelvantaSceneHandler::storeBackground() {}
void BrelvantaSceneHandler::changeBrightnessAndContrast(int, int) {}
void BrelvantaSceneHandler::unusedHook(qint32) {}

void BrelvantaSceneHandler::updateCategoryList(QStringList)
{
    // Leaves just a debug entry; the list passed in is not stored.
    qCDebug(lcScene) << "BrelvantaSceneHandler::updateCategoryList";
}

// Called after deletions and renames, once the item list is up to date, so an override can read
// the list as it stands.
void BrelvantaSceneHandler::updateTable() {}
void BrelvantaSceneHandler::measurementsChanged(MeasurementChange) {}
