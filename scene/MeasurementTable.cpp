#include "scene/MeasurementTable.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {
const int separatorHeight = 3;

// Whether the cell's text is one line of the table's own font however it is
// laid out in this width: no line break, every character a plain one of
// that font, and its advance (a pixel more for rounding) inside the width.
// Anything else (another font, an icon, a check box, an empty text) is left
// to the exact sizing.
bool surelyOneLine(const QTableWidgetItem *item, const QFontMetrics &metrics, int width)
{
    if (!item)
        return false;
    for (int role : {int(Qt::FontRole), int(Qt::DecorationRole), int(Qt::CheckStateRole), int(Qt::SizeHintRole)})
        if (item->data(role).isValid())
            return false;
    const QString text = item->text();
    if (text.isEmpty())
        return false;
    // The characters' own advances with a pixel each for kerning bound the
    // line from above; only a text near the width is measured whole.
    int widest = 1;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || !metrics.inFont(c))
            return false;
        widest += metrics.horizontalAdvance(c) + 1;
    }
    return widest <= width || metrics.horizontalAdvance(text) + 1 <= width;
}

} // namespace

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

void MeasurementTable::resizeRowsToContents(QTableWidget *table)
{
    QHeaderView *rows = table->verticalHeader();
    const QFontMetrics metrics(table->font());
    // The width a cell's text is laid out in: the column less the grid line
    // and the text margins on both sides.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
                       + (table->showGrid() ? 1 : 0);
    std::vector<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths.push_back(table->columnWidth(c) - margin);
    // All heights first, as the table's own sizing does: a row resized
    // between two measurements would make the next one find its place anew.
    const auto *view = static_cast<const QAbstractItemView *>(table);
    std::vector<int> heights(size_t(table->rowCount()));
    int oneLine = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        bool plain = true;
        for (int c = 0; c < table->columnCount() && plain; ++c)
            plain = table->isColumnHidden(c) || surelyOneLine(table->item(r, c), metrics, widths[size_t(c)]);
        if (plain && oneLine >= 0) {
            heights[size_t(r)] = oneLine;
            continue;
        }
        const int hint = std::max(view->sizeHintForRow(r), rows->sectionSizeHint(r));
        heights[size_t(r)] = std::clamp(hint, rows->minimumSectionSize(), rows->maximumSectionSize());
        if (plain)
            oneLine = heights[size_t(r)];
    }
    // Header repaints held back: each would look for the row's place anew.
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    for (int r = 0; r < table->rowCount(); ++r)
        if (rows->sectionSize(r) != heights[size_t(r)])
            rows->resizeSection(r, heights[size_t(r)]);
    rows->setUpdatesEnabled(updates);
}
