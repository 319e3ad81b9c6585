#include "scene/MeasurementCellDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QTextLayout>

namespace {

bool named(const QStyle *style, const char *className)
{
    return style && qstrcmp(style->metaObject()->className(), className) == 0;
}

// Whether the widget's style paints a cell by the common style's own steps:
// Fusion, alone or under plain proxies (a subclass may draw otherwise), or
// under the style sheet of a parent (the table's dock has one) that has no
// rules for the cells themselves and keeps the application's style.
bool paintsCellsAsCommonStyle(const QWidget *widget, const QStyle *style)
{
    if (named(style, "QStyleSheetStyle")) {
        if (!qApp->styleSheet().isEmpty())
            return false;
        for (const QWidget *w = widget; w; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_SetStyle)
                || w->styleSheet().contains(QLatin1String("item"), Qt::CaseInsensitive))
                return false;
        style = QApplication::style();
    }
    while (named(style, "QProxyStyle"))
        style = static_cast<const QProxyStyle *>(style)->baseStyle();
    return named(style, "QFusionStyle");
}

// Layouts kept at most: a few screenfuls of cells of a tall window.
constexpr int keptLayouts = 1024;

} // namespace

struct MeasurementCellDelegate::LaidOut
{
    LaidOut(const QString &text, const QFont &font)
        : layout(text, font)
    {
    }
    QTextLayout layout;
    bool fits = false;
    QSize size;
    qreal lineHeight = 0;
};

bool MeasurementCellDelegate::LayoutKey::operator==(const LayoutKey &other) const
{
    return width == other.width && wrap == other.wrap && direction == other.direction && alignment == other.alignment
           && text == other.text && font == other.font;
}

uint qHash(const MeasurementCellDelegate::LayoutKey &key, uint seed)
{
    return qHash(key.text, seed) ^ uint(key.width) ^ (uint(key.alignment) << 16);
}

MeasurementCellDelegate::MeasurementCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

MeasurementCellDelegate::~MeasurementCellDelegate() = default;

void MeasurementCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    if (!paintPlain(painter, cell, style))
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

bool MeasurementCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The view watched is no editor of the delegate's. A style sheet set on
    // it or above it, or another style, comes with a change of style.
    if (watched == m_view) {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
            m_commonStyle = -1;
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

bool MeasurementCellDelegate::mayPaintPlain(const QStyleOptionViewItem &cell, const QStyle *style) const
{
    if (!cell.widget)
        return false;
    if (m_view != cell.widget) {
        auto *self = const_cast<MeasurementCellDelegate *>(this);
        if (m_view)
            const_cast<QWidget *>(m_view)->removeEventFilter(self);
        const_cast<QWidget *>(cell.widget)->installEventFilter(self);
        m_view = cell.widget;
        m_commonStyle = -1;
    }
    if (m_commonStyle < 0)
        m_commonStyle = paintsCellsAsCommonStyle(cell.widget, style) ? 1 : 0;
    if (m_commonStyle == 0)
        return false;
    // The text then fills the cell, whatever its size.
    return !(cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)
             || cell.state & (QStyle::State_Editing | QStyle::State_HasFocus) || !cell.showDecorationSelected
             || (cell.decorationPosition != QStyleOptionViewItem::Left
                 && cell.decorationPosition != QStyleOptionViewItem::Right));
}

QRect MeasurementCellDelegate::textRect(const QStyleOptionViewItem &cell, const QStyle *style) const
{
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    return cell.rect.adjusted(margin, 0, -margin, 0);
}

std::shared_ptr<const MeasurementCellDelegate::LaidOut> MeasurementCellDelegate::laidOut(const QStyleOptionViewItem &cell,
                                                                                         int width) const
{
    LayoutKey key{cell.text,
                  cell.font,
                  width,
                  cell.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap : QTextOption::ManualWrap,
                  cell.direction,
                  QStyle::visualAlignment(cell.direction, cell.displayAlignment)};
    const auto found = m_laidOut.constFind(key);
    if (found != m_laidOut.constEnd()) {
        return *found;
    }
    // Laid out as the style lays the text out to draw it.
    auto made = std::make_shared<LaidOut>(cell.text, cell.font);
    QTextLayout &layout = made->layout;
    // Its glyphs kept past the layout, for the draw: dropped, the draw
    // shapes the text again.
    layout.setCacheEnabled(true);
    QTextOption textOption;
    textOption.setWrapMode(key.wrap);
    textOption.setTextDirection(key.direction);
    textOption.setAlignment(key.alignment);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    const bool moreLines = layout.createLine().isValid();
    layout.endLayout();
    // More lines, or one cut short: the style elides or drops some.
    made->fits = !moreLines && line.naturalTextWidth() <= width;
    made->size = layout.boundingRect().size().toSize();
    made->lineHeight = line.height();
    // Kept for the texts of a few screenfuls of rows; a table of other texts starts anew.
    if (m_laidOut.size() >= keptLayouts)
        m_laidOut.clear();
    m_laidOut.insert(std::move(key), made);
    return made;
}

void MeasurementCellDelegate::layOutAhead(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    if (!cell.text.isEmpty() && mayPaintPlain(cell, style))
        laidOut(cell, textRect(cell, style).width());
}

bool MeasurementCellDelegate::paintPlain(QPainter *painter, const QStyleOptionViewItem &cell,
                                         const QStyle *style) const
{
    if (!mayPaintPlain(cell, style))
        return false;
    const QRect text = textRect(cell, style);
    std::shared_ptr<const LaidOut> laid;
    QPointF at;
    if (!cell.text.isEmpty()) {
        laid = laidOut(cell, text.width());
        if (!laid->fits)
            return false;
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, laid->size, text);
        // A line above the cell's top is skipped by the style.
        if (laid->lineHeight + placed.top() <= text.top())
            return false;
        at = QPointF(text.x(), placed.top());
    }

    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    if (laid) {
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(cell.palette.color(
            group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        laid->layout.draw(painter, at);
    }
    painter->restore();
    return true;
}
