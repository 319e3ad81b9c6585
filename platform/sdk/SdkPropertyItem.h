#pragma once

#include "platform/sdk/SdkGuardedList.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

class SdkPropertyElement;

// One camera property (exposure, gain, ...) with its elements in the
// camera's order.
class SdkPropertyItem
{
public:
    SdkPropertyItem(const QUuid &id, const QString &name);

    QUuid id() const { return m_id; }
    QString name() const { return m_name; }

    std::vector<std::shared_ptr<SdkPropertyElement>> elements() const;
    // Null when the property has no such element.
    std::shared_ptr<SdkPropertyElement> findElement(const QUuid &elementId) const;

    void addElement(std::shared_ptr<SdkPropertyElement> element);
    void removeElement(const QString &name);

private:
    const QUuid m_id;
    const QString m_name;
    SdkGuardedList<SdkPropertyElement> m_elements;
};
