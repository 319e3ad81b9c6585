/*
 * Hands the scene's mouse events on as signals, with presses, releases and double clicks limited
 * to the left and right buttons. The event lives only as long as the handler runs, so receivers
 * need a direct connection.
 */
#include "dxf/DXFGraphicsScene.h"

#include <QGraphicsSceneMouseEvent>

namespace {
bool leftOrRight(const QGraphicsSceneMouseEvent *event)
{
    return event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
}
} // namespace

void DXFGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (leftOrRight(event))
        emit mousePressed(event);
}

void DXFGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Not filtered by button: a move event reports no button from button(), so the check would
    // drop every move.
    emit mouseMoved(event);
}

void DXFGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (leftOrRight(event))
        emit mouseReleased(event);
}

void DXFGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (leftOrRight(event))
        emit mouseDoubleClick(event);
}
