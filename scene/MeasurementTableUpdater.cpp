#include "scene/MeasurementTableUpdater.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "scene/MeasurementItemFactory.h"
#include "scene/MeasurementTable.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPainterPath>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

bool MeasurementTableUpdater::Fingerprint::operator==(const Fingerprint &o) const
{
    return shown == o.shown && number == o.number && factor == o.factor && unit == o.unit && name == o.name
           && bounds == o.bounds && children == o.children;
}

MeasurementTableUpdater::MeasurementTableUpdater() = default;

MeasurementTableUpdater::~MeasurementTableUpdater()
{
    unwatch();
}

void MeasurementTableUpdater::invalidate()
{
    m_rewrite = true;
}

void MeasurementTableUpdater::checkAll()
{
    m_checkAll = true;
}

void MeasurementTableUpdater::touch(BrelvantaMeasurementsSegment *item)
{
    if (item)
        m_touched.insert(item);
}

void MeasurementTableUpdater::forget(BrelvantaMeasurementsSegment *item)
{
    if (!item)
        return;
    const int b = findBlock(item);
    if (b >= 0) {
        m_blocks[b].removed = true;
        ++m_removedBlocks;
        m_justRemoved << b;
        m_blockOf.remove(item);
    }
    m_touched.remove(item);
    m_lastChanged.remove(item);
    m_countingItems.removeAll(item);
}

void MeasurementTableUpdater::watch(QTableWidget *table)
{
    unwatch();
    m_table = table;
    if (!table)
        return;
    // Whatever others write into the table, the next update starts over.
    QAbstractItemModel *model = table->model();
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
    m_shownRows.append(0);
    m_raws.append(item);
    m_blockOf.insert(item, m_blocks.size() - 1);
    if (block.type == COUNT_ACTION)
        m_countingItems << item;
}

bool MeasurementTableUpdater::matchItems(const QList<BrelvantaMeasurementsSegment *> &items)
{
    // Items leave the list only through forget, and new ones come at its
    // end: the blocks still there are the first items of the list.
    const int live = m_blocks.size() - m_removedBlocks;
    if (items.size() < live)
        return false;
    if (live > 0) {
        int first = 0;
        while (m_blocks.at(first).removed)
            ++first;
        int last = m_blocks.size() - 1;
        while (m_blocks.at(last).removed)
            --last;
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
    if (!block.dirty)
        m_dirtyBlocks << b;
    block.dirty = true;
    m_anyDirty = true;
}

void MeasurementTableUpdater::refreshRows(int b, MeasurementItemFactory *kinds)
{
    Block &block = m_blocks[b];
    const bool wasPolygon = block.polygon && block.print.shown;
    block.print = fingerprintOf(block);
    QPainterPath path;
    double area = 0;
    QString label;
    block.polygon = kinds && kinds->polygonArea(block.raw, &path, &area, &label);
    QList<MeasurementRow> rows;
    if (block.print.shown)
        rows = block.raw->getData();
    if (rows != block.rows) {
        block.rows = rows;
        markDirty(b);
    }
    // A polygon changed, came or went: the ratios are looked at again.
    if (wasPolygon || (block.polygon && block.print.shown))
        m_polygonsChanged = true;
}

void MeasurementTableUpdater::renumberedAfter(int b, int type, MeasurementItemFactory *kinds)
{
    // The menu's Delete renumbers the later items of the kind, the Delete key
    // does not: the next one tells which it was.
    for (int j = b + 1; j < m_blocks.size(); ++j) {
        const Block &later = m_blocks.at(j);
        if (later.removed || later.type != type || !later.group)
            continue;
        if (later.group->getNumber() == later.print.number)
            return;
        refreshRows(j, kinds);
    }
}

void MeasurementTableUpdater::refreshRatios(MeasurementItemFactory *kinds)
{
    struct Polygon
    {
        int block;
        QPainterPath path;
        double area;
        QString label;
    };
    QVector<Polygon> polygons;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const Block &block = m_blocks.at(b);
        if (block.removed || !block.polygon || !block.print.shown)
            continue;
        Polygon p{b, {}, 0, {}};
        if (kinds && kinds->polygonArea(block.raw, &p.path, &p.area, &p.label))
            polygons << p;
    }
    QVector<QList<MeasurementRow>> ratios(m_blocks.size());
    for (int i = 0; i < polygons.size(); ++i) {
        const Polygon &outer = polygons.at(i);
        const QRectF outerBounds = outer.path.boundingRect();
        for (int j = i + 1; j < polygons.size(); ++j) {
            const Polygon &inner = polygons.at(j);
            if (inner.area == 0)
                continue;
            // Nesting needs one bounding box to hold the other.
            const QRectF innerBounds = inner.path.boundingRect();
            if (!outerBounds.contains(innerBounds) && !innerBounds.contains(outerBounds))
                continue;
            if (!(outer.path.contains(inner.path) || inner.path.contains(outer.path)))
                continue;
            const float ratio = float(outer.area) / float(inner.area);
            ratios[outer.block] << MeasurementRow(
                outer.label + QLatin1Char('/') + inner.label,
                QCoreApplication::translate("BrelvantaMeasurementsHandler", "Ratio"),
                std::trunc(double(ratio) * 1000) / 10, QStringLiteral("%"));
        }
    }
    for (int b = 0; b < m_blocks.size(); ++b) {
        Block &block = m_blocks[b];
        if (!block.removed && block.ratios != ratios.at(b)) {
            block.ratios = ratios.at(b);
            markDirty(b);
        }
    }
}

void MeasurementTableUpdater::writeBlocks(QTableWidget *table, int firstRow)
{
    std::sort(m_dirtyBlocks.begin(), m_dirtyBlocks.end());
    m_dirtyBlocks.erase(std::unique(m_dirtyBlocks.begin(), m_dirtyBlocks.end()), m_dirtyBlocks.end());
    int row = firstRow;
    int b = 0;
    for (int d : qAsConst(m_dirtyBlocks)) {
        for (; b < d; ++b)
            row += m_shownRows.at(b);
        Block &block = m_blocks[d];
        const int shown = m_shownRows.at(d);
        const int wanted = block.removed ? 0 : block.rows.size() + block.ratios.size();
        if (wanted > shown) {
            for (int n = shown; n < wanted; ++n)
                table->insertRow(row + n);
        } else {
            for (int n = shown; n > wanted; --n)
                table->removeRow(row + wanted);
        }
        if (!block.removed) {
            int r = row;
            for (const MeasurementRow &m : qAsConst(block.rows))
                MeasurementTable::setRow(table, r++, m);
            for (const MeasurementRow &m : qAsConst(block.ratios))
                MeasurementTable::setRow(table, r++, m);
        }
        m_shownRows[d] = wanted;
        block.dirty = false;
        row += wanted;
        b = d + 1;
    }
    m_dirtyBlocks.clear();
}

void MeasurementTableUpdater::dropRemovedBlocks()
{
    int kept = 0;
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks.at(b).removed)
            continue;
        if (kept != b) {
            m_blocks[kept] = std::move(m_blocks[b]);
            m_shownRows[kept] = m_shownRows.at(b);
            m_raws[kept] = m_raws.at(b);
        }
        ++kept;
    }
    m_blocks.resize(kept);
    m_shownRows.resize(kept);
    m_raws.resize(kept);
    m_removedBlocks = 0;
    for (int b = 0; b < kept; ++b)
        m_blockOf[m_raws.at(b)] = b;
}

void MeasurementTableUpdater::update(QTableWidget *table, int firstRow,
                                     const QList<BrelvantaMeasurementsSegment *> &items,
                                     const QSet<BrelvantaMeasurementsSegment *> &changed, const QString &context,
                                     MeasurementItemFactory *kinds)
{
    if (!table)
        return;
    if (table != m_table.data()) {
        watch(table);
        m_rewrite = true;
    }
    if (firstRow != m_firstRow)
        m_rewrite = true;
    m_writing = true;
    bool checkAll = m_checkAll;
    m_checkAll = false;
    m_anyDirty = false;
    m_polygonsChanged = false;

    if (context != m_context)
        checkAll = true;
    m_context = context;
    const int known = m_blocks.size();
    if (!m_rewrite && !matchItems(items))
        m_rewrite = true;
    int firstNew = known;
    if (m_rewrite) {
        // The rows loaded with the picture stay above firstRow.
        table->setRowCount(firstRow);
        m_blocks.clear();
        m_shownRows.clear();
        m_raws.clear();
        m_blockOf.clear();
        m_removedBlocks = 0;
        m_dirtyBlocks.clear();
        m_countingItems.clear();
        for (BrelvantaMeasurementsSegment *item : items)
            appendBlock(item);
        firstNew = 0;
        m_polygonsChanged = true;
    } else {
        std::sort(m_justRemoved.begin(), m_justRemoved.end());
        for (int b : qAsConst(m_justRemoved)) {
            const Block &gone = m_blocks.at(b);
            markDirty(b);
            if (gone.polygon && gone.print.shown)
                m_polygonsChanged = true;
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
    QSet<BrelvantaMeasurementsSegment *> named = changed;
    named.unite(m_touched).unite(m_lastChanged);
    for (BrelvantaMeasurementsSegment *item : qAsConst(m_countingItems))
        named.insert(item);
    for (BrelvantaMeasurementsSegment *item : qAsConst(named)) {
        const int b = findBlock(item);
        if (b >= 0 && b < firstNew)
            refreshRows(b, kinds);
    }
    if (m_polygonsChanged)
        refreshRatios(kinds);
    if (m_anyDirty)
        writeBlocks(table, firstRow);

    m_lastChanged = changed;
    m_lastChanged.unite(m_touched);
    m_touched.clear();
    m_justRemoved.clear();
    // Those at the end go at once; the others when they are as many as the
    // blocks kept, as dropping them moves every later block.
    while (!m_blocks.isEmpty() && m_blocks.last().removed) {
        m_blocks.removeLast();
        m_shownRows.removeLast();
        m_raws.removeLast();
        --m_removedBlocks;
    }
    if (m_removedBlocks > 16 && 2 * m_removedBlocks > m_blocks.size())
        dropRemovedBlocks();
    m_firstRow = firstRow;
    m_rewrite = false;
    m_writing = false;
}
