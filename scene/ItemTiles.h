#pragma once

#include <QHash>
#include <QPointF>

class QGraphicsItem;
class QGraphicsScene;

// Holds the measurement items of a scene in tiles of the picture rather than
// each on its own at the top of the scene. The scene walks every top-level
// item after each change, however small; among thousands of items that walk
// was most of a gesture's cost. A tile draws nothing and sits at the picture's
// origin untransformed, so an item in it keeps its coordinates.
//
// Items are stacked in the order they were added, tile by tile: once anything
// else joins the top of the scene (an overlay, a note, the picture), the
// tiles so far are sealed and later items go to new ones, above it.
class ItemTiles
{
public:
    explicit ItemTiles(QGraphicsScene *scene);
    ~ItemTiles();
    ItemTiles(const ItemTiles &) = delete;
    ItemTiles &operator=(const ItemTiles &) = delete;

    // Puts a top-level item of the scene into the tile that covers point.
    void place(QGraphicsItem *item, QPointF point);
    // Later items go to new tiles, above whatever joined the scene since.
    void seal();
    // A tile left empty goes; anything else is left alone.
    void release(QGraphicsItem *formerParent);
    // Every empty tile goes.
    void releaseEmpty();

    static bool isTile(const QGraphicsItem *item);

private:
    class Tile;
    friend class Tile;
    void drop(Tile *tile);
    void forget(Tile *tile);

    QGraphicsScene *m_scene;
    QHash<quint64, Tile *> m_tiles;
    quint32 m_generation = 0;
};
