#pragma once

#include <QGraphicsScene>

struct SceneData;

// Minimal stand-in until the real class lands.
class BrelvantaSceneHandler : public QGraphicsScene
{
    Q_OBJECT

public:
    BrelvantaSceneHandler(QObject *mainWindow, SceneData *sceneData);

    SceneData *sceneData;
    QObject *mainWindow;
};
