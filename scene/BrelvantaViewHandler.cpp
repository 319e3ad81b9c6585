#include "scene/BrelvantaViewHandler.h"

BrelvantaViewHandler::BrelvantaViewHandler(QGraphicsScene *scene)
    : QGraphicsView(scene)
{
}

void BrelvantaViewHandler::newAdjustment()
{
}
