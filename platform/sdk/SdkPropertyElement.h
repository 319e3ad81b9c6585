#pragma once

#include <QString>
#include <QUuid>

#include <memory>

class SdkAbsoluteValueInterface;
class SdkButtonInterface;
class SdkRangeInterface;
class SdkSwitchInterface;

// One element of a camera property (its value, its automatic switch, ...),
// with the interfaces it offers; an interface it lacks is null.
class SdkPropertyElement
{
public:
    SdkPropertyElement(const QUuid &id, const QString &name);

    QUuid id() const { return m_id; }
    QString name() const { return m_name; }

    std::shared_ptr<SdkRangeInterface> rangeInterface() const { return m_range; }
    std::shared_ptr<SdkSwitchInterface> switchInterface() const { return m_switch; }
    std::shared_ptr<SdkAbsoluteValueInterface> absoluteValueInterface() const { return m_absolute; }
    std::shared_ptr<SdkButtonInterface> buttonInterface() const { return m_button; }
    // Whether the interface of that identifier (SdkPropertyIds) is offered.
    bool hasInterface(const QUuid &interfaceId) const;

    // Building the element (camera side).
    void setRangeInterface(std::shared_ptr<SdkRangeInterface> range) { m_range = std::move(range); }
    void setSwitchInterface(std::shared_ptr<SdkSwitchInterface> on) { m_switch = std::move(on); }
    void setAbsoluteValueInterface(std::shared_ptr<SdkAbsoluteValueInterface> absolute) { m_absolute = std::move(absolute); }
    void setButtonInterface(std::shared_ptr<SdkButtonInterface> button) { m_button = std::move(button); }

private:
    const QUuid m_id;
    const QString m_name;
    std::shared_ptr<SdkRangeInterface> m_range;
    std::shared_ptr<SdkSwitchInterface> m_switch;
    std::shared_ptr<SdkAbsoluteValueInterface> m_absolute;
    std::shared_ptr<SdkButtonInterface> m_button;
};
