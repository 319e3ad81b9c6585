#include "scene/MeasurementTable.h"

#include <QBrush>
#include <QCoreApplication>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {
const int separatorHeight = 3;

// The table font's advances of the plain printable characters, taken once:
// asked of the font, each costs a look-up of the font's engine.
class PlainAdvances
{
public:
    explicit PlainAdvances(const QFont &font) : m_metrics(font)
    {
        for (ushort c = first; c <= last; ++c)
            m_advance[c - first] = m_metrics.inFont(QChar(c)) ? m_metrics.horizontalAdvance(QChar(c)) : -1;
    }

    // Whether the text is one line of the font however it is laid out in
    // this width: no line break, every character a plain one of the font,
    // and its advance (a pixel more for rounding) inside the width. An
    // empty text is left to the exact sizing.
    bool surelyOneLine(const QString &text, int width, bool measureWhole = true) const
    {
        if (text.isEmpty())
            return false;
        // The characters' own advances with a pixel each for kerning bound
        // the line from above; only a text near the width is measured whole.
        int widest = 1;
        int advances = 1;
        for (const QChar c : text) {
            if (c.unicode() < first || c.unicode() > last || m_advance[c.unicode() - first] < 0)
                return false;
            advances += m_advance[c.unicode() - first];
            widest += m_advance[c.unicode() - first] + 1;
        }
        if (widest <= width)
            return true;
        // Unless always asked to, a text is measured whole only when its
        // characters' advances alone fit: a longer one seldom does.
        return (measureWhole || advances <= width) && m_metrics.horizontalAdvance(text) + 1 <= width;
    }

private:
    static constexpr ushort first = 0x20;
    static constexpr ushort last = 0x7E;
    QFontMetrics m_metrics;
    int m_advance[last - first + 1];
};

// Whether the cell is one line of the table's own font. Anything else than a
// text (another font, an icon, a check box) is left to the exact sizing.
bool surelyOneLine(const QTableWidgetItem *item, const PlainAdvances &advances, int width)
{
    if (!item)
        return false;
    for (int role : {int(Qt::FontRole), int(Qt::DecorationRole), int(Qt::CheckStateRole), int(Qt::SizeHintRole)})
        if (item->data(role).isValid())
            return false;
    return advances.surelyOneLine(item->text(), width);
}

// A cell whose height depends only on its text and its column's width: a
// plain text and nothing else that the item delegate sizes.
bool onlyText(const QTableWidgetItem *item)
{
    if (!item || item->data(Qt::DisplayRole).userType() != QMetaType::QString)
        return false;
    for (int role : {int(Qt::FontRole), int(Qt::DecorationRole), int(Qt::CheckStateRole), int(Qt::SizeHintRole),
                     int(Qt::TextAlignmentRole)})
        if (item->data(role).isValid())
            return false;
    return true;
}

// The view's own item options, which the delegate sizes a cell with.
struct ViewOptions : QTableWidget {
    static QStyleOptionViewItem of(const QTableWidget *table)
    {
        return (table->*(&ViewOptions::viewOptions))();
    }
};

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

namespace {

// Whether the rows can be sized from their cells alone at chosen column
// widths: the view adds nothing to the delegate's sizes (no editors, every
// column measured).
bool sizedByCells(const QTableWidget *table)
{
    const int precision = table->verticalHeader()->resizeContentsPrecision();
    return table->wordWrap() && (precision == -1 || precision >= table->columnCount())
           && table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

std::vector<int> columnWidths(const QTableWidget *table)
{
    std::vector<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths.push_back(table->columnWidth(c));
    return widths;
}

// The rows at the heights the table's own sizing to contents gives with the
// columns at these widths.
void sizeRows(QTableWidget *table, const std::vector<int> &columnWidth)
{
    QHeaderView *rows = table->verticalHeader();
    table->ensurePolished();
    const PlainAdvances advances(table->font());
    // The width a cell's text is laid out in: the column less the grid line
    // and the text margins on both sides.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
                       + (table->showGrid() ? 1 : 0);
    const int columns = std::min(table->columnCount(), int(columnWidth.size()));
    std::vector<int> widths;
    for (int c = 0; c < columns; ++c)
        widths.push_back(columnWidth[size_t(c)] - margin);
    // A row's height is its highest cell's as the delegate sizes it when the
    // view adds nothing to that: no editors, every column measured. A cell's
    // height is then taken once per column and text (the tools, parameters
    // and units repeat), and once per column for all texts on one line.
    const bool byCells = columns == table->columnCount() && sizedByCells(table);
    QStyleOptionViewItem option = ViewOptions::of(table);
    std::vector<QHash<QString, int>> textHeights(static_cast<size_t>(columns));
    std::vector<int> lineHeights(static_cast<size_t>(columns), -1);
    const int grid = table->showGrid() ? 1 : 0;
    // All heights first, as the table's own sizing does: a row resized
    // between two measurements would make the next one find its place anew.
    const auto *view = static_cast<const QAbstractItemView *>(table);
    std::vector<int> heights(size_t(table->rowCount()));
    int oneLine = -1;
    // A row without a header item of its own shows its number in the
    // header: numbers of as many digits make headers of the same size.
    int numberHints[12];
    std::fill(std::begin(numberHints), std::end(numberHints), -1);
    const auto headerHint = [&](int r) {
        if (table->verticalHeaderItem(r))
            return rows->sectionSizeHint(r);
        int digits = 1;
        for (int n = r + 1; n >= 10; n /= 10)
            ++digits;
        int &hint = numberHints[digits];
        if (hint < 0)
            hint = rows->sectionSizeHint(r);
        return hint;
    };
    // Asked of the header, the least height is worked out from its style each time.
    const int minimumHeight = rows->minimumSectionSize();
    const int maximumHeight = rows->maximumSectionSize();
    for (int r = 0; r < table->rowCount(); ++r) {
        int hint = 0;
        bool measured = byCells;
        for (int c = 0; c < columns && measured; ++c) {
            if (table->isColumnHidden(c))
                continue;
            const QTableWidgetItem *item = table->item(r, c);
            const QModelIndex index = table->model()->index(r, c);
            option.rect = QRect(table->columnViewportPosition(c), table->rowViewportPosition(r),
                                columnWidth[size_t(c)], std::max(1, table->rowHeight(r)));
            if (!onlyText(item)) {
                hint = std::max(hint, table->itemDelegate(index)->sizeHint(option, index).height());
                continue;
            }
            const QString text = item->text();
            // A text well over the width is not measured whole here: the
            // delegate's measure is hardly dearer.
            const bool line = advances.surelyOneLine(text, widths[size_t(c)], false);
            QHash<QString, int> &known = textHeights[size_t(c)];
            int height = -1;
            if (line) {
                height = lineHeights[size_t(c)];
            } else {
                const auto found = known.constFind(text);
                if (found != known.constEnd())
                    height = *found;
            }
            if (height < 0) {
                height = table->itemDelegate(index)->sizeHint(option, index).height();
                if (line)
                    lineHeights[size_t(c)] = height;
                else
                    known.insert(text, height);
            }
            hint = std::max(hint, height);
        }
        if (measured) {
            hint += grid;
        } else {
            bool plain = true;
            for (int c = 0; c < columns && plain; ++c)
                plain = table->isColumnHidden(c) || surelyOneLine(table->item(r, c), advances, widths[size_t(c)]);
            if (plain && oneLine >= 0) {
                heights[size_t(r)] = oneLine;
                continue;
            }
            hint = view->sizeHintForRow(r);
            if (plain)
                oneLine = -2;
        }
        heights[size_t(r)] = std::clamp(std::max(hint, headerHint(r)), minimumHeight, maximumHeight);
        if (oneLine == -2)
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

// Sizes the rows of a hidden table when it is first shown, at the column
// widths it has now, or at once when its rows change before.
class PendingRowSizing : public QObject
{
public:
    explicit PendingRowSizing(QTableWidget *table) : QObject(table), m_table(table), m_widths(columnWidths(table))
    {
        setObjectName(name());
        table->installEventFilter(this);
        QAbstractItemModel *model = table->model();
        const auto now = [this] { finish(true); };
        m_links = {connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, now),
                   connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, now),
                   connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, now),
                   connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, now),
                   // Every cell goes (the table is cleared or destroyed):
                   // there is nothing to size any more.
                   connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { finish(false); }),
                   connect(model, &QAbstractItemModel::dataChanged, this, now),
                   connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex &, int first, int last) {
                               // No row left to size: nothing to do.
                               finish(!(first == 0 && last == m_table->rowCount() - 1));
                           })};
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_table && event->type() == QEvent::Show)
            finish(true);
        return false;
    }

    static QString name() { return QStringLiteral("pendingRowSizing"); }

    void finish(bool size)
    {
        for (const QMetaObject::Connection &link : qAsConst(m_links))
            disconnect(link);
        m_table->removeEventFilter(this);
        if (size)
            sizeRows(m_table, m_widths);
        deleteLater();
        setParent(nullptr);
    }

private:
    QTableWidget *m_table;
    std::vector<int> m_widths;
    QList<QMetaObject::Connection> m_links;
};

} // namespace

void MeasurementTable::resizeRowsToContents(QTableWidget *table)
{
    sizeRows(table, columnWidths(table));
}

void MeasurementTable::resizeRowsToContentsWhenShown(QTableWidget *table)
{
    // A sizing still waiting is overtaken by this one.
    if (QObject *pending = table->findChild<QObject *>(PendingRowSizing::name(), Qt::FindDirectChildrenOnly))
        static_cast<PendingRowSizing *>(pending)->finish(false);
    if (table->isVisible() || !sizedByCells(table))
        resizeRowsToContents(table);
    else
        new PendingRowSizing(table);
}
