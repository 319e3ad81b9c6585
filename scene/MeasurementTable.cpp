#include "scene/MeasurementTable.h"

#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {
const int separatorHeight = 3;
}

QTableWidget *MeasurementTable::create(QWidget *parent)
{
    auto *table = new QTableWidget(0, 4, parent);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("BrelvantaMainWindow", "Tool"),
                                      QCoreApplication::translate("BrelvantaMainWindow", "Parameter"),
                                      QCoreApplication::translate("BrelvantaMainWindow", "Value"),
                                      QCoreApplication::translate("BrelvantaMainWindow", "Unit")});
    table->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const int widths[] = {150, 60, 40, 20};
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[c]);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->hide();
    return table;
}

QTableWidgetItem *MeasurementTable::cell(const QVariant &data)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsSelectable);
    item->setData(Qt::DisplayRole, data);
    return item;
}

void MeasurementTable::setRow(QTableWidget *table, int row, const MeasurementRow &m)
{
    table->setItem(row, 0, cell(m.tool));
    table->setItem(row, 1, cell(m.parameter));
    table->setItem(row, 2, cell(m.value));
    table->setItem(row, 3, cell(m.unit));
}

int MeasurementTable::appendTextRow(QTableWidget *table, const QStringList &texts)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    for (int c = 0; c < 4; ++c)
        table->setItem(row, c, cell(texts.value(c)));
    return row;
}

int MeasurementTable::appendSeparatorRow(QTableWidget *table)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    for (int c = 0; c < 4; ++c) {
        QTableWidgetItem *item = cell(QString());
        item->setBackground(QBrush(Qt::black));
        table->setItem(row, c, item);
    }
    table->setRowHeight(row, separatorHeight);
    return row;
}

bool MeasurementTable::isSeparatorRow(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 1);
    return item && item->background().style() != Qt::NoBrush && item->background().color() == QColor(Qt::black);
}

QString MeasurementTable::text(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}
