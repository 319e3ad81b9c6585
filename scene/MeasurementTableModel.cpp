/*
 * Keeps the rows of a four-column table for Qt's views, each cell being a variant of its own or a
 * slice of one shared text block. Readers look at the variant first and at the slice second;
 * writing a cell sets the variant and gives up the slice. The slices are offsets into the block,
 * so whatever replaces or joins blocks must reset or shift them in the same step. Changes are
 * announced by the model's signals, on which views and other watchers of the table depend.
 */
#include "scene/MeasurementTableModel.h"

#include "platform/BackgroundJobs.h"

#include <QBrush>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
// A cell that holds an empty text (a start of -1: no cell at all).
constexpr int emptyText = -2;
} // namespace

MeasurementTableModel::MeasurementTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int MeasurementTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: asked about the children of a cell, it has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MeasurementTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

// The one range check for cells. It has to come before the casts to size_t, which would turn a
// negative index into a huge one.
bool MeasurementTableModel::valid(int row, int column) const
{
    return row >= 0 && row < int(m_rows.size()) && column >= 0 && column < columns;
}

QVariant MeasurementTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case Qt::BackgroundRole:
        // The separator is only a look; its row has cells like the others and they are still
        // returned.
        if (m_rows[size_t(index.row())].separator)
            return QBrush(Qt::black);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant MeasurementTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A heading that was not set, or another role, is left to the base class, which numbers the
    // sections from 1.
    if (orientation == Qt::Horizontal && section >= 0 && section < columns
        && (role == Qt::DisplayRole || role == Qt::EditRole) && m_headers[size_t(section)].isValid())
        return m_headers[size_t(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool MeasurementTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Display and edit role share this one value.
    m_headers[size_t(section)] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags MeasurementTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return Qt::NoItemFlags;
    // Bit c stands for column c, so column 2 tests the value 4. An empty cell stays selectable
    // even with its bit set, as the return asks for content too.
    const bool disabled = m_rows[size_t(index.row())].disabled & (1u << index.column());
    return disabled && hasCell(index.row(), index.column()) ? Qt::NoItemFlags : Qt::ItemIsSelectable;
}

bool MeasurementTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to the row count is allowed and appends.
    if (parent.isValid() || row < 0 || row > int(m_rows.size()) || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_rows.insert(m_rows.begin() + row, size_t(count), Row());
    endInsertRows();
    return true;
}

bool MeasurementTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > int(m_rows.size()))
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // With no row left nothing points into the block, so it can go together with the rows.
    if (count == int(m_rows.size())) {
        // The table of a picture replaced by another: its cells are freed on
        // a worker while the window shows the new picture.
        freeAside(std::exchange(m_rows, {}), std::exchange(m_texts, QString()));
    } else {
        // The block stays whole here, as the offsets of the remaining rows count from its start;
        // the characters of the removed rows simply lie unused.
        m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    }
    endRemoveRows();
    return true;
}

void MeasurementTableModel::freeAside(std::vector<Row> rows, QString texts)
{
    if (rows.empty())
        return;
    // Behind a shared pointer, a copy of the job copies a pointer and not the rows.
    auto dropped = std::make_shared<std::pair<std::vector<Row>, QString>>(std::move(rows), std::move(texts));
    // Moved all the way in, so that the worker holds the only reference.
    BackgroundJobs::withoutStop("memory let go", [dropped = std::move(dropped)]() mutable { dropped.reset(); });
}

// Works through insertRows and removeRows, so the signals come from there. A negative n counts as
// 0; going from 10 rows to 7 removes 3 rows from row 7 on.
void MeasurementTableModel::setRowCount(int n)
{
    const int rows = int(m_rows.size());
    if (n > rows)
        insertRows(rows, n - rows);
    else if (n < rows)
        removeRows(std::max(n, 0), rows - std::max(n, 0));
}

void MeasurementTableModel::clearContents()
{
    if (m_rows.empty())
        return;
    // A fresh Row also drops the disabled bits and the separator. Every offset is reset before the
    // block goes, so none is left pointing into it.
    for (Row &r : m_rows)
        r = Row();
    m_texts = QString();
    emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columns - 1));
}

bool MeasurementTableModel::hasCell(int row, int column) const
{
    if (!valid(row, column))
        return false;
    const Row &r = m_rows[size_t(row)];
    // An empty text counts as content; only a cell with neither a variant nor a start holds
    // nothing.
    return r.cells[size_t(column)].isValid() || r.start[size_t(column)] != -1;
}

QVariant MeasurementTableModel::cell(int row, int column) const
{
    if (!valid(row, column))
        return QVariant();
    const Row &r = m_rows[size_t(row)];
    const QVariant &v = r.cells[size_t(column)];
    if (v.isValid())
        return v;
    const int start = r.start[size_t(column)];
    if (start == -1)
        return QVariant();
    if (start == emptyText)
        return QString();
    // Copies the characters out of the block, so the result outlives later changes to the table,
    // unlike the views from textOf.
    return QString(m_texts.constData() + start, r.length[size_t(column)]);
}

QString MeasurementTableModel::text(int row, int column) const
{
    return cell(row, column).toString();
}

bool MeasurementTableModel::textOf(int row, int column, QStringView *text) const
{
    if (!valid(row, column))
        return false;
    const Row &r = m_rows[size_t(row)];
    const QVariant &v = r.cells[size_t(column)];
    if (v.isValid()) {
        // A number has no stored characters to point at, so the answer is false and *text stays
        // untouched.
        if (v.userType() != QMetaType::QString)
            return false;
        *text = *static_cast<const QString *>(v.constData());
        return true;
    }
    const int start = r.start[size_t(column)];
    if (start == -1)
        return false;
    *text = start == emptyText ? QStringView() : QStringView(m_texts.constData() + start, r.length[size_t(column)]);
    return true;
}

unsigned MeasurementTableModel::textsOf(int row, std::array<QStringView, columns> *texts) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return 0;
    const Row &r = m_rows[size_t(row)];
    // With a number in the third cell and texts in the others, bits 0, 1 and 3 are set: 11.
    // Entries whose bit is clear keep what the caller had in them.
    unsigned found = 0;
    for (size_t c = 0; c < columns; ++c) {
        const QVariant &v = r.cells[c];
        const int start = r.start[c];
        if (v.isValid()) {
            if (v.userType() != QMetaType::QString)
                continue;
            (*texts)[c] = *static_cast<const QString *>(v.constData());
        } else if (start == -1) {
            continue;
        } else {
            (*texts)[c] = start == emptyText ? QStringView() : QStringView(m_texts.constData() + start, r.length[c]);
        }
        found |= 1u << c;
    }
    return found;
}

void MeasurementTableModel::setCell(int row, int column, const QVariant &value)
{
    if (!valid(row, column))
        return;
    Row &r = m_rows[size_t(row)];
    r.cells[size_t(column)] = value;
    // Without this, a cell set to an invalid variant would show its old text from the block again
    // instead of being empty.
    r.start[size_t(column)] = -1;
    // Only this column is enabled again: 0xF with column 2 written becomes 0xB.
    r.disabled &= quint8(~(1u << column));
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

void MeasurementTableModel::setRow(int row, const MeasurementRow &m)
{
    if (!valid(row, 0))
        return;
    Row &r = m_rows[size_t(row)];
    r.cells = {{m.tool, m.parameter, m.value, m.unit}};
    // Any slices from the block are given up for the whole row. The separator flag is left as it
    // is.
    r.start = {{-1, -1, -1, -1}};
    r.disabled = 0;
    emit dataChanged(index(row, 0), index(row, columns - 1));
}

void MeasurementTableModel::appendTextRows(const QString &text, const std::vector<int> &starts,
                                           const std::vector<int> &lengths, int rows)
{
    if (rows < 1)
        return;
    // The block is shared, not copied, when the table holds no other.
    int base = 0;
    if (m_texts.isEmpty()) {
        m_texts = text;
    } else {
        // The new offsets count from the start of text, so they are moved by what the block
        // already holds: with 100 characters present, start 5 becomes 105.
        base = m_texts.size();
        m_texts += text;
    }
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + rows - 1);
    m_rows.resize(m_rows.size() + size_t(rows));
    // The shorter list sets the limit, so below it both lists can be read.
    const size_t known = std::min(starts.size(), lengths.size());
    for (int i = 0; i < rows; ++i) {
        Row &r = m_rows[size_t(first + i)];
        for (int c = 0; c < columns; ++c) {
            // Row 2, column 3 is entry 2 * 4 + 3 = 11.
            const size_t at = size_t(i) * columns + size_t(c);
            const int start = at < known ? starts[at] : -1;
            // The length is read only when start is not negative, which implies that the entry
            // exists. A length of 0 or less also gives an empty text, not an empty cell.
            if (start < 0 || lengths[at] <= 0) {
                r.start[size_t(c)] = emptyText;
            } else {
                r.start[size_t(c)] = base + start;
                r.length[size_t(c)] = lengths[at];
            }
        }
    }
    endInsertRows();
}

void MeasurementTableModel::takeRowsFrom(MeasurementTableModel &other)
{
    // Appending a table to itself would change the rows while they are being walked.
    if (&other == this || other.m_rows.empty())
        return;
    const int first = int(m_rows.size());
    const int count = int(other.m_rows.size());
    // The reset of the other table is open from before its rows are moved until it is empty, so
    // its views do not read rows half taken.
    other.beginResetModel();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    if (m_rows.empty()) {
        // Rows and block move together, so the offsets stay right without a shift.
        m_rows = std::move(other.m_rows);
        m_texts = std::move(other.m_texts);
    } else {
        // Offsets of the incoming rows are shifted by the length of the block already here: with
        // 40 characters, 3 becomes 43. The markers -1 and -2 are no offsets and must stay.
        const int base = m_texts.size();
        m_texts += other.m_texts;
        m_rows.reserve(m_rows.size() + other.m_rows.size());
        for (Row &r : other.m_rows) {
            for (int &start : r.start)
                if (start >= 0)
                    start += base;
            m_rows.push_back(std::move(r));
        }
    }
    // A vector that was moved from may hold anything, so it is cleared explicitly.
    other.m_rows.clear();
    other.m_texts = QString();
    endInsertRows();
    other.endResetModel();
}

void MeasurementTableModel::disableCells()
{
    if (m_rows.empty())
        return;
    // Sets the bits of all four columns, for empty cells too; flags passes over those.
    for (Row &r : m_rows)
        r.disabled = 0xF;
    emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columns - 1));
}

void MeasurementTableModel::setSeparator(int row, bool separator)
{
    // Setting the same state again emits nothing, so watchers of the table are not stirred for no
    // change.
    if (!valid(row, 0) || m_rows[size_t(row)].separator == separator)
        return;
    m_rows[size_t(row)].separator = separator;
    emit dataChanged(index(row, 0), index(row, columns - 1), {Qt::BackgroundRole});
}

bool MeasurementTableModel::isSeparator(int row) const
{
    return valid(row, 0) && m_rows[size_t(row)].separator;
}

void MeasurementTableModel::copyFrom(const MeasurementTableModel &other)
{
    // A full reset, as the number of rows may differ. Rows and block are copied together, which
    // keeps the offsets valid, and the headings come along.
    beginResetModel();
    m_rows = other.m_rows;
    m_texts = other.m_texts;
    m_headers = other.m_headers;
    endResetModel();
}
