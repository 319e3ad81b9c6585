#include "platform/sdk/SdkPropertyItem.h"

#include "platform/sdk/SdkPropertyElement.h"

#include <algorithm>

SdkPropertyItem::SdkPropertyItem(const QUuid &id, const QString &name)
    : m_id(id)
    , m_name(name)
{
}

std::vector<std::shared_ptr<SdkPropertyElement>> SdkPropertyItem::elements() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_elements;
}

std::shared_ptr<SdkPropertyElement> SdkPropertyItem::findElement(const QUuid &elementId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &e : m_elements)
        if (!elementId.isNull() && e->id() == elementId)
            return e;
    return nullptr;
}

void SdkPropertyItem::addElement(std::shared_ptr<SdkPropertyElement> element)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_elements.push_back(std::move(element));
}

void SdkPropertyItem::removeElement(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                                    [&](const std::shared_ptr<SdkPropertyElement> &e) { return e->name() == name; }),
                     m_elements.end());
}
