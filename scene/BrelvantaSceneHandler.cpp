#include "scene/BrelvantaSceneHandler.h"

BrelvantaSceneHandler::BrelvantaSceneHandler(QObject *mainWindow, SceneData *sceneData)
    : QGraphicsScene(mainWindow)
    , sceneData(sceneData)
    , mainWindow(mainWindow)
{
}
