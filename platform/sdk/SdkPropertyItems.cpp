#include "platform/sdk/SdkPropertyItems.h"

#include "platform/sdk/SdkPropertyItem.h"

#include <algorithm>

std::vector<std::shared_ptr<SdkPropertyItem>> SdkPropertyItems::items() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items;
}

std::shared_ptr<SdkPropertyItem> SdkPropertyItems::findItem(const QUuid &itemId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &item : m_items)
        if (item->id() == itemId)
            return item;
    return nullptr;
}

void SdkPropertyItems::addItem(std::shared_ptr<SdkPropertyItem> item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.push_back(std::move(item));
}

void SdkPropertyItems::removeItem(const QUuid &itemId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&](const std::shared_ptr<SdkPropertyItem> &i) { return i->id() == itemId; }),
                  m_items.end());
}
