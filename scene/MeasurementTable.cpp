#include "scene/MeasurementTable.h"

#include "scene/MeasurementTableView.h"

#include <QBrush>
#include <QCoreApplication>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <array>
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
        m_neutral = neutralsOf(font);
        signed char &digits = (*m_neutral)[plainCount];
        if (digits < 0) {
            bool alike = true;
            for (char d = '0'; d <= '9' && alike; ++d) {
                alike = m_advance[d - first] >= 0 && m_advance[d - first] == m_advance['0' - first];
                for (char e = '0'; e <= '9' && alike; ++e)
                    alike = m_metrics.horizontalAdvance(QString(QLatin1Char(d)) + QLatin1Char(e))
                            == 2 * m_advance['0' - first];
            }
            digits = alike ? 1 : 0;
        }
        m_digitsAlike = digits == 1;
    }

    // Whether the text is one line of the font however it is laid out in
    // this width: no line break, every character a plain one of the font,
    // and its advance (a pixel more for rounding) inside the width. An
    // empty text is left to the exact sizing.
    bool surelyOneLine(QStringView text, int width, bool measureWhole = true) const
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
        return (measureWhole || advances <= width) && wholeAdvance(text) + 1 <= width;
    }

    // What a text is laid out like: its digits all read as "0" when the
    // font lays every digit out alike beside each of its other characters
    // (one advance, no kerning that tells one digit from another), so that
    // "L1234" and "L5678", or "12.5" and "34.7", share one layout at any
    // width. Digits break into lines alike too. Any other text is its own.
    // Written into *key, whose room is kept from one text to the next.
    void layoutKey(QStringView text, QString *key) const
    {
        key->resize(int(text.size()));
        QChar *out = key->data();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const ushort u = text[i].unicode();
            out[i] = text[i];
            if (!m_digitsAlike)
                continue;
            if (u >= '0' && u <= '9') {
                out[i] = QLatin1Char('0');
            } else if (u < first || u > last || !digitNeutral(u)) {
                std::copy(text.begin(), text.end(), out);
                return;
            }
        }
    }

    // Whether the two texts are laid out alike (layoutKey gives both one
    // key), told without writing the key: neighbouring rows of a column
    // mostly hold one text or one form of number.
    bool sameLayout(QStringView a, QStringView b) const
    {
        if (a.size() != b.size())
            return false;
        bool digitsDiffer = false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            const ushort u = a[i].unicode();
            const ushort v = b[i].unicode();
            if (u == v)
                continue;
            if (!m_digitsAlike || u < '0' || u > '9' || v < '0' || v > '9')
                return false;
            digitsDiffer = true;
        }
        if (!digitsDiffer)
            return true;
        for (const QChar c : a) {
            const ushort u = c.unicode();
            if ((u < '0' || u > '9') && (u < first || u > last || !digitNeutral(u)))
                return false;
        }
        return true;
    }

private:
    static constexpr ushort first = 0x20;
    static constexpr ushort last = 0x7E;
    static constexpr int plainCount = last - first + 1;
    // Per plain character, and last for the digits among themselves: -1 not
    // known yet, 0 no, 1 yes.
    using Neutrals = std::array<signed char, plainCount + 1>;

    // Whether every digit is as wide beside the character, on either side,
    // as "0" is. Asked once per font and character.
    bool digitNeutral(ushort u) const
    {
        const signed char known = (*m_neutral)[u - first];
        return known < 0 ? learnDigitNeutral(u) : known == 1;
    }

    bool learnDigitNeutral(ushort u) const
    {
        bool alike = m_advance[u - first] >= 0;
        const QChar c(u);
        const int right = m_metrics.horizontalAdvance(QString(QLatin1Char('0')) + c);
        const int left = m_metrics.horizontalAdvance(QString(c) + QLatin1Char('0'));
        for (char d = '1'; d <= '9' && alike; ++d)
            alike = m_metrics.horizontalAdvance(QString(QLatin1Char(d)) + c) == right
                    && m_metrics.horizontalAdvance(QString(c) + QLatin1Char(d)) == left;
        (*m_neutral)[u - first] = alike ? 1 : 0;
        return alike;
    }

    // What was learnt of each font's characters beside digits, kept for
    // the program's run: a table is sized again and again in one font.
    static Neutrals *neutralsOf(const QFont &font)
    {
        static QHash<QString, Neutrals> fonts;
        auto found = fonts.find(font.key());
        if (found == fonts.end()) {
            Neutrals unknown;
            unknown.fill(-1);
            found = fonts.insert(font.key(), unknown);
        }
        return &*found;
    }

    // The advance of the whole text, measured once per layout: the values
    // of a long table share a few.
    int wholeAdvance(QStringView text) const
    {
        layoutKey(text, &m_key);
        const auto found = m_wholeAdvances.constFind(m_key);
        if (found != m_wholeAdvances.constEnd())
            return *found;
        const int advance = m_metrics.horizontalAdvance(text.toString());
        m_wholeAdvances.insert(m_key, advance);
        return advance;
    }

    QFontMetrics m_metrics;
    int m_advance[plainCount];
    mutable QHash<QString, int> m_wholeAdvances;
    mutable QString m_key;
    bool m_digitsAlike = false;
    Neutrals *m_neutral = nullptr;
};

// Whether the cell is one line of the table's own font (its cells hold
// plain numbers and texts, nothing else the delegate sizes).
bool surelyOneLine(const MeasurementTableView *table, int row, int column, const PlainAdvances &advances,
                   int width)
{
    return table->hasCell(row, column) && advances.surelyOneLine(table->text(row, column), width);
}

} // namespace

MeasurementTableView *MeasurementTable::create(QWidget *parent)
{
    auto *table = new MeasurementTableView(parent);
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

void MeasurementTable::setRow(MeasurementTableView *table, int row, const MeasurementRow &m)
{
    table->rows()->setRow(row, m);
}

int MeasurementTable::appendTextRow(MeasurementTableView *table, const QStringList &texts)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    for (int c = 0; c < 4; ++c)
        table->setCell(row, c, texts.value(c));
    return row;
}

int MeasurementTable::appendSeparatorRow(MeasurementTableView *table)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    for (int c = 0; c < 4; ++c)
        table->setCell(row, c, QString());
    table->rows()->setSeparator(row, true);
    table->setRowHeight(row, separatorHeight);
    return row;
}

bool MeasurementTable::isSeparatorRow(const MeasurementTableView *table, int row)
{
    return table->rows()->isSeparator(row);
}

QString MeasurementTable::text(const MeasurementTableView *table, int row, int column)
{
    return table->text(row, column);
}

namespace {

// Whether the rows can be sized from their cells alone at chosen column
// widths: the view adds nothing to the delegate's sizes (no editors, every
// column measured).
bool sizedByCells(const MeasurementTableView *table)
{
    const int precision = table->verticalHeader()->resizeContentsPrecision();
    return table->wordWrap() && (precision == -1 || precision >= table->columnCount())
           && table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

std::vector<int> columnWidths(const MeasurementTableView *table)
{
    std::vector<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths.push_back(table->columnWidth(c));
    return widths;
}

// The rows at the heights the table's own sizing to contents gives with the
// columns at these widths.
void sizeRows(MeasurementTableView *table, const std::vector<int> &columnWidth)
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
    QStyleOptionViewItem option = table->itemOptions();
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
    const MeasurementTableModel *cells = table->rows();
    QString key;
    std::vector<bool> hidden(size_t(columns), false);
    for (int c = 0; c < columns; ++c)
        hidden[size_t(c)] = table->isColumnHidden(c);
    // Each column's last text measured and its height: the next row's text
    // laid out alike has that height too.
    std::vector<QStringView> lastTexts(static_cast<size_t>(columns));
    std::vector<int> lastHeights(size_t(columns), -1);
    std::array<QStringView, MeasurementTableModel::columns> rowTexts;
    for (int r = 0; r < table->rowCount(); ++r) {
        int hint = 0;
        bool measured = byCells;
        const unsigned isText = measured ? cells->textsOf(r, &rowTexts) : 0;
        for (int c = 0; c < columns && measured; ++c) {
            if (hidden[size_t(c)])
                continue;
            // The delegate's own measure, where nothing known stands for it.
            const auto delegateHeight = [&] {
                const QModelIndex index = table->model()->index(r, c);
                option.rect = QRect(table->columnViewportPosition(c), table->rowViewportPosition(r),
                                    columnWidth[size_t(c)] - grid, std::max(1, table->rowHeight(r)));
                return table->itemDelegate(index)->sizeHint(option, index).height();
            };
            const QStringView text = c < MeasurementTableModel::columns ? rowTexts[size_t(c)] : QStringView();
            if (!((isText >> c) & 1)) {
                hint = std::max(hint, delegateHeight());
                continue;
            }
            int &lastHeight = lastHeights[size_t(c)];
            if (lastHeight >= 0 && advances.sameLayout(lastTexts[size_t(c)], text)) {
                hint = std::max(hint, lastHeight);
                continue;
            }
            // A text well over the width is not measured whole here: the
            // delegate's measure is hardly dearer.
            const bool line = advances.surelyOneLine(text, widths[size_t(c)], false);
            QHash<QString, int> &known = textHeights[size_t(c)];
            int height = -1;
            if (line) {
                height = lineHeights[size_t(c)];
            } else {
                advances.layoutKey(text, &key);
                const auto found = known.constFind(key);
                if (found != known.constEnd())
                    height = *found;
            }
            if (height < 0) {
                height = delegateHeight();
                if (line)
                    lineHeights[size_t(c)] = height;
                else
                    known.insert(key, height);
            }
            lastTexts[size_t(c)] = text;
            lastHeight = height;
            hint = std::max(hint, height);
        }
        if (measured) {
            hint += grid;
        } else {
            bool plain = true;
            for (int c = 0; c < columns && plain; ++c)
                plain = table->isColumnHidden(c) || surelyOneLine(table, r, c, advances, widths[size_t(c)]);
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
    // Each resize clamps to the least height, which the header works out
    // from its style again unless it has one set: held for the loop (every
    // row is at least that high already, so setting it resizes none).
    rows->setMinimumSectionSize(minimumHeight);
    // The first row whose height changes, found from the top: mostly the
    // first row. Asked of the header, each row's size costs a walk through
    // its bookkeeping, so the rows after it are not asked.
    int firstResized = -1;
    int firstOldSize = 0;
    for (int r = 0; r < table->rowCount() && firstResized < 0; ++r) {
        const int old = rows->sectionSize(r);
        if (old != heights[size_t(r)]) {
            firstResized = r;
            firstOldSize = old;
        }
    }
    // The height most rows get: the rows are many and mostly alike, of a
    // few heights.
    std::vector<std::pair<int, int>> rowsOfHeight;
    for (int r = std::max(firstResized, 0); firstResized >= 0 && r < table->rowCount(); ++r) {
        const int height = heights[size_t(r)];
        auto counted = std::find_if(rowsOfHeight.begin(), rowsOfHeight.end(),
                                    [height](const std::pair<int, int> &h) { return h.first == height; });
        if (counted == rowsOfHeight.end())
            rowsOfHeight.emplace_back(height, 1);
        else
            ++counted->second;
    }
    {
        // Told of each resized row, the view keeps every one and finds each
        // one's place at its next timer; told of the first, it lays out and
        // repaints from there down, which covers the others.
        const QSignalBlocker quiet(rows);
        const auto common = std::max_element(rowsOfHeight.cbegin(), rowsOfHeight.cend(),
                                             [](const auto &a, const auto &b) { return a.second < b.second; });
        // Set as the header's default, a height reaches every row in one
        // pass, a resize each costs a pass over the header's bookkeeping.
        // The default goes back to the style's, which leaves the rows as
        // they are; one the header was given by hand is left alone.
        const int styleDefault = std::max(
            rows->minimumSectionSize(), rows->style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, rows));
        if (common != rowsOfHeight.cend() && common->second > 32 && rows->defaultSectionSize() == styleDefault) {
            rows->setDefaultSectionSize(common->first);
            rows->resetDefaultSectionSize();
            // Every row has that height now: only the others are resized.
            for (int r = 0; r < table->rowCount(); ++r)
                if (heights[size_t(r)] != common->first)
                    rows->resizeSection(r, heights[size_t(r)]);
        } else {
            for (int r = firstResized; r >= 0 && r < table->rowCount(); ++r)
                if (rows->sectionSize(r) != heights[size_t(r)])
                    rows->resizeSection(r, heights[size_t(r)]);
        }
    }
    if (firstResized >= 0)
        emit rows->sectionResized(firstResized, firstOldSize, heights[size_t(firstResized)]);
    // Back to the style's, unless the header had a least height of its own.
    rows->setMinimumSectionSize(-1);
    if (rows->minimumSectionSize() != minimumHeight)
        rows->setMinimumSectionSize(minimumHeight);
    rows->setUpdatesEnabled(updates);
}

// Sizes the rows of a hidden table when it is first shown, at the column
// widths it is shown with, or at once when its rows change before. A table
// never laid out has its starting widths while hidden: sized at those, short
// values would wrap that fit once it is shown.
class PendingRowSizing : public QObject
{
public:
    explicit PendingRowSizing(MeasurementTableView *table) : QObject(table), m_table(table)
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
            sizeRows(m_table, columnWidths(m_table));
        deleteLater();
        setParent(nullptr);
    }

private:
    MeasurementTableView *m_table;
    QList<QMetaObject::Connection> m_links;
};

} // namespace

void MeasurementTable::resizeRowsToContents(MeasurementTableView *table)
{
    sizeRows(table, columnWidths(table));
}

void MeasurementTable::resizeRowsToContentsWhenShown(MeasurementTableView *table)
{
    // A sizing still waiting is overtaken by this one.
    if (QObject *pending = table->findChild<QObject *>(PendingRowSizing::name(), Qt::FindDirectChildrenOnly))
        static_cast<PendingRowSizing *>(pending)->finish(false);
    if (table->isVisible() || !sizedByCells(table))
        resizeRowsToContents(table);
    else
        new PendingRowSizing(table);
}
