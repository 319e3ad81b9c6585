#include "scene/MeasurementTableView.h"

#include "scene/MeasurementCellDelegate.h"
#include "scene/MeasurementRowHeader.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVector>

MeasurementTableView::MeasurementTableView(QWidget *parent)
    : QTableView(parent), m_rows(new MeasurementTableModel(this))
{
    // As the table's own row header is made.
    auto *header = new MeasurementRowHeader(this);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    setVerticalHeader(header);
    setModel(m_rows);
    setItemDelegate(new MeasurementCellDelegate(this));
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

namespace {

QVector<int> sectionSizes(const QHeaderView *header)
{
    QVector<int> sizes;
    for (int c = 0; c < header->count(); ++c)
        sizes << header->sectionSize(c);
    return sizes;
}

} // namespace

bool MeasurementTableView::scrollBarsToChange() const
{
    const auto toChange = [this](const QScrollBar *bar, Qt::ScrollBarPolicy policy) {
        return policy == Qt::ScrollBarAsNeeded && bar->isVisibleTo(this) != (bar->maximum() > bar->minimum());
    };
    return toChange(verticalScrollBar(), verticalScrollBarPolicy())
           || toChange(horizontalScrollBar(), horizontalScrollBarPolicy());
}

void MeasurementTableView::layOutHeaders()
{
    layOut([this] { updateGeometries(); });
}

void MeasurementTableView::layOutRows()
{
    layOut([this] { doItemsLayout(); });
}

void MeasurementTableView::layOut(const std::function<void()> &first)
{
    QHeaderView *columns = horizontalHeader();
    const QVector<int> widths = sectionSizes(columns);
    {
        // Told of a column resized, the view lays out and repaints the
        // columns at a timer of its own, after the window's paint already
        // due: a second paint of the table. Done here instead, below.
        const QSignalBlocker quiet(columns);
        first();
        // The scroll bars the new ranges call for are shown or hidden at a
        // queued call; laid out again now, the columns get the width they leave.
        if (scrollBarsToChange())
            updateGeometries();
        // The header resizes its stretched sections only at its next timer.
        QMetaObject::invokeMethod(columns, "resizeSections", Qt::DirectConnection);
    }
    if (sectionSizes(columns) != widths) {
        updateGeometries();
        viewport()->update();
    }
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
