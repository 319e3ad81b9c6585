/*
 * Keeps the table's rows from firstRow down in step with a list of measurement items and rewrites
 * only the blocks that changed. An item's block has the same index in m_blocks, m_shownRows and
 * m_raws, and m_blockOf leads from the item to it. Between updates the callers only leave notes;
 * update then matches the items, refreshes their rows, works out the ratios of nested polygons and
 * writes the dirty blocks, in that order. Blocks hold plain pointers that update follows, so an
 * item must be passed to forget before it is deleted.
 */
#include "scene/MeasurementTableUpdater.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/MeasurementTableModel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

// A check of all items refreshes a block only when one of these differs. A change that shows in
// none of them has to come in through touch or the changed set.
bool MeasurementTableUpdater::Fingerprint::operator==(const Fingerprint &o) const
{
    return shown == o.shown && number == o.number && factor == o.factor && unit == o.unit && name == o.name
           && bounds == o.bounds && children == o.children;
}

MeasurementTableUpdater::MeasurementTableUpdater() = default;

MeasurementTableUpdater::~MeasurementTableUpdater()
{
    // The connections call a lambda that holds this object and has no receiver Qt could track, so
    // they must be cut before the object is gone.
    unwatch();
}

// Writes nothing yet: the next update drops the rows from firstRow on and builds them anew.
void MeasurementTableUpdater::invalidate()
{
    m_rewrite = true;
}

// Milder than invalidate: the next update compares fingerprints and keeps the blocks that still
// match. The request is used up by that one update.
void MeasurementTableUpdater::checkAll()
{
    m_checkAll = true;
}

void MeasurementTableUpdater::touch(BrelvantaMeasurementsSegment *item)
{
    // A set, so an item touched several times is refreshed once.
    if (item)
        m_touched.insert(item);
}

void MeasurementTableUpdater::forget(BrelvantaMeasurementsSegment *item)
{
    if (!item)
        return;
    const int b = findBlock(item);
    if (b >= 0) {
        // The block is only flagged and keeps its place, so the indices held in other lists stay
        // valid. Its rows leave the table at the next update.
        m_blocks[b].removed = true;
        ++m_removedBlocks;
        m_justRemoved << b;
        // Once out of the map, a second forget for the item finds no block and does not count the
        // removal twice.
        m_blockOf.remove(item);
    }
    // No set may keep the pointer: a new item at the same address would be taken for the old one.
    m_touched.remove(item);
    m_lastChanged.remove(item);
    m_countingItems.removeAll(item);
}

void MeasurementTableUpdater::watch(MeasurementTableModel *table)
{
    // The old connections go first; otherwise changes to the previous table would still force a
    // rewrite of this one.
    unwatch();
    m_table = table;
    if (!table)
        return;
    // Whatever others write into the table, the next update starts over.
    QAbstractItemModel *model = table;
    // The updater's own inserts and writes raise the same signals. Without the test of m_writing,
    // every update that writes would make the next one start over.
    const auto touched = [this] {
        if (!m_writing)
            m_rewrite = true;
    };
    m_connections << QObject::connect(model, &QAbstractItemModel::dataChanged, touched)
                  << QObject::connect(model, &QAbstractItemModel::rowsInserted, touched)
                  << QObject::connect(model, &QAbstractItemModel::rowsRemoved, touched)
                  << QObject::connect(model, &QAbstractItemModel::columnsInserted, touched)
                  << QObject::connect(model, &QAbstractItemModel::columnsRemoved, touched)
                  << QObject::connect(model, &QAbstractItemModel::modelReset, touched)
                  << QObject::connect(model, &QAbstractItemModel::layoutChanged, touched);
}

void MeasurementTableUpdater::unwatch()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

// Follows the raw pointer, so it is meant for blocks that are not removed. For an item that is no
// group, number, factor and unit keep their defaults and compare equal.
MeasurementTableUpdater::Fingerprint MeasurementTableUpdater::fingerprintOf(const Block &block)
{
    Fingerprint print;
    BrelvantaMeasurementsSegment *item = block.raw;
    print.shown = item->isVisible() && item->hasResult();
    if (block.group) {
        print.number = block.group->getNumber();
        print.factor = block.group->getFactor();
        print.unit = block.group->getUnit();
    }
    print.name = item->getName();
    print.bounds = item->boundingRect();
    print.children = item->childItems().size();
    return print;
}

void MeasurementTableUpdater::appendBlock(BrelvantaMeasurementsSegment *item)
{
    Block block;
    block.raw = item;
    block.group = dynamic_cast<BrelvantaItemsGroup *>(item);
    block.type = item->getType();
    m_blocks.append(block);
    // Nothing of the block is in the table yet, so it shows 0 rows and writeBlocks inserts all it
    // needs. The three lists must grow together to keep one index for all.
    m_shownRows.append(0);
    m_raws.append(item);
    m_blockOf.insert(item, m_blocks.size() - 1);
    // Items of this type are refreshed at every update, whether the caller names them or not.
    if (block.type == COUNT_ACTION)
        m_countingItems << item;
}

bool MeasurementTableUpdater::matchItems(const QList<BrelvantaMeasurementsSegment *> &items)
{
    // Items leave the list only through forget, and new ones come at its
    // end: the blocks still there are the first items of the list.
    const int live = m_blocks.size() - m_removedBlocks;
    // Fewer items than live blocks means that some left without forget, so the blocks cannot be
    // trusted and update starts over.
    if (items.size() < live)
        return false;
    if (live > 0) {
        int first = 0;
        // Both searches end, as at least one block here is not removed.
        while (m_blocks.at(first).removed)
            ++first;
        int last = m_blocks.size() - 1;
        while (m_blocks.at(last).removed)
            --last;
        // Only the two ends are compared, which spares a walk over all items. With blocks A, B
        // (removed) and C, two are live: the list must begin with A and have C at index 1, and
        // whatever follows is new.
        if (items.first() != m_raws.at(first) || items.at(live - 1) != m_raws.at(last))
            return false;
    }
    for (int i = live; i < items.size(); ++i)
        appendBlock(items.at(i));
    return true;
}

int MeasurementTableUpdater::findBlock(BrelvantaMeasurementsSegment *item) const
{
    return m_blockOf.value(item, -1);
}

void MeasurementTableUpdater::markDirty(int b)
{
    Block &block = m_blocks[b];
    // The flag keeps a block from being listed twice.
    if (!block.dirty)
        m_dirtyBlocks << b;
    block.dirty = true;
    m_anyDirty = true;
}

void MeasurementTableUpdater::refreshRows(int b, MeasurementItemFactory *kinds)
{
    Block &block = m_blocks[b];
    // Stored on every refresh, so the next check compares with the state the rows were made from.
    block.print = fingerprintOf(block);
    QPainterPath path;
    double area = 0;
    QString label;
    // Without a factory no item counts as a polygon, and there are no ratios.
    block.polygon = kinds && kinds->polygonArea(block.raw, &path, &area, &label);
    QList<MeasurementRow> rows;
    // A hidden item, or one without a result, keeps an empty list, which takes its rows out of the
    // table.
    if (block.print.shown)
        rows = block.raw->getData();
    if (rows != block.rows) {
        block.rows = rows;
        markDirty(b);
    }
    // A polygon that changed, came or went is tested again for nesting.
    const bool wanted = block.polygon && block.print.shown;
    // Not a polygon before and not one now: the ratios are not concerned.
    if (!wanted && !block.wantRatios)
        return;
    // The same polygon as before needs no new pairing. The path can be long, so it is compared
    // last.
    if (wanted && block.wantRatios && area == block.area && label == block.label && path == block.path)
        return;
    block.wantRatios = wanted;
    block.path = wanted ? path : QPainterPath();
    block.bounds = block.path.boundingRect();
    block.area = wanted ? area : 0;
    block.label = wanted ? label : QString();
    // Only noted here: the pairing is done once per update, when all items have been refreshed.
    m_shapeChanged << b;
}

void MeasurementTableUpdater::renumberedAfter(int b, int type, MeasurementItemFactory *kinds)
{
    // The menu's Delete renumbers the later items of the kind, the Delete key
    // does not: the next one tells which it was.
    for (int j = b + 1; j < m_blocks.size(); ++j) {
        const Block &later = m_blocks.at(j);
        if (later.removed || later.type != type || !later.group)
            continue;
        // Say 2 of 1, 2, 3, 4 was deleted. If the old 3 now says 2, it and the old 4 are
        // refreshed; if it still says 3, nothing was renumbered and the loop ends at once.
        if (later.group->getNumber() == later.print.number)
            return;
        refreshRows(j, kinds);
    }
}

// Either may be the outer one. The boxes are compared first because testing one path against
// another costs far more.
bool MeasurementTableUpdater::nestedPair(const Block &a, const Block &b)
{
    // Nesting needs one bounding box to hold the other.
    if (!a.bounds.contains(b.bounds) && !b.bounds.contains(a.bounds))
        return false;
    return a.path.contains(b.path) || b.path.contains(a.path);
}

void MeasurementTableUpdater::unpair(int b)
{
    Block &block = m_blocks[b];
    // Pairs are noted on both sides, so the block has to leave each partner's list as well.
    for (int other : qAsConst(block.nested)) {
        QVector<int> &list = m_blocks[other].nested;
        list.erase(std::remove(list.begin(), list.end(), b), list.end());
    }
    block.nested.clear();
    if (block.inRatios) {
        // Mostly one of the newest.
        const int at = m_ratioBlocks.lastIndexOf(b);
        // The two lists run in parallel and must lose the same position.
        m_ratioBlocks.remove(at);
        m_ratioBounds.remove(at);
    }
    block.inRatios = false;
}

void MeasurementTableUpdater::pairAll()
{
    // Every polygon against the ones whose left edge lies between its own
    // left and right edges: those are all the boxes it can hold.
    for (int b : qAsConst(m_ratioBlocks)) {
        // Pairs of the last round go first, or the lists would mix old and new partners.
        m_blocks[b].nested.clear();
        m_blocks[b].inRatios = false;
    }
    m_ratioBlocks.clear();
    m_ratioBounds.clear();
    for (int b = 0; b < m_blocks.size(); ++b) {
        Block &block = m_blocks[b];
        block.inRatios = !block.removed && block.wantRatios;
        if (block.inRatios) {
            m_ratioBlocks << b;
            m_ratioBounds << block.bounds;
        }
    }
    QVector<int> byLeft = m_ratioBlocks;
    std::sort(byLeft.begin(), byLeft.end(),
              [this](int a, int b) { return m_blocks.at(a).bounds.left() < m_blocks.at(b).bounds.left(); });
    for (int a : qAsConst(m_ratioBlocks)) {
        const Block &outer = m_blocks.at(a);
        // With left edges at 0, 10, 20 and 50 and an outer box from 10 to 30, the walk starts at
        // 10, takes in 20 and stops at 50.
        auto it = std::lower_bound(byLeft.begin(), byLeft.end(), outer.bounds.left(),
                                   [this](int k, double x) { return m_blocks.at(k).bounds.left() < x; });
        for (; it != byLeft.end() && m_blocks.at(*it).bounds.left() <= outer.bounds.right(); ++it) {
            const int b = *it;
            // Only boxes inside the outer one are taken; a box around it finds this pair on its
            // own turn.
            if (b == a || !outer.bounds.contains(m_blocks.at(b).bounds) || !nestedPair(outer, m_blocks.at(b)))
                continue;
            m_blocks[a].nested << b;
            m_blocks[b].nested << a;
        }
    }
    for (int b : qAsConst(m_ratioBlocks)) {
        QVector<int> &list = m_blocks[b].nested;
        // Two polygons with equal boxes find each other twice, once from each side, so doubles are
        // dropped. The order also fixes the order of the ratio rows.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
}

void MeasurementTableUpdater::writeRatios(int b)
{
    Block &block = m_blocks[b];
    if (block.removed)
        return;
    QList<MeasurementRow> ratios;
    // A block that is no longer paired ends up with an empty list, which removes the ratio rows it
    // had.
    if (block.inRatios) {
        for (int k : qAsConst(block.nested)) {
            const Block &inner = m_blocks.at(k);
            // A pair gets one row, in the block with the lower index, whichever polygon is the
            // larger. An area of 0 is passed over, as it would be the divisor.
            if (k < b || inner.area == 0)
                continue;
            const float ratio = float(block.area) / float(inner.area);
            // Percent with one decimal, cut off and not rounded: areas 2 and 3 give 0.6667, then
            // 666, then 66.6. If the lower block is the larger polygon, the value is above 100.
            ratios << MeasurementRow(block.label + QLatin1Char('/') + inner.label,
                                     QCoreApplication::translate("BrelvantaMeasurementsHandler", "Ratio"),
                                     std::trunc(double(ratio) * 1000) / 10, QStringLiteral("%"));
        }
    }
    if (block.ratios != ratios) {
        block.ratios = ratios;
        markDirty(b);
    }
}

void MeasurementTableUpdater::refreshRatios()
{
    // A block can be noted more than once in an update, and pairing it once is enough.
    std::sort(m_shapeChanged.begin(), m_shapeChanged.end());
    m_shapeChanged.erase(std::unique(m_shapeChanged.begin(), m_shapeChanged.end()), m_shapeChanged.end());
    QVector<int> affected;
    if (m_shapeChanged.size() > 64) {
        // Many at once (a new table, a picture): one sweep over all.
        for (int b : qAsConst(m_ratioBlocks))
            affected << b << m_blocks.at(b).nested;
        // Rebuilds every partner list, which is why the old partners are collected before it and
        // the new ones after: both may have rows to change.
        pairAll();
        affected << m_shapeChanged;
        for (int b : qAsConst(m_ratioBlocks))
            affected << m_blocks.at(b).nested;
    } else {
        for (int d : qAsConst(m_shapeChanged)) {
            // The old partners are noted before unpair clears them, as their ratio rows may have
            // to go.
            affected << d << m_blocks.at(d).nested;
            unpair(d);
            Block &changed = m_blocks[d];
            if (changed.removed || !changed.wantRatios)
                continue;
            const QRectF box = changed.bounds;
            // The changed block was just taken out by unpair, so it does not meet itself here. One
            // still waiting in m_shapeChanged may be met, and is paired afresh on its own turn.
            for (int k = 0; k < m_ratioBlocks.size(); ++k) {
                // Boxes apart hold neither; the rest as the pair test says.
                const QRectF &other = m_ratioBounds.at(k);
                if (other.left() > box.right() || other.right() < box.left() || other.top() > box.bottom()
                    || other.bottom() < box.top())
                    continue;
                const int o = m_ratioBlocks.at(k);
                if (!nestedPair(changed, m_blocks.at(o)))
                    continue;
                QVector<int> &theirs = m_blocks[o].nested;
                // Inserted in order on both sides, so the lists stay sorted as pairAll leaves
                // them.
                theirs.insert(std::lower_bound(theirs.begin(), theirs.end(), d), d);
                changed.nested.insert(std::lower_bound(changed.nested.begin(), changed.nested.end(), o), o);
                affected << o;
            }
            // Listed even without a partner, so that polygons changed later can find it.
            changed.inRatios = true;
            m_ratioBlocks << d;
            m_ratioBounds << box;
        }
    }
    m_shapeChanged.clear();
    // A block may be affected through several partners; its ratios are worked out once.
    std::sort(affected.begin(), affected.end());
    affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
    for (int b : qAsConst(affected))
        writeRatios(b);
}

void MeasurementTableUpdater::writeBlocks(MeasurementTableModel *table, int firstRow)
{
    // The table is walked from top to bottom with a running row, which needs the blocks in
    // ascending order.
    std::sort(m_dirtyBlocks.begin(), m_dirtyBlocks.end());
    m_dirtyBlocks.erase(std::unique(m_dirtyBlocks.begin(), m_dirtyBlocks.end()), m_dirtyBlocks.end());
    int row = firstRow;
    int b = 0;
    // For a first dirty block in the back half, the row is counted from the end. With firstRow 2,
    // blocks showing 3, 1, 4 and 2 rows and block 3 dirty: 2 + 10 - 2 = 10, the same as 2 + 3 + 1
    // + 4.
    if (!m_dirtyBlocks.isEmpty() && 2 * m_dirtyBlocks.first() > m_shownRows.size()) {
        b = m_dirtyBlocks.first();
        row = firstRow + m_shownTotal;
        for (int after = b; after < m_shownRows.size(); ++after)
            row -= m_shownRows.at(after);
    }
    for (int d : qAsConst(m_dirtyBlocks)) {
        // Clean blocks are stepped over by the number of rows they show.
        for (; b < d; ++b)
            row += m_shownRows.at(b);
        Block &block = m_blocks[d];
        const int shown = m_shownRows.at(d);
        // Rows are added or taken at the end of the block: at row 10 with 3 shown and 5 wanted,
        // two rows go in at row 13. A removed block wants none.
        const int wanted = block.removed ? 0 : block.rows.size() + block.ratios.size();
        // In one step: each step costs the header a pass over every row.
        if (wanted > shown)
            table->insertRows(row + shown, wanted - shown);
        else if (wanted < shown)
            table->removeRows(row + wanted, shown - wanted);
        // The whole block is written, the item's own rows first and the ratios after them. This
        // also ends the disabled look of an exported row.
        if (!block.removed) {
            int r = row;
            for (const MeasurementRow &m : qAsConst(block.rows))
                table->setRow(r++, m);
            for (const MeasurementRow &m : qAsConst(block.ratios))
                table->setRow(r++, m);
        }
        // The counts follow the table at once, as they are the only record of where a block's rows
        // lie.
        m_shownTotal += wanted - shown;
        m_shownRows[d] = wanted;
        block.dirty = false;
        row += wanted;
        b = d + 1;
    }
    m_dirtyBlocks.clear();
}

// Moves the kept blocks together and renumbers the indices to them. The lists of dirty, reshaped
// and just removed blocks are not renumbered, so they must be empty, as they are where update
// calls this.
void MeasurementTableUpdater::dropRemovedBlocks()
{
    // Removed blocks have left the ratios already: only the indices move.
    QVector<int> moved(m_blocks.size(), -1);
    // With block 1 of four removed, the new places are 0, -1, 1 and 2.
    for (int b = 0, next = 0; b < m_blocks.size(); ++b)
        if (!m_blocks.at(b).removed)
            moved[b] = next++;
    for (int &b : m_ratioBlocks) {
        // Has to happen before the blocks move, as b still is an old index here.
        for (int &k : m_blocks[b].nested)
            k = moved.at(k);
        b = moved.at(b);
    }
    int kept = 0;
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks.at(b).removed)
            continue;
        // The target lies before the source, in a slot already dealt with, so nothing still needed
        // is overwritten.
        if (kept != b) {
            m_blocks[kept] = std::move(m_blocks[b]);
            m_shownRows[kept] = m_shownRows.at(b);
            m_raws[kept] = m_raws.at(b);
        }
        ++kept;
    }
    m_blocks.resize(kept);
    m_shownRows.resize(kept);
    m_shownTotal = std::accumulate(m_shownRows.cbegin(), m_shownRows.cend(), 0);
    m_raws.resize(kept);
    m_removedBlocks = 0;
    // forget took the removed items out of the map, so only the kept ones need their new index.
    for (int b = 0; b < kept; ++b)
        m_blockOf[m_raws.at(b)] = b;
}

void MeasurementTableUpdater::update(MeasurementTableModel *table, int firstRow,
                                     const QList<BrelvantaMeasurementsSegment *> &items,
                                     const QSet<BrelvantaMeasurementsSegment *> &changed, const QString &context,
                                     MeasurementItemFactory *kinds)
{
    if (!table)
        return;
    // The counts of shown rows describe the old table and say nothing about another one.
    if (table != m_table.data()) {
        watch(table);
        m_rewrite = true;
    }
    // When the first row moves, every block's position moves with it.
    if (firstRow != m_firstRow)
        m_rewrite = true;
    // From here to the end, signals from the table are the updater's own and do not ask for a
    // rewrite.
    m_writing = true;
    bool checkAll = m_checkAll;
    m_checkAll = false;
    m_anyDirty = false;

    // Another context makes every known item a candidate, but only those whose fingerprint differs
    // are refreshed.
    if (context != m_context)
        checkAll = true;
    m_context = context;
    // Taken before matchItems appends, so that the blocks from this index on are the new ones.
    const int known = m_blocks.size();
    if (!m_rewrite && !matchItems(items))
        m_rewrite = true;
    int firstNew = known;
    if (m_rewrite) {
        // The rows loaded with the picture stay above firstRow.
        table->setRowCount(firstRow);
        // All lists that hold block indices or counts are emptied together; one left over would
        // point at the wrong blocks.
        m_blocks.clear();
        m_shownRows.clear();
        m_shownTotal = 0;
        m_raws.clear();
        m_blockOf.clear();
        m_removedBlocks = 0;
        m_dirtyBlocks.clear();
        m_countingItems.clear();
        m_shapeChanged.clear();
        m_ratioBlocks.clear();
        m_ratioBounds.clear();
        for (BrelvantaMeasurementsSegment *item : items)
            appendBlock(item);
        // Every block counts as new, so the loop below refreshes them all.
        firstNew = 0;
    } else {
        // In ascending order, so that renumbering is followed from the earliest gap on.
        std::sort(m_justRemoved.begin(), m_justRemoved.end());
        for (int b : qAsConst(m_justRemoved)) {
            Block &gone = m_blocks[b];
            markDirty(b);
            // A removed polygon goes through refreshRatios once more, so that its partners lose
            // the rows that name it.
            if (gone.wantRatios || gone.inRatios) {
                gone.wantRatios = false;
                m_shapeChanged << b;
            }
            if (gone.group)
                renumberedAfter(b, gone.type, kinds);
        }
    }

    for (int b = firstNew; b < m_blocks.size(); ++b)
        refreshRows(b, kinds);
    if (checkAll) {
        for (int b = 0; b < firstNew; ++b)
            if (!m_blocks.at(b).removed && !(fingerprintOf(m_blocks.at(b)) == m_blocks.at(b).print))
                refreshRows(b, kinds);
    }
    // Items named in the previous update are looked at once more, so a change made to them since
    // then still reaches the table.
    QSet<BrelvantaMeasurementsSegment *> named = changed;
    named.unite(m_touched).unite(m_lastChanged);
    for (BrelvantaMeasurementsSegment *item : qAsConst(m_countingItems))
        named.insert(item);
    for (BrelvantaMeasurementsSegment *item : qAsConst(named)) {
        const int b = findBlock(item);
        // Items without a block are passed over, and blocks from firstNew on were refreshed above.
        if (b >= 0 && b < firstNew)
            refreshRows(b, kinds);
    }
    // Before writing, as changed ratios mark further blocks dirty.
    if (!m_shapeChanged.isEmpty())
        refreshRatios();
    if (m_anyDirty)
        writeBlocks(table, firstRow);

    // Only what was named this time is kept, not the whole set above, so an item drops out after
    // one more update.
    m_lastChanged = changed;
    m_lastChanged.unite(m_touched);
    m_touched.clear();
    m_justRemoved.clear();
    // Those at the end go at once; the others when they are as many as the
    // blocks kept, as dropping them moves every later block.
    while (!m_blocks.isEmpty() && m_blocks.last().removed) {
        m_blocks.removeLast();
        m_shownTotal -= m_shownRows.takeLast();
        m_raws.removeLast();
        --m_removedBlocks;
    }
    // With 40 blocks, 20 removed ones stay and 21 are dropped. With 16 or fewer removed nothing is
    // moved.
    if (m_removedBlocks > 16 && 2 * m_removedBlocks > m_blocks.size())
        dropRemovedBlocks();
    m_firstRow = firstRow;
    m_rewrite = false;
    m_writing = false;
}
