/*
 * Holds a value within fixed bounds behind a mutex and reports accepted writes to an observer.
 */
#include "platform/sdk/SdkBoundedValue.h"

template <typename T>
SdkBoundedValue<T>::SdkBoundedValue(T minimum, T maximum, T value)
    : m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(value)
{
}

template <typename T>
T SdkBoundedValue<T>::getValue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_value;
}

template <typename T>
bool SdkBoundedValue<T>::setValue(T value)
{
    std::function<void(T)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Written so that a NaN is refused too.
        if (!(value >= m_minimum && value <= m_maximum))
            return false;
        m_value = value;
        observer = m_observer;
    }
    // Runs on the writer's thread after the mutex is released, so the observer may read the value
    // without deadlock.
    if (observer)
        observer(value);
    return true;
}

template <typename T>
void SdkBoundedValue<T>::setWriteObserver(std::function<void(T)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

// The member bodies are visible only here, so another type needs its own line.
template class SdkBoundedValue<int>;
template class SdkBoundedValue<double>;
