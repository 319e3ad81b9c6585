#pragma once

#include <chrono>

// A fixed rate of frames or loop passes: each one is due one period after
// the one before was due, not one period after its work ended, so the work
// does not lower the rate. When the schedule has fallen more than `maxLag`
// behind, it starts again from the present instead of hurrying to catch up.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    FramePacer(Clock::duration period, Clock::duration maxLag);

    // The next one is due now.
    void restart(Clock::time_point now);
    Clock::time_point due() const { return m_due; }
    // After the work of the one that was due: `now` is the time it ended.
    void advance(Clock::time_point now);

    Clock::duration period() const { return m_period; }
    // The period of `fps` frames a second (at least one a second).
    static Clock::duration periodOf(double fps);

private:
    Clock::duration m_period;
    Clock::duration m_maxLag;
    Clock::time_point m_due;
};
