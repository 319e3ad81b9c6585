/*
 * Deletes graphics items in a background job, root by root: each root's children, then the root
 * itself, pass as one list through deleteInSlices, which can stop midway.
 */
#include "dxf/DxfDisposal.h"

#include "platform/BackgroundJobs.h"

#include <QGraphicsItem>

#include <algorithm>

void DxfDisposal::free(std::vector<QGraphicsItem *> roots, std::shared_ptr<void> rest)
{
    roots.erase(std::remove(roots.begin(), roots.end(), nullptr), roots.end());
    if (roots.empty())
        return;
    const BackgroundJobs::Stop stop;
    BackgroundJobs::run("DXF drawing freed", stop, [stop, roots = std::move(roots), rest = std::move(rest)]() mutable {
        const auto stopped = [&stop] { return stop.requested(); };
        for (QGraphicsItem *root : roots) {
            if (stopped())
                return;
            const QList<QGraphicsItem *> children = root->childItems();
            std::vector<QGraphicsItem *> order(children.crbegin(), children.crend());
            order.push_back(root);
            if (!deleteInSlices(order, stopped))
                return;
        }
        // The tables that named the items, as large as they were many.
        rest.reset();
    });
}

bool DxfDisposal::deleteInSlices(const std::vector<QGraphicsItem *> &items, const std::function<bool()> &stopped,
                                 int slice)
{
    // A slice of 0 or less counts as 1, as the modulo below would otherwise divide by zero.
    const size_t step = size_t(std::max(1, slice));
    for (size_t i = 0; i < items.size(); ++i) {
        delete items[i];
        // For 20000 items in slices of 8192 this asks after 8192 and 16384, but not after the last
        // item, so a finished list gives true.
        if ((i + 1) % step == 0 && i + 1 < items.size() && stopped())
            return false;
    }
    return true;
}
