/*
 * Keeps one due time, set by restart() and moved on by advance().
 */
#include "platform/capture/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(Clock::duration period, Clock::duration maxLag)
    : m_period(std::max(period, Clock::duration(1)))
    , m_maxLag(std::max(maxLag, Clock::duration(0)))
{
}

void FramePacer::restart(Clock::time_point now)
{
    m_due = now;
}

void FramePacer::advance(Clock::time_point now)
{
    m_due += m_period;
    // Due at 100 ms with period 33, ended at 150: 133 stands if maxLag is at least 17.
    if (now - m_due > m_maxLag)
        m_due = now;
}

FramePacer::Clock::duration FramePacer::periodOf(double fps)
{
    const double rate = std::max(1.0, fps);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}
