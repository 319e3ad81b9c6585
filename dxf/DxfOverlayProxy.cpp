#include "dxf/DxfOverlayProxy.h"

#include "dxf/DXFGraphicsView.h"

#include <QStyleOptionGraphicsItem>

void DxfOverlayProxy::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The view has no frame and no scroll bars: its viewport is the whole widget.
    auto *view = qobject_cast<DXFGraphicsView *>(this->widget());
    if (view && view->drawingCache() && option && view->paintCached(painter, option->exposedRect.toAlignedRect()))
        return;
    QGraphicsProxyWidget::paint(painter, option, widget);
}
