#pragma once

#include <functional>
#include <mutex>

// An on/off element (an automatic mode, an enhancement).
class SdkSwitchInterface
{
public:
    explicit SdkSwitchInterface(bool on);

    bool getSwitch() const;
    void setSwitch(bool on);

    // Called after every write (used by the simulated camera).
    void setWriteObserver(std::function<void(bool)> observer);

private:
    mutable std::mutex m_mutex;
    bool m_on;
    std::function<void(bool)> m_observer;
};
