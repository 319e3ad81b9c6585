#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

class MeasurementTableModel;

// The counting totals of a measurement table: per category, the sum (as
// integers) of the Value cells of the rows whose Tool cell is the category's
// name. The table's rows are followed through its model's signals, so that
// a table update costs the rows it changed, not a pass over every row; a
// change the signals do not tell row by row (a reset, a sort, other columns)
// makes the next call read the table again.
class CapillaryTotals
{
public:
    CapillaryTotals() = default;
    ~CapillaryTotals();
    CapillaryTotals(const CapillaryTotals &) = delete;
    CapillaryTotals &operator=(const CapillaryTotals &) = delete;

    QVector<int> totals(MeasurementTableModel *table, const QStringList &names);

    // Rows read ahead for the watched table (a picture's stored rows, read
    // while its pixels decode), and their totals, under the names last asked
    // for and those asked before them. While armed, every row removed and
    // then exactly as many rows inserted take these rows as read instead of
    // reading them again, when the names are still the same.
    void prepare(const MeasurementTableModel *rows);
    void armPrepared(bool armed) { m_armed = armed; }
    void dropPrepared();

private:
    // A row as last read: no text is kept (a table read from a picture has
    // ten thousand of them), only its tool's hash and which names it matched.
    struct Row
    {
        uint toolHash = 0;
        quint64 categories = 0; // a bit per name the tool is
        int value = 0;          // read once the tool is a category's
        bool counted = false;   // both cells present
        bool valueRead = false;
    };

    void watch(MeasurementTableModel *table);
    void unwatch();
    Row readRow(const MeasurementTableModel *table, int row) const;
    bool mayBeName(uint hash) const;
    quint64 categoriesOf(QStringView tool) const;
    static int readValue(const MeasurementTableModel *table, int row);
    void add(const Row &row, int sign);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);
    void rebuild();
    void resum();
    // The totals under other names, for rows as read under the current ones.
    QVector<int> sumsUnder(const QStringList &names, const QVector<Row> &rows,
                           const MeasurementTableModel *table) const;

    QPointer<MeasurementTableModel> m_table;
    QList<QMetaObject::Connection> m_connections;
    QVector<Row> m_rows;
    QStringList m_names;
    QVector<uint> m_nameHashes;
    quint64 m_nameHashBits = 0; // bit (hash % 64) of each name's hash
    QVector<int> m_totals;
    bool m_valid = false;
    // The window asks under two lists (the stored names and the counting
    // window's labels): the totals under the list asked before, while no row
    // changed since, so that asking in turn reads no row again.
    QStringList m_otherNames;
    QVector<int> m_otherTotals;
    bool m_otherValid = false;
    QVector<Row> m_prepared;
    QStringList m_preparedNames;
    QVector<int> m_preparedTotals;
    QStringList m_preparedOtherNames;
    QVector<int> m_preparedOtherTotals;
    bool m_hasPrepared = false;
    bool m_armed = false;
};
