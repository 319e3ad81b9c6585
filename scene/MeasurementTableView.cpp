#include "scene/MeasurementTableView.h"

MeasurementTableView::MeasurementTableView(QWidget *parent)
    : QTableView(parent), m_rows(new MeasurementTableModel(this))
{
    setModel(m_rows);
}

void MeasurementTableView::setHorizontalHeaderLabels(const QStringList &labels)
{
    for (int c = 0; c < labels.size() && c < m_rows->columnCount(); ++c)
        m_rows->setHeaderData(c, Qt::Horizontal, labels.at(c));
}
