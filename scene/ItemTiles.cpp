#include "scene/ItemTiles.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace {

// Tiles along the picture's longer side: few enough that the scene's walk
// over its top-level items stays short, small enough that repainting a spot
// visits only the items near it.
constexpr int tilesAcross = 32;
constexpr double smallestTile = 32.0;

} // namespace

class ItemTiles::Tile : public QGraphicsItem
{
public:
    enum { Type = UserType + 0x7e1 };

    Tile(ItemTiles *owner, quint64 key)
        : m_owner(owner)
        , m_key(key)
    {
        setFlag(ItemHasNoContents);
    }
    ~Tile() override
    {
        if (m_owner)
            m_owner->forget(this);
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    quint64 key() const { return m_key; }
    void detach() { m_owner = nullptr; }

private:
    ItemTiles *m_owner;
    quint64 m_key;
};

ItemTiles::ItemTiles(QGraphicsScene *scene)
    : m_scene(scene)
{
}

ItemTiles::~ItemTiles()
{
    // The scene deletes its tiles after this goes.
    for (Tile *tile : qAsConst(m_tiles))
        tile->detach();
}

bool ItemTiles::isTile(const QGraphicsItem *item) { return item && item->type() == Tile::Type; }

void ItemTiles::place(QGraphicsItem *item, QPointF point)
{
    if (!item || item->scene() != m_scene || item->parentItem())
        return;
    const QRectF area = m_scene->sceneRect();
    const double side = std::max(smallestTile, std::max(area.width(), area.height()) / tilesAcross);
    const auto cell = [side](double at) {
        return quint32(std::clamp(std::floor(at / side), 0.0, double(4 * tilesAcross)));
    };
    const quint64 key = (quint64(m_generation) << 32) | (quint64(cell(point.y() - area.top())) << 16)
                        | quint64(cell(point.x() - area.left()));
    Tile *&tile = m_tiles[key];
    if (!tile) {
        // The item steps off while its new tile joins the scene: left where
        // it was, it would leave a gap in the scene's order of top-level
        // items, which the scene mends on the next addition by re-sorting
        // them all.
        m_scene->removeItem(item);
        tile = new Tile(this, key);
        m_scene->addItem(tile);
    }
    item->setParentItem(tile);
}

void ItemTiles::seal() { ++m_generation; }

void ItemTiles::release(QGraphicsItem *formerParent)
{
    if (!isTile(formerParent) || !formerParent->childItems().isEmpty())
        return;
    auto *tile = static_cast<Tile *>(formerParent);
    if (m_tiles.value(tile->key()) != tile)
        return;
    drop(tile);
}

void ItemTiles::releaseEmpty()
{
    QList<Tile *> empty;
    for (Tile *tile : qAsConst(m_tiles))
        if (tile->childItems().isEmpty())
            empty << tile;
    for (Tile *tile : qAsConst(empty))
        drop(tile);
}

void ItemTiles::drop(Tile *tile)
{
    // Taken off first: an item deleted while still in the scene makes the
    // scene's index sweep every item it holds on its next look-up.
    m_scene->removeItem(tile);
    delete tile;
}

void ItemTiles::forget(Tile *tile)
{
    const auto it = m_tiles.find(tile->key());
    if (it != m_tiles.end() && it.value() == tile)
        m_tiles.erase(it);
}
