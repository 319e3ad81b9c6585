/*
 * Keeps, for one watched table, the sum of the value column for each name in a list, matching
 * names against the tool column. totals() is the way in: it starts watching the table, reads it
 * whole when the kept rows can't be relied on, and otherwise answers from memory. Between calls
 * the model's signals correct the kept rows and sums by subtracting old rows and adding new ones.
 * A change that can't be followed row by row clears m_valid, and the next totals() reads again.
 * Sums for the previous list of names are kept beside the current ones, and prepare() can read
 * rows ahead of their insertion.
 */
#include "window/CapillaryTotals.h"

#include "scene/MeasurementTableModel.h"

#include <QAbstractItemModel>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// The dataChanged test in watch() treats these two as the ends of a range, so toolColumn has to
// stay the lower one.
constexpr int toolColumn = 0;
constexpr int valueColumn = 2;

} // namespace

CapillaryTotals::~CapillaryTotals()
{
    unwatch();
}

// The lambdas capture this and are connected without a context object, so they must be
// disconnected here before the object goes. The kept rows may stay, since a cleared m_valid makes
// totals() read them anew.
void CapillaryTotals::unwatch()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    m_table = nullptr;
    m_valid = false;
    m_otherValid = false;
}

void CapillaryTotals::watch(MeasurementTableModel *table)
{
    unwatch();
    m_table = table;
    if (!table)
        return;
    QAbstractItemModel *model = table;
    // For changes with no row-by-row correction: both sets of sums are given up and the next
    // totals() rebuilds.
    const auto lost = [this] {
        m_valid = false;
        m_otherValid = false;
    };
    m_connections << QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                      [this](const QModelIndex &parent, int first, int last) {
                                          // Cleared before rowsInserted() runs, because that call
                                          // may set it again from prepared sums.
                                          m_otherValid = false;
                                          if (m_valid && !parent.isValid())
                                              rowsInserted(first, last);
                                      })
                  << QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                                      [this](const QModelIndex &parent, int first, int last) {
                                          m_otherValid = false;
                                          if (m_valid && !parent.isValid())
                                              rowsRemoved(first, last);
                                      })
                  << QObject::connect(model, &QAbstractItemModel::dataChanged,
                                      [this](const QModelIndex &from, const QModelIndex &to) {
                                          // Skips a change lying wholly outside columns 0 to 2,
                                          // such as 3 to 5. A change to column 1 alone passes and
                                          // merely costs a reread.
                                          if (from.column() > valueColumn || to.column() < toolColumn)
                                              return;
                                          m_otherValid = false;
                                          if (!m_valid)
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

// A row lacking either cell comes back uncounted and is left out of the sums. The result depends
// on the current m_names and their hashes, so these must be set first.
CapillaryTotals::Row CapillaryTotals::readRow(const MeasurementTableModel *table, int row) const
{
    Row r;
    if (!table->hasCell(row, toolColumn) || !table->hasCell(row, valueColumn))
        return r;
    r.counted = true;
    // The tool's text is looked at in place where the table keeps it as text.
    QStringView tool;
    // Holds the tool's text when the table can't lend it; the view then points into this string,
    // so it has to live as long as the view.
    QString number;
    if (!table->textOf(row, toolColumn, &tool)) {
        number = table->text(row, toolColumn);
        tool = number;
    }
    r.toolHash = qHash(tool);
    r.categories = mayBeName(r.toolHash) ? categoriesOf(tool) : 0;
    // Only a category's value is read: the other rows are read again when a
    // name comes to match them.
    if (r.categories) {
        r.value = readValue(table, row);
        r.valueRead = true;
    }
    return r;
}

// A clear bit proves the hash belongs to no name; a set bit may be shared, so the list decides.
// Hash 130 tests bit 2, as does hash 66.
bool CapillaryTotals::mayBeName(uint hash) const
{
    // Most tools are no name: one bit of the hash tells most of them.
    return (m_nameHashBits >> (hash % 64)) & 1 ? m_nameHashes.contains(hash) : false;
}

// Bit k stands for name k, which limits the list to 64 names. A name listed twice sets two bits:
// tool "A" against A, B, A gives 5, and both places receive the value.
quint64 CapillaryTotals::categoriesOf(QStringView tool) const
{
    quint64 bits = 0;
    for (int k = 0; k < m_names.size(); ++k)
        if (tool == QStringView(m_names.at(k)))
            bits |= quint64(1) << k;
    return bits;
}

// Text that is no number counts as 0, and halves round away from zero, so "2.5" gives 3.
int CapillaryTotals::readValue(const MeasurementTableModel *table, int row)
{
    // A table loaded from a picture may write "3.0" for a count.
    return int(std::lround(table->text(row, valueColumn).toDouble()));
}

void CapillaryTotals::add(const Row &row, int sign)
{
    if (!row.counted || !row.categories)
        return;
    for (int k = 0; k < m_names.size(); ++k)
        if (row.categories & (quint64(1) << k))
            m_totals[k] += sign * row.value;
}

void CapillaryTotals::rowsInserted(int first, int last)
{
    if (first < 0 || first > m_rows.size()) {
        m_valid = false;
        return;
    }
    // Rows read ahead are taken over when they fill an empty table and the names are unchanged.
    // Only the row count is compared, not the contents, so the inserted rows must be the prepared
    // ones in the same order.
    if (m_armed && m_hasPrepared && first == 0 && m_rows.isEmpty() && last + 1 == m_prepared.size()
        && m_preparedNames == m_names) {
        m_rows = std::move(m_prepared);
        if (!m_preparedOtherNames.isEmpty()) {
            m_otherNames = m_preparedOtherNames;
            m_otherTotals = m_preparedOtherTotals;
            m_otherValid = true;
        }
        for (int k = 0; k < m_totals.size() && k < m_preparedTotals.size(); ++k)
            m_totals[k] += m_preparedTotals.at(k);
        dropPrepared();
        return;
    }
    // Makes room first so that later rows shift and indexes match the table again; rows 2 to 4
    // open three places.
    m_rows.insert(first, last - first + 1, Row());
    Row *rows = m_rows.data();
    for (int r = first; r <= last; ++r) {
        rows[r] = readRow(m_table, r);
        add(rows[r], +1);
    }
}

// Reads the rows of a table that is about to be inserted, using the current names, and leaves the
// running sums untouched. Without valid sums there is nothing to add to later, so it only drops
// what was prepared before.
void CapillaryTotals::prepare(const MeasurementTableModel *rows)
{
    dropPrepared();
    if (!rows || !m_valid)
        return;
    const int count = rows->rowCount();
    m_prepared.resize(count);
    m_preparedTotals.fill(0, m_names.size());
    for (int r = 0; r < count; ++r) {
        m_prepared[r] = readRow(rows, r);
        const Row &row = m_prepared.at(r);
        if (!row.counted || !row.categories)
            continue;
        for (int k = 0; k < m_names.size(); ++k)
            if (row.categories & (quint64(1) << k))
                m_preparedTotals[k] += row.value;
    }
    m_preparedNames = m_names;
    if (!m_otherNames.isEmpty()) {
        m_preparedOtherNames = m_otherNames;
        m_preparedOtherTotals = sumsUnder(m_otherNames, m_prepared, rows);
    }
    m_hasPrepared = true;
}

// The category bits in the rows belong to m_names, so other names are matched by text here, after
// the hash has ruled out most rows. The value is taken from the row if already read, and otherwise
// read at most once per row.
QVector<int> CapillaryTotals::sumsUnder(const QStringList &names, const QVector<Row> &rows,
                                        const MeasurementTableModel *table) const
{
    QVector<uint> hashes;
    for (const QString &name : names)
        hashes << qHash(name);
    QVector<int> sums(names.size(), 0);
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        if (!row.counted || !hashes.contains(row.toolHash))
            continue;
        const QString tool = table->text(r, toolColumn);
        int value = 0;
        bool valueRead = false;
        for (int k = 0; k < names.size(); ++k) {
            if (tool != names.at(k))
                continue;
            if (!valueRead) {
                value = row.valueRead ? row.value : readValue(table, r);
                valueRead = true;
            }
            sums[k] += value;
        }
    }
    return sums;
}

void CapillaryTotals::dropPrepared()
{
    m_prepared = QVector<Row>();
    m_preparedNames.clear();
    m_preparedTotals.clear();
    m_preparedOtherNames.clear();
    m_preparedOtherTotals.clear();
    m_hasPrepared = false;
}

// Runs before the table lets the rows go, and subtracts the kept values without asking the table.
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

// The old row has to be subtracted before it is overwritten. With a sum of 10, a value going from
// 3 to 5 gives 10 - 3 + 5 = 12.
void CapillaryTotals::rowsChanged(int first, int last)
{
    if (first < 0 || last >= m_rows.size()) {
        m_valid = false;
        return;
    }
    for (int r = first; r <= last; ++r) {
        add(m_rows.at(r), -1);
        m_rows[r] = readRow(m_table, r);
        add(m_rows.at(r), +1);
    }
}

// Reads all rows but adds nothing itself; resum() then forms the sums from zero.
void CapillaryTotals::rebuild()
{
    const int rows = m_table->rowCount();
    m_rows.resize(rows);
    for (int r = 0; r < rows; ++r)
        m_rows[r] = readRow(m_table, r);
    m_valid = true;
    resum();
}

// Serves a change of names without rereading the whole table: tool hashes and values already read
// are reused, while the category bits are worked out again for the new names.
void CapillaryTotals::resum()
{
    // The table still holds what the rows were read from: a row whose tool
    // a new name matches has its value read now.
    m_totals.fill(0, m_names.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        Row &row = m_rows[r];
        if (!row.counted)
            continue;
        // The tool's text is read only where its hash is a name's (the
        // same hash may still be another text).
        row.categories = mayBeName(row.toolHash) ? categoriesOf(m_table->text(r, toolColumn)) : 0;
        if (row.categories && !row.valueRead) {
            row.value = readValue(m_table, r);
            row.valueRead = true;
        }
        add(row, +1);
    }
}

// Returns one sum per name, in the order of names; a null table gives zeros and leaves the watched
// table as it was.
QVector<int> CapillaryTotals::totals(MeasurementTableModel *table, const QStringList &names)
{
    if (!table)
        return QVector<int>(names.size(), 0);
    if (table != m_table.data())
        watch(table);
    // Beyond the bits of a row, the table is read whole each time.
    if (names.size() > 64) {
        // Forgetting the names and the validity makes the next shorter list start from a full
        // read.
        m_names.clear();
        m_valid = false;
        m_otherValid = false;
        QVector<int> sums(names.size(), 0);
        for (int r = 0; r < table->rowCount(); ++r) {
            if (!table->hasCell(r, toolColumn) || !table->hasCell(r, valueColumn))
                continue;
            const QString tool = table->text(r, toolColumn);
            for (int k = 0; k < names.size(); ++k)
                if (tool == names.at(k))
                    sums[k] += int(std::lround(table->text(r, valueColumn).toDouble()));
        }
        return sums;
    }
    const bool renamed = names != m_names;
    const bool current = m_valid && m_rows.size() == table->rowCount();
    // The two lists are not swapped here, so callers asking in turn for lists A and B are both
    // answered without reading the table.
    if (renamed && current && m_otherValid && names == m_otherNames)
        return m_otherTotals;
    if (renamed) {
        // The outgoing sums are saved before m_names is replaced, and count as usable only if they
        // were current and had names.
        m_otherValid = current && !m_names.isEmpty();
        m_otherNames = m_names;
        m_otherTotals = m_totals;
        m_names = names;
        m_nameHashes.clear();
        m_nameHashBits = 0;
        for (const QString &name : names) {
            m_nameHashes << qHash(name);
            m_nameHashBits |= quint64(1) << (m_nameHashes.last() % 64);
        }
    }
    // Whatever slipped past the signals shows as a different row count.
    if (!m_valid || m_rows.size() != table->rowCount())
        rebuild();
    else if (renamed)
        resum();
    return m_totals;
}
