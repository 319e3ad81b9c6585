#include "library/ReferenceScene.h"

#include <QGraphicsSceneMouseEvent>

void ReferenceScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The press is not passed on: the placeholder labels are not to be edited.
    if (event->button() == Qt::LeftButton)
        emit mousePress(true);
    else if (event->button() == Qt::RightButton)
        emit mousePress(false);
}
