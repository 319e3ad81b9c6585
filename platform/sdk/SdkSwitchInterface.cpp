/*
 * Holds an on/off state and reports writes to an observer.
 */
#include "platform/sdk/SdkSwitchInterface.h"

SdkSwitchInterface::SdkSwitchInterface(bool on)
    : m_on(on)
{
}

bool SdkSwitchInterface::getSwitch() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_on;
}

void SdkSwitchInterface::setSwitch(bool on)
{
    std::function<void(bool)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_on = on;
        // Copied so that the call below runs unlocked; the observer may then call getSwitch.
        observer = m_observer;
    }
    // Writing the state already held is reported too.
    if (observer)
        observer(on);
}

void SdkSwitchInterface::setWriteObserver(std::function<void(bool)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}
