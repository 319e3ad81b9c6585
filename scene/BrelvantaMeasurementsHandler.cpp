#include "scene/BrelvantaMeasurementsHandler.h"

BrelvantaMeasurementsHandler::BrelvantaMeasurementsHandler(QObject *mainWindow, SceneData *sceneData)
    : BrelvantaSceneHandler(mainWindow, sceneData)
{
}
