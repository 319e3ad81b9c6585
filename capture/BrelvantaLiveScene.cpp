#include "capture/BrelvantaLiveScene.h"

BrelvantaLiveScene::BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData)
    : BrelvantaSceneHandler(mainWindow, sceneData)
{
}

void BrelvantaLiveScene::deleteScene()
{
    removeMeasurementLine();
    removeImageSavedText();
    clear();
}

void BrelvantaLiveScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}

void BrelvantaLiveScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void BrelvantaLiveScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void BrelvantaLiveScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
}
