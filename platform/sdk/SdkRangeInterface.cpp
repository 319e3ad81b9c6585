/*
 * Holds a bounded integer and reports accepted writes to an observer.
 */
#include "platform/sdk/SdkRangeInterface.h"

SdkRangeInterface::SdkRangeInterface(int minimum, int maximum, int value)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(value)
{
}

int SdkRangeInterface::getValue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

bool SdkRangeInterface::setValue(int value)
{
    std::function<void(int)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Out-of-range values are refused, not clamped: with 4 to 63, a write of 64 returns false
        // and the observer stays silent.
        if (value < m_minimum || value > m_maximum)
            return false;
        m_value = value;
        // The copy lets the observer run unlocked, so it may read this value without deadlock.
        observer = m_observer;
    }
    if (observer)
        observer(value);
    return true;
}

void SdkRangeInterface::setWriteObserver(std::function<void(int)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}
