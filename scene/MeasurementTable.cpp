#include "scene/MeasurementTable.h"

#include "scene/MeasurementCellDelegate.h"
#include "scene/MeasurementTableModel.h"
#include "scene/MeasurementTableView.h"

#include <QBrush>
#include <QCoreApplication>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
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
        m_known = knownOf(font);
        if (m_known->advances[0] == unasked) {
            for (ushort c = first; c <= last; ++c)
                m_known->advances[c - first] =
                    m_metrics.inFont(QChar(c)) ? m_metrics.horizontalAdvance(QChar(c)) : -1;
        }
        m_advance = m_known->advances.data();
        signed char &digits = m_known->neutral[plainCount];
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
    static constexpr int unasked = -2;
    // What is learnt of a font's plain characters. Advances: -1 not in the
    // font. Neutral, per plain character and last for the digits among
    // themselves: -1 not known yet, 0 no, 1 yes.
    struct Known
    {
        std::array<int, plainCount> advances;
        std::array<signed char, plainCount + 1> neutral;
    };

    // Whether every digit is as wide beside the character, on either side,
    // as "0" is. Asked once per font and character.
    bool digitNeutral(ushort u) const
    {
        const signed char known = m_known->neutral[u - first];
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
        m_known->neutral[u - first] = alike ? 1 : 0;
        return alike;
    }

    // What was learnt of each font's characters, kept for the program's
    // run: a table is sized again and again in one font, and asking the
    // font for its advances took a tenth of a reopened table's sizing.
    static Known *knownOf(const QFont &font)
    {
        static QHash<QString, Known> fonts;
        auto found = fonts.find(font.key());
        if (found == fonts.end()) {
            Known unknown;
            unknown.advances.fill(unasked);
            unknown.neutral.fill(-1);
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
    const int *m_advance = nullptr;
    mutable QHash<QString, int> m_wholeAdvances;
    mutable QString m_key;
    bool m_digitsAlike = false;
    Known *m_known = nullptr;
};

// Whether the cell is one line of the table's own font (its cells hold
// plain numbers and texts, nothing else the delegate sizes).
bool surelyOneLine(const MeasurementTableView *table, int row, int column, const PlainAdvances &advances,
                   int width)
{
    return table->hasCell(row, column) && advances.surelyOneLine(table->text(row, column), width);
}

// The height most of these rows have, and how many have it; rows not
// measured (-1) are left out, and none gives {0, 0}. The rows are many and
// of a few heights.
std::pair<int, int> mostCommonHeight(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last)
{
    std::vector<std::pair<int, int>> rowsOfHeight;
    for (; first != last; ++first) {
        const int height = *first;
        if (height < 0)
            continue;
        auto counted = std::find_if(rowsOfHeight.begin(), rowsOfHeight.end(),
                                    [height](const std::pair<int, int> &h) { return h.first == height; });
        if (counted == rowsOfHeight.end())
            rowsOfHeight.emplace_back(height, 1);
        else
            ++counted->second;
    }
    const auto common = std::max_element(rowsOfHeight.cbegin(), rowsOfHeight.cend(),
                                         [](const auto &a, const auto &b) { return a.second < b.second; });
    return common == rowsOfHeight.cend() ? std::pair<int, int>(0, 0) : *common;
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

// A row's height as the table's own sizing to contents gives it with the
// columns at the widths given; what one row taught serves the rows after it.
class RowMeasure
{
public:
    RowMeasure(MeasurementTableView *table, const std::vector<int> &columnWidth)
        : m_table(table), m_columnWidth(columnWidth), m_advances(polishedFont(table)),
          m_columns(std::min(table->columnCount(), int(columnWidth.size()))),
          m_grid(table->showGrid() ? 1 : 0), m_option(table->itemOptions()),
          m_textHeights(size_t(m_columns)), m_lineHeights(size_t(m_columns), -1), m_hidden(size_t(m_columns), false),
          m_lastTexts(size_t(m_columns)), m_lastHeights(size_t(m_columns), -1)
    {
        // The width a cell's text is laid out in: the column less the grid
        // line and the text margins on both sides.
        const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + m_grid;
        for (int c = 0; c < m_columns; ++c)
            m_widths.push_back(columnWidth[size_t(c)] - margin);
        // A row's height is its highest cell's as the delegate sizes it when
        // the view adds nothing to that: no editors, every column measured.
        // A cell's height is then taken once per column and text (the tools,
        // parameters and units repeat), and once per column for all texts on
        // one line.
        m_byCells = m_columns == table->columnCount() && sizedByCells(table);
        std::fill(std::begin(m_numberHints), std::end(m_numberHints), -1);
        // Asked of the header, the least height is worked out from its style each time.
        m_minimumHeight = table->verticalHeader()->minimumSectionSize();
        m_maximumHeight = table->verticalHeader()->maximumSectionSize();
        for (int c = 0; c < m_columns; ++c)
            m_hidden[size_t(c)] = table->isColumnHidden(c);
    }

    int minimumHeight() const { return m_minimumHeight; }

    // Cells changed: the texts kept from rows before may be gone.
    void forgetLastTexts()
    {
        std::fill(m_lastHeights.begin(), m_lastHeights.end(), -1);
        std::fill(m_lastTexts.begin(), m_lastTexts.end(), QStringView());
    }

    int height(int r)
    {
        const MeasurementTableModel *cells = m_table->rows();
        int hint = 0;
        const unsigned isText = m_byCells ? cells->textsOf(r, &m_rowTexts) : 0;
        for (int c = 0; c < m_columns && m_byCells; ++c) {
            if (m_hidden[size_t(c)])
                continue;
            const QStringView text = c < MeasurementTableModel::columns ? m_rowTexts[size_t(c)] : QStringView();
            if (!((isText >> c) & 1)) {
                hint = std::max(hint, delegateHeight(r, c));
                continue;
            }
            int &lastHeight = m_lastHeights[size_t(c)];
            if (lastHeight >= 0 && m_advances.sameLayout(m_lastTexts[size_t(c)], text)) {
                hint = std::max(hint, lastHeight);
                continue;
            }
            // A text well over the width is not measured whole here: the
            // delegate's measure is hardly dearer.
            const bool line = m_advances.surelyOneLine(text, m_widths[size_t(c)], false);
            QHash<QString, int> &known = m_textHeights[size_t(c)];
            int height = -1;
            if (line) {
                height = m_lineHeights[size_t(c)];
            } else {
                m_advances.layoutKey(text, &m_key);
                const auto found = known.constFind(m_key);
                if (found != known.constEnd())
                    height = *found;
            }
            if (height < 0) {
                height = delegateHeight(r, c);
                if (line)
                    m_lineHeights[size_t(c)] = height;
                else
                    known.insert(m_key, height);
            }
            m_lastTexts[size_t(c)] = text;
            lastHeight = height;
            hint = std::max(hint, height);
        }
        if (m_byCells) {
            hint += m_grid;
        } else {
            bool plain = true;
            for (int c = 0; c < m_columns && plain; ++c)
                plain = m_table->isColumnHidden(c) || surelyOneLine(m_table, r, c, m_advances, m_widths[size_t(c)]);
            if (plain && m_oneLine >= 0)
                return m_oneLine;
            hint = static_cast<const QAbstractItemView *>(m_table)->sizeHintForRow(r);
            const int height = std::clamp(std::max(hint, headerHint(r)), m_minimumHeight, m_maximumHeight);
            if (plain)
                m_oneLine = height;
            return height;
        }
        return std::clamp(std::max(hint, headerHint(r)), m_minimumHeight, m_maximumHeight);
    }

private:
    static QFont polishedFont(MeasurementTableView *table)
    {
        table->ensurePolished();
        return table->font();
    }

    // The delegate's own measure, where nothing known stands for it.
    int delegateHeight(int r, int c)
    {
        const QModelIndex index = m_table->model()->index(r, c);
        m_option.rect = QRect(m_table->columnViewportPosition(c), m_table->rowViewportPosition(r),
                              m_columnWidth[size_t(c)] - m_grid, std::max(1, m_table->rowHeight(r)));
        return m_table->itemDelegate(index)->sizeHint(m_option, index).height();
    }

    // A row without a header item of its own shows its number in the
    // header: numbers of as many digits make headers of the same size.
    int headerHint(int r)
    {
        int digits = 1;
        for (int n = r + 1; n >= 10; n /= 10)
            ++digits;
        int &hint = m_numberHints[digits];
        if (hint < 0)
            hint = m_table->verticalHeader()->sectionSizeHint(r);
        return hint;
    }

    MeasurementTableView *m_table;
    std::vector<int> m_columnWidth;
    PlainAdvances m_advances;
    int m_columns;
    int m_grid;
    QStyleOptionViewItem m_option;
    std::vector<int> m_widths;
    bool m_byCells = false;
    std::vector<QHash<QString, int>> m_textHeights;
    std::vector<int> m_lineHeights;
    std::vector<bool> m_hidden;
    // Each column's last text measured and its height: the next row's text
    // laid out alike has that height too.
    std::vector<QStringView> m_lastTexts;
    std::vector<int> m_lastHeights;
    std::array<QStringView, MeasurementTableModel::columns> m_rowTexts;
    int m_numberHints[12];
    int m_minimumHeight = 0;
    int m_maximumHeight = 0;
    int m_oneLine = -1;
    QString m_key;
};

// The style's default row height, which the header has unless given one.
int styleDefaultHeight(const QHeaderView *rows)
{
    return std::max(rows->minimumSectionSize(),
                    rows->style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, rows));
}

// Holds the header still while rows are resized by hand, and gives back
// what it held.
class ResizingRows
{
public:
    explicit ResizingRows(QHeaderView *rows, int minimumHeight)
        : m_rows(rows), m_minimumHeight(minimumHeight), m_updates(rows->updatesEnabled())
    {
        // Header repaints held back: each would look for the row's place anew.
        rows->setUpdatesEnabled(false);
        // Each resize clamps to the least height, which the header works out
        // from its style again unless it has one set: held meanwhile (every
        // row is at least that high already, so setting it resizes none).
        rows->setMinimumSectionSize(minimumHeight);
    }
    ResizingRows(const ResizingRows &) = delete;
    ResizingRows &operator=(const ResizingRows &) = delete;
    ~ResizingRows()
    {
        // Back to the style's, unless the header had a least height of its own.
        m_rows->setMinimumSectionSize(-1);
        if (m_rows->minimumSectionSize() != m_minimumHeight)
            m_rows->setMinimumSectionSize(m_minimumHeight);
        m_rows->setUpdatesEnabled(m_updates);
    }

private:
    QHeaderView *m_rows;
    int m_minimumHeight;
    bool m_updates;
};

// The rows at these heights, set in few passes over the header.
void setHeights(MeasurementTableView *table, const std::vector<int> &heights, int minimumHeight)
{
    QHeaderView *rows = table->verticalHeader();
    const ResizingRows held(rows, minimumHeight);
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
    // The height most rows get.
    const auto [common, rowsOfCommon] = firstResized < 0 ? std::pair<int, int>(0, 0)
                                                         : mostCommonHeight(heights.cbegin() + firstResized, heights.cend());
    {
        // Told of each resized row, the view keeps every one and finds each
        // one's place at its next timer; told of the first, it lays out and
        // repaints from there down, which covers the others.
        const QSignalBlocker quiet(rows);
        // Set as the header's default, a height reaches every row in one
        // pass, a resize each costs a pass over the header's bookkeeping.
        // The default goes back to the style's, which leaves the rows as
        // they are; one the header was given by hand is left alone.
        if (rowsOfCommon > 32 && rows->defaultSectionSize() == styleDefaultHeight(rows)) {
            rows->setDefaultSectionSize(common);
            rows->resetDefaultSectionSize();
            // Every row has that height now: only the others are resized.
            for (int r = 0; r < table->rowCount(); ++r)
                if (heights[size_t(r)] != common)
                    rows->resizeSection(r, heights[size_t(r)]);
        } else {
            for (int r = firstResized; r >= 0 && r < table->rowCount(); ++r)
                if (rows->sectionSize(r) != heights[size_t(r)])
                    rows->resizeSection(r, heights[size_t(r)]);
        }
    }
    if (firstResized >= 0)
        emit rows->sectionResized(firstResized, firstOldSize, heights[size_t(firstResized)]);
}

// The rows at the heights the table's own sizing to contents gives with the
// columns at these widths.
void sizeRows(MeasurementTableView *table, const std::vector<int> &columnWidth)
{
    RowMeasure measure(table, columnWidth);
    // All heights first, as the table's own sizing does: a row resized
    // between two measurements would make the next one find its place anew.
    std::vector<int> heights(size_t(table->rowCount()));
    for (int r = 0; r < table->rowCount(); ++r)
        heights[size_t(r)] = measure.height(r);
    setHeights(table, heights, measure.minimumHeight());
}

// Calls finish(true) when the rows change (their sizing is then owed at
// once), finish(false) when there is none left to size.
QList<QMetaObject::Connection> finishOnRowChanges(QObject *context, MeasurementTableView *table,
                                                  const std::function<void(bool)> &finish)
{
    QAbstractItemModel *model = table->model();
    const auto now = [finish] { finish(true); };
    return {QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, context, now),
            QObject::connect(model, &QAbstractItemModel::columnsAboutToBeInserted, context, now),
            QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, context, now),
            QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, context, now),
            // Every cell goes (the table is cleared or destroyed): there is
            // nothing to size any more.
            QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context, [finish] { finish(false); }),
            QObject::connect(model, &QAbstractItemModel::dataChanged, context, now),
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, context,
                    [finish, table](const QModelIndex &, int first, int last) {
                        // No row left to size: nothing to do.
                        finish(!(first == 0 && last == table->rowCount() - 1));
                    })};
}

// Sizes the rows of a shown table the way sizeRows does, the rows the user
// sees (and those a scroll, a page or the end would bring, which also give
// the scroll bar's range) at once, the others in chunks while the window has
// nothing else to do, and any the view is about to show or place before it
// does. A row not sized yet keeps the header's default height. The scroll
// bar moves by rows, so sizing rows out of sight moves neither its
// range nor its position, nor the rows in sight. Any change of the rows
// sizes the rest at once, as the whole table would have been sized before it.
class LazyRowSizing : public QObject
{
public:
    LazyRowSizing(MeasurementTableView *table, const std::vector<int> &columnWidth)
        : QObject(table), m_table(table), m_measure(table, columnWidth), m_heights(size_t(table->rowCount()), -1),
          m_unsized(table->rowCount())
    {
        setObjectName(name());
        watchRows();
        m_idle.setSingleShot(true);
        // A pause between chunks: what the window has to do (a paint, the
        // user's input, the next picture read) goes first.
        m_idle.setInterval(10);
        connect(&m_idle, &QTimer::timeout, this, &LazyRowSizing::sizeChunk);
        // A row the user resizes by hand meanwhile keeps his height.
        m_links << connect(table->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row) {
            if (!m_resizing && row >= 0 && row < int(m_heights.size()) && m_heights[size_t(row)] < 0) {
                m_heights[size_t(row)] = m_table->verticalHeader()->sectionSize(row);
                --m_unsized;
            }
        });
        std::vector<int> first = measureAround(std::max(0, table->rowAt(0)));
        const std::vector<int> last = measureAround(table->rowCount() - 1);
        first.insert(first.end(), last.begin(), last.end());
        resize(first, true);
        table->setRowsWanted([self = QPointer<LazyRowSizing>(this)](int row) {
            if (self && !self->m_done)
                self->resize(self->measureAround(row), false);
        });
        if (m_unsized <= 0)
            finish(false);
        else if (!table->idleSizingHeld())
            m_idle.start();
    }

    static QString name() { return QStringLiteral("lazyRowSizing"); }

    // Held, the chunks wait; let go, they go on where they stopped.
    void hold(bool held)
    {
        if (m_done)
            return;
        if (held)
            m_idle.stop();
        else if (!m_idle.isActive())
            m_idle.start();
    }

    // Sizes the rows left at once, or leaves them.
    void finish(bool size)
    {
        if (m_done)
            return;
        m_done = true;
        m_idle.stop();
        for (const QMetaObject::Connection &link : qAsConst(m_links))
            disconnect(link);
        m_table->setRowsWanted({});
        if (size)
            resize(measureFrom(0, int(m_heights.size())), false);
        deleteLater();
        setParent(nullptr);
    }

private:
    void watchRows()
    {
        // Told after the change, and before the sizing it owes: the texts
        // kept may be gone.
        m_links << connect(m_table->model(), &QAbstractItemModel::dataChanged, this,
                           [this] { m_measure.forgetLastTexts(); });
        m_links << finishOnRowChanges(this, m_table, [this](bool size) { finish(size); });
    }

    // The rows a scroll or a page either way from the row would show.
    std::vector<int> measureAround(int row)
    {
        const int page = m_table->viewport()->height() / std::max(1, m_measure.minimumHeight()) + 1;
        return measureFrom(std::max(0, row - page), std::min(int(m_heights.size()), row + 2 * page + 1));
    }

    // Measures the rows not sized yet from first to before end, all before
    // any is resized; gives them.
    std::vector<int> measureFrom(int first, int end, int most = std::numeric_limits<int>::max())
    {
        std::vector<int> measured;
        for (int r = first; r < end && int(measured.size()) < most; ++r) {
            if (m_heights[size_t(r)] >= 0)
                continue;
            m_heights[size_t(r)] = m_measure.height(r);
            measured.push_back(r);
            --m_unsized;
        }
        return measured;
    }

    void sizeChunk()
    {
        if (m_done)
            return;
        // A chunk costs about half a millisecond.
        if (m_assumed < 0)
            setCommonHeight();
        const std::vector<int> measured = measureFrom(m_next, int(m_heights.size()), 2000);
        m_next = measured.empty() ? int(m_heights.size()) : measured.back() + 1;
        resize(measured, false);
        if (m_unsized > 0 && m_next < int(m_heights.size())) {
            if (!m_table->idleSizingHeld())
                m_idle.start();
        }
        else
            finish(false);
    }

    // Gives every row the height most rows measured so far have, as the
    // header's default for a moment: one pass over the header, where a
    // resize each costs one per row. The rows measured keep theirs, and so
    // do those in sight. A default the header was given by hand is left alone.
    void setCommonHeight()
    {
        QHeaderView *rows = m_table->verticalHeader();
        m_assumed = 0;
        if (rows->defaultSectionSize() != styleDefaultHeight(rows))
            return;
        const int common = mostCommonHeight(m_heights.cbegin(), m_heights.cend()).first;
        if (common <= 0)
            return;
        std::vector<int> measured;
        for (int r = 0; r < int(m_heights.size()); ++r)
            if (m_heights[size_t(r)] >= 0)
                measured.push_back(r);
        const int top = rows->logicalIndexAt(0);
        const int topAt = top >= 0 ? rows->sectionViewportPosition(top) : 0;
        m_resizing = true;
        {
            const ResizingRows held(rows, m_measure.minimumHeight());
            const QSignalBlocker quiet(rows);
            rows->setDefaultSectionSize(common);
            rows->resetDefaultSectionSize();
            for (int r : measured)
                if (m_heights[size_t(r)] != common)
                    rows->resizeSection(r, m_heights[size_t(r)]);
            // The rows above the first in sight may have moved it.
            if (top >= 0)
                rows->setOffset(rows->sectionPosition(top) - topAt);
        }
        m_resizing = false;
        m_assumed = common;
    }

    // Sets the measured rows whose height differs, keeping the rows in sight
    // where they are unless they are among them. Whether the view was told.
    bool resize(const std::vector<int> &measured, bool starting)
    {
        QHeaderView *rows = m_table->verticalHeader();
        std::vector<int> changed;
        for (int r : measured)
            if ((m_assumed > 0 ? m_assumed : rows->sectionSize(r)) != m_heights[size_t(r)])
                changed.push_back(r);
        if (changed.empty())
            return false;
        if (!std::is_sorted(changed.begin(), changed.end()))
            std::sort(changed.begin(), changed.end());
        const int top = rows->logicalIndexAt(0);
        const int topAt = top >= 0 ? rows->sectionViewportPosition(top) : 0;
        const int bottom = rows->logicalIndexAt(m_table->viewport()->height() - 1);
        int firstSeen = -1;
        int firstSeenOld = 0;
        m_resizing = true;
        {
            const ResizingRows held(rows, m_measure.minimumHeight());
            const QSignalBlocker quiet(rows);
            for (int r : changed) {
                const bool seen = starting || top < 0 || (r >= top && (bottom < 0 || r <= bottom));
                if (seen && firstSeen < 0) {
                    firstSeen = r;
                    firstSeenOld = rows->sectionSize(r);
                }
                rows->resizeSection(r, m_heights[size_t(r)]);
            }
            // Rows above the first in sight moved it: put back where it was.
            if (top >= 0 && changed.front() < top)
                rows->setOffset(rows->sectionPosition(top) - topAt);
        }
        // At the start the table is laid out whole right after (see
        // resizeRowsToContentsWhenShown); told now, the view would lay out
        // and repaint the rows again at its next timer, after the paint.
        if (firstSeen >= 0 && !starting) {
            emit rows->sectionResized(firstSeen, firstSeenOld, m_heights[size_t(firstSeen)]);
            // Before a scroll's paint, which would show the rows it moved
            // at their old heights first.
            m_table->viewport()->update();
        }
        m_resizing = false;
        return firstSeen >= 0;
    }

    MeasurementTableView *m_table;
    RowMeasure m_measure;
    // Each row's height, -1 until it is measured.
    std::vector<int> m_heights;
    int m_unsized;
    // The height the rows not measured have once the chunks began; 0 when
    // each is asked of the header, -1 before.
    int m_assumed = -1;
    // Where the chunks go on from.
    int m_next = 0;
    bool m_done = false;
    bool m_resizing = false;
    QTimer m_idle;
    QList<QMetaObject::Connection> m_links;
};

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
        m_links = finishOnRowChanges(this, table, [this](bool size) { finish(size); });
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
        if (size && m_table->isVisible())
            m_table->layOutHeaders();
        if (size)
            sizeRows(m_table, columnWidths(m_table));
        deleteLater();
        setParent(nullptr);
    }

private:
    MeasurementTableView *m_table;
    QList<QMetaObject::Connection> m_links;
};

// A sizing of rows still going on is overtaken by a new one.
void dropLazySizing(MeasurementTableView *table)
{
    if (QObject *lazy = table->findChild<QObject *>(LazyRowSizing::name(), Qt::FindDirectChildrenOnly))
        static_cast<LazyRowSizing *>(lazy)->finish(false);
}
} // namespace

void MeasurementTable::layOutCellsAhead(MeasurementTableView *table, const MeasurementTableModel &rows)
{
    auto *delegate = qobject_cast<MeasurementCellDelegate *>(table->itemDelegate());
    if (!delegate || !table->isVisible())
        return;
    // The rows a table filled anew shows first, at its least row height;
    // each cell as wide as the view paints it, within the grid.
    const int least = std::max(1, table->verticalHeader()->minimumSectionSize());
    const int inSight = std::min(rows.rowCount(), table->viewport()->height() / least + 1);
    const int grid = table->showGrid() ? 1 : 0;
    const int columns = std::min(rows.columnCount(), table->columnCount());
    QStyleOptionViewItem option = table->itemOptions();
    for (int r = 0; r < inSight; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (table->isColumnHidden(c))
                continue;
            option.rect = QRect(0, 0, table->columnWidth(c) - grid, least);
            delegate->layOutAhead(option, rows.index(r, c));
        }
    }
}

void MeasurementTable::holdIdleSizing(MeasurementTableView *table, bool held)
{
    table->setIdleSizingHeld(held);
    if (QObject *lazy = table->findChild<QObject *>(LazyRowSizing::name(), Qt::FindDirectChildrenOnly))
        static_cast<LazyRowSizing *>(lazy)->hold(held);
}

void MeasurementTable::resizeRowsToContents(MeasurementTableView *table)
{
    dropLazySizing(table);
    sizeRows(table, columnWidths(table));
}

void MeasurementTable::resizeRowsToContentsWhenShown(MeasurementTableView *table)
{
    // A sizing still waiting is overtaken by this one.
    if (QObject *pending = table->findChild<QObject *>(PendingRowSizing::name(), Qt::FindDirectChildrenOnly))
        static_cast<PendingRowSizing *>(pending)->finish(false);
    dropLazySizing(table);
    if (!table->isVisible() && sizedByCells(table))
        new PendingRowSizing(table);
    else {
        // Sized at the widths the columns are about to have: more rows may
        // need a wider row header.
        if (table->isVisible())
            table->layOutHeaders();
        // Scrolled by pixels, rows sized later would move those in sight.
        if (table->isVisible() && sizedByCells(table)
            && table->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
            new LazyRowSizing(table, columnWidths(table));
            table->layOutRows();
        } else
            sizeRows(table, columnWidths(table));
    }
}
