/*
 * Keeps one property's elements in a guarded list, found by identifier and removed by name.
 */
#include "platform/sdk/SdkPropertyItem.h"

#include "platform/sdk/SdkPropertyElement.h"

SdkPropertyItem::SdkPropertyItem(const QUuid &id, const QString &name)
    : m_id(id)
    , m_name(name)
{
}

std::vector<std::shared_ptr<SdkPropertyElement>> SdkPropertyItem::elements() const
{
    return m_elements.all();
}

std::shared_ptr<SdkPropertyElement> SdkPropertyItem::findElement(const QUuid &elementId) const
{
    // A null identifier never matches, even if an element was built with one.
    if (elementId.isNull())
        return nullptr;
    return m_elements.find([&](const SdkPropertyElement &e) { return e.id() == elementId; });
}

void SdkPropertyItem::addElement(std::shared_ptr<SdkPropertyElement> element)
{
    m_elements.add(std::move(element));
}

void SdkPropertyItem::removeElement(const QString &name)
{
    // Every element of that name goes; holders of a shared pointer keep theirs.
    m_elements.removeIf([&](const SdkPropertyElement &e) { return e.name() == name; });
}
