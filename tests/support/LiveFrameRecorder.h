#pragma once

#include <QSize>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// Keeps a copy of the newest live frame (RGB888, rows without padding) as a
// receiver of captureDone(uchar*) must: during the call, on any thread.
class LiveFrameRecorder
{
public:
    using Rgb = std::array<std::uint8_t, 3>;

    // frameSize gives the size of the frame being delivered.
    explicit LiveFrameRecorder(std::function<QSize()> frameSize);

    void record(const unsigned char *frame);

    int count() const;
    // Waits at most timeoutMs until count() reaches n; false when it did not.
    bool waitForCount(int n, int timeoutMs) const;
    QSize size() const;
    Rgb pixel(int x, int y) const;
    // The test pattern's frame counter of the newest frame.
    std::uint32_t counter() const;

private:
    std::function<QSize()> m_frameSize;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_recorded;
    std::vector<std::uint8_t> m_frame;
    QSize m_size;
    int m_count = 0;
};
