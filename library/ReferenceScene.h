#pragma once

#include <QGraphicsScene>

// The scene of the report's logo and reference areas: a left press asks to
// add a picture, a right press to remove it.
class ReferenceScene : public QGraphicsScene
{
    Q_OBJECT

public:
    using QGraphicsScene::QGraphicsScene;

signals:
    void mousePress(bool left);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};
