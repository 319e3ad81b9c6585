#pragma once

#include <functional>
#include <mutex>

// An element value that the camera keeps within its range: the integer
// values (SdkRangeInterface) and those in physical units
// (SdkAbsoluteValueInterface) behave alike.
template <typename T>
class SdkBoundedValue
{
public:
    SdkBoundedValue(T minimum, T maximum, T value);

    T getValue() const;
    // A value outside the range is refused (false) and changes nothing.
    bool setValue(T value);
    T getRangeMin() const { return m_minimum; }
    T getRangeMax() const { return m_maximum; }

    // Called after every accepted write (used by the simulated camera).
    void setWriteObserver(std::function<void(T)> observer);

private:
    const T m_minimum;
    const T m_maximum;
    mutable std::mutex m_mutex;
    T m_value;
    std::function<void(T)> m_observer;
};

extern template class SdkBoundedValue<int>;
extern template class SdkBoundedValue<double>;
