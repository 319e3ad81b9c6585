/*
 * Holds a property element's identity and tells which interfaces it carries.
 */
#include "platform/sdk/SdkPropertyElement.h"

#include "platform/sdk/SdkPropertyIds.h"

SdkPropertyElement::SdkPropertyElement(const QUuid &id, const QString &name)
    : m_id(id)
    , m_name(name)
{
}

// The identifier selects a pointer, so the answer turns true once the matching setter has stored
// an object.
bool SdkPropertyElement::hasInterface(const QUuid &interfaceId) const
{
    if (interfaceId == SdkPropertyIds::rangeInterface)
        return m_range != nullptr;
    if (interfaceId == SdkPropertyIds::switchInterface)
        return m_switch != nullptr;
    if (interfaceId == SdkPropertyIds::absoluteValueInterface)
        return m_absolute != nullptr;
    if (interfaceId == SdkPropertyIds::buttonInterface)
        return m_button != nullptr;
    // An unknown identifier counts as not offered.
    return false;
}
