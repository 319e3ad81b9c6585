/*
 * Holds a double within a fixed range behind a mutex; accepted writes are passed to an observer,
 * if one is set.
 */
#include "platform/sdk/SdkAbsoluteValueInterface.h"

SdkAbsoluteValueInterface::SdkAbsoluteValueInterface(double minimum, double maximum, double value)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(value)
{
}

double SdkAbsoluteValueInterface::getValue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

bool SdkAbsoluteValueInterface::setValue(double value)
{
    std::function<void(double)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // NaN fails both comparisons and so is refused.
        if (!(value >= m_minimum && value <= m_maximum))
            return false;
        m_value = value;
        observer = m_observer;
    }
    // Called through a copy with the mutex free, so it may call getValue().
    if (observer)
        observer(value);
    return true;
}

void SdkAbsoluteValueInterface::setWriteObserver(std::function<void(double)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}
