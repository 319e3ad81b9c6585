/*
 * Looks up camera properties in a shared list and writes them through the interface that fits the
 * element. Each lookup goes from list to item to element and passes a null on, so callers test
 * only the final pointer. Until setItems has supplied a list, lookups return null and writes
 * return false.
 */
#include "capture/CapillaroscopePropertyAccess.h"

#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"

void CapillaroscopePropertyAccess::setItems(std::shared_ptr<SdkPropertyItems> items)
{
    // Replaces the list for later lookups; elements handed out earlier stay alive as long as their
    // callers hold them.
    m_items = std::move(items);
}

bool CapillaroscopePropertyAccess::setValue(const QUuid &itemId, int value)
{
    const auto e = element(itemId, SdkPropertyIds::valueElement);
    const auto range = e ? e->rangeInterface() : nullptr;
    // False covers a missing element, an element without a range interface and a value the range
    // turns down; the caller cannot tell them apart.
    return range && range->setValue(value);
}

bool CapillaroscopePropertyAccess::setAutomatic(const QUuid &itemId, bool on)
{
    const auto e = element(itemId, SdkPropertyIds::autoElement);
    const auto onOff = e ? e->switchInterface() : nullptr;
    if (!onOff)
        return false;
    onOff->setSwitch(on);
    // True means only that the switch was found and called, as setSwitch is not checked for
    // success.
    return true;
}

std::shared_ptr<SdkPropertyElement> CapillaroscopePropertyAccess::element(const QUuid &itemId,
                                                                          const QUuid &elementId) const
{
    const auto item = m_items ? m_items->findItem(itemId) : nullptr;
    return item ? item->findElement(elementId) : nullptr;
}

std::shared_ptr<SdkPropertyElement> CapillaroscopePropertyAccess::elementNamed(const QUuid &itemId,
                                                                               const QString &name) const
{
    const auto item = m_items ? m_items->findItem(itemId) : nullptr;
    if (!item)
        return nullptr;
    for (const auto &e : item->elements())
        if (e->name() == name)
            return e;
    return nullptr;
}

std::shared_ptr<SdkPropertyItem> CapillaroscopePropertyAccess::itemNamed(const QString &name) const
{
    if (!m_items)
        return nullptr;
    for (const auto &item : m_items->items())
        if (item->name() == name)
            return item;
    return nullptr;
}
