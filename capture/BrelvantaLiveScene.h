#pragma once

#include "scene/BrelvantaSceneHandler.h"

#include <QPointF>

// Minimal stand-in until the real class lands.
class BrelvantaLiveScene : public BrelvantaSceneHandler
{
    Q_OBJECT

public:
    BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData);

signals:
    void moveScroll(QPointF delta);
};
