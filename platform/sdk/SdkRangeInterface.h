#pragma once

#include <functional>
#include <mutex>

// An integer element value within the camera's range.
class SdkRangeInterface
{
public:
    SdkRangeInterface(int minimum, int maximum, int value);

    int getValue() const;
    // A value outside the range is refused (false) and changes nothing.
    bool setValue(int value);
    int getRangeMin() const { return m_minimum; }
    int getRangeMax() const { return m_maximum; }

    // Called after every accepted write (used by the simulated camera).
    void setWriteObserver(std::function<void(int)> observer);

private:
    const int m_minimum;
    const int m_maximum;
    mutable std::mutex m_mutex;
    int m_value;
    std::function<void(int)> m_observer;
};
