#include "window/CapillaryTotals.h"

#include "scene/MeasurementTableModel.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <cmath>

namespace {

constexpr int toolColumn = 0;
constexpr int valueColumn = 2;

} // namespace

CapillaryTotals::~CapillaryTotals()
{
    unwatch();
}

void CapillaryTotals::unwatch()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    m_table = nullptr;
    m_valid = false;
}

void CapillaryTotals::watch(MeasurementTableModel *table)
{
    unwatch();
    m_table = table;
    if (!table)
        return;
    QAbstractItemModel *model = table;
    const auto lost = [this] { m_valid = false; };
    m_connections << QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                      [this](const QModelIndex &parent, int first, int last) {
                                          if (m_valid && !parent.isValid())
                                              rowsInserted(first, last);
                                      })
                  << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                                      [this](const QModelIndex &parent, int first, int last) {
                                          if (m_valid && !parent.isValid())
                                              rowsRemoved(first, last);
                                      })
                  << QObject::connect(model, &QAbstractItemModel::dataChanged,
                                      [this](const QModelIndex &from, const QModelIndex &to) {
                                          if (!m_valid)
                                              return;
                                          if (from.column() > valueColumn || to.column() < toolColumn)
                                              return;
                                          rowsChanged(from.row(), to.row());
                                      })
                  << QObject::connect(model, &QAbstractItemModel::rowsMoved, lost)
                  << QObject::connect(model, &QAbstractItemModel::columnsInserted, lost)
                  << QObject::connect(model, &QAbstractItemModel::columnsRemoved, lost)
                  << QObject::connect(model, &QAbstractItemModel::columnsMoved, lost)
                  << QObject::connect(model, &QAbstractItemModel::modelReset, lost)
                  << QObject::connect(model, &QAbstractItemModel::layoutChanged, lost)
                  << QObject::connect(model, &QObject::destroyed, lost);
}

CapillaryTotals::Row CapillaryTotals::readRow(int row) const
{
    Row r;
    if (!m_table->hasCell(row, toolColumn) || !m_table->hasCell(row, valueColumn))
        return r;
    r.tool = cellText(row, toolColumn);
    // Every row keeps its value's text, read as a number only where a
    // category sums it: other names are then summed from the kept rows,
    // the table is not read again.
    r.value = cellText(row, valueColumn);
    r.counted = true;
    return r;
}

CapillaryTotals::Text CapillaryTotals::cellText(int row, int column) const
{
    Text t;
    if (!m_table->sharedTextOf(row, column, &t.shared, &t.start, &t.length)) {
        // A number: its text as the table shows it.
        t.shared = m_table->text(row, column);
        t.length = t.shared.size();
    }
    return t;
}

int CapillaryTotals::value(const Row &row)
{
    // A table loaded from a picture may write "3.0" for a count.
    return int(std::lround(QStringRef(&row.value.shared, row.value.start, row.value.length).toDouble()));
}

void CapillaryTotals::add(const Row &row, int sign)
{
    if (!row.counted)
        return;
    for (int k = 0; k < m_names.size(); ++k)
        if (row.tool.view() == QStringView(m_names.at(k)))
            m_totals[k] += sign * value(row);
}

void CapillaryTotals::rowsInserted(int first, int last)
{
    if (first < 0 || first > m_rows.size()) {
        m_valid = false;
        return;
    }
    QVector<Row> rows;
    rows.reserve(last - first + 1);
    for (int r = first; r <= last; ++r) {
        rows << readRow(r);
        add(rows.last(), +1);
    }
    m_rows.insert(first, rows.size(), Row());
    std::move(rows.begin(), rows.end(), m_rows.begin() + first);
}

void CapillaryTotals::rowsRemoved(int first, int last)
{
    if (first < 0 || last >= m_rows.size()) {
        m_valid = false;
        return;
    }
    // Every row going (a new picture, a cleared table) leaves nothing to count.
    if (first == 0 && last == m_rows.size() - 1) {
        m_totals.fill(0);
        m_rows.clear();
        return;
    }
    for (int r = first; r <= last; ++r)
        add(m_rows.at(r), -1);
    m_rows.remove(first, last - first + 1);
}

void CapillaryTotals::rowsChanged(int first, int last)
{
    if (first < 0 || last >= m_rows.size()) {
        m_valid = false;
        return;
    }
    for (int r = first; r <= last; ++r) {
        add(m_rows.at(r), -1);
        m_rows[r] = readRow(r);
        add(m_rows.at(r), +1);
    }
}

void CapillaryTotals::rebuild()
{
    const int rows = m_table->rowCount();
    m_rows.resize(rows);
    for (int r = 0; r < rows; ++r)
        m_rows[r] = readRow(r);
    m_valid = true;
    resum();
}

void CapillaryTotals::resum()
{
    m_totals.fill(0, m_names.size());
    for (const Row &row : qAsConst(m_rows))
        add(row, +1);
}

QVector<int> CapillaryTotals::totals(MeasurementTableModel *table, const QStringList &names)
{
    if (!table)
        return QVector<int>(names.size(), 0);
    if (table != m_table.data())
        watch(table);
    const bool renamed = names != m_names;
    m_names = names;
    // Whatever slipped past the signals shows as a different row count.
    if (!m_valid || m_rows.size() != table->rowCount())
        rebuild();
    else if (renamed)
        resum();
    return m_totals;
}
