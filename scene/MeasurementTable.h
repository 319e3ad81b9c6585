#pragma once

#include "items/MeasurementRow.h"

#include <QStringList>

class MeasurementTableModel;
class MeasurementTableView;
class QWidget;

// The measurement table of the main window: a four-column table ("Tool",
// "Parameter", "Value", "Unit") whose cells can be selected and nothing else. Rows come from the scene's items (the value a number) or
// from a picture's stored table (every cell a text).
class MeasurementTable
{
public:
    // The table as the main window builds it, hidden until its dock shows.
    static MeasurementTableView *create(QWidget *parent);

    // Puts the row's four cells into an existing row.
    static void setRow(MeasurementTableView *table, int row, const MeasurementRow &m);
    // Appends a row of texts (missing texts are empty); returns its index.
    static int appendTextRow(MeasurementTableView *table, const QStringList &texts);
    // Appends the thin black row that ends a table read from a side file.
    static int appendSeparatorRow(MeasurementTableView *table);
    // Rows marked as separators are not stored with a picture.
    static bool isSeparatorRow(const MeasurementTableView *table, int row);
    // The cell's text, or an empty text for a missing cell.
    static QString text(const MeasurementTableView *table, int row, int column);
    // The rows at the heights the table's own sizing to contents gives, in
    // time that does not lay out every cell: a row whose cells surely fit on
    // one line of the table's font has the height of any other such row.
    static void resizeRowsToContents(MeasurementTableView *table);
    // The same for a table that may be hidden: its rows are sized when it is
    // first shown, at the column widths it is shown with.
    static void resizeRowsToContentsWhenShown(MeasurementTableView *table);
    // While held, the rows of a shown table out of sight wait to be sized
    // (those the user reaches are sized still): a picture being opened
    // will likely replace them, and showing it comes first.
    static void holdIdleSizing(MeasurementTableView *table, bool held);
    // Lays out ahead the texts of the rows a shown table would show first
    // were these rows to fill it, which makes their first paint shorter.
    static void layOutCellsAhead(MeasurementTableView *table, const MeasurementTableModel &rows);
};
