#pragma once

#include <functional>
#include <mutex>

// An element value in physical units (the exposure time in seconds).
class SdkAbsoluteValueInterface
{
public:
    SdkAbsoluteValueInterface(double minimum, double maximum, double value);

    double getValue() const;
    // A value outside the range is refused (false) and changes nothing.
    bool setValue(double value);
    double getRangeMin() const { return m_minimum; }
    double getRangeMax() const { return m_maximum; }

    // Called after every accepted write (used by the simulated camera).
    void setWriteObserver(std::function<void(double)> observer);

private:
    const double m_minimum;
    const double m_maximum;
    mutable std::mutex m_mutex;
    double m_value;
    std::function<void(double)> m_observer;
};
