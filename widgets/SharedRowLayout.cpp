/*
 * Places items in one horizontal row and owns them. The size hints and setGeometry both start from
 * shownItems, so an item that reports itself empty takes neither width nor gap. setGeometry takes
 * margins and gaps off the row, has share divide the rest, and sets the items left to right at
 * full height.
 */
#include "widgets/SharedRowLayout.h"

#include <QWidget>
#include <algorithm>

SharedRowLayout::SharedRowLayout(QWidget *parent)
    : QLayout(parent)
{
}

SharedRowLayout::~SharedRowLayout()
{
    // The items are deleted here because QLayout does not delete those a subclass stores. takeAt
    // gives nullptr once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void SharedRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *SharedRowLayout::itemAt(int index) const
{
    // An index out of range gives nullptr, as Qt expects when it walks a layout.
    return m_items.value(index);
}

QLayoutItem *SharedRowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int SharedRowLayout::count() const
{
    return m_items.size();
}

QList<QLayoutItem *> SharedRowLayout::shownItems() const
{
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            shown.append(item);
    return shown;
}

int SharedRowLayout::gap() const
{
    // spacing() is negative when the style has no single value for it; that counts as no gap.
    return std::max(0, spacing());
}

QSize SharedRowLayout::total(bool least) const
{
    const QList<QLayoutItem *> items = shownItems();
    int width = 0;
    int height = 0;
    for (QLayoutItem *item : items) {
        const QSize size = least ? item->minimumSize() : item->sizeHint();
        width += size.width();
        height = std::max(height, size.height());
    }
    // With nothing shown the count of gaps would be -1 and take width away.
    if (!items.isEmpty())
        width += gap() * (items.size() - 1);
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize SharedRowLayout::sizeHint() const
{
    return total(false);
}

QSize SharedRowLayout::minimumSize() const
{
    return total(true);
}

Qt::Orientations SharedRowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

QList<int> SharedRowLayout::share(const QList<int> &preferred, const QList<int> &least, int room)
{
    const int n = preferred.size();
    QList<int> widths;
    for (int i = 0; i < n; ++i)
        widths.append(std::max(preferred.at(i), least.at(i)));
    // Summed in a wider type, so that very large width hints cannot overflow.
    long long wanted = 0;
    for (int width : widths)
        wanted += width;
    if (n == 0 || wanted <= room)
        return widths;

    // The greatest cap under which the capped widths fit the room.
    const auto capped = [&](int cap) {
        long long sum = 0;
        for (int i = 0; i < n; ++i)
            sum += std::max(least.at(i), std::min(widths.at(i), cap));
        return sum;
    };
    int low = 0;
    int high = *std::max_element(widths.begin(), widths.end());
    while (low < high) {
        // Rounded up so that the search ends: with low 4 and high 5, rounding down would try 4
        // again and again.
        const int middle = low + (high - low + 1) / 2;
        if (capped(middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    // Widths 50, 200 and 300 with no least widths in a room of 401 get cap 175, which uses 400;
    // the pixel left makes them 50, 176, 175. When even the least widths do not fit, this is
    // negative, no pixel is handed out and the row runs past its room.
    long long left = room - capped(low);
    for (int i = 0; i < n; ++i) {
        const int width = std::max(least.at(i), std::min(widths.at(i), low));
        // The pixels the cap leaves go one each to the items it cut.
        const int extra = left > 0 && width < widths.at(i) ? 1 : 0;
        left -= extra;
        widths[i] = width + extra;
    }
    return widths;
}

void SharedRowLayout::setGeometry(const QRect &rect)
{
    // Comes first: contentsRect below is worked out from the geometry stored here.
    QLayout::setGeometry(rect);
    const QList<QLayoutItem *> items = shownItems();
    if (items.isEmpty())
        return;
    const QRect area = contentsRect();
    QList<int> preferred;
    QList<int> least;
    for (QLayoutItem *item : items) {
        preferred.append(item->sizeHint().width());
        least.append(item->minimumSize().width());
    }
    const int room = area.width() - gap() * (items.size() - 1);
    QList<int> widths = share(preferred, least, room);
    int used = 0;
    for (int width : widths)
        used += width;
    // True only when every item got its full width, since cut widths use up the room exactly.
    if (used < room)
        widths.last() += room - used;
    int x = area.x();
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->setGeometry(QRect(x, area.y(), widths.at(i), area.height()));
        x += widths.at(i) + gap();
    }
}
