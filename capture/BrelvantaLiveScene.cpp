/*
 * Turns mouse and key input into scroll requests or calls to the base class's tool handlers, and
 * keeps the frame's item while everything else in the scene comes and goes. A press picks the
 * branch by setting panningActive or pressed; moves follow that flag and the release clears it.
 * The armed tool lives in the shared sceneData: a release that ends no pan parks it in
 * previousTool, and the next press brings it back.
 */
#include "capture/BrelvantaLiveScene.h"

#include "capture/CaptureLog.h"
#include "items/MeasurementAction.h"
#include "items/MeasurementShared.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

BrelvantaLiveScene::BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData)
    : BrelvantaSceneHandler(mainWindow, sceneData)
    , frameItem(new QGraphicsPixmapItem)
{
    addItem(frameItem);
}

BrelvantaLiveScene::~BrelvantaLiveScene()
{
    qCDebug(lcCapture) << "BrelvantaLiveScene::~BrelvantaLiveScene" << "exits";
    deleteScene();
    // The sweep in deleteScene() spares the frame, so it needs its own delete.
    delete frameItem;
}

void BrelvantaLiveScene::setFramePixmap(const QPixmap &pixmap, int reduction)
{
    // Keeps scene coordinates in camera pixels: a 4000 x 3000 camera frame delivered at reduction
    // 2 is a 2000 x 1500 pixmap, and scale 2 spreads it over 4000 x 3000 again.
    frameItem->setScale(reduction);
    frameItem->setPixmap(pixmap);
}

QPixmap BrelvantaLiveScene::framePixmap() const
{
    return frameItem->pixmap();
}

void BrelvantaLiveScene::deleteScene()
{
    hideGrid();
    hideCrossHair();
    if (isRulerShown())
        deleteRuler();
    rulerShown = false;
    if (isRectangleShown())
        deleteRectangle();
    rectangleShown = false;
    removeMeasurementLine();
    removeImageSavedText();
    clearAllItems();

    // The shared snap markers belong to every scene in turn: taken off, never deleted.
    MeasurementShared &shared = MeasurementShared::instance();
    const QList<QGraphicsItem *> sharedItems{shared.snapMarkerCircle(), shared.snapMarkerHLine(),
                                             shared.snapMarkerVLine(), shared.offsetPreviewLine()};
    // Listed only after the calls above, so it holds no pointer to an item they deleted.
    const QList<QGraphicsItem *> all = items();
    QList<QGraphicsItem *> doomed;
    for (QGraphicsItem *element : all) {
        // A child is deleted by its parent's destructor; listing it too would delete it twice.
        if (element == frameItem || element->parentItem())
            continue;
        if (sharedItems.contains(element))
            removeItem(element);
        else
            doomed.append(element);
    }
    qDeleteAll(doomed);
    highlightItemsAttached = false;
}

// ---------------------------------------------------------------------------
// Mouse

void BrelvantaLiveScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QApplication::restoreOverrideCursor();
    // A finished edit left "no change": the next press re-arms the last tool.
    if (sceneData->currentTool == NOCHANGE_ACTION)
        sceneData->currentTool = sceneData->previousTool;
    if (event->button() != Qt::MiddleButton && sceneData->currentTool != PAN_ACTION) {
        pressed = true;
        mousePress(event);
        update();
        return;
    }
    lastScreenPos = event->screenPos();
    panningActive = true;
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void BrelvantaLiveScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (panningActive) {
        // Screen positions, because scrolling shifts the scene under the pointer. Each move
        // reports only its own step: x going 100, 104, 109 emits 4, then 5.
        const QPoint d = event->screenPos() - lastScreenPos;
        lastScreenPos = event->screenPos();
        emit moveScroll(QPointF(d.x(), d.y()));
        return;
    }
    if (pressed)
        mouseMove(event);
    update();
}

void BrelvantaLiveScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QApplication::restoreOverrideCursor();
    if (panningActive) {
        // Returns before the tool is parked, so the pan tool stays armed for the next drag.
        panningActive = false;
        return;
    }
    pressed = false;
    mouseRelease(event);
    sceneData->previousTool = sceneData->currentTool;
    sceneData->currentTool = NOCHANGE_ACTION;
    update();
}

void BrelvantaLiveScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // The release that ends the double click copies this into previousTool, so the next press
    // finds no tool to re-arm unless mouseRelease() sets one.
    sceneData->currentTool = NOCHANGE_ACTION;
}

// ---------------------------------------------------------------------------
// Keys

void BrelvantaLiveScene::keyPressEvent(QKeyEvent *event)
{
    // Same signs as a drag: Shift+Right sends x -30, as if the picture were pulled 30 pixels left.
    if (event->matches(QKeySequence::SelectNextChar)) {
        qCDebug(lcCapture) << "RIGHT";
        emit moveScroll(QPointF(-30, 0));
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        qCDebug(lcCapture) << "LEFT";
        emit moveScroll(QPointF(30, 0));
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        qCDebug(lcCapture) << "UP";
        emit moveScroll(QPointF(0, 30));
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        qCDebug(lcCapture) << "DOWN";
        emit moveScroll(QPointF(0, -30));
    } else if (event->key() == Qt::Key_Escape) {
        if (host->isFullScreen())
            host->fullScreenView();
        clearSelectedItems();
    } else if (event->key() == Qt::Key_F11) {
        qCDebug(lcCapture) << "f11";
        host->captureImageClicked();
    }
    // Not the base's handling: the live scene has no item deletion by key.
    QGraphicsScene::keyPressEvent(event);
}

void BrelvantaLiveScene::keyReleaseEvent(QKeyEvent *event)
{
    qCDebug(lcCapture) << "BrelvantaLiveScene key release" << event->key();
    QGraphicsScene::keyReleaseEvent(event);
}
