/*
 * Implements the capture clock on the system's steady clock, which changes of the wall time do not
 * move.
 */
#include "platform/capture/CaptureClock.h"

namespace {

class SteadyCaptureClock : public CaptureClock
{
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }

    bool waitUntil(std::unique_lock<std::mutex> &lock, std::condition_variable &wake, TimePoint deadline,
                   const std::function<bool()> &done) override
    {
        // Checks done again after every wake, so a spurious one does not end the wait early.
        return wake.wait_until(lock, deadline, done);
    }
};

} // namespace

CaptureClock::~CaptureClock() = default;

std::shared_ptr<CaptureClock> CaptureClock::steady()
{
    static const auto clock = std::make_shared<SteadyCaptureClock>();
    return clock;
}
