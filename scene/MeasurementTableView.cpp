#include "scene/MeasurementTableView.h"

#include "scene/MeasurementRowHeader.h"

MeasurementTableView::MeasurementTableView(QWidget *parent)
    : QTableView(parent), m_rows(new MeasurementTableModel(this))
{
    // As the table's own row header is made.
    auto *header = new MeasurementRowHeader(this);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    setVerticalHeader(header);
    setModel(m_rows);
}

void MeasurementTableView::setHorizontalHeaderLabels(const QStringList &labels)
{
    for (int c = 0; c < labels.size() && c < m_rows->columnCount(); ++c)
        m_rows->setHeaderData(c, Qt::Horizontal, labels.at(c));
}

void MeasurementTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The place is worked out from the heights of the rows before the target.
    // A copy: the sizing may end, and let go of it, in the call.
    if (const auto wanted = m_rowsWanted; wanted && index.isValid())
        wanted(index.row());
    QTableView::scrollTo(index, hint);
}

void MeasurementTableView::layOutHeaders()
{
    updateGeometries();
    // The header resizes its stretched sections only at its next timer.
    QMetaObject::invokeMethod(horizontalHeader(), "resizeSections", Qt::DirectConnection);
}

void MeasurementTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (const auto wanted = m_rowsWanted; wanted && dy != 0)
        wanted(std::max(0, rowAt(0)));
}

void MeasurementTableView::resizeEvent(QResizeEvent *event)
{
    // Before the scroll bar's range, which the last rows' heights give.
    if (const auto wanted = m_rowsWanted; wanted && rowCount() > 0) {
        wanted(std::max(0, rowAt(0)));
        wanted(rowCount() - 1);
    }
    QTableView::resizeEvent(event);
}
