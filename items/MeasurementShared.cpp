/*
 * Keeps one program-wide set of marker graphics and moves it between scenes. The four accessors
 * build an item on first use through ensure(), and SharedMarkerItem empties the slot when a scene
 * deletes the item, so the next accessor call builds a new one. A new item is hidden and on no
 * scene until attachTo() runs again.
 */
#include "items/MeasurementShared.h"

#include "items/SharedMarkerItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>

namespace {

template <class Item>
Item *ensure(Item *&slot)
{
    if (!slot) {
        // The item keeps the slot's address, so the slot must not move while the item lives; the
        // slots here are members of the single static object.
        slot = new SharedMarkerItem<Item>(&slot);
        slot->setVisible(false);
    }
    return slot;
}

template <class Item>
void destroy(Item *&slot)
{
    Item *item = slot;
    slot = nullptr; // the item must not report back into a slot being torn down
    if (item && item->scene())
        item->scene()->removeItem(item);
    delete item;
}

// The slot stays filled: removeItem() hands ownership back, so the same item can join another
// scene later.
template <class Item>
void takeOff(Item *item)
{
    if (item && item->scene())
        item->scene()->removeItem(item);
}

} // namespace

MeasurementShared &MeasurementShared::instance()
{
    static MeasurementShared shared;
    return shared;
}

MeasurementShared::MeasurementShared()
    : categoryBrushes{QBrush(Qt::red, Qt::SolidPattern), QBrush(Qt::blue, Qt::SolidPattern),
                      QBrush(Qt::green, Qt::SolidPattern), QBrush(QColor(170, 0, 0), Qt::SolidPattern),
                      QBrush(Qt::magenta, Qt::SolidPattern), QBrush(Qt::cyan, Qt::SolidPattern)}
{
}

MeasurementShared::~MeasurementShared()
{
    destroy(m_circle);
    destroy(m_hLine);
    destroy(m_vLine);
    destroy(m_preview);
}

QGraphicsEllipseItem *MeasurementShared::snapMarkerCircle() { return ensure(m_circle); }
QGraphicsLineItem *MeasurementShared::snapMarkerHLine() { return ensure(m_hLine); }
QGraphicsLineItem *MeasurementShared::snapMarkerVLine() { return ensure(m_vLine); }
QGraphicsLineItem *MeasurementShared::offsetPreviewLine() { return ensure(m_preview); }

void MeasurementShared::attachTo(QGraphicsScene *scene)
{
    if (!scene)
        return;
    // Going through the accessors rather than the slots rebuilds an item that an earlier scene
    // deleted.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(offsetPreviewLine()),
                                static_cast<QGraphicsItem *>(snapMarkerCircle()),
                                static_cast<QGraphicsItem *>(snapMarkerHLine()),
                                static_cast<QGraphicsItem *>(snapMarkerVLine())}) {
        if (item->scene() != scene) {
            if (item->scene())
                item->scene()->removeItem(item);
            scene->addItem(item);
        }
    }
    offsetPreviewLine()->setVisible(false);
}

void MeasurementShared::detach()
{
    // Reads the slots directly, so no item is built just to be taken off.
    takeOff(m_circle);
    takeOff(m_hLine);
    takeOff(m_vLine);
    takeOff(m_preview);
}

void MeasurementShared::showSnapMarker(bool show, double x, double y)
{
    if (show) {
        // With size 15 and centre (100, 50), the strokes span x 85 to 115 and y 35 to 65, and the
        // circle fills that box.
        const double s = snapMarkerSize;
        snapMarkerHLine()->setLine(x - s, y, x + s, y);
        snapMarkerVLine()->setLine(x, y - s, x, y + s);
        snapMarkerCircle()->setRect(x - s, y - s, 2 * s, 2 * s);
    }
    snapMarkerCircle()->setVisible(show);
    snapMarkerHLine()->setVisible(show);
    snapMarkerVLine()->setVisible(show);
}
