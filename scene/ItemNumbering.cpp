#include "scene/ItemNumbering.h"

#include "items/BrelvantaItemsGroup.h"
#include "items/BrelvantaMeasurementsSegment.h"

#include <algorithm>

ItemNumbering::Entry ItemNumbering::entryOf(BrelvantaMeasurementsSegment *item)
{
    Entry entry;
    entry.type = item->getType();
    entry.counted = item->isVisible() && item->hasResult();
    if (auto *group = dynamic_cast<BrelvantaItemsGroup *>(item)) {
        entry.numbered = true;
        entry.number = group->getNumber();
    }
    return entry;
}

void ItemNumbering::include(const Entry &entry)
{
    if (!entry.counted)
        return;
    Series &series = m_series[entry.type];
    ++series.count;
    if (entry.numbered)
        ++series.numbers[entry.number];
}

void ItemNumbering::exclude(const Entry &entry)
{
    if (!entry.counted)
        return;
    Series &series = m_series[entry.type];
    --series.count;
    if (!entry.numbered)
        return;
    const auto it = series.numbers.find(entry.number);
    if (it != series.numbers.end() && --it->second == 0)
        series.numbers.erase(it);
}

void ItemNumbering::add(BrelvantaMeasurementsSegment *item)
{
    if (!item || m_stale || m_entries.contains(item))
        return;
    const Entry entry = entryOf(item);
    m_entries.insert(item, entry);
    include(entry);
}

void ItemNumbering::touch(BrelvantaMeasurementsSegment *item)
{
    if (item && !m_stale)
        m_touched.insert(item);
}

void ItemNumbering::forget(BrelvantaMeasurementsSegment *item)
{
    m_touched.remove(item);
    const auto it = m_entries.find(item);
    if (it == m_entries.end())
        return;
    exclude(it.value());
    m_entries.erase(it);
}

void ItemNumbering::invalidate()
{
    m_stale = true;
    m_entries.clear();
    m_series.clear();
    m_touched.clear();
}

void ItemNumbering::rebuild(const QList<BrelvantaMeasurementsSegment *> &items)
{
    invalidate();
    m_entries.reserve(items.size());
    for (BrelvantaMeasurementsSegment *item : items) {
        const Entry entry = entryOf(item);
        m_entries.insert(item, entry);
        include(entry);
    }
    m_stale = false;
}

int ItemNumbering::next(int type, const QList<BrelvantaMeasurementsSegment *> &items)
{
    if (m_stale) {
        rebuild(items);
    } else {
        // Only items of the list count; a touched overlay or a deleted item does not.
        for (BrelvantaMeasurementsSegment *item : qAsConst(m_touched)) {
            const auto it = m_entries.find(item);
            if (it == m_entries.end())
                continue;
            exclude(it.value());
            it.value() = entryOf(item);
            include(it.value());
        }
        m_touched.clear();
    }
    const auto series = m_series.constFind(type);
    if (series == m_series.constEnd())
        return 1;
    const int highest = series->numbers.empty() ? 0 : std::max(0, series->numbers.rbegin()->first);
    return std::max(series->count, highest) + 1;
}
