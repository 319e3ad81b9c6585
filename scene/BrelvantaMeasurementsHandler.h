#pragma once

#include "scene/BrelvantaSceneHandler.h"

#include <QPointF>

// Minimal stand-in until the real class lands.
class BrelvantaMeasurementsHandler : public BrelvantaSceneHandler
{
    Q_OBJECT

public:
    BrelvantaMeasurementsHandler(QObject *mainWindow, SceneData *sceneData);

signals:
    void scrollingUp();
    void scrollingDown();
    void moveScroll(QPointF delta);
    void fullScreenClick(QPointF position);
};
