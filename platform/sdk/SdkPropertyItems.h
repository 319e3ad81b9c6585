#pragma once

#include "platform/sdk/SdkGuardedList.h"

#include <QUuid>

#include <memory>
#include <vector>

class SdkPropertyItem;

// The camera's property list.
class SdkPropertyItems
{
public:
    std::vector<std::shared_ptr<SdkPropertyItem>> items() const;
    // Null when the camera has no such property.
    std::shared_ptr<SdkPropertyItem> findItem(const QUuid &itemId) const;

    void addItem(std::shared_ptr<SdkPropertyItem> item);
    void removeItem(const QUuid &itemId);

private:
    SdkGuardedList<SdkPropertyItem> m_items;
};
