#include "dxf/DXFGraphicsView.h"

#include <QWheelEvent>

void DXFGraphicsView::wheelEvent(QWheelEvent *event)
{
    emit scrollWheel(event);
}
