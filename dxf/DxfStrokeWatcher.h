#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>

// What the drawing's stroke items tell the scene that paints them together
// (DxfOverlayScene): a hidden or shown item, which Qt does not tell the scene
// by itself. An interface of its own, so that the items know nothing of the
// scene or of how it paints them.
class DxfStrokeWatcher
{
public:
    virtual ~DxfStrokeWatcher() = default;
    virtual void strokeShownOrHidden(QGraphicsItem *item) = 0;

    // Called by the items' itemChange.
    static void itemChanged(QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change)
    {
        if (change != QGraphicsItem::ItemVisibleHasChanged)
            return;
        if (auto *watcher = dynamic_cast<DxfStrokeWatcher *>(item->scene()))
            watcher->strokeShownOrHidden(item);
    }
};
