#pragma once

#include "items/MeasurementRow.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QVector>

class BrelvantaItemsGroup;
class BrelvantaMeasurementsSegment;
class MeasurementItemFactory;
class MeasurementTableModel;

// Keeps the measurement table below the rows loaded with the picture equal
// to the rows of the scene's items (each visible item's results followed by
// the area ratios of the later polygons nested with it), rewriting only the
// rows of the items that changed, so that one more mark costs the same in a
// scene of ten thousand marks as in a small one.
//
// An item is asked for its rows again when it is new, when the scene names
// it (the one being drawn or edited, the selection, an item undone or
// redone: see touch), when it was named at the last update, when it counts
// (counting items gain and lose labels from their menus), or when a full
// check is asked for (a calibration change). The scene announces every item
// it deletes with forget. Any change made to the table from outside (rows
// loaded from a picture, a cleared table, merged rows, an export) makes the
// next update rewrite it whole.
class MeasurementTableUpdater
{
public:
    MeasurementTableUpdater();
    ~MeasurementTableUpdater();
    MeasurementTableUpdater(const MeasurementTableUpdater &) = delete;
    MeasurementTableUpdater &operator=(const MeasurementTableUpdater &) = delete;

    // items: the scene's item list; changed: items that may have changed;
    // context: what every item's rows depend on (the calibration and unit
    // system); when it differs from the last update, every item is checked.
    void update(MeasurementTableModel *table, int firstRow, const QList<BrelvantaMeasurementsSegment *> &items,
                const QSet<BrelvantaMeasurementsSegment *> &changed, const QString &context,
                MeasurementItemFactory *kinds);
    // The item changed in a way the next update is to look at.
    void touch(BrelvantaMeasurementsSegment *item);
    // The item leaves the scene's list and is deleted.
    void forget(BrelvantaMeasurementsSegment *item);
    // Every item may have changed (new calibrations): the next update checks each.
    void checkAll();
    // The next update rewrites every row.
    void invalidate();

private:
    struct Fingerprint
    {
        bool shown = false;
        int number = 0;
        double factor = 0;
        QString unit;
        QString name;
        QRectF bounds;
        int children = 0;
        bool operator==(const Fingerprint &o) const;
    };

    struct Block
    {
        BrelvantaMeasurementsSegment *raw = nullptr;
        BrelvantaItemsGroup *group = nullptr;
        int type = 0;
        Fingerprint print;
        QList<MeasurementRow> rows;
        QList<MeasurementRow> ratios;
        // A polygon's outline, area and label as last asked; wantRatios: it
        // is shown and takes part in the area ratios, inRatios: it did at
        // the last update, with the polygons of nested the ones nested with
        // it or holding it (block indices, ascending).
        QPainterPath path;
        QRectF bounds;
        double area = 0;
        QString label;
        QVector<int> nested;
        bool wantRatios = false;
        bool inRatios = false;
        bool polygon = false;
        bool dirty = false; // its rows in the table differ from rows + ratios
        bool removed = false;
    };

    static Fingerprint fingerprintOf(const Block &block);
    void watch(MeasurementTableModel *table);
    void unwatch();
    void appendBlock(BrelvantaMeasurementsSegment *item);
    bool matchItems(const QList<BrelvantaMeasurementsSegment *> &items);
    int findBlock(BrelvantaMeasurementsSegment *item) const;
    void markDirty(int b);
    void dropRemovedBlocks();
    void refreshRows(int b, MeasurementItemFactory *kinds);
    void renumberedAfter(int b, int type, MeasurementItemFactory *kinds);
    void refreshRatios();
    void unpair(int b);
    static bool nestedPair(const Block &a, const Block &b);
    void pairAll();
    void writeRatios(int b);
    void writeBlocks(MeasurementTableModel *table, int firstRow);

    // Blocks of deleted items stay, marked removed and without rows, until
    // they are many: dropping one would move every later block.
    QVector<Block> m_blocks;
    // Beside the blocks for a fast walk: the rows each has in the table now,
    // and its item.
    QVector<int> m_shownRows;
    // Their sum: the first block to write is found from the nearer end, and
    // undo and redo change the newest blocks.
    int m_shownTotal = 0;
    QVector<BrelvantaMeasurementsSegment *> m_raws;
    // The block of each item not removed: undoing or redoing far from the
    // newest item finds it at once.
    QHash<BrelvantaMeasurementsSegment *, int> m_blockOf;
    int m_removedBlocks = 0;
    // Blocks removed since the last update, and blocks whose rows are to be written.
    QVector<int> m_justRemoved;
    QVector<int> m_dirtyBlocks;
    // Polygons whose outline, area, label or presence changed since the last
    // update, and the polygons now in the ratios: only the changed ones are
    // tested again, against the others' kept outlines and bounds.
    QVector<int> m_shapeChanged;
    QVector<int> m_ratioBlocks;
    QVector<QRectF> m_ratioBounds; // their bounds, side by side for a fast pass
    QSet<BrelvantaMeasurementsSegment *> m_touched;
    QSet<BrelvantaMeasurementsSegment *> m_lastChanged;
    QList<BrelvantaMeasurementsSegment *> m_countingItems;
    QPointer<MeasurementTableModel> m_table;
    QList<QMetaObject::Connection> m_connections;
    QString m_context;
    int m_firstRow = -1;
    bool m_rewrite = true;
    bool m_checkAll = false;
    bool m_writing = false;
    bool m_anyDirty = false;
};
