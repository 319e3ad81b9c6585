#pragma once

#include "items/MeasurementRow.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The rows of the measurement table: four cells each ("Tool", "Parameter",
// "Value", "Unit"), selectable and nothing else. A cell holds a number or a
// text as it was put in; rows read from a picture keep their texts side by
// side in one block, so that ten thousand of them cost a few allocations
// rather than one per cell.
class MeasurementTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int columns = 4;

    explicit MeasurementTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Rows added at the end are empty, rows past n removed.
    void setRowCount(int n);
    // Every cell emptied, the rows kept.
    void clearContents();

    // Whether the cell holds anything (a row made empty holds nothing).
    bool hasCell(int row, int column) const;
    // What the cell shows: a number, a text, or nothing.
    QVariant cell(int row, int column) const;
    QString text(int row, int column) const;
    // Whether the cell holds a text, and *text its characters without a
    // copy, valid until the table changes.
    bool textOf(int row, int column, QStringView *text) const;
    // The same for a whole row in one call: bit c of the result is set when
    // cell c holds a text, and texts[c] is then its characters.
    unsigned textsOf(int row, std::array<QStringView, columns> *texts) const;
    void setCell(int row, int column, const QVariant &value);
    // The row's four cells, announced as one change.
    void setRow(int row, const MeasurementRow &m);
    // Rows of texts added at the end, announced as one change: cell
    // row * 4 + column is length characters of text from start (a negative
    // start, or a cell past the lists: an empty text).
    void appendTextRows(const QString &text, const std::vector<int> &starts, const std::vector<int> &lengths,
                        int rows);

    // Every cell holding something looks disabled (an exported table) until
    // it is written again.
    void disableCells();

    // The thin black row that ends a table read from a side file.
    void setSeparator(int row, bool separator);
    bool isSeparator(int row) const;

    // The rows of another table moved to the end of this one, announced as
    // one insertion; the other is left empty.
    void takeRowsFrom(MeasurementTableModel &other);

    // The same rows in another table (a copy to change without touching this one).
    void copyFrom(const MeasurementTableModel &other);

private:
    struct Row
    {
        std::array<QVariant, columns> cells;
        // A cell whose variant is empty takes its text from the block when
        // its start is not -1; -2: an empty text.
        std::array<int, columns> start{{-1, -1, -1, -1}};
        std::array<int, columns> length{{0, 0, 0, 0}};
        quint8 disabled = 0; // a bit per column
        bool separator = false;
    };

    bool valid(int row, int column) const;
    // Rows dropped whole, freed on Qt's pool: their cells are numbers and
    // texts, which any thread may free.
    static void freeAside(std::vector<Row> rows, QString texts);

    std::vector<Row> m_rows;
    QString m_texts;
    std::array<QVariant, columns> m_headers;
};
