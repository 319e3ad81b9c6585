#include "capture/BrelvantaLiveScene.h"

BrelvantaLiveScene::BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData)
    : BrelvantaSceneHandler(mainWindow, sceneData)
{
}
