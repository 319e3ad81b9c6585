/*
 * Copies each delivered frame under one mutex, so a test can read the newest one from another
 * thread. record() replaces pixels and size together and raises the count; the readers and
 * waitForCount() take the same mutex.
 */
#include "LiveFrameRecorder.h"

#include "platform/capture/CaptureTestPattern.h"

#include <chrono>
#include <cstring>

LiveFrameRecorder::LiveFrameRecorder(std::function<QSize()> frameSize)
    : m_frameSize(std::move(frameSize))
{
}

void LiveFrameRecorder::record(const unsigned char *frame)
{
    // Asked for before locking, so the callback never runs with the mutex held.
    const QSize size = m_frameSize();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frame.resize(size_t(size.width()) * size_t(size.height()) * 3);
    std::memcpy(m_frame.data(), frame, m_frame.size());
    m_size = size;
    ++m_count;
    m_recorded.notify_all();
}

int LiveFrameRecorder::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

bool LiveFrameRecorder::waitForCount(int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is checked first, so a count already reached returns at once.
    return m_recorded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_count >= n; });
}

QSize LiveFrameRecorder::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

LiveFrameRecorder::Rgb LiveFrameRecorder::pixel(int x, int y) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height())
        return {0, 0, 0};
    // Three bytes a pixel: at width 640, pixel (2, 1) starts at (640 + 2) * 3 = 1926.
    const std::uint8_t *p = m_frame.data() + (size_t(y) * size_t(m_size.width()) + size_t(x)) * 3;
    return {p[0], p[1], p[2]};
}

std::uint32_t LiveFrameRecorder::counter() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frame.empty())
        return 0;
    return CaptureTestPattern::readCounter(m_frame.data(), m_size.width(), m_size.height());
}
