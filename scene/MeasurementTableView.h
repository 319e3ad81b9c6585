#pragma once

#include "scene/MeasurementTableModel.h"

#include <QTableView>

#include <functional>

// The measurement table as the main window shows it: a table view of its own
// rows, with the row operations of a table widget.
class MeasurementTableView : public QTableView
{
    Q_OBJECT

public:
    explicit MeasurementTableView(QWidget *parent = nullptr);

    MeasurementTableModel *rows() const { return m_rows; }

    int rowCount() const { return m_rows->rowCount(); }
    int columnCount() const { return m_rows->columnCount(); }
    void setRowCount(int n) { m_rows->setRowCount(n); }
    void insertRow(int row) { m_rows->insertRows(row, 1); }
    void removeRow(int row) { m_rows->removeRows(row, 1); }
    void clearContents() { m_rows->clearContents(); }
    bool hasCell(int row, int column) const { return m_rows->hasCell(row, column); }
    QVariant cell(int row, int column) const { return m_rows->cell(row, column); }
    QString text(int row, int column) const { return m_rows->text(row, column); }
    void setCell(int row, int column, const QVariant &value) { m_rows->setCell(row, column, value); }
    void setHorizontalHeaderLabels(const QStringList &labels);

    // The view's own item options, which the delegate sizes a cell with.
    QStyleOptionViewItem itemOptions() const { return viewOptions(); }

    // Told, while set, of a row the view is about to show or to place by the
    // heights of the rows around it (a scroll, scrollTo, a larger view), so
    // that rows whose sizing waits are sized before they are seen.
    void setRowsWanted(std::function<void(int row)> wanted) { m_rowsWanted = std::move(wanted); }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // The headers laid out now for the rows as they are, as the view would
    // at its next layout: the row header is as wide as the rows' numbers
    // need, and the stretched columns share what it leaves.
    void layOutHeaders();

    // The rows laid out now and marked for the window's paint already due:
    // left to the view's timers, they would be laid out after that paint
    // and painted in a second one.
    void layOutRows();

    // Whether the sizing of rows out of sight waits (MeasurementTable::holdIdleSizing).
    bool idleSizingHeld() const { return m_idleSizingHeld; }
    void setIdleSizingHeld(bool held) { m_idleSizingHeld = held; }

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // first(), then the scroll bars and the stretched columns laid out for
    // it, the view told of resized columns at once.
    void layOut(const std::function<void()> &first);
    // Whether a scroll bar shown as needed is shown otherwise than its range asks.
    bool scrollBarsToChange() const;

    MeasurementTableModel *m_rows;
    std::function<void(int row)> m_rowsWanted;
    bool m_idleSizingHeld = false;
};
