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
    m_forgotten.insert(item);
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
    if (block.type == COUNT_ACTION)
        m_countingItems << item;
}

bool MeasurementTableUpdater::matchItems(const QList<BrelvantaMeasurementsSegment *> &items)
{
    const int known = m_blocks.size();
    // Nothing was deleted: the list can only have grown at its end.
    if (m_forgotten.isEmpty() && items.size() >= known && (known == 0 || items.at(known - 1) == m_blocks.last().raw)) {
        for (int i = known; i < items.size(); ++i)
            appendBlock(items.at(i));
        return true;
    }
    int b = 0;
    for (int i = 0; i < items.size(); ++i) {
        BrelvantaMeasurementsSegment *item = items.at(i);
        while (b < m_blocks.size() && (m_blocks.at(b).raw != item || m_forgotten.contains(item))) {
            Block &gone = m_blocks[b];
            if (!m_forgotten.contains(gone.raw) && items.indexOf(gone.raw, i) >= 0)
                return false; // the list was reordered
            gone.removed = true;
            ++b;
            if (gone.raw == item)
                break; // deleted, and a new item took its address
        }
        if (b < m_blocks.size() && m_blocks.at(b).raw == item && !m_blocks.at(b).removed) {
            ++b;
            continue;
        }
        appendBlock(item);
        b = m_blocks.size();
    }
    for (; b < known; ++b)
        m_blocks[b].removed = true;
    return true;
}

int MeasurementTableUpdater::findBlock(BrelvantaMeasurementsSegment *item) const
{
    // What changes is mostly what was drawn last.
    for (int b = m_blocks.size() - 1; b >= 0; --b)
        if (m_blocks.at(b).raw == item && !m_blocks.at(b).removed)
            return b;
    return -1;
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
        block.dirty = true;
        m_anyDirty = true;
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
            block.dirty = true;
            m_anyDirty = true;
        }
    }
}

void MeasurementTableUpdater::writeBlocks(QTableWidget *table, int firstRow)
{
    bool anyRemoved = false;
    int row = firstRow;
    for (int b = 0; b < m_blocks.size(); ++b) {
        const int shown = m_shownRows.at(b);
        Block &block = m_blocks[b];
        if (!block.dirty && !block.removed) {
            row += shown;
            continue;
        }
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
        m_shownRows[b] = wanted;
        block.dirty = false;
        anyRemoved = anyRemoved || block.removed;
        row += wanted;
    }
    if (!anyRemoved)
        return;
    int kept = 0;
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks.at(b).removed)
            continue;
        if (kept != b) {
            m_blocks[kept] = std::move(m_blocks[b]);
            m_shownRows[kept] = m_shownRows.at(b);
        }
        ++kept;
    }
    m_blocks.resize(kept);
    m_shownRows.resize(kept);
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
        m_countingItems.clear();
        for (BrelvantaMeasurementsSegment *item : items)
            appendBlock(item);
        firstNew = 0;
        m_polygonsChanged = true;
    } else {
        for (int b = 0; b < known; ++b) {
            if (!m_blocks.at(b).removed)
                continue;
            const Block &gone = m_blocks.at(b);
            m_anyDirty = true;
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
    m_forgotten.clear();
    m_firstRow = firstRow;
    m_rewrite = false;
    m_writing = false;
}
