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

private:
    // A cell's text as the table holds it: a part of a string shared with
    // the table (the block a picture's rows were read into), so that a row
    // kept costs no copy of its texts.
    struct Text
    {
        QString shared;
        int start = 0;
        int length = 0;
        QStringView view() const { return QStringView(shared).mid(start, length); }
    };
    struct Row
    {
        Text tool;
        Text value;
        bool counted = false; // both cells present
    };

    void watch(MeasurementTableModel *table);
    void unwatch();
    Row readRow(int row) const;
    Text cellText(int row, int column) const;
    static int value(const Row &row);
    void add(const Row &row, int sign);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);
    void rebuild();
    void resum();

    QPointer<MeasurementTableModel> m_table;
    QList<QMetaObject::Connection> m_connections;
    QVector<Row> m_rows;
    QStringList m_names;
    QVector<int> m_totals;
    bool m_valid = false;
};
