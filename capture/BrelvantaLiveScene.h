#pragma once

#include "scene/BrelvantaSceneHandler.h"

#include <QPointF>

// Minimal stand-in until the real class lands.
class BrelvantaLiveScene : public BrelvantaSceneHandler
{
    Q_OBJECT

public:
    BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData);

    void deleteScene() override;

signals:
    void moveScroll(QPointF delta);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};
