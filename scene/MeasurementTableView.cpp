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
