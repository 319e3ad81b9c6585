/*
 * Keeps the camera's properties in a guarded list keyed by identifier.
 */
#include "platform/sdk/SdkPropertyItems.h"

#include "platform/sdk/SdkPropertyItem.h"

std::vector<std::shared_ptr<SdkPropertyItem>> SdkPropertyItems::items() const
{
    // The caller gets a copy, so it can loop while others add or remove.
    return m_items.all();
}

std::shared_ptr<SdkPropertyItem> SdkPropertyItems::findItem(const QUuid &itemId) const
{
    return m_items.find([&](const SdkPropertyItem &item) { return item.id() == itemId; });
}

void SdkPropertyItems::addItem(std::shared_ptr<SdkPropertyItem> item)
{
    m_items.add(std::move(item));
}

void SdkPropertyItems::removeItem(const QUuid &itemId)
{
    // Every item with this identifier goes; finding none is no error.
    m_items.removeIf([&](const SdkPropertyItem &item) { return item.id() == itemId; });
}
