#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The time the simulated devices keep their frame schedule by; tests put in
// a clock of their own to follow the schedule without waiting for it.
class CaptureClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~CaptureClock();

    virtual TimePoint now() = 0;
    // Waits on `wake` (with `lock` held) until `deadline` or until `done`
    // holds; returns done().
    virtual bool waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &wake, TimePoint deadline,
                           const std::function<bool()> &done)
        = 0;

    // The steady clock of the system.
    static std::shared_ptr<CaptureClock> steady();
};
