#pragma once

#include "scene/BrelvantaSceneHandler.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>

class QGraphicsPixmapItem;

// The scene of the live view: the newest frame as one pixmap item under the
// measurement tools' overlays. The middle button, or any button with the pan
// tool, drags the picture (reported as moveScroll); Shift and the arrows
// scroll it; other clicks select items and open their menus.
class BrelvantaLiveScene : public BrelvantaSceneHandler
{
    Q_OBJECT

public:
    BrelvantaLiveScene(QObject *mainWindow, SceneData *sceneData);
    ~BrelvantaLiveScene() override;

    // A frame made n times smaller than the camera's (reduction n) is
    // shown n times as large, over the camera frame's area.
    void setFramePixmap(const QPixmap &pixmap, int reduction = 1);
    QPixmap framePixmap() const;
    QGraphicsPixmapItem *frameGraphicsItem() const { return frameItem; }

    // Everything goes but the frame: grid, cross hair, overlays and items.
    void deleteScene() override;

signals:
    // A scroll request in screen pixels.
    void moveScroll(QPointF delta);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool pressed = false;
    QPoint lastScreenPos;
    bool panningActive = false;
    QGraphicsPixmapItem *frameItem;
};
