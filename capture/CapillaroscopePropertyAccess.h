#pragma once

#include <QString>
#include <QUuid>

#include <memory>

class SdkPropertyElement;
class SdkPropertyItem;
class SdkPropertyItems;

// The capillaroscope camera's property list as the capture thread holds it
// after opening the camera. A property or element the camera lacks, and a
// value it refuses, make a write do nothing (false).
class CapillaroscopePropertyAccess
{
public:
    void setItems(std::shared_ptr<SdkPropertyItems> items);
    std::shared_ptr<SdkPropertyItems> items() const { return m_items; }

    // The value element's integer value.
    bool setValue(const QUuid &itemId, int value);
    // The automatic switch.
    bool setAutomatic(const QUuid &itemId, bool on);

    std::shared_ptr<SdkPropertyElement> element(const QUuid &itemId, const QUuid &elementId) const;
    // The first element of the item with exactly that name.
    std::shared_ptr<SdkPropertyElement> elementNamed(const QUuid &itemId, const QString &name) const;
    // The first item with exactly that name.
    std::shared_ptr<SdkPropertyItem> itemNamed(const QString &name) const;

private:
    std::shared_ptr<SdkPropertyItems> m_items;
};
