#include "scene/MeasurementRowHeader.h"

#include "scene/MeasurementTableModel.h"

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

MeasurementRowHeader::MeasurementRowHeader(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
}

void MeasurementRowHeader::setModel(QAbstractItemModel *newModel)
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_hintRows = -1;
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    // Qt's handlers, connected by name, are called from ours.
    disconnect(newModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
               SLOT(sectionsInserted(QModelIndex, int, int)));
    disconnect(newModel, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
               SLOT(_q_sectionsRemoved(QModelIndex, int, int)));
    m_connections << connect(newModel, &QAbstractItemModel::rowsInserted, this, &MeasurementRowHeader::rowsCame)
                  << connect(newModel, &QAbstractItemModel::rowsRemoved, this, &MeasurementRowHeader::rowsWent);
    // Texts may change with the rows: a model of its own row headers.
    const auto forget = [this] { m_hintRows = -1; };
    m_connections << connect(newModel, &QAbstractItemModel::headerDataChanged, this, forget)
                  << connect(newModel, &QAbstractItemModel::layoutChanged, this, forget)
                  << connect(newModel, &QAbstractItemModel::modelReset, this, forget)
                  << connect(newModel, &QAbstractItemModel::rowsMoved, this, forget);
}

QSize MeasurementRowHeader::sizeHint() const
{
    if (m_hintRows >= 0 && m_hintRows == count() && hiddenSectionCount() == 0 && measuredAsNow()
        && int(defaultAlignment()) == m_sizesAlignment && isSortIndicatorShown() == m_sizesSortShown)
        return m_hint;
    const QSize hint = QHeaderView::sizeHint();
    // Measured with what the sizes kept were measured with, or kept nothing.
    // An empty table's hint is not kept: the one kept for its rows serves
    // when as many come back.
    if (count() == 0)
        return hint;
    m_hint = hint;
    m_hintRows = hiddenSectionCount() == 0 && measuredAsNow() && int(defaultAlignment()) == m_sizesAlignment
                         && isSortIndicatorShown() == m_sizesSortShown
                     ? count()
                     : -1;
    return m_hint;
}

bool MeasurementRowHeader::numberedRows() const
{
    // The table's own rows give no header data of their own: each shows its number.
    return qobject_cast<const MeasurementTableModel *>(model()) != nullptr;
}

bool MeasurementRowHeader::plain() const
{
    const int rows = count();
    if (rows == 0 || hiddenSectionCount() > 0 || sectionsMoved() || stretchLastSection()
        || stretchSectionCount() > 0)
        return false;
    // New rows take the header's own mode, which the last row shows.
    const ResizeMode mode = sectionResizeMode(rows - 1);
    return mode == Interactive || mode == Fixed;
}

void MeasurementRowHeader::rowsCame(const QModelIndex &parent, int first, int last)
{
    // Rows shown by their numbers have the hint kept for as many rows: a
    // reopened picture's table goes empty and comes back as long.
    if (!numberedRows())
        m_hintRows = -1;
    // At the end, the new sections are Qt's new sections of the default size.
    if (!parent.isValid() && first > 0 && first == count() && plain()
        && model()->rowCount() == count() + last - first + 1) {
        const bool indicatorAfter = sortIndicatorSection() >= first;
        initializeSections();
        if (indicatorAfter)
            moveSortIndicator(last - first + 1);
        return;
    }
    sectionsInserted(parent, first, last);
}

void MeasurementRowHeader::moveSortIndicator(int by)
{
    // Qt moves it past the rows that come or go before it, and says nothing.
    // Here it sits past the last row, where Qt's own setter only stores it.
    const QSignalBlocker quiet(this);
    setSortIndicator(sortIndicatorSection() + by, sortIndicatorOrder());
}

void MeasurementRowHeader::rowsWent(const QModelIndex &parent, int first, int last)
{
    if (!numberedRows())
        m_hintRows = -1;
    // At the end, the sections at the end go, as Qt drops them when the model shrinks.
    // An indicator on a dropped row Qt takes off, which costs a pass over
    // every row here: left to Qt.
    const int indicator = sortIndicatorSection();
    if (!parent.isValid() && first > 0 && last == count() - 1 && plain() && (indicator < first || indicator > last)
        && model()->rowCount() == first) {
        // What initializeSections() does when the model shrinks, without
        // asking every row left whether it is hidden: none is.
        initializeSections(first - 1, first - 1);
        if (indicator > last)
            moveSortIndicator(first - last - 1);
        return;
    }
    QMetaObject::invokeMethod(this, "_q_sectionsRemoved", Qt::DirectConnection, Q_ARG(QModelIndex, parent),
                              Q_ARG(int, first), Q_ARG(int, last));
}

QSize MeasurementRowHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *rows = model();
    // Only a row told by its text alone is kept.
    if (!rows || rows->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid()
        || rows->headerData(logicalIndex, orientation(), Qt::FontRole).isValid()
        || rows->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();
    const int alignment = int(defaultAlignment());
    if (!measuredAsNow() || alignment != m_sizesAlignment || isSortIndicatorShown() != m_sizesSortShown) {
        m_sizes.clear();
        m_digitsAlike = -1;
        m_sizesFont = font();
        m_sizesStyle = style();
        m_sizesSheets.clear();
        for (const QWidget *w = this; w; w = w->parentWidget())
            m_sizesSheets << w->styleSheet();
        if (qApp)
            m_sizesSheets << qApp->styleSheet();
        m_sizesAlignment = alignment;
        m_sizesSortShown = isSortIndicatorShown();
    }
    QString text = rows->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // A table of another length shows other numbers at its end: kept by
    // their count of digits, one measure serves them all.
    const bool number = !text.isEmpty()
                        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (number && digitsAlike())
        text.fill(QLatin1Char('0'));
    const auto known = m_sizes.constFind(text);
    if (known != m_sizes.constEnd())
        return *known;
    // Tables of many lengths seen one after another: kept within bounds.
    if (m_sizes.size() >= 4096)
        m_sizes.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_sizes.insert(text, size);
    return size;
}

bool MeasurementRowHeader::digitsAlike() const
{
    if (m_digitsAlike >= 0)
        return m_digitsAlike == 1;
    // Measured as Qt's header measures a row's number: in the bold font.
    QStyleOptionHeader option;
    initStyleOption(&option);
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    if (isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    const auto sizeOf = [&](const QString &text) {
        option.text = text;
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    };
    const QSize one = sizeOf(QStringLiteral("0"));
    const QSize two = sizeOf(QStringLiteral("00"));
    bool alike = true;
    for (char a = '0'; a <= '9' && alike; ++a) {
        alike = sizeOf(QString(QLatin1Char(a))) == one;
        for (char b = '0'; b <= '9' && alike; ++b)
            alike = sizeOf(QString(QLatin1Char(a)) + QLatin1Char(b)) == two;
    }
    m_digitsAlike = alike ? 1 : 0;
    return alike;
}

bool MeasurementRowHeader::measuredAsNow() const
{
    // Compared in place: put together for each row, the window's long style
    // sheets cost more than the size they keep.
    if (style() != m_sizesStyle || !(font() == m_sizesFont))
        return false;
    int i = 0;
    for (const QWidget *w = this; w; w = w->parentWidget(), ++i)
        if (i >= m_sizesSheets.size() || w->styleSheet() != m_sizesSheets.at(i))
            return false;
    if (qApp && (i >= m_sizesSheets.size() || qApp->styleSheet() != m_sizesSheets.at(i++)))
        return false;
    return i == m_sizesSheets.size();
}

bool MeasurementRowHeader::event(QEvent *event)
{
    // A new style (a style sheet too) may size the same text otherwise.
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::Polish:
    case QEvent::PolishRequest:
        m_sizes.clear();
        m_digitsAlike = -1;
        m_hintRows = -1;
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}
